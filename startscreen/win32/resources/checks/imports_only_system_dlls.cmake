# The program runs from removable media, so it may import only DLLs that Windows
# always takes from its own folder (known DLLs), never one lying beside the program.
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/check_common.cmake)

set(allowed
  ADVAPI32.DLL COMDLG32.DLL GDI32.DLL IMM32.DLL KERNEL32.DLL MSVCRT.DLL OLE32.DLL
  OLEAUT32.DLL RPCRT4.DLL SHELL32.DLL SHLWAPI.DLL USER32.DLL)

run(headers ${OBJDUMP} -p ${PROGRAM})
string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${headers}")
if(NOT imports)
  message(SEND_ERROR "no imports found in the headers of ${PROGRAM}")
endif()
foreach(line IN LISTS imports)
  string(REGEX REPLACE "^DLL Name: " "" dll "${line}")
  string(TOUPPER "${dll}" dll)
  if(NOT dll IN_LIST allowed)
    message(SEND_ERROR "imports ${dll}, which is no system DLL")
  endif()
endforeach()
