# The deliverable is a 32-bit x86 Windows GUI program.
expect_pe_image(32)
expect_match("${PE_HEADERS}" "\nSubsystem[\t ]+00000002[\t ]" "subsystem (Windows GUI)")
