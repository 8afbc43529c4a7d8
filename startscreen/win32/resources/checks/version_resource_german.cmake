# The version resource, read back from the program as resource script text.
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/check_common.cmake)

run(script ${WINDRES} --input-format=coff -i ${PROGRAM} -O rc)
string(REGEX MATCHALL "VERSIONINFO" blocks "${script}")
list(LENGTH blocks count)
expect_equal("${count}" 1 "number of version resources")
expect_match("${script}" "\n1 VERSIONINFO\n" "version resource ID 1")
expect_match("${script}" "\n FILEVERSION 1, 0, 0, 13\n" "binary file version")
expect_match("${script}" "\n PRODUCTVERSION 1, 0, 0, 13\n" "binary product version")
# German, Unicode: the one string table and the one translation.
string(REGEX MATCHALL "BLOCK \"[0-9A-Fa-f]+\"" tables "${script}")
expect_equal("${tables}" "BLOCK \"040704B0\"" "string tables")
expect_match("${script}" "VALUE \"Translation\", 0x407, 1200\n" "translation")

foreach(entry
    "FileVersion|1.00.0013"
    "ProductVersion|1.00.0013"
    "ProductName|WelcomePanel"
    "InternalName|WelcomePanel"
    "OriginalFilename|WelcomePanel.exe"
    "FileDescription|Installation Splash Screen")
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 name)
  list(GET entry 1 value)
  string(REGEX MATCH "VALUE \"${name}\", \"[^\"]*\"" found "${script}")
  expect_equal("${found}" "VALUE \"${name}\", \"${value}\"" "${name}")
endforeach()
