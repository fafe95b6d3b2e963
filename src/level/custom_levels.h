#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace engine {
class Engine;
}

namespace yokus::custom {

// The player's own levels: roads composed in the editor (or imported from a level file), stored
// with a name and a best time, and played from the "my levels" list as world 7.
struct Level {
    int number = 0;  // 1, 2, ... ("hangilevel7"); 0 is the editor's play-test
    std::string name;
    std::string road;  // the whole road description, finish included
    int best = 0;      // best time in hundredths of a second; 0: never finished
};

inline constexpr int kPlayTest = 0;
inline constexpr std::size_t kMaxName = 40;
inline constexpr std::size_t kMaxRoad = 64 * 1024;
inline constexpr std::uintmax_t kMaxFile = 128 * 1024;

// Why a road or a level file cannot become a level.
enum class Problem {
    None,
    EmptyName,   // the name is empty (or only blanks)
    BadName,     // the name is too long or holds control characters
    TooLarge,    // the file or the road is larger than a level can be
    Unreadable,  // the file cannot be opened
    NotALevel,   // the file does not start with the level file's first line
    NoRoad,      // the file has no road line
    BadRoad,     // the road reader stopped at an error (`detail` is its line)
    NoGround,    // the road builds no ground piece
    NoFinish,    // the road has no finish block
};

struct Check {
    Problem problem = Problem::None;
    std::string detail;  // the road reader's own line for BadRoad
    bool ok() const { return problem == Problem::None; }
};

// The language key of a problem's message ("ozel_hata_bozukyol"), and an English line for the
// command line.
std::string_view problemKey(Problem p);
std::string problemText(const Check& check);

// Whether a road description can be played: it reads without error, builds at least one ground
// piece and has a finish.
Check checkRoad(std::string_view road);
// Whether a name can name a level (trimmed first).
Check checkName(std::string_view name);
std::string trimmed(std::string_view text);

// Where the vehicle starts on a road: right of its start block, above the ground there.
engine::Vec3 startPoint(std::string_view road);

// The stored levels in their numbers' order.
std::vector<Level> all(engine::Engine& engine);
std::optional<Level> find(engine::Engine& engine, int number);
// The editor's composed road as a level (number 0): the work text and its finish.
Level playTest(engine::Engine& engine);
// Stores a checked road under a name: a level of that name is replaced (its best time goes, it
// is another road now), otherwise a new level is added. Returns its number, or the problem.
struct Saved {
    int number = 0;
    Check check;
};
Saved save(engine::Engine& engine, std::string_view name, std::string_view road);
// A finished run's time: kept when it beats the level's best. True when it did.
bool recordTime(engine::Engine& engine, int number, int hundredths);
// "1:02.35"; "-" for no time.
std::string timeText(int hundredths);

// Level files: a first line "YokusLevel 1", then "ad: NAME" and "yol: ROAD".
std::string fileText(const Level& level);
struct Parsed {
    Level level;
    Check check;
};
Parsed parseFile(std::string_view text);
// Reads, checks and stores a level file; nothing is stored unless every check passes.
Saved importFile(engine::Engine& engine, const std::filesystem::path& file);
// Writes a level file into the data folder's "Levels" folder, named after the level in letters,
// digits, "-" and "_" only. Returns the file, or nothing when it could not be written.
std::optional<std::filesystem::path> exportFile(engine::Engine& engine, const Level& level);
std::string fileName(std::string_view levelName);

}  // namespace yokus::custom
