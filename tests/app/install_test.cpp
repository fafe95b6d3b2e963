// The installation: `cmake --install` puts the game, its resources, the launcher's entry, the
// icon and the AppStream metadata where a desktop looks for them, and the installed game runs
// from there.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "level/run_recording.h"

namespace fs = std::filesystem;

namespace {

// Installs the build into a temporary prefix with CMake, looks for the expected files there, then
// runs the installed program and searches what it prints. The install has to succeed first, since
// every later check reads from the prefix. The run's data directory lies inside the prefix too, so
// one removal at the end clears both.
std::string output(const std::string& cmd) {
    std::string out;
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return out;
    char buf[512];
    while (size_t n = std::fread(buf, 1, sizeof buf, pipe))
        out.append(buf, n);
    pclose(pipe);
    return out;
}

// A file that cannot be opened gives an empty string, so a missing file shows up as a failed
// search in the caller.
std::string contents(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(Install, TheInstalledGameRunsFromItsOwnPlaces) {
    // The process id keeps test processes running at the same time apart; the removal below clears
    // what an earlier process with the same id may have left.
    fs::path prefix = fs::temp_directory_path() / ("yokus-install-" + std::to_string(::getpid()));
    fs::remove_all(prefix);
    std::string install = std::string("'") + YOKUS_CMAKE + "' --install '" + YOKUS_BUILD_DIR +
                          "' --prefix '" + prefix.string() + "' >/dev/null";
    ASSERT_EQ(std::system(install.c_str()), 0);
    for (const char* file :
         {"bin/yokus", "share/yokus/Resources/CokluDil/DilDosyasi/lang.xml",
          "share/yokus/Resources/Vehicles/0/body.png", "share/applications/yokus.desktop",
          "share/icons/hicolor/256x256/apps/yokus.png", "share/metainfo/yokus.metainfo.xml"})
        EXPECT_TRUE(fs::exists(prefix / file)) << file;
    std::string desktop = contents(prefix / "share/applications/yokus.desktop");
    EXPECT_NE(desktop.find("Exec=yokus"), std::string::npos);
    EXPECT_NE(desktop.find("Icon=yokus"), std::string::npos);
    std::string version = std::string(yokus::kGameVersion);
    EXPECT_NE(contents(prefix / "share/metainfo/yokus.metainfo.xml")
                  .find("release version=\"" + version + "\""),
              std::string::npos);

    std::string game = (prefix / "bin/yokus").string();
    EXPECT_EQ(output("'" + game + "' --version"), "yokus " + version + "\n");
    // A level run to its end from the installed place: its resources found without --resources.
    fs::path data = prefix / "data";
    // Starting from / keeps the current directory from helping the game find its resources.
    // Standard error is merged in so that the search for "cannot" covers it as well.
    std::string run = output("cd / && '" + game + "' --headless --data-dir '" + data.string() +
                             "' --play 0:1 --autopilot --exit-on-end 2>&1");
    EXPECT_NE(run.find("run: completed world=0 level=1"), std::string::npos) << run;
    EXPECT_EQ(run.find("cannot"), std::string::npos) << run;
    // A failed EXPECT does not leave the test, so the prefix is removed after those failures too.
    fs::remove_all(prefix);
}
