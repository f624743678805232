# The layer order of docs/architektur.md: every build checks that the include
# lines of src/ point only downward and that the tests include files that exist
# (tools/layering/check-layers); an upward include fails the build. The test
# run checks it again (tests/CMakeLists.txt).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(HV_LAYER_CHECK ${CMAKE_SOURCE_DIR}/tools/layering/check-layers)
add_custom_target(hv_layering ALL
  COMMAND ${Python3_EXECUTABLE} ${HV_LAYER_CHECK} ${CMAKE_SOURCE_DIR}
  COMMENT "Checking the include layers (docs/architektur.md)"
  VERBATIM)
add_dependencies(hv_basis hv_layering)
