// WelcomePanel's entry on Windows: the start screen on the Win32 backend.

#include <windows.h>
#include <ole2.h>

#include "app/start_screen.h"
#include "win32/win32_platform.h"

namespace {

// The icon group of the program's resources (resources/welcomepanel.rc.in).
constexpr int kIconId = 1;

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

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  // The program runs from removable media: its folders must not supply any DLL, so this
  // comes before anything else can load one.
  win32::restrict_dll_search();
  OleSession ole;
  const auto platform = win32::create_platform({L"WelcomePanel", kIconId});
  startscreen::run(*platform);
  return 0;
}
