# The run-times are linked in, so the plug-in needs nothing but DLLs that every Windows has.
expect_imports_only(KERNEL32.DLL MSVCRT.DLL)
