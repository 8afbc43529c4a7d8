# Static checks of built Windows images. They read the image with the build's own binutils on
# the build machine, so they also cover programs that cannot run here.
#
# Included by a CMakeLists.txt, this file declares
#   add_pe_check(<test> IMAGE <file> SCRIPT <check.cmake> [DEFINE <variable>=<value>...])
# a test that runs this file again in script mode, which reads the image's headers and then
# includes <check.cmake>. The check sees IMAGE, WORK_DIR (a folder of its own for extracted
# files), its DEFINEs, the headers in PE_HEADERS and the helpers below; it fails its test with
# message(SEND_ERROR) to go on and report every fault, or FATAL_ERROR to stop.

if(NOT CMAKE_SCRIPT_MODE_FILE)
  include_guard(GLOBAL)

  function(add_pe_check name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "IMAGE;SCRIPT" "DEFINE")
    list(TRANSFORM arg_DEFINE PREPEND -D)
    add_test(NAME ${name}
      COMMAND ${CMAKE_COMMAND}
        -DIMAGE=${arg_IMAGE}
        -DOBJDUMP=${CMAKE_OBJDUMP}
        -DNM=${CMAKE_NM}
        -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/pe_checks/${name}
        ${arg_DEFINE}
        -DCHECK=${arg_SCRIPT}
        -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE})
  endfunction()
  return()
endif()

cmake_minimum_required(VERSION 3.21)

# Runs a command and returns its output; a failing command fails the check at once.
function(run out)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE text ERROR_VARIABLE errors RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN}\nfailed (${status}): ${errors}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(expect_equal actual expected what)
  if(NOT "${actual}" STREQUAL "${expected}")
    message(SEND_ERROR "${what}: got \"${actual}\", expected \"${expected}\"")
  endif()
endfunction()

function(expect_match text regex what)
  if(NOT text MATCHES "${regex}")
    message(SEND_ERROR "${what}: nothing matches ${regex}")
  endif()
endfunction()

# A little-endian integer of `bytes` bytes at a byte offset of a file read as hex.
function(read_uint out hex offset bytes)
  set(value 0)
  math(EXPR last "${bytes} - 1")
  foreach(i RANGE ${last} 0 -1)
    math(EXPR at "(${offset} + ${i}) * 2")
    string(SUBSTRING "${hex}" ${at} 2 byte)
    math(EXPR value "${value} * 256 + 0x${byte}")
  endforeach()
  set(${out} ${value} PARENT_SCOPE)
endfunction()

# The image is a PE32 i386 image (bits 32) or a PE32+ x86-64 one (bits 64).
function(expect_pe_image bits)
  if(bits EQUAL 32)
    set(format pei-i386)
    set(architecture "i386")
    set(magic "010b[\t ]+\\(PE32\\)")
  else()
    set(format pei-x86-64)
    set(architecture "i386:x86-64")
    set(magic "020b[\t ]+\\(PE32\\+\\)")
  endif()
  expect_match("${PE_HEADERS}" "file format ${format}\r?\n" "object format")
  expect_match("${PE_HEADERS}" "\narchitecture: ${architecture}," "architecture")
  expect_match("${PE_HEADERS}" "\nMagic[\t ]+${magic}" "optional header")
endfunction()

# The DLLs that the image imports, in upper case.
function(pe_imports out)
  string(REGEX MATCHALL "DLL Name: [^\r\n]+" lines "${PE_HEADERS}")
  list(TRANSFORM lines REPLACE "^DLL Name: " "")
  list(TRANSFORM lines TOUPPER)
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# The image imports some DLLs, and each of them is one of `allowed` (in upper case).
function(expect_imports_only)
  pe_imports(imports)
  if(NOT imports)
    message(SEND_ERROR "no imports found in the headers of ${IMAGE}")
  endif()
  foreach(dll IN LISTS imports)
    if(NOT dll IN_LIST ARGN)
      message(SEND_ERROR "imports ${dll}, which is not one of ${ARGN}")
    endif()
  endforeach()
endfunction()

# The names that the image exports.
function(pe_exports out)
  string(REGEX MATCH "\\[Ordinal/Name Pointer\\] Table\r?\n(\t[^\n]*\n)*" table "${PE_HEADERS}")
  string(REGEX MATCHALL "\t\\[ *[0-9]+\\] [^\r\n]+" names "${table}")
  list(TRANSFORM names REPLACE "^\t\\[ *[0-9]+\\] " "")
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

# Disassembly of one function of the image, by its symbol; stops the check if it is not there.
function(pe_disassembly out symbol)
  run(text ${OBJDUMP} -d --no-show-raw-insn --disassemble=${symbol} ${IMAGE})
  if(NOT text MATCHES "<${symbol}>:")
    message(FATAL_ERROR "${symbol} not found in ${IMAGE}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The global functions that object files or archives define, by their symbol names.
function(defined_functions out)
  run(text ${NM} --defined-only ${ARGN})
  string(REGEX MATCHALL "[0-9a-f]+ T [^\r\n]+" lines "${text}")
  list(TRANSFORM lines REPLACE "^[0-9a-f]+ T " "")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

run(PE_HEADERS ${OBJDUMP} -f -p ${IMAGE})
include(${CHECK})
