# The version resource, read back from the program as resource script text. It holds the
# project's version: VERSION_COMMAS in numbers ("1,0,0,13"), VERSION_TEXT in words ("1.00.0013").
run(script ${WINDRES} --input-format=coff -i ${IMAGE} -O rc)
string(REGEX MATCHALL "VERSIONINFO" blocks "${script}")
list(LENGTH blocks count)
expect_equal("${count}" 1 "number of version resources")
expect_match("${script}" "\n1 VERSIONINFO\n" "version resource ID 1")
string(REPLACE "," ", " numbers "${VERSION_COMMAS}")
expect_match("${script}" "\n FILEVERSION ${numbers}\n" "binary file version")
expect_match("${script}" "\n PRODUCTVERSION ${numbers}\n" "binary product version")
# German, Unicode: the one string table and the one translation.
string(REGEX MATCHALL "BLOCK \"[0-9A-Fa-f]+\"" tables "${script}")
expect_equal("${tables}" "BLOCK \"040704B0\"" "string tables")
expect_match("${script}" "VALUE \"Translation\", 0x407, 1200\n" "translation")

foreach(entry
    "FileVersion|${VERSION_TEXT}"
    "ProductVersion|${VERSION_TEXT}"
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
