#pragma once

#include <cstdint>
#include <string>

#include "forms/platform.h"

namespace startscreen {

inline constexpr std::uint32_t kAttributeVolumeLabel = 0x08;
inline constexpr std::uint32_t kAttributeDirectory = 0x10;

// True for an existing file that is neither a folder nor a volume label. Any failure of the
// attribute query means the file is absent.
bool file_exists(forms::Platform& platform, const std::string& path);

}  // namespace startscreen
