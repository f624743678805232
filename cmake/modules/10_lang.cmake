# Translation catalogs: data/lang/<code>/<catalog>.po -> <data dir>/lang/<code>/<catalog>.mo
find_program(MSGFMT_PROGRAM msgfmt REQUIRED)
file(GLOB HV_PO_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/lang/*/*.po)
set(HV_MO_FILES)
foreach(po ${HV_PO_FILES})
  get_filename_component(catalog ${po} NAME_WE)
  get_filename_component(dir ${po} DIRECTORY)
  get_filename_component(code ${dir} NAME)
  set(mo ${HV_DATA_DIR}/lang/${code}/${catalog}.mo)
  add_custom_command(OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${HV_DATA_DIR}/lang/${code}
    COMMAND ${MSGFMT_PROGRAM} --check-format -o ${mo} ${po}
    DEPENDS ${po} VERBATIM)
  list(APPEND HV_MO_FILES ${mo})
endforeach()
add_custom_target(hv_lang DEPENDS ${HV_MO_FILES})
hv_data_files(${HV_MO_FILES})
add_dependencies(hv_data hv_lang)
