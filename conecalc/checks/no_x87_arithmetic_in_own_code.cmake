# Every operation must round to double: x87 arithmetic would compute in extended precision.
# Only our own functions count; the linked-in run-times are not ours to compile.
defined_functions(names ${OWN_OBJECTS})
list(LENGTH names count)
if(count LESS 5)
  message(FATAL_ERROR "too few own functions found: ${names}")
endif()
foreach(name IN LISTS names)
  pe_disassembly(text "${name}")
  string(REGEX MATCHALL "\tfi?(add|sub|subr|mul|div|divr|sqrt)[a-z]*[ \n][^\n]*" x87 "${text}")
  if(x87)
    message(SEND_ERROR "x87 arithmetic in ${name}:\n${x87}")
  endif()
endforeach()
