# Every header the model may include is compiled alone, without the
# precompiled header, with the toolkit's window header forbidden: a stand-in
# wx/window.h that refuses to be read comes first on the include path, so a
# header that reaches the toolkit's windows by any path fails the build with
# the chain of includes that led there. The model's own folders and the layers
# below them are checked (not the dialogs, the main window, the application
# and the Fenster subfolders, which are the window side, nor the headers the
# model block of docs/architektur.md forbids to the model). A header on its way
# out of the windows stands in tools/layering/fenster-koepfe.liste: it is
# compiled alone too, and must still reach wx/window.h, so the list stays exact.
set(HV_KOEPFE_ORDNER Basis registry Verschlusselung font DalvinDatDatei Geraetedateien Vantrel Objekt Katalog Trees
    Anzeigeseite Verwaltung Familien Uebersetzungsspeicher)
set(HV_KOEPFE "")
foreach(ordner ${HV_KOEPFE_ORDNER})
  file(GLOB_RECURSE koepfe CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/src/${ordner}/*.h)
  list(APPEND HV_KOEPFE ${koepfe})
endforeach()
list(FILTER HV_KOEPFE EXCLUDE REGEX "(^|/)Fenster/")
# The headers the model block forbids to the model.
file(STRINGS ${CMAKE_SOURCE_DIR}/docs/architektur.md verbotene REGEX "^- headers: ")
string(REGEX REPLACE "^- headers: " "" verbotene "${verbotene}")
string(REPLACE " " ";" verbotene "${verbotene}")
foreach(v ${verbotene})
  if(NOT v MATCHES "^wx/" AND NOT v MATCHES "\\*")
    list(REMOVE_ITEM HV_KOEPFE ${v})
  endif()
endforeach()
list(SORT HV_KOEPFE)

file(STRINGS ${CMAKE_SOURCE_DIR}/tools/layering/fenster-koepfe.liste HV_KOEPFE_GEDULDET REGEX "^[^#]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/layering/fenster-koepfe.liste)
foreach(k ${HV_KOEPFE_GEDULDET})
  if(NOT k IN_LIST HV_KOEPFE)
    message(FATAL_ERROR "tools/layering/fenster-koepfe.liste names ${k}, which is no header the model may include")
  endif()
endforeach()

set(HV_KOEPFE_VERBOT ${CMAKE_BINARY_DIR}/koepfe_allein/verbot)
file(CONFIGURE OUTPUT ${HV_KOEPFE_VERBOT}/wx/window.h CONTENT
     "#error \"the toolkit's windows (wx/window.h) are reached from a header of the model: see the includes above\"\n")
set(allein "")
set(geduldet "")
foreach(k ${HV_KOEPFE})
  set(stumpf ${CMAKE_BINARY_DIR}/koepfe_allein/${k}.cpp)
  if(k IN_LIST HV_KOEPFE_GEDULDET)
    file(CONFIGURE OUTPUT ${stumpf} CONTENT
         "#include \"${k}\"\n#ifndef _WX_WINDOW_H_BASE_\n#error \"${k} no longer reaches wx/window.h: take it off tools/layering/fenster-koepfe.liste\"\n#endif\n")
    list(APPEND geduldet ${stumpf})
  else()
    file(CONFIGURE OUTPUT ${stumpf} CONTENT "#include \"${k}\"\n")
    list(APPEND allein ${stumpf})
  endif()
  if(k MATCHES "^Familien/" OR k MATCHES "^Verwaltung/Konvertierung/")
    set_property(SOURCE ${stumpf} APPEND PROPERTY COMPILE_DEFINITIONS ${HV_FAMILIEN_SICHT})
  endif()
endforeach()

# Once per checkout is enough: the sanitizer tree leaves the check to the plain one.
foreach(art allein geduldet)
  if(${art} AND NOT HV_SANITIZE)
    add_library(hv_koepfe_${art} OBJECT ${${art}})
    target_link_libraries(hv_koepfe_${art} PRIVATE hv_gemeinsam)
    target_include_directories(hv_koepfe_${art} PRIVATE ${RSVG_INCLUDE_DIRS})
    set_target_properties(hv_koepfe_${art} PROPERTIES UNITY_BUILD OFF)
    hv_warnings(hv_koepfe_${art})
  endif()
endforeach()
if(TARGET hv_koepfe_allein)
  target_include_directories(hv_koepfe_allein BEFORE PRIVATE ${HV_KOEPFE_VERBOT})
endif()

# The model's own source files are compiled once more under the same ban, in
# batches and without optimising (only what they reach counts): the main build
# hands every file the precompiled header, which holds all of the toolkit, so a
# model file could use a window there without naming any header of one. Each
# family is a batch set of its own, as in the main build.
if(NOT HV_SANITIZE)
  set(HV_MODELL_TEILE Allgemein)
  set(HV_MODELL_QUELLEN_Allgemein "")
  foreach(ordner Objekt Katalog Trees Vantrel Anzeigeseite Verwaltung)
    file(GLOB_RECURSE quellen CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${ordner}/*.cpp)
    list(APPEND HV_MODELL_QUELLEN_Allgemein ${quellen})
  endforeach()
  foreach(name ${HV_FAMILIEN})
    list(APPEND HV_MODELL_TEILE ${name})
    file(GLOB HV_MODELL_QUELLEN_${name} CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/Familien/${name}/*.cpp)
  endforeach()
  foreach(teil ${HV_MODELL_TEILE})
    set(quellen ${HV_MODELL_QUELLEN_${teil}})
    list(FILTER quellen EXCLUDE REGEX "/Fenster/")
    list(SORT quellen)
    add_library(hv_modell_allein_${teil} OBJECT ${quellen})
    target_link_libraries(hv_modell_allein_${teil} PRIVATE hv_gemeinsam)
    target_include_directories(hv_modell_allein_${teil} BEFORE PRIVATE ${HV_KOEPFE_VERBOT})
    target_include_directories(hv_modell_allein_${teil} PRIVATE ${RSVG_INCLUDE_DIRS})
    target_compile_definitions(hv_modell_allein_${teil} PRIVATE ${HV_FAMILIEN_SICHT})
    hv_warnings(hv_modell_allein_${teil})
    hv_unity(hv_modell_allein_${teil})
    target_compile_options(hv_modell_allein_${teil} PRIVATE -O0)
  endforeach()
endif()
