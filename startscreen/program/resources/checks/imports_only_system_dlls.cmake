# The program runs from removable media, so it may import only DLLs that Windows
# always takes from its own folder (known DLLs), never one lying beside the program.
expect_imports_only(
  ADVAPI32.DLL COMDLG32.DLL GDI32.DLL IMM32.DLL KERNEL32.DLL MSVCRT.DLL OLE32.DLL
  OLEAUT32.DLL RPCRT4.DLL SHELL32.DLL SHLWAPI.DLL USER32.DLL)
