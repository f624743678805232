# Symbol pictures of the data directory (the touch page's arrows and message
# symbol, the transparent placeholder, the 2017 button pairs): our own
# drawings in data/Symbole-src, rendered to PNG at build time as the table
# data/Symbole-src/symbole.txt says. Output names may hold blanks.
set(HV_SYMBOL_TABLE ${CMAKE_SOURCE_DIR}/data/Symbole-src/symbole.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${HV_SYMBOL_TABLE})
file(STRINGS ${HV_SYMBOL_TABLE} hv_symbol_rows REGEX "^[^#]" ENCODING UTF-8)
set(hv_symbol_outs)
foreach(row IN LISTS hv_symbol_rows)
  if(NOT row MATCHES "^([0-9]+x?[0-9]*)[ \t]+([^ \t]+)[ \t]+(.+)$")
    message(FATAL_ERROR "${HV_SYMBOL_TABLE}: want <size> <drawing> <file>, got: ${row}")
  endif()
  set(size ${CMAKE_MATCH_1})
  set(svg ${CMAKE_SOURCE_DIR}/data/Symbole-src/${CMAKE_MATCH_2}.svg)
  string(STRIP "${CMAKE_MATCH_3}" rel)
  if(NOT EXISTS ${svg})
    message(FATAL_ERROR "${HV_SYMBOL_TABLE}: ${svg} not found")
  endif()
  set(out "${HV_DATA_DIR}/${rel}")
  get_filename_component(dir "${out}" DIRECTORY)
  add_custom_command(OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${dir}"
    COMMAND hv_svgpng ${size} - ${svg} "${out}"
    DEPENDS hv_svgpng ${svg} VERBATIM)
  list(APPEND hv_symbol_outs "${out}")
endforeach()
add_custom_target(hv_data_symbole DEPENDS ${hv_symbol_outs})
hv_data_files(${hv_symbol_outs})
add_dependencies(hv_data hv_data_symbole)

# The special-designation file of the device trees, as it stands in data/.
add_custom_command(OUTPUT ${HV_DATA_DIR}/Spez_Bez.txt
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/data/Spez_Bez.txt
          ${HV_DATA_DIR}/Spez_Bez.txt
  DEPENDS ${CMAKE_SOURCE_DIR}/data/Spez_Bez.txt VERBATIM)
add_custom_target(hv_data_spez_bez DEPENDS ${HV_DATA_DIR}/Spez_Bez.txt)
hv_data_files(${HV_DATA_DIR}/Spez_Bez.txt)
add_dependencies(hv_data hv_data_spez_bez)
