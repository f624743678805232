# Frame benchmark of the page window (full redraw, drag frame; 200 objects).
# Built, not run by CI; needs a display:
#   xvfb-run -a build/bench/bench_seite
find_package(benchmark QUIET)
if(benchmark_FOUND)
  add_executable(bench_seite ${CMAKE_SOURCE_DIR}/bench/seite/seite_bench.cpp)
  # The window tests' page and box serve here too.
  target_include_directories(bench_seite PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(bench_seite PRIVATE hvtestsupport benchmark::benchmark)
  set_target_properties(bench_seite PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
else()
  message(STATUS "Google benchmark not found: bench_seite is not built (libbenchmark-dev)")
endif()
