# Load and save of a generated project (100 pages x 50 objects) beside the XML
# document alone. Built, not run by CI; needs a display:
#   xvfb-run -a build/bench/bench_projekt
find_package(benchmark QUIET)
if(benchmark_FOUND)
  add_executable(bench_projekt ${CMAKE_SOURCE_DIR}/bench/projekt/projekt_bench.cpp)
  target_include_directories(bench_projekt PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(bench_projekt PRIVATE hvtestsupport benchmark::benchmark)
  set_target_properties(bench_projekt PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
else()
  message(STATUS "Google benchmark not found: bench_projekt is not built (libbenchmark-dev)")
endif()
