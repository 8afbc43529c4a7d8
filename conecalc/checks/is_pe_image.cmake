# The plug-in is an image for the build's machine: PE32 i386 for the deliverable.
expect_pe_image(${IMAGE_BITS})
