# Function data files: the fixture maker and the description-file encrypt tool.
foreach(tool hv_datfixture hv_cryptfile)
  add_executable(${tool} ${CMAKE_SOURCE_DIR}/tools/datfiles/${tool}.cpp)
  target_link_libraries(${tool} PRIVATE hvcore)
endforeach()
