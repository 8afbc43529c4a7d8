/*
 * Loads the plug-in on Windows with LoadLibraryW and GetProcAddress. It turns the UTF-8 paths of
 * the shared header into wide characters at each system call, and turns them back to UTF-8 after.
 */
#include <windows.h>

#include "plugin.h"

namespace conecalc {
namespace {

// Conversions at the system calls. A name that is not valid in its form (a lone surrogate, a
// broken sequence) converts to nothing rather than to a different name.
std::string utf8_from_wide(const std::wstring& wide) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  // The first call has no output buffer and returns the needed length; the second fills a string
  // of exactly that length. Zero or less means the text did not convert, and the same two-call
  // pattern serves wide_from_utf8.
  const int length =
      WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide.data(), size, nullptr, 0, nullptr,
                          nullptr);
  if (length <= 0) return {};
  std::string utf8(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide.data(), size, utf8.data(), length,
                      nullptr, nullptr);
  return utf8;
}

std::wstring wide_from_utf8(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  const int length =
      MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
  if (length <= 0) return {};
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, wide.data(), length);
  return wide;
}

}  // namespace

const char* const kLibraryFileName = "conecalc.dll";

std::string program_folder() {
  std::wstring path(32768, L'\0');
  const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  // A result equal to the buffer size means the name was cut short, so it is refused rather than
  // used.
  if (length == 0 || length >= path.size()) return {};
  path.resize(length);
  // Keeps everything up to and including the last backslash or slash.
  path.resize(path.find_last_of(L"\\/") + 1);
  return utf8_from_wide(path);
}

LoadedPlugin::LoadedPlugin(const std::string& path) {
  const std::wstring wide = wide_from_utf8(path);
  // An empty or unconvertible path leaves handle and entry null, so entry() reports the failure.
  if (wide.empty()) return;
  handle_ = LoadLibraryW(wide.c_str());
  if (handle_ == nullptr) return;
  const FARPROC symbol = GetProcAddress(static_cast<HMODULE>(handle_), "tellerfeder_kx_a");
  entry_ = reinterpret_cast<tellerfeder_kx_a_fn>(reinterpret_cast<void (*)()>(symbol));
}

LoadedPlugin::~LoadedPlugin() {
  if (handle_ != nullptr) FreeLibrary(static_cast<HMODULE>(handle_));
}

}  // namespace conecalc
