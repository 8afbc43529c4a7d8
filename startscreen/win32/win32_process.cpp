#include "win32_process.h"

namespace win32 {
namespace {

// A program whose manifest asks for administrator rights, or that the system takes for an
// installer, cannot be created by a process without them: only the shell can ask the user.
bool start_elevated(const std::wstring& path, int show_window, const ProcessCalls& calls) {
  SHELLEXECUTEINFOW execute{};
  execute.cbSize = sizeof execute;
  execute.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
  execute.lpFile = path.c_str();
  execute.nShow = show_window;
  if (!calls.shell_execute(&execute)) return false;
  if (execute.hProcess) CloseHandle(execute.hProcess);
  return true;
}

}  // namespace

// The full path goes in as the application name, so that the system neither splits it at
// blanks nor searches for it; quoted, it is also the program's own command line.
bool start_program(const std::wstring& path, int show_window, const ProcessCalls& calls) {
  std::wstring command_line = L"\"" + path + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = static_cast<WORD>(show_window);
  PROCESS_INFORMATION process{};
  if (!calls.create_process(path.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0,
                            nullptr, nullptr, &startup, &process))
    return GetLastError() == kErrorElevationRequired &&
           start_elevated(path, show_window, calls);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

}  // namespace win32
