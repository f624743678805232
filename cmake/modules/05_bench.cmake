# Benchmarks: built with everything, never run by CI. Each lands in build/bench/;
# those that draw need a display (xvfb-run -a build/bench/<name>). They may use the
# test helpers (fixture makers, test pages), hence hvtestsupport. The sanitizer
# tree leaves them out of its build: their figures would say nothing there.
# A build without the tests (HV_TESTS=OFF) has none.
if(NOT HV_TESTS)
  return()
endif()
find_package(benchmark REQUIRED)
# The pugixml floor of the load and save benchmarks (bench/pugiboden.h).
add_library(hvbench_pugiboden STATIC ${CMAKE_SOURCE_DIR}/bench/pugiboden.cpp)
target_link_libraries(hvbench_pugiboden PRIVATE pugixml::pugixml)
hv_warnings(hvbench_pugiboden)
if(HV_SANITIZE)
  set_target_properties(hvbench_pugiboden PROPERTIES EXCLUDE_FROM_ALL TRUE)
endif()
function(hv_add_bench name)
  add_executable(${name} ${ARGN})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE hvtestsupport benchmark::benchmark hvbench_pugiboden)
  hv_warnings(${name})
  target_precompile_headers(${name} REUSE_FROM hv_basis)
  target_compile_definitions(${name} PRIVATE HV_DATA_DIR="${HV_DATA_DIR}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  if(HV_SANITIZE)
    set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL TRUE)
  endif()
endfunction()

hv_add_bench(bench_datfiles ${CMAKE_SOURCE_DIR}/bench/datfiles/dat_bench.cpp)  # load of the largest layout
hv_add_bench(bench_objcore ${CMAKE_SOURCE_DIR}/bench/objcore/undo_bench.cpp)   # undo snapshots
hv_add_bench(bench_seite ${CMAKE_SOURCE_DIR}/bench/seite/seite_bench.cpp)      # page redraw, drag frame
hv_add_bench(bench_projekt ${CMAKE_SOURCE_DIR}/bench/projekt/projekt_bench.cpp) # project load/save
hv_add_bench(bench_lirvo_export ${CMAKE_SOURCE_DIR}/bench/lirvo/export_bench.cpp) # touch export, 30 pages x 64 objects
hv_add_bench(bench_reglerdaten ${CMAKE_SOURCE_DIR}/bench/reglerdaten/import_bench.cpp) # controller import, largest layout
hv_add_bench(bench_textfo ${CMAKE_SOURCE_DIR}/bench/textfo/textfo_bench.cpp) # text pages: load/save, export 1027
hv_add_bench(bench_morsk ${CMAKE_SOURCE_DIR}/bench/morsk/morsk_bench.cpp) # controller display: load/save, exports
hv_add_bench(bench_webseiten ${CMAKE_SOURCE_DIR}/bench/webseiten/webseiten_bench.cpp) # online schema and web monitoring, 100 pages each
hv_add_bench(bench_pontor ${CMAKE_SOURCE_DIR}/bench/pontor/pontor_bench.cpp) # interface-device load/save and export, 100 pages
hv_add_bench(bench_gross ${CMAKE_SOURCE_DIR}/bench/gross/gross_bench.cpp) # large projects: per-page cost at 1,000 and 5,000 pages

# The floor of the start-up benchmark (bench/startup/startup): a bare toolkit frame,
# linked with the toolkit only.
add_executable(bench_leerer_rahmen ${CMAKE_SOURCE_DIR}/bench/startup/leerer_rahmen.cpp)
target_link_libraries(bench_leerer_rahmen PRIVATE ${wxWidgets_LIBRARIES})
hv_warnings(bench_leerer_rahmen)
set_target_properties(bench_leerer_rahmen PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench
                      EXCLUDE_FROM_ALL ${HV_SANITIZE})
# Its second floor: a frame with the main window's widget tree, built by the window's
# generated layout (toolkit only) and filled as a start without a project fills it.
add_executable(bench_widgetbaum_rahmen ${CMAKE_SOURCE_DIR}/bench/startup/widgetbaum_rahmen.cpp
               ${CMAKE_SOURCE_DIR}/src/Hauptfenster/Generiert/Hauptfenster_Vazarizi.cpp)
target_include_directories(bench_widgetbaum_rahmen PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(bench_widgetbaum_rahmen PRIVATE ${wxWidgets_LIBRARIES})
hv_warnings(bench_widgetbaum_rahmen)
set_target_properties(bench_widgetbaum_rahmen PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench
                      EXCLUDE_FROM_ALL ${HV_SANITIZE})

# The floors of a whole `-c --load_save` process (bench_gross): pugixml's load,
# indented print and durable write in a program of its own that links pugixml
# alone, and an empty program linked with exactly the program's libraries (read
# from the linked program), which pays the same binding at its start.
add_executable(bench_pugi_prozess ${CMAKE_SOURCE_DIR}/bench/gross/pugi_prozess.cpp)
target_link_libraries(bench_pugi_prozess PRIVATE hvbench_pugiboden)
hv_warnings(bench_pugi_prozess)
set_target_properties(bench_pugi_prozess PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench
                      EXCLUDE_FROM_ALL ${HV_SANITIZE})
if(NOT HV_SANITIZE)
  set(HV_LEERER_PROZESS ${CMAKE_BINARY_DIR}/bench/bench_leerer_prozess)
  add_custom_command(OUTPUT ${HV_LEERER_PROZESS}
                     COMMAND ${CMAKE_SOURCE_DIR}/bench/gross/leerer_prozess.sh ${CMAKE_CXX_COMPILER}
                             $<TARGET_FILE:HV-Vazarizi> ${HV_LEERER_PROZESS}
                     DEPENDS HV-Vazarizi ${CMAKE_SOURCE_DIR}/bench/gross/leerer_prozess.sh VERBATIM)
  add_custom_target(bench_leerer_prozess ALL DEPENDS ${HV_LEERER_PROZESS})
  add_dependencies(bench_gross bench_pugi_prozess bench_leerer_prozess)
endif()
