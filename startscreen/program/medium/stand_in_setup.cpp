// Stand-in for the medium's setup program: records how it was started, then exits.
//
// Every start appends one record to "Setup.log" beside the program, UTF-8, each line
// ending in CR LF, the record closed by an empty line:
//   path=<the program's own full path>
//   cmdline=<the command line exactly as the program received it>
//   cwd=<the working folder it was started in>
//   show=<wShowWindow of its start-up information, or "none" without STARTF_USESHOWWINDOW>
// A record is written with one call on a file opened for appending, so that two
// setups started at once do not interleave their lines.

#include <windows.h>

#include <string>

namespace {

std::wstring module_path() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);  // truncated: try a larger buffer
  }
}

std::wstring current_folder() {
  std::wstring folder(GetCurrentDirectoryW(0, nullptr), L'\0');
  folder.resize(GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data()));
  return folder;
}

std::wstring show_request() {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  GetStartupInfoW(&startup);
  if ((startup.dwFlags & STARTF_USESHOWWINDOW) == 0) return L"none";
  return std::to_wstring(startup.wShowWindow);
}

std::string utf8(const std::wstring& text) {
  if (text.empty()) return {};
  const int wide = static_cast<int>(text.size());
  const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), wide, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), wide, out.data(), length, nullptr, nullptr);
  return out;
}

bool append(const std::wstring& file_name, const std::string& bytes) {
  const HANDLE file = CreateFileW(file_name.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const BOOL ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
  return ok && written == bytes.size();
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  const std::wstring self = module_path();
  if (self.empty()) return 1;
  const std::wstring record = L"path=" + self + L"\r\ncmdline=" + GetCommandLineW() + L"\r\ncwd=" +
                              current_folder() + L"\r\nshow=" + show_request() + L"\r\n\r\n";
  const std::wstring log = self.substr(0, self.find_last_of(L'\\') + 1) + L"Setup.log";
  return append(log, utf8(record)) ? 0 : 1;
}
