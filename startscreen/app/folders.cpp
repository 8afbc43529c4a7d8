#include "app/folders.h"

#include <algorithm>

namespace startscreen {

std::string folder_text(std::string folder) {
  if (folder.empty() || folder.back() != '\\') folder += '\\';
  return folder;
}

std::string parent_folder(const std::string& folder_text) {
  // Cut the folder's own name and its backslash off the end: keep up to the backslash
  // before it.
  std::string working = folder_text.substr(0, folder_text.empty() ? 0 : folder_text.size() - 1);
  std::reverse(working.begin(), working.end());
  const std::size_t k = working.find('\\');
  if (k == std::string::npos) return {};
  working = working.substr(k);
  std::reverse(working.begin(), working.end());
  // "\\server\" is no folder: a share's root has nothing above it.
  const bool network = working.rfind("\\\\", 0) == 0;
  if (network && std::count(working.begin(), working.end(), '\\') < 4) return {};
  return working;
}

std::string file_address(const std::string& path) {
  std::string address = "file://";
  for (char c : path) {
    if (c == '%')
      address += "%25";
    else if (c == '#')
      address += "%23";
    else
      address += c;
  }
  return address;
}

}  // namespace startscreen
