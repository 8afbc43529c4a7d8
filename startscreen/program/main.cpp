// WelcomePanel's entry on Windows: the start screen on the Win32 backend.

#include <windows.h>
#include <ole2.h>

#include "app/start_screen.h"
#include "win32/win32_platform.h"

namespace {

// OLE on this thread for as long as the program runs: the browser control needs it.
class OleSession {
 public:
  OleSession() : ok_(SUCCEEDED(OleInitialize(nullptr))) {}
  OleSession(const OleSession&) = delete;
  OleSession& operator=(const OleSession&) = delete;
  ~OleSession() {
    if (ok_) OleUninitialize();
  }

 private:
  bool ok_;
};

// Looked up at run time: Windows 7 without its loader update lacks the function, and an
// import of it would stop the program from starting there. Without it, the current folder
// at least leaves the search.
void restrict_dll_search() {
  using SetDefaultDllDirectoriesFunction = BOOL(WINAPI*)(DWORD);
  // Through the generic function pointer type, which every function pointer converts to.
  const auto set_default_dll_directories =
      reinterpret_cast<SetDefaultDllDirectoriesFunction>(reinterpret_cast<void (*)()>(
          GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories")));
  if (set_default_dll_directories)
    set_default_dll_directories(LOAD_LIBRARY_SEARCH_SYSTEM32);
  else
    SetDllDirectoryW(L"");
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  // The program runs from removable media: its folders must not supply any DLL, so this
  // comes before anything else can load one.
  restrict_dll_search();
  OleSession ole;
  const auto platform = win32::create_platform();
  startscreen::run(*platform);
  return 0;
}
