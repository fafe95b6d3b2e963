/*
 * Keeps the player's own levels in numbered settings slots and carries them to and from text
 * files. Import goes from the file through parsing to saving, and saving checks name and road
 * again, so a level from any source meets the same rules. Export writes the same tagged lines that
 * parsing looks for. Stored levels are numbered from 1 up to a stored count; the play test has a
 * number of its own and is put together from the temporary road keys.
 */
#include "level/custom_levels.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

#include "core/settings_keys.h"
#include "level/road_reader.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace yokus::custom {

namespace {

// Written by fileText and compared exactly by parseFile; with another text here, files already
// exported would be refused as NotALevel.
constexpr std::string_view kFirstLine = "YokusLevel 1";
constexpr std::string_view kNameTag = "ad:";
constexpr std::string_view kRoadTag = "yol:";
// The vehicle stands this far right of the start block and this high above the ground.
constexpr float kStartAhead = 25.5f, kStartAbove = 12;

// The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 letters, would be
// negative there and count as control characters.
bool hasControl(std::string_view s) {
    return std::any_of(s.begin(), s.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

// The height of the ground under x, over every piece; nothing when no piece reaches x.
std::optional<float> groundUnder(const road::RoadPlan& plan, float x) {
    std::optional<float> best;
    for (const road::PiecePlan& p : plan.pieces)
        for (size_t i = 1; i < p.thinned.size(); ++i) {
            engine::Vec2 a = p.thinned[i - 1], b = p.thinned[i];
            // Segments that are upright or run backwards are skipped, which also keeps the
            // division below from dividing by zero.
            if (x < a.x || x > b.x || b.x <= a.x) continue;
            // Straight line between the two points: from (0, 10) to (20, 30), x = 5 gives 10 + 20
            // * 5 / 20 = 15. Where pieces overlap, the highest ground wins.
            float y = a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
            best = best ? std::max(*best, y) : y;
        }
    return best;
}

}  // namespace

// Gives the key of a translated message, while problemText gives plain English. A new Problem
// needs a case in both, or it falls through to an empty text.
std::string_view problemKey(Problem p) {
    switch (p) {
        case Problem::None:
            return {};
        case Problem::EmptyName:
            return "ozel_hata_adyok";
        case Problem::BadName:
            return "ozel_hata_ad";
        case Problem::TooLarge:
            return "ozel_hata_buyuk";
        case Problem::Unreadable:
            return "ozel_hata_okunamadi";
        case Problem::NotALevel:
            return "ozel_hata_dosya";
        case Problem::NoRoad:
            return "ozel_hata_yolyok";
        case Problem::BadRoad:
            return "ozel_hata_bozukyol";
        case Problem::NoGround:
            return "ozel_hata_zeminyok";
        case Problem::NoFinish:
            return "ozel_hata_bitisyok";
    }
    return {};
}

std::string problemText(const Check& c) {
    switch (c.problem) {
        case Problem::None:
            return "ok";
        case Problem::EmptyName:
            return "the level has no name";
        case Problem::BadName:
            return "the name is longer than " + std::to_string(kMaxName) +
                   " bytes or holds control characters";
        case Problem::TooLarge:
            return "the level is larger than a level can be";
        case Problem::Unreadable:
            return "the file cannot be read";
        case Problem::NotALevel:
            return "not a level file (its first line is not \"" + std::string(kFirstLine) + "\")";
        case Problem::NoRoad:
            return "the file has no \"yol:\" line";
        case Problem::BadRoad:
            // The road reader's own message, put there by checkRoad.
            return c.detail;
        case Problem::NoGround:
            return "the road builds no ground";
        case Problem::NoFinish:
            return "the road has no finish block";
    }
    return {};
}

std::string trimmed(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

Check checkName(std::string_view name) {
    std::string n = trimmed(name);
    if (n.empty()) return {Problem::EmptyName, {}};
    // The limit is in bytes after trimming, so letters that take several bytes in UTF-8 use it up
    // sooner.
    if (n.size() > kMaxName || hasControl(n)) return {Problem::BadName, {}};
    return {};
}

// Reports the first problem found. The size comes first so that an oversized road is never read,
// and the reader's error comes before the checks that rely on its plan.
Check checkRoad(std::string_view road) {
    if (road.size() > kMaxRoad) return {Problem::TooLarge, {}};
    road::RoadPlan plan = road::readRoad(road, 50, true);
    if (plan.error) return {Problem::BadRoad, *plan.error};
    bool ground = std::any_of(plan.pieces.begin(), plan.pieces.end(), [](const road::PiecePlan& p) {
        // A single point spans no ground; it takes two to make a segment.
        return p.complete && p.thinned.size() >= 2;
    });
    if (!ground) return {Problem::NoGround, {}};
    if (!plan.finish) return {Problem::NoFinish, {}};
    return {};
}

engine::Vec3 startPoint(std::string_view road) {
    road::RoadPlan plan = road::readRoad(road, 50, false);
    std::optional<engine::Vec2> start;
    std::optional<engine::Vec2> first;
    for (const road::PiecePlan& p : plan.pieces) {
        if (!start && p.start) start = p.start;
        if (!first && !p.thinned.empty()) first = p.thinned.front();
    }
    // A start block at x = 30 puts the vehicle at 55.5, the same x used when the road has neither
    // a start block nor a point.
    float x = start ? start->x + kStartAhead : first ? first->x + 10 : 55.5f;
    std::optional<float> ground = groundUnder(plan, x);
    // With no ground under the chosen x, the place just after the first point is tried instead. If
    // that fails too, the height comes from the start block, or else is 61, which gives y = 73.
    if (!ground && first) {
        x = first->x + 10;
        ground = groundUnder(plan, x);
    }
    float y = ground ? *ground : start ? start->y : 61;
    return {x, y + kStartAbove, 0};
}

std::vector<Level> all(engine::Engine& e) {
    std::vector<Level> levels;
    int count = keys::OzelLevelSayisi().read(e);
    for (int n = 1; n <= count; ++n)
        if (auto level = find(e, n)) levels.push_back(std::move(*level));
    return levels;
}

std::optional<Level> find(engine::Engine& e, int number) {
    // Answered before the range check, since the play test has no stored slot.
    if (number == kPlayTest) return playTest(e);
    if (number < 1 || number > keys::OzelLevelSayisi().read(e)) return std::nullopt;
    return Level{number, keys::OzelLevelAd(number).read(e), keys::OzelLevelYol(number).read(e),
                 keys::OzelLevelEnIyi(number).read(e)};
}

Level playTest(engine::Engine& e) {
    // The finish block is kept apart from the road and added here: with "120" and "8" stored, the
    // road ends in "YolBitis120,8,0Bitis".
    std::string road = keys::YolVeriGecici().read(e) + "YolBitis" + keys::YolBitisX().read(e) +
                       "," + keys::YolBitisY().read(e) + ",0Bitis";
    return {kPlayTest, keys::YolVeriAdi().read(e), std::move(road), 0};
}

// A level whose trimmed name is already stored replaces that one and keeps its number; otherwise
// it takes the next number. A refused level returns number 0 with the reason, and nothing is
// written.
Saved save(engine::Engine& e, std::string_view name, std::string_view road) {
    if (Check c = checkName(name); !c.ok()) return {0, c};
    if (Check c = checkRoad(road); !c.ok()) return {0, c};
    std::string n = trimmed(name);
    int count = keys::OzelLevelSayisi().read(e);
    int number = count + 1;
    for (int i = 1; i <= count; ++i)
        if (keys::OzelLevelAd(i).read(e) == n) number = i;
    // The road and its name first: a level counted is always complete.
    keys::OzelLevelAd(number).write(e, n);
    keys::OzelLevelYol(number).write(e, road);
    // A best time belongs to the road it was driven on, so saving clears it; 0 means no time yet.
    keys::OzelLevelEnIyi(number).write(e, 0);
    if (number > count) keys::OzelLevelSayisi().write(e, number);
    return {number, {}};
}

bool recordTime(engine::Engine& e, int number, int hundredths) {
    if (number < 1 || number > keys::OzelLevelSayisi().read(e) || hundredths <= 0) return false;
    int best = keys::OzelLevelEnIyi(number).read(e);
    // Only a faster time counts: with a best of 6543, another 6543 is turned down and 6542 is
    // stored.
    if (best > 0 && best <= hundredths) return false;
    keys::OzelLevelEnIyi(number).write(e, hundredths);
    return true;
}

std::string timeText(int hundredths) {
    if (hundredths <= 0) return "-";
    char buffer[32];
    // 7543 hundredths give 7543 / 6000 = 1 minute, 75 % 60 = 15 seconds and 43 hundredths:
    // "1:15.43".
    std::snprintf(buffer, sizeof buffer, "%d:%02d.%02d", hundredths / 6000, hundredths / 100 % 60,
                  hundredths % 100);
    return buffer;
}

std::string fileText(const Level& level) {
    return std::string(kFirstLine) + "\n" + std::string(kNameTag) + " " + level.name + "\n" +
           std::string(kRoadTag) + " " + level.road + "\n";
}

Parsed parseFile(std::string_view text) {
    Parsed out;
    if (text.size() > kMaxFile) return {{}, {Problem::TooLarge, {}}};
    std::vector<std::string_view> lines;
    // The bound includes the end of the text, so even an empty text gives one empty line. A last
    // line without a line break ends at the text's size.
    for (size_t at = 0; at <= text.size();) {
        size_t end = std::min(text.find('\n', at), text.size());
        std::string_view line = text.substr(at, end - at);
        // Files with Windows line ends would otherwise fail the exact comparison of the first
        // line.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        at = end + 1;
    }
    if (lines.empty() || lines[0] != kFirstLine) return {{}, {Problem::NotALevel, {}}};
    std::optional<std::string> name, road;
    for (std::string_view line : lines) {
        // The tag must open the line. Lines with neither tag are passed over, and of several lines
        // with the same tag the last one counts.
        if (line.substr(0, kNameTag.size()) == kNameTag)
            name = trimmed(line.substr(kNameTag.size()));
        else if (line.substr(0, kRoadTag.size()) == kRoadTag)
            road = trimmed(line.substr(kRoadTag.size()));
    }
    out.level.name = name.value_or("");
    if (out.check = checkName(out.level.name); !out.check.ok()) return out;
    if (!road || road->empty()) return {out.level, {Problem::NoRoad, {}}};
    out.level.road = *road;
    out.check = checkRoad(out.level.road);
    return out;
}

Saved importFile(engine::Engine& e, const std::filesystem::path& file) {
    std::error_code ec;
    std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec || !std::filesystem::is_regular_file(file, ec)) return {0, {Problem::Unreadable, {}}};
    // Checked on disk first, so a huge file is never loaded into memory.
    if (size > kMaxFile) return {0, {Problem::TooLarge, {}}};
    std::ifstream in(file, std::ios::binary);
    if (!in) return {0, {Problem::Unreadable, {}}};
    std::string text(std::istreambuf_iterator<char>(in), {});
    Parsed parsed = parseFile(text);
    if (!parsed.check.ok()) return {0, parsed.check};
    return save(e, parsed.level.name, parsed.level.road);
}

// Keeps ASCII letters, digits, "-" and "_", turns a run of spaces into one "_" and drops the rest:
// "Yol  1!" becomes "Yol_1.txt". A name with nothing left becomes "level.txt".
std::string fileName(std::string_view levelName) {
    std::string out;
    for (char c : levelName) {
        bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '-' || c == '_';
        if (safe)
            out += c;
        else if (c == ' ' && !out.empty() && out.back() != '_')
            out += '_';
        if (out.size() >= kMaxName) break;
    }
    if (out.empty()) out = "level";
    return out + ".txt";
}

std::optional<std::filesystem::path> exportFile(engine::Engine& e, const Level& level) {
    std::filesystem::path folder = e.options().dataDir / "Levels";
    std::error_code ec;
    // A failure here is not looked at by itself: without the folder the file cannot be opened, and
    // the test after closing reports it.
    std::filesystem::create_directories(folder, ec);
    std::filesystem::path file = folder / fileName(level.name);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << fileText(level);
    // Closed before the test, because an error such as a full disk may only show when the buffer
    // is flushed.
    out.close();
    if (!out) {
        e.log().error("Level file could not be written: " + file.string());
        return std::nullopt;
    }
    return file;
}

}  // namespace yokus::custom
