#pragma once

#include <filesystem>

#include "output.h"

namespace assetgen {

// Renders each world's ground pair onto a hilly road the way the game maps it (surface band of
// 2 units, one texel per unit along x; underground tiled every 8 units), for looking at.
bool writeGroundPreview(const Output& out, const std::filesystem::path& file);

}  // namespace assetgen
