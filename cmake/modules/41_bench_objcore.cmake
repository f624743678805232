# Benchmark of the page object core (snapshot undo); built, not run by CI:
#   build/bench/bench_objcore
find_package(benchmark QUIET)
if(benchmark_FOUND)
  add_executable(bench_objcore ${CMAKE_SOURCE_DIR}/bench/objcore/undo_bench.cpp)
  target_link_libraries(bench_objcore PRIVATE hvcore benchmark::benchmark)
  set_target_properties(bench_objcore PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
else()
  message(STATUS "Google benchmark not found: bench_objcore is not built (libbenchmark-dev)")
endif()
