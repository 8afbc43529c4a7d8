/*
 * Reports whether a path names a file by masking out the attribute bits for folders and volume
 * labels.
 */
#include "app/file_exists.h"

namespace startscreen {

bool file_exists(forms::Platform& platform, const std::string& path) {
  const std::optional<std::uint32_t> attributes = platform.file_attributes(path);
  return attributes && (*attributes & (kAttributeDirectory | kAttributeVolumeLabel)) == 0;
}

}  // namespace startscreen
