#pragma once
// The asset list (assets.txt next to the generator): one resource a line, "kind path description",
// kinds picture, material, clip, loop (a clip that loops without a seam) and music (a loop of at
// least 30 seconds). '#' starts a comment line.

#include <filesystem>
#include <string>
#include <vector>

#include "output.h"

namespace assetgen {

struct ListedAsset {
    std::string kind;
    std::string path;
    std::string description;
};

std::vector<ListedAsset> readAssetList(const std::filesystem::path& file, std::string& error);

// Compares what the generator wrote with the list; returns one line per mismatch.
std::vector<std::string> compareWithList(const std::vector<Written>& written,
                                         const std::vector<ListedAsset>& listed);

}  // namespace assetgen
