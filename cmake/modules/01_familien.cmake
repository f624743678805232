# The device families: each folder of src/Familien is one family, built as an
# object library of its own whose objects go into hvcore. Its folder's
# familie.cmake says which other families it may use:
#   hv_familie(Morsk)                  uses none
#   hv_familie(Morsk BRAUCHT Pontor)   may include Pontor's headers
# Every header of a family includes the family's Zugang.h, which refuses a
# translation unit that is not compiled with HV_FAMILIE_<Name>: the family's
# own code and the families that name it get that definition, the shared code
# does not, so a family reaching into another it did not name fails to build.
# The tests and benchmarks see every family (HV_FAMILIEN_SICHT).
function(hv_familie name)
  cmake_parse_arguments(F "" "" "BRAUCHT" ${ARGN})
  # The family's window side (its Fenster subfolder) belongs to the same library.
  file(GLOB quellen CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/Familien/${name}/*.cpp
       ${CMAKE_SOURCE_DIR}/src/Familien/${name}/Fenster/*.cpp)
  add_library(hvfam_${name} OBJECT ${quellen})
  target_link_libraries(hvfam_${name} PUBLIC hv_gemeinsam)
  target_include_directories(hvfam_${name} PRIVATE ${RSVG_INCLUDE_DIRS})
  target_compile_definitions(hvfam_${name} PRIVATE HV_FAMILIE_${name})
  foreach(andere ${F_BRAUCHT})
    target_compile_definitions(hvfam_${name} PRIVATE HV_FAMILIE_${andere})
  endforeach()
  target_precompile_headers(hvfam_${name} REUSE_FROM hv_basis)
  hv_warnings(hvfam_${name})
  hv_unity(hvfam_${name})
  target_sources(hvcore PRIVATE $<TARGET_OBJECTS:hvfam_${name}>)
  set_property(GLOBAL APPEND PROPERTY HV_FAMILIEN ${name})
endfunction()

file(GLOB HV_FAMILIENDATEIEN CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/Familien/*/familie.cmake)
list(SORT HV_FAMILIENDATEIEN)
foreach(f ${HV_FAMILIENDATEIEN})
  include(${f})
endforeach()
get_property(HV_FAMILIEN GLOBAL PROPERTY HV_FAMILIEN)
set(HV_FAMILIEN_SICHT "")
foreach(name ${HV_FAMILIEN})
  list(APPEND HV_FAMILIEN_SICHT HV_FAMILIE_${name})
endforeach()

# The converters between the families stand above them all and see each.
file(GLOB HV_UEBER_DEN_FAMILIEN CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/Verwaltung/Konvertierung/*.cpp
     ${CMAKE_SOURCE_DIR}/src/Verwaltung/Konvertierung/Fenster/*.cpp)
set_property(SOURCE ${HV_UEBER_DEN_FAMILIEN} APPEND PROPERTY COMPILE_DEFINITIONS ${HV_FAMILIEN_SICHT})
