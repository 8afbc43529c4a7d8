/*
 * Loads the plug-in on POSIX systems with dlopen and dlsym, and finds the program's folder through
 * the /proc/self/exe link.
 */
#include <dlfcn.h>
#include <unistd.h>

#include <cstring>

#include "plugin.h"

namespace conecalc {

const char* const kLibraryFileName = "libconecalc.so";

std::string program_folder() {
  std::string path(4096, '\0');
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
  if (length <= 0) return {};
  path.resize(static_cast<std::size_t>(length));
  // With no slash in the path, rfind gives npos, and npos + 1 wraps to zero, so the folder is
  // empty.
  return path.substr(0, path.rfind('/') + 1);
}

LoadedPlugin::LoadedPlugin(const std::string& path)
    : handle_(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
  if (handle_ == nullptr) return;
  void* const symbol = dlsym(handle_, "tellerfeder_kx_a");
  std::memcpy(&entry_, &symbol, sizeof entry_);
}

LoadedPlugin::~LoadedPlugin() {
  if (handle_ != nullptr) dlclose(handle_);
}

}  // namespace conecalc
