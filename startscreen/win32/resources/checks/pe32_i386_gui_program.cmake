# The deliverable is a 32-bit x86 Windows GUI program.
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/check_common.cmake)

run(headers ${OBJDUMP} -f -p ${PROGRAM})
expect_match("${headers}" "file format pei-i386\n" "object format")
expect_match("${headers}" "\narchitecture: i386," "architecture")
expect_match("${headers}" "\nMagic[\t ]+010b[\t ]+\\(PE32\\)" "optional header")
expect_match("${headers}" "\nSubsystem[\t ]+00000002[\t ]" "subsystem (Windows GUI)")
