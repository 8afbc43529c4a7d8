// Loading the plug-in at run time, as a real host does: by file name, from a folder, with the
// entry looked up by name rather than imported at link time. Paths are UTF-8 on Windows, so
// that any folder's name survives; they are turned into wide characters at the system's calls.
// Elsewhere they are the file system's own bytes.
#pragma once

#include <string>

#include "conecalc/conecalc.h"

namespace conecalc {

// The plug-in's file name on this platform.
extern const char* const kLibraryFileName;

// Folder of the running program, ending in its path separator; empty if it cannot be found.
std::string program_folder();

// Keeps the library loaded for its lifetime.
class LoadedPlugin {
 public:
  explicit LoadedPlugin(const std::string& path);
  ~LoadedPlugin();
  LoadedPlugin(const LoadedPlugin&) = delete;
  LoadedPlugin& operator=(const LoadedPlugin&) = delete;

  // The entry, or null when the library or its export could not be found.
  tellerfeder_kx_a_fn entry() const noexcept { return entry_; }

 private:
  void* handle_ = nullptr;
  tellerfeder_kx_a_fn entry_ = nullptr;
};

// The entry of the plug-in beside the running program, loaded at the first call and kept
// loaded until the program ends; null when it cannot be loaded.
inline tellerfeder_kx_a_fn entry_beside_program() {
  static const LoadedPlugin plugin(program_folder() + kLibraryFileName);
  return plugin.entry();
}

}  // namespace conecalc
