# Device bitmap fonts (subsystem 8): the generator tools/fontgen builds
# <data dir>/font (index "dic.caf" and one file per glyph range) from the
# DejaVu fonts of the Debian package fonts-dejavu-core at build time.
# Format: docs/font-format.md. Also the sample-sheet tool and the benchmark.
set(HV_DEJAVU_FILES DejaVuSans.ttf DejaVuSans-Bold.ttf DejaVuSansMono.ttf DejaVuSansMono-Bold.ttf)
find_path(HV_DEJAVU_DIR DejaVuSans.ttf
  PATHS /usr/share/fonts/truetype/dejavu /usr/share/fonts/dejavu
  DOC "folder of the DejaVu TrueType fonts (fonts-dejavu-core)")
set(HV_DEJAVU_PATHS)
foreach(f ${HV_DEJAVU_FILES})
  if(NOT HV_DEJAVU_DIR OR NOT EXISTS ${HV_DEJAVU_DIR}/${f})
    message(FATAL_ERROR "${f} not found (HV_DEJAVU_DIR=${HV_DEJAVU_DIR}): install fonts-dejavu-core")
  endif()
  list(APPEND HV_DEJAVU_PATHS ${HV_DEJAVU_DIR}/${f})
endforeach()

add_executable(hv_fontgen ${CMAKE_SOURCE_DIR}/tools/fontgen/fontgen.cpp)
target_include_directories(hv_fontgen PRIVATE ${CMAKE_SOURCE_DIR}/src)
hv_warnings(hv_fontgen)
target_link_libraries(hv_fontgen PRIVATE PkgConfig::FREETYPE)
set_target_properties(hv_fontgen PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

add_custom_command(OUTPUT ${HV_DATA_DIR}/font/dic.caf
  COMMAND hv_fontgen --dejavu ${HV_DEJAVU_DIR} --out ${HV_DATA_DIR}/font
  DEPENDS hv_fontgen ${HV_DEJAVU_PATHS}
  COMMENT "Generating the device bitmap fonts into ${HV_DATA_DIR}/font" VERBATIM)
add_custom_target(hv_fonts DEPENDS ${HV_DATA_DIR}/font/dic.caf)
hv_data_folder(${HV_DATA_DIR}/font)
add_dependencies(hv_data hv_fonts)

# Sample sheet of every font: tools/hv_fontsheet [<font folder>] <out.png>
add_executable(hv_fontsheet ${CMAKE_SOURCE_DIR}/tools/fontsheet/fontsheet.cpp)
target_link_libraries(hv_fontsheet PRIVATE hvcore ${HV_KRYPTO_DIREKT})
target_precompile_headers(hv_fontsheet REUSE_FROM hv_basis)
hv_warnings(hv_fontsheet)
target_compile_definitions(hv_fontsheet PRIVATE HV_DATA_DIR="${HV_DATA_DIR}")
set_target_properties(hv_fontsheet PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
add_dependencies(hv_fontsheet hv_fonts)

# Benchmark: cached glyph lookups per second, first-use load of a range.
if(HV_TESTS)
  hv_add_bench(hv_bench_font ${CMAKE_SOURCE_DIR}/bench/font/glyph_bench.cpp)
  add_dependencies(hv_bench_font hv_fonts)
endif()
