#include <windows.h>

#include "plugin.h"

namespace conecalc {

const char* const library_file_name = "conecalc.dll";

std::string program_folder() {
  std::string path(32768, '\0');
  const DWORD length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
  if (length == 0 || length >= path.size()) return {};
  path.resize(length);
  return path.substr(0, path.find_last_of("\\/") + 1);
}

loaded_plugin::loaded_plugin(const std::string& path)
    : handle_(LoadLibraryA(path.c_str())) {
  if (handle_ == nullptr) return;
  const FARPROC symbol = GetProcAddress(static_cast<HMODULE>(handle_), "tellerfeder_kx_a");
  entry_ = reinterpret_cast<tellerfeder_kx_a_fn>(reinterpret_cast<void (*)()>(symbol));
}

loaded_plugin::~loaded_plugin() {
  if (handle_ != nullptr) FreeLibrary(static_cast<HMODULE>(handle_));
}

}  // namespace conecalc
