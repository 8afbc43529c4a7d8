# The manifest lets the program run with its caller's rights: without it, installer detection
# asks a 32-bit "Installation Splash Screen" for elevation at every start. It holds nothing
# else, so that the program keeps its look (no newer common controls) and its scaling (not
# DPI-aware).
run(listing ${WRESTOOL} -l ${IMAGE})
string(REGEX MATCHALL "--type=24 --name=[^ ]+ " manifests "${listing}")
expect_equal("${manifests}" "--type=24 --name=1 " "manifest resources")

file(MAKE_DIRECTORY ${WORK_DIR})
set(manifest_file ${WORK_DIR}/extracted_manifest_1.xml)
file(REMOVE ${manifest_file})  # wrestool finds no resource without failing
run(ignored ${WRESTOOL} -x --raw --type=24 --name=1 -o ${manifest_file} ${IMAGE})
if(NOT EXISTS ${manifest_file})
  message(FATAL_ERROR "no manifest 1 to read")
endif()
file(READ ${manifest_file} manifest)
string(REGEX REPLACE "<!--([^-]|-[^-])*-->" "" manifest "${manifest}")

# A manifest Windows cannot place stops the program from starting at all.
expect_match("${manifest}" "<assembly[^>]* xmlns=[\"']urn:schemas-microsoft-com:asm\\.v1[\"']"
  "assembly namespace")
expect_match("${manifest}" "<assembly[^>]* manifestVersion=[\"']1\\.0[\"']" "manifest version")
expect_match("${manifest}" "<trustInfo[^>]* xmlns=[\"']urn:schemas-microsoft-com:asm\\.v3[\"']"
  "trustInfo namespace")

# Walks the elements: only these may appear (a common-controls dependency or a DPI setting
# would not), and the execution level counts only where Windows looks for it.
set(allowed assembly assemblyIdentity trustInfo security requestedPrivileges requestedExecutionLevel)
set(open "")
set(levels "")
string(REGEX MATCHALL "<[^?!][^>]*>" tags "${manifest}")
foreach(tag IN LISTS tags)
  string(REGEX REPLACE "[ \t\r\n]+" " " tag "${tag}")
  string(REGEX MATCH "^</?([^ />]+)" ignored "${tag}")
  set(name "${CMAKE_MATCH_1}")
  if(tag MATCHES "^</")
    list(POP_BACK open)
    continue()
  endif()
  if(NOT name IN_LIST allowed)
    message(SEND_ERROR "the manifest holds <${name}>, which changes how the program looks or runs")
  endif()
  if(name STREQUAL "requestedExecutionLevel")
    string(JOIN / path ${open})
    list(APPEND levels "${path}")
    expect_match("${tag}" " level=[\"']asInvoker[\"']" "execution level")
    expect_match("${tag}" " uiAccess=[\"']false[\"']" "UI access")
  endif()
  if(NOT tag MATCHES "/>$")
    list(APPEND open ${name})
  endif()
endforeach()
expect_equal("${levels}" "assembly/trustInfo/security/requestedPrivileges"
  "where the execution levels are")
