#pragma once

#include <filesystem>
#include <string>

namespace engine {

// The names a program's folders go by: `folder` under the user's data home and under an
// installation's share/, `dataDirVariable` the environment variable that names the data folder.
struct FolderNames {
    std::string folder;
    std::string dataDirVariable;
};

// Where the program keeps its data: the given folder, else $<dataDirVariable>, else
// $XDG_DATA_HOME/<folder>, else ~/.local/share/<folder>.
std::filesystem::path resolveDataDir(const std::string& fromCommandLine, const FolderNames& names);

// The Resources folder: the given folder, else the one next to the executable, else that of an
// installation (../share/<folder>/Resources from the executable).
std::filesystem::path resolveResourcesDir(const std::string& fromCommandLine, const char* argv0,
                                          const FolderNames& names);

}  // namespace engine
