#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Where the game keeps its data: the given folder, else $YOKUS_DATA_DIR, else
// $XDG_DATA_HOME/yokus, else ~/.local/share/yokus.
std::filesystem::path resolveDataDir(const std::string& fromCommandLine);

// The Resources folder: the given folder, else the one next to the executable, else that of an
// installation (../share/yokus/Resources from the executable).
std::filesystem::path resolveResourcesDir(const std::string& fromCommandLine, const char* argv0);

}  // namespace engine
