/*
 * Picks the data and resources folders by trying candidates in a fixed order, the command line
 * first. Nothing is created here.
 */
#include "platform/core/paths.h"

#include <unistd.h>

#include <cstdlib>

namespace engine {

std::filesystem::path resolveDataDir(const std::string& fromCommandLine, const FolderNames& names) {
    if (!fromCommandLine.empty()) return fromCommandLine;
    // A variable that is set but empty counts as unset, here and in the steps below.
    if (!names.dataDirVariable.empty())
        if (const char* d = std::getenv(names.dataDirVariable.c_str()); d && *d) return d;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x)
        return std::filesystem::path(x) / names.folder;
    if (const char* h = std::getenv("HOME"); h && *h)
        return std::filesystem::path(h) / ".local" / "share" / names.folder;
    return std::filesystem::current_path() / (names.folder + "-data");
}

std::filesystem::path resolveResourcesDir(const std::string& fromCommandLine, const char* argv0,
                                          const FolderNames& names) {
    if (!fromCommandLine.empty()) return fromCommandLine;
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // If the link cannot be read, the program's path is worked out from argv0 and the current
    // directory.
    if (ec && argv0) exe = std::filesystem::absolute(argv0, ec);
    // Next to the program (the build folder), else where an installation puts them
    // (PREFIX/bin/<program>, PREFIX/share/<folder>/Resources).
    std::filesystem::path beside = exe.parent_path() / "Resources";
    std::filesystem::path installed =
        exe.parent_path().parent_path() / "share" / names.folder / "Resources";
    // For /usr/bin/game the second candidate lies under /usr/share. When neither folder exists
    // `beside` is returned, so the result may name a missing folder.
    if (!std::filesystem::is_directory(beside, ec) && std::filesystem::is_directory(installed, ec))
        return installed;
    return beside;
}

}  // namespace engine
