/*
 * Turns command-line words into a GameOptions through one table: parseGameOptions looks a word up
 * in flags() and lets the matching entry's apply read and store the value, while printUsage prints
 * the same entries. A new option therefore needs a table entry and a field for its result. --help
 * and --version sit outside the table and end the parse at once. The first bad word ends it too,
 * with exit code 2 and no options, so a half-filled GameOptions is not handed out.
 */
#include "app/game_options.h"

#include <charconv>
#include <functional>
#include <ostream>

#include "distance/way_data.h"
#include "level/level_catalogue.h"
#include "platform/core/checked_numbers.h"
#include "platform/core/printable.h"

namespace yokus {

namespace {

// One row of the option table. When apply returns false the value is refused; filling `why` is
// optional and adds the reason to the message. An apply may write to the options before it
// refuses, since parseGameOptions then drops them.
struct Flag {
    const char* name;
    const char* argument;  // nullptr for a switch
    const char* help;
    std::function<bool(GameOptions&, const std::string&, std::string& why)> apply;
};

// Accepts the text only if the whole of it is one number: "12x" reads as 12 but stops at the x, so
// it is refused. Empty text, a leading space or plus sign, and a value too large for T are refused
// as well, and so is a minus sign when T is unsigned. `out` can already be changed when the result
// is false, as with "12x".
template <class T>
bool parseNumber(const std::string& text, T& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size();
}

// "altuzunluk,fizikcizgifarki,tersmi", tersmi as true/false or 1/0.
bool parseRoadParams(const std::string& text, GameOptions& o, std::string& why) {
    // For "50,1.34,true" a is 2 and b is 7. A missing first comma carries npos into b, so the next
    // test covers one or both commas missing, as well as a third one too many.
    size_t a = text.find(','), b = a == std::string::npos ? a : text.find(',', a + 1);
    if (b == std::string::npos || text.find(',', b + 1) != std::string::npos) return false;
    GameOptions::RoadParams p;
    std::string t = text.substr(b + 1);
    if (!parseNumber(text.substr(0, a), p.altuzunluk) ||
        !parseNumber(text.substr(a + 1, b - a - 1), p.fizikcizgifarki))
        return false;
    // from_chars reads "nan" and "inf" too: only depths and offsets a road can be built with.
    if (!engine::Range{0, 1000}.contains(p.altuzunluk) ||
        !engine::Range{-100, 100}.contains(p.fizikcizgifarki)) {
        why = "altuzunluk must be a number from 0 to 1000 and fizikcizgifarki one from -100 to 100";
        return false;
    }
    // p.tersmi starts as false, so the words for false need no assignment. An empty third part, as
    // in "50,1.34,", matches none of the four words and is refused.
    if (t == "true" || t == "1")
        p.tersmi = true;
    else if (t != "false" && t != "0")
        return false;
    // Stored only after all three parts have passed, so a refused text leaves roadParams as it
    // was.
    o.roadParams = p;
    return true;
}

// "W:L", world and level as whole numbers.
bool parseLevelChoice(const std::string& text, std::optional<GameOptions::LevelChoice>& out,
                      std::string& why) {
    // "2:7" splits at index 1 into world 2 and level 7. An empty side fails in parseNumber, and so
    // does a second colon: in "1:2:3" the level text "2:3" is not wholly a number.
    size_t colon = text.find(':');
    if (colon == std::string::npos) return false;
    GameOptions::LevelChoice c;
    if (!parseNumber(text.substr(0, colon), c.world) ||
        !parseNumber(text.substr(colon + 1), c.level))
        return false;
    // Negative numbers parse as whole numbers, so this lookup is what decides whether the pair
    // names a level.
    if (!levelExists(c.world, c.level)) {
        why = "there is no level " + std::to_string(c.level) + " in world " +
              std::to_string(c.world) +
              " (worlds 0, 1 and 3 have levels 1 to 24, world 2 levels 1 to 10, worlds 4 to 6 "
              "level 1)";
        return false;
    }
    out = c;
    return true;
}

// Exact, case-sensitive match. The names are repeated in the help text of --show-service, so
// change both together.
bool isServiceScreen(const std::string& v) {
    for (const char* s :
         {"shop", "noads", "interstitial", "rewarded", "purchase", "review", "rating"})
        if (v == s) return true;
    return false;
}

const std::vector<Flag>& flags() {
    // Built on the first call and kept for the life of the program, so the Flag pointers that
    // parseGameOptions takes stay valid. In the switches, `return o.x = true` both sets the field
    // and reports success.
    static const std::vector<Flag> table = {
        {"--headless", nullptr, "run without a window (fixed frame time of 1/60 s)",
         [](GameOptions& o, const std::string&, std::string&) { return o.headless = true; }},
        {"--frames", "N", "run N frames, then exit",
         [](GameOptions& o, const std::string& v, std::string&) {
             // Zero is allowed and runs no frame. Negative counts are refused, so -1, the default
             // for running until quit, cannot be typed in.
             return parseNumber(v, o.frames) && o.frames >= 0;
         }},
        {"--seed", "N", "seed of the random source",
         [](GameOptions& o, const std::string& v, std::string&) { return parseNumber(v, o.seed); }},
        {"--data-dir", "DIR", "folder for the saved game (default ~/.local/share/yokus)",
         [](GameOptions& o, const std::string& v, std::string&) {
             o.dataDir = v;
             return !v.empty();
         }},
        {"--resources", "DIR", "folder of the game's resources (default: next to the program)",
         [](GameOptions& o, const std::string& v, std::string&) {
             o.resourcesDir = v;
             return !v.empty();
         }},
        {"--screenshot", "FILE", "write the last frame as a PNG picture",
         [](GameOptions& o, const std::string& v, std::string&) {
             o.screenshot = v;
             return !v.empty();
         }},
        {"--play-test-road", nullptr, "drive the selected vehicle on the road of world 0 level 1",
         [](GameOptions& o, const std::string&, std::string&) { return o.playTestRoad = true; }},
        {"--hold-gas", nullptr, "hold the gas pedal from the first frame of a run",
         [](GameOptions& o, const std::string&, std::string&) { return o.holdGas = true; }},
        {"--report-vehicle", nullptr, "print 'vehicle x= y= angle= speed=' every game second",
         [](GameOptions& o, const std::string&, std::string&) { return o.reportVehicle = true; }},
        {"--dump-road", "TEXT", "build a road description headless, print it as JSON, exit",
         [](GameOptions& o, const std::string& v, std::string&) {
             // Empty text is accepted, unlike for the file and folder options: dumpRoad is an
             // optional, so it counts as given even when its text is empty.
             o.dumpRoad = v;
             return true;
         }},
        {"--road-params", "A,F,T",
         "build parameters of --dump-road: altuzunluk,fizikcizgifarki,tersmi",
         [](GameOptions& o, const std::string& v, std::string& why) {
             return parseRoadParams(v, o, why);
         }},
        {"--play", "W:L", "start level L of world W as its level button would",
         [](GameOptions& o, const std::string& v, std::string& why) {
             return parseLevelChoice(v, o.play, why);
         }},
        {"--play-road", "N", "start stored road N of the distance mode as its road button would",
         [](GameOptions& o, const std::string& v, std::string& why) {
             // Read into a local so that playRoad stays empty unless the number is a stored road,
             // 0 to kStoredRoadCount - 1.
             int road = -1;
             if (!parseNumber(v, road)) return false;
             if (road < 0 || road >= kStoredRoadCount) {
                 why = "the distance mode has roads 0 to " + std::to_string(kStoredRoadCount - 1);
                 return false;
             }
             o.playRoad = road;
             return true;
         }},
        {"--dump-level", "W:L", "build level L of world W headless, print what it placed as JSON",
         [](GameOptions& o, const std::string& v, std::string& why) {
             return parseLevelChoice(v, o.dumpLevel, why);
         }},
        {"--autopilot", nullptr, "let the driving bot work the pedals",
         [](GameOptions& o, const std::string&, std::string&) { return o.autopilot = true; }},
        {"--exit-on-end", nullptr, "print 'run: completed|failed ...' when the run ends, then exit",
         [](GameOptions& o, const std::string&, std::string&) { return o.exitOnEnd = true; }},
        {"--open-panel", "NAME",
         "open the garage, a coin game or the settings (Garage, Cark, Slot, Ayarlar)",
         [](GameOptions& o, const std::string& v, std::string&) {
             o.openPanel = v;
             return v == "Garage" || v == "Cark" || v == "Slot" || v == "Ayarlar";
         }},
        {"--replay", "FILE", "play a recorded run (headless: print its 'run:' line and exit)",
         [](GameOptions& o, const std::string& v, std::string&) {
             o.replay = v;
             return !v.empty();
         }},
        {"--editor", nullptr, "open the level editor (scene LevelOlusturucu)",
         [](GameOptions& o, const std::string&, std::string&) { return o.editor = true; }},
        {"--import-level", "FILE",
         "check a level file and add it to the player's levels (\"my levels\"), then exit",
         [](GameOptions& o, const std::string& v, std::string&) {
             o.importLevel = v;
             return !v.empty();
         }},
        {"--fill-trailer", nullptr, "press the fill-trailer control when a cargo run shows it",
         [](GameOptions& o, const std::string&, std::string&) { return o.fillTrailer = true; }},
        {"--show-service", "SCREEN",
         "open a service screen once it is ready: shop, noads, interstitial, rewarded, "
         "purchase, review, rating",
         [](GameOptions& o, const std::string& v, std::string&) {
             o.showService = v;
             return isServiceScreen(v);
         }},
        {"--size", "WxH", "the window's size (headless: the picture's), e.g. 1280x720",
         [](GameOptions& o, const std::string& v, std::string& why) {
             // "1280x720" splits at index 4 into 1280 and 720. Only a lower-case x separates, and
             // a second one is refused because the height must be a number to its end.
             size_t x = v.find('x');
             int w = 0, h = 0;
             if (x == std::string::npos || !parseNumber(v.substr(0, x), w) ||
                 !parseNumber(v.substr(x + 1), h))
                 return false;
             // Both limits are inclusive, and width and height are tested separately, so any shape
             // between them passes.
             if (w < 320 || h < 240 || w > 7680 || h > 4320) {
                 why = "from 320x240 to 7680x4320";
                 return false;
             }
             o.size = std::pair{w, h};
             return true;
         }},
        {"--script", "FILE", "run the scenario FILE, one command a line (see the README)",
         [](GameOptions& o, const std::string& v, std::string&) {
             o.script = v;
             return !v.empty();
         }},
    };
    return table;
}

}  // namespace

void printUsage(std::ostream& out) {
    out << "usage: yokus [options]\n\noptions:\n";
    for (const auto& f : flags()) {
        std::string left = std::string(f.name) + (f.argument ? std::string(" ") + f.argument : "");
        // Pads the left column to 22 characters: "--frames N" has 10 and gets 12 spaces. Longer
        // entries get one space; without that case the unsigned subtraction would wrap to a huge
        // count.
        out << "  " << left << std::string(left.size() < 22 ? 22 - left.size() : 1, ' ') << f.help
            << "\n";
    }
    // Written by hand because these two have no table entry; their spacing has to follow the
    // column width above.
    out << "  --version             print the game's version\n";
    out << "  --help                show this text\n";
}

ParseResult parseGameOptions(const std::vector<std::string>& args) {
    GameOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes effect as soon as it is reached, so later words are not checked, but an earlier
        // bad word has already ended the parse. Exit code 0 with no error makes main print the
        // usage to standard output.
        if (a == "--help" || a == "-h") return {std::nullopt, 0, ""};
        if (a == "--version") return {std::nullopt, 0, "", true};
        const Flag* flag = nullptr;
        for (const auto& f : flags())
            if (a == f.name) flag = &f;
        if (!flag) return {std::nullopt, 2, "unknown option '" + engine::printable(a) + "'"};
        std::string value;
        if (flag->argument) {
            // The next word is taken as the value whatever it looks like: "--data-dir --help"
            // names a folder "--help". When an option is given twice, the later value replaces the
            // earlier one.
            if (i + 1 >= args.size()) return {std::nullopt, 2, a + " needs " + flag->argument};
            value = args[++i];
        }
        std::string why;
        // For a switch `value` stays empty and its apply ignores it.
        if (!flag->apply(options, value, why))
            return {std::nullopt, 2,
                    "bad value '" + engine::printable(value) + "' for " + a +
                        (why.empty() ? "" : ": " + why)};
    }
    return {options, 0, ""};
}

}  // namespace yokus
