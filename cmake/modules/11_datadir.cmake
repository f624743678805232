# Folders of the data directory that are shipped as they are in data/:
# symbol pictures, page templates and the program's resource pictures.
foreach(folder Symbols Vorlagen res)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/${folder}/*)
  list(FILTER files EXCLUDE REGEX "/\\.keep$")
  set(outs)
  foreach(f ${files})
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/data ${f})
    add_custom_command(OUTPUT ${HV_DATA_DIR}/${rel}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${f} ${HV_DATA_DIR}/${rel}
      DEPENDS ${f} VERBATIM)
    list(APPEND outs ${HV_DATA_DIR}/${rel})
    hv_data_files(${HV_DATA_DIR}/${rel})
  endforeach()
  add_custom_target(hv_data_${folder}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${HV_DATA_DIR}/${folder}
    DEPENDS ${outs})
  add_dependencies(hv_data hv_data_${folder})
endforeach()
