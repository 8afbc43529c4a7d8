// A host for the plug-in: loads it from beside this program, passes the command line as the
// writable text list and prints the answer. Exits 0 for a number, 1 for an error answer and
// 2 when the plug-in cannot be loaded.
#include <cstdio>
#include <cstring>
#include <string>

#include "plugin.h"

int main(int argc, char** argv) {
  const std::string path = conecalc::program_folder() + conecalc::kLibraryFileName;
  const conecalc::LoadedPlugin plugin(path);
  if (plugin.entry() == nullptr) {
    std::fprintf(stderr, "tellerfeder: cannot load tellerfeder_kx_a from %s\n", path.c_str());
    return 2;
  }
  // argv is writable and ends with a null entry, as the entry expects of its list.
  const char* const answer = plugin.entry()(argc > 0 ? argv + 1 : argv);
  std::puts(answer);
  return std::strncmp(answer, "@ERROR@", 7) == 0 ? 1 : 0;
}
