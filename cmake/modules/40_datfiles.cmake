# Function data files: the fixture maker and the description-file encrypt tool.
foreach(tool hv_datfixture hv_cryptfile)
  add_executable(${tool} ${CMAKE_SOURCE_DIR}/tools/datfiles/${tool}.cpp)
  target_link_libraries(${tool} PRIVATE hvcore ${HV_KRYPTO_DIREKT})
  target_precompile_headers(${tool} REUSE_FROM hv_basis)
  hv_warnings(${tool})
endforeach()

# hv_cry_datei(<plain source> <name in the data folder>): encrypts a description file
# with the built-in description-file password into the data folder, as part of hv_data.
function(hv_cry_datei quelle name)
  string(MAKE_C_IDENTIFIER "hv_cry_${name}" ziel)
  add_custom_command(OUTPUT ${HV_DATA_DIR}/${name}
                     COMMAND hv_cryptfile ${quelle} ${HV_DATA_DIR}/${name}
                     DEPENDS hv_cryptfile ${quelle}
                     COMMENT "Encrypting ${name}")
  add_custom_target(${ziel} DEPENDS ${HV_DATA_DIR}/${name})
  hv_data_files(${HV_DATA_DIR}/${name})
  add_dependencies(hv_data ${ziel})
endfunction()

# The description files of the older devices' loaders, written for this program in
# each of its languages: every language's files are made from its own texts.
foreach(sprache de en fr it es nl cs hu ro)
  foreach(datei Can_Objekte2 Fkt_Bez)
    hv_cry_datei(${CMAKE_SOURCE_DIR}/data/Beschreibungen/${datei}_${sprache}.txt ${datei}_${sprache}.cry)
  endforeach()
endforeach()

# The description files of the current controller generation, one for all languages.
foreach(datei Fkt_Bez_Morsk Can_Objekte_Morsk)
  hv_cry_datei(${CMAKE_SOURCE_DIR}/data/Beschreibungen/${datei}.txt ${datei}.cry)
endforeach()
