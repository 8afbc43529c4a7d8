# Every resource of the program is German (language 1031, 0x0407).
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/check_common.cmake)

run(listing ${WRESTOOL} -l ${PROGRAM})
string(REGEX MATCHALL "--type=[^\n]+" resources "${listing}")
if(NOT resources)
  message(SEND_ERROR "no resources in ${PROGRAM}")
endif()
foreach(resource IN LISTS resources)
  if(NOT resource MATCHES " --language=1031 ")
    message(SEND_ERROR "not German: ${resource}")
  endif()
endforeach()
