/*
 * Caches pictures by path. Failed loads are not stored, so each later request for them retries the
 * platform.
 */
#include "forms/picture_cache.h"

namespace forms {

PicturePtr PictureCache::load(const std::string& path) {
  auto found = loaded_.find(path);
  if (found != loaded_.end()) return found->second;
  PicturePtr picture = platform_.load_picture(path);
  if (picture) loaded_.emplace(path, picture);
  return picture;
}

}  // namespace forms
