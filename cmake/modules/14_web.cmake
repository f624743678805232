# The style sheet and script that every exported web-monitoring page loads
# beside it: shipped as they are into the data directory, copied by the export.
set(HV_WEB_OUTS)
foreach(f oriel.css oriel.js)
  add_custom_command(OUTPUT ${HV_DATA_DIR}/${f}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/data/${f} ${HV_DATA_DIR}/${f}
    DEPENDS ${CMAKE_SOURCE_DIR}/data/${f} VERBATIM)
  list(APPEND HV_WEB_OUTS ${HV_DATA_DIR}/${f})
endforeach()
add_custom_target(hv_data_web DEPENDS ${HV_WEB_OUTS})
hv_data_files(${HV_WEB_OUTS})
add_dependencies(hv_data hv_data_web)
