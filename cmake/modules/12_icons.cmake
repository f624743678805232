# Icons of the dialogs: tools/icongen renders each data/icons/<name>.svg into
# <data dir>/res/<name>.ico with 32, 48 and 64 pixel entries.
add_executable(hv_icongen ${CMAKE_SOURCE_DIR}/tools/icongen/icongen.cpp)
target_compile_options(hv_icongen PRIVATE -Wall -Wextra)
target_link_libraries(hv_icongen PRIVATE PkgConfig::RSVG)
set_target_properties(hv_icongen PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

file(GLOB HV_ICON_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/icons/*.svg)
set(HV_ICON_FILES)
foreach(svg ${HV_ICON_SOURCES})
  get_filename_component(name ${svg} NAME_WE)
  add_custom_command(OUTPUT ${HV_DATA_DIR}/res/${name}.ico
    COMMAND ${CMAKE_COMMAND} -E make_directory ${HV_DATA_DIR}/res
    COMMAND hv_icongen ${svg} ${HV_DATA_DIR}/res/${name}.ico 32 48 64
    DEPENDS hv_icongen ${svg} VERBATIM)
  list(APPEND HV_ICON_FILES ${HV_DATA_DIR}/res/${name}.ico)
endforeach()
add_custom_target(hv_icons DEPENDS ${HV_ICON_FILES})
add_dependencies(hv_data hv_icons)
