# The program's pictures (tool bar, device trees) in <data dir>/res: rendered
# at build time to PNG from icons of the Adwaita desktop theme (Debian package
# adwaita-icon-theme) and from our own drawings in data/res-src, as the table
# data/res-src/bilder.txt says. Origin and licences: docs/bilder.md.
find_path(HV_ADWAITA_DIR index.theme
  PATHS /usr/share/icons/Adwaita NO_DEFAULT_PATH
  DOC "folder of the Adwaita icon theme (adwaita-icon-theme)")
if(NOT HV_ADWAITA_DIR)
  message(FATAL_ERROR "Adwaita icon theme not found: install adwaita-icon-theme")
endif()

add_executable(hv_svgpng ${CMAKE_SOURCE_DIR}/tools/svgpng/svgpng.cpp)
hv_warnings(hv_svgpng)
target_link_libraries(hv_svgpng PRIVATE PkgConfig::RSVG)
set_target_properties(hv_svgpng PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

set(HV_RES_TABLE ${CMAKE_SOURCE_DIR}/data/res-src/bilder.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${HV_RES_TABLE})
file(STRINGS ${HV_RES_TABLE} hv_res_rows REGEX "^[^#]")
set(hv_res_outs)
foreach(row ${hv_res_rows})
  string(REGEX REPLACE "[ \t]+" ";" row "${row}")
  list(LENGTH row n)
  if(n EQUAL 0)
    continue()
  endif()
  if(NOT n EQUAL 4)
    message(FATAL_ERROR "${HV_RES_TABLE}: want <name> <size> <colour|-> <source>, got: ${row}")
  endif()
  list(GET row 0 name)
  list(GET row 1 size)
  list(GET row 2 colour)
  list(GET row 3 source)
  if(source MATCHES "^adwaita:(.+)$")
    set(svg ${HV_ADWAITA_DIR}/scalable/${CMAKE_MATCH_1}.svg)
  elseif(source MATCHES "^own:(.+)$")
    set(svg ${CMAKE_SOURCE_DIR}/data/res-src/${CMAKE_MATCH_1}.svg)
  elseif(source MATCHES "^res:(.+)$")
    set(svg ${CMAKE_SOURCE_DIR}/data/res/${CMAKE_MATCH_1}.svg)
  else()
    message(FATAL_ERROR "${HV_RES_TABLE}: ${name}: unknown source ${source}")
  endif()
  if(NOT EXISTS ${svg})
    message(FATAL_ERROR "${HV_RES_TABLE}: ${name}: ${svg} not found")
  endif()
  set(out ${HV_DATA_DIR}/res/${name}.png)
  add_custom_command(OUTPUT ${out}
    COMMAND hv_svgpng ${size} ${colour} ${svg} ${out}
    DEPENDS hv_svgpng ${svg} VERBATIM)
  list(APPEND hv_res_outs ${out})
endforeach()
add_custom_target(hv_data_res_png DEPENDS ${hv_res_outs})
hv_data_files(${hv_res_outs})
add_dependencies(hv_data hv_data_res_png)

# Icons of the dialogs: each data/icons/<name>.svg becomes <data dir>/res/<name>.ico
# with 32, 48 and 64 pixel entries.
file(GLOB HV_ICON_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/icons/*.svg)
set(HV_ICON_FILES)
foreach(svg ${HV_ICON_SOURCES})
  get_filename_component(name ${svg} NAME_WE)
  add_custom_command(OUTPUT ${HV_DATA_DIR}/res/${name}.ico
    COMMAND ${CMAKE_COMMAND} -E make_directory ${HV_DATA_DIR}/res
    COMMAND hv_svgpng 32,48,64 - ${svg} ${HV_DATA_DIR}/res/${name}.ico
    DEPENDS hv_svgpng ${svg} VERBATIM)
  list(APPEND HV_ICON_FILES ${HV_DATA_DIR}/res/${name}.ico)
endforeach()
add_custom_target(hv_icons DEPENDS ${HV_ICON_FILES})
hv_data_files(${HV_ICON_FILES})
add_dependencies(hv_data hv_icons)
