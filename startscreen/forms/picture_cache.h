#pragma once
// Bitmap files read once and shared afterwards.
//
// Mouse moves come many times a second and the medium is often a slow optical drive, so a
// file that has loaded is never read again. A file that failed to load is tried again at the
// next request: it may have been a passing read error.

#include <map>
#include <string>

#include "forms/platform.h"

namespace forms {

class PictureCache {
 public:
  explicit PictureCache(Platform& platform) : platform_(platform) {}
  // The picture of the BMP file at `path`; null when it cannot be read.
  PicturePtr load(const std::string& path);

 private:
  Platform& platform_;
  std::map<std::string, PicturePtr> loaded_;
};

}  // namespace forms
