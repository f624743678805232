# The first entry of debian/changelog names the program's version (project() in
# CMakeLists.txt, from src/Basis/Konstanten.h).
file(STRINGS ${CHANGELOG} first LIMIT_COUNT 1)
if(NOT first MATCHES "^hv-vazarizi \\(([^)]+)\\) ")
  message(FATAL_ERROR "debian/changelog starts: ${first}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "debian/changelog names ${CMAKE_MATCH_1}, the program is ${VERSION}")
endif()
