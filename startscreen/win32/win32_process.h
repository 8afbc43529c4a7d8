#pragma once
// Starting a program by its full path, and the two system calls that do it, passed in so
// that a test can stand in for them.

#include <windows.h>
#include <shellapi.h>

#include <string>

namespace win32 {

// ERROR_ELEVATION_REQUIRED, which MinGW's headers lack.
inline constexpr DWORD kErrorElevationRequired = 740;

struct ProcessCalls {
  decltype(&CreateProcessW) create_process = &CreateProcessW;
  decltype(&ShellExecuteExW) shell_execute = &ShellExecuteExW;
};

// Starts the program at `path` without arguments and without waiting for it; false when
// it could not be started. A program that needs administrator rights is started through
// the shell, which asks the user for them.
bool start_program(const std::wstring& path, int show_window, const ProcessCalls& calls = {});

}  // namespace win32
