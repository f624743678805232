# The install layout: the program in <prefix>/bin, its data directory in
# <prefix>/share/hv-vazarizi, where the program looks for it beside its own
# folder when neither the program's folder nor the working folder holds one
# (choose_data_dir, src/LirvoApp.cpp); the desktop entry, its icons, the
# AppStream entry and the type of project files in their freedesktop places.
include(GNUInstallDirs)
if(NOT CMAKE_INSTALL_BINDIR STREQUAL "bin" OR NOT CMAKE_INSTALL_DATADIR STREQUAL "share")
  message(FATAL_ERROR "the program finds its data as <bin>/../share/hv-vazarizi: keep CMAKE_INSTALL_BINDIR=bin "
                      "and CMAKE_INSTALL_DATADIR=share")
endif()
set(HV_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/hv-vazarizi)
set(HV_APP_ID org.hv_vazarizi.HV_Vazarizi)

install(TARGETS HV-Vazarizi RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The program's cipher module, in a folder of its own below the library folder
# (the program looks for it there from its own folder, Kryptolader.cpp).
install(TARGETS hv_krypto LIBRARY DESTINATION ${HV_KRYPTOMODUL_ORDNER})

# Exactly the files the generators named (hv_data_files, hv_data_folder), at
# their places below the data directory: no tool or test of the build.
get_property(hv_data_files GLOBAL PROPERTY HV_DATA_FILES)
foreach(f IN LISTS hv_data_files)
  file(RELATIVE_PATH rel ${HV_DATA_DIR} "${f}")
  get_filename_component(dir "${rel}" DIRECTORY)
  install(FILES "${f}" DESTINATION "${HV_INSTALL_DATADIR}/${dir}")
endforeach()
get_property(hv_data_folders GLOBAL PROPERTY HV_DATA_FOLDERS)
foreach(d IN LISTS hv_data_folders)
  file(RELATIVE_PATH rel ${HV_DATA_DIR} "${d}")
  get_filename_component(dir "${rel}" DIRECTORY)
  install(DIRECTORY "${d}" DESTINATION "${HV_INSTALL_DATADIR}/${dir}")
endforeach()

# The desktop entry opens project files (%F: a running instance takes them over).
# It and the AppStream entry get their texts in every language from the program's
# catalogs (tools/lang/translate-desktop-files, through gettext's msgfmt); the
# AppStream entry carries the program's version and its release day (above).
# The AppStream id is the desktop id in lower case, as AppStream asks.
set(HV_DESKTOP_SRC ${CMAKE_SOURCE_DIR}/data/desktop)
set(HV_METAINFO_ID org.hv_vazarizi.hv_vazarizi)
set(HV_DESKTOP ${CMAKE_BINARY_DIR}/desktop/${HV_APP_ID}.desktop)
set(HV_METAINFO ${CMAKE_BINARY_DIR}/desktop/${HV_METAINFO_ID}.metainfo.xml)
configure_file(${HV_DESKTOP_SRC}/${HV_METAINFO_ID}.metainfo.xml.in ${HV_METAINFO}.in @ONLY)
set(hv_desktop_catalogs)
foreach(code en fr it es nl cs hu ro)
  list(APPEND hv_desktop_catalogs ${CMAKE_SOURCE_DIR}/data/lang/${code}/${code}.po)
endforeach()
add_custom_command(OUTPUT ${HV_DESKTOP} ${HV_METAINFO}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/lang/translate-desktop-files ${CMAKE_SOURCE_DIR}/data/lang
          ${HV_DESKTOP_SRC}/${HV_APP_ID}.desktop.in ${HV_DESKTOP} ${HV_METAINFO}.in ${HV_METAINFO}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/lang/translate-desktop-files ${HV_DESKTOP_SRC}/${HV_APP_ID}.desktop.in
          ${HV_METAINFO}.in ${hv_desktop_catalogs}
  VERBATIM)
add_custom_target(hv_desktop ALL DEPENDS ${HV_DESKTOP} ${HV_METAINFO})
install(FILES ${HV_DESKTOP} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${HV_DESKTOP_SRC}/${HV_APP_ID}.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME ${HV_APP_ID}.xml)
install(FILES ${HV_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The program icon in the hicolor theme: the drawing itself and the sizes the
# data directory already holds rendered from it (data/res-src/bilder.txt).
set(HV_PROGRAM_SVG ${CMAKE_SOURCE_DIR}/data/res/hv_vazarizi.svg)
install(FILES ${HV_PROGRAM_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${HV_APP_ID}.svg)
foreach(size 16 32 48 64 96 128 192 256)
  install(FILES ${HV_DATA_DIR}/res/hv_vazarizi_${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${HV_APP_ID}.png)
endforeach()
