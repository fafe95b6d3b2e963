#pragma once

#include <filesystem>
#include <vector>

#include "output.h"

namespace assetgen {

// Draws every written picture (read back from disk) on a labelled grid.
bool writeContactSheet(const Output& out, const std::filesystem::path& file);

}  // namespace assetgen
