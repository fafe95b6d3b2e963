// The player's own levels: what a road or a level file must be to become one, how they are
// stored, and their best times.
#include "level/custom_levels.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/settings_keys.h"
#include "support/harness.h"

using namespace yokus;
using custom::Problem;

namespace {

// The first level of the first world, composed in the editor.
const std::string kRoad =
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,-11|0|0.2|"
    "asagicukur|bitisyuksekliksabitdegil|-500,0|290|0.2|yukseklikbos,290|302|0.2|"
    "yukariartanyukseklik|bitisyuksekliksabitdegil|500YolBitis279,73,0Bitis";

// Nothing is escaped or checked here, so a case can put a blank name, a control character or a cut
// road straight into the file text.
std::string levelFile(const std::string& name, const std::string& road) {
    return "YokusLevel 1\nad: " + name + "\nyol: " + road + "\n";
}

// Binary mode keeps the line ends exactly as given on every platform. The temporary stream closes
// at the end of the statement, so the file is complete before an import reads it.
void write(const std::filesystem::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

}  // namespace

TEST(CustomLevels, RoadsAndFilesThatCannotBecomeALevel) {
    struct Case {
        const char* what;
        std::string file;
        Problem problem;
    };
    // Each case breaks one rule, and the parser has to name that rule. A name of two spaces counts
    // as empty, 41 letters are too many, and cutting the road at 150 characters loses its YolBitis
    // part, hence NoFinish.
    const Case cases[] = {
        {"a whole level", levelFile("Tepe", kRoad), Problem::None},
        {"windows line ends", "YokusLevel 1\r\nad: Tepe\r\nyol: " + kRoad + "\r\n", Problem::None},
        {"garbage",
         "\x7f"
         "ELF\x01\x02 binary",
         Problem::NotALevel},
        {"empty", "", Problem::NotALevel},
        {"no name", levelFile("  ", kRoad), Problem::EmptyName},
        {"control characters in the name", levelFile("a\x01b", kRoad), Problem::BadName},
        {"a name too long", levelFile(std::string(41, 'a'), kRoad), Problem::BadName},
        {"truncated before the road", "YokusLevel 1\nad: Tepe\n", Problem::NoRoad},
        {"truncated inside the road", levelFile("Tepe", kRoad.substr(0, 150)), Problem::NoFinish},
        {"a broken record",
         levelFile("Tepe", "Baslangic30,61,0BaslangicYol0|x|0.2|yukseklikbosYolBitis1,1,0Bitis"),
         Problem::BadRoad},
        {"no ground", levelFile("Tepe", "Baslangic30,61,0BaslangicYolYolBitis279,73,0Bitis"),
         Problem::NoGround},
        {"a huge file", levelFile("Tepe", kRoad + std::string(200 * 1024, ' ')), Problem::TooLarge},
    };
    for (const Case& c : cases) {
        custom::Parsed parsed = custom::parseFile(c.file);
        EXPECT_EQ(parsed.check.problem, c.problem) << c.what << ": " << parsed.check.detail;
        // The detail has to quote the faulty record itself, so that it can be found among the
        // others in a long road.
        if (c.problem == Problem::BadRoad) {
            EXPECT_NE(parsed.check.detail.find("record \"0|x|0.2|yukseklikbos\""),
                      std::string::npos)
                << parsed.check.detail;
        }
        // Each problem in the table needs a message key; only None may go without one.
        if (c.problem != Problem::None) {
            EXPECT_FALSE(custom::problemKey(c.problem).empty()) << c.what;
        }
    }
}

TEST(CustomLevels, ImportStoresOnlyAWholeLevelAndExportRoundTrips) {
    testing_support::TestGame game;
    engine::Engine& e = game.engine();
    auto dir = game.dataDir();
    write(dir / "bad.txt", levelFile("Bozuk", kRoad.substr(0, 150)));
    write(dir / "huge.txt", std::string(custom::kMaxFile + 1, 'Y'));
    // missing.txt is never written, which covers a file that cannot be read. After each refusal
    // the count must still be 0, and so the good file below gets number 1.
    for (const char* name : {"bad.txt", "huge.txt", "missing.txt"}) {
        EXPECT_FALSE(custom::importFile(e, dir / name).check.ok()) << name;
        EXPECT_EQ(keys::OzelLevelSayisi().read(e), 0) << name;
    }
    write(dir / "good.txt", levelFile("Çifte Tepe / 2", kRoad));
    custom::Saved saved = custom::importFile(e, dir / "good.txt");
    ASSERT_TRUE(saved.check.ok()) << custom::problemText(saved.check);
    EXPECT_EQ(saved.number, 1);
    auto level = custom::find(e, 1);
    ASSERT_TRUE(level);
    // The stored name keeps its accents, spaces and slash. Only the file name made from it is
    // filtered.
    EXPECT_EQ(level->name, "Çifte Tepe / 2");
    EXPECT_EQ(level->road, kRoad);

    // The file name keeps only safe letters: no folder can be named through a level's name.
    auto file = custom::exportFile(e, *level);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->parent_path(), dir / "Levels");
    // The Ç and the slash are dropped, and the two spaces around the slash become one underscore.
    EXPECT_EQ(file->filename(), "ifte_Tepe_2.txt");
    EXPECT_EQ(custom::fileName("../../etc/passwd"), "etcpasswd.txt");
    // When no letter survives the filter, the file name falls back to "level".
    EXPECT_EQ(custom::fileName("ğüş"), "level.txt");
    // The round trip goes through the text of the level, so name and road must come back unchanged
    // even though the file name lost letters.
    custom::Parsed back = custom::parseFile(custom::fileText(*level));
    EXPECT_TRUE(back.check.ok());
    EXPECT_EQ(back.level.name, level->name);
    EXPECT_EQ(back.level.road, kRoad);
}

TEST(CustomLevels, SavingANameAgainReplacesItsRoadAndBestTime) {
    testing_support::TestGame game;
    engine::Engine& e = game.engine();
    EXPECT_EQ(custom::save(e, "Tepe", kRoad).number, 1);
    EXPECT_EQ(custom::save(e, "Vadi", kRoad).number, 2);
    // True means the time was stored. 1700 is slower than 1632 and is refused, 1500 is faster and
    // replaces it, and level 9 does not exist.
    EXPECT_TRUE(custom::recordTime(e, 1, 1632));
    EXPECT_FALSE(custom::recordTime(e, 1, 1700));
    EXPECT_TRUE(custom::recordTime(e, 1, 1500));
    EXPECT_FALSE(custom::recordTime(e, 9, 100));
    EXPECT_EQ(custom::find(e, 1)->best, 1500);
    EXPECT_EQ(custom::timeText(1500), "0:15.00");
    // Times are whole hundredths of a second: 6123 is 61.23 seconds, shown as 1:01.23. Zero stands
    // for no time yet and shows as a dash.
    EXPECT_EQ(custom::timeText(6123), "1:01.23");
    EXPECT_EQ(custom::timeText(0), "-");

    // The spaces round the name are trimmed before the lookup, so this lands on level 1 again. Its
    // best time goes back to 0 even though the road text is the same.
    EXPECT_EQ(custom::save(e, " Tepe ", kRoad).number, 1);
    EXPECT_EQ(custom::find(e, 1)->best, 0);
    EXPECT_EQ(custom::all(e).size(), 2u);
    // A refused save adds nothing: the list still holds two levels.
    EXPECT_EQ(custom::save(e, "Boş", "").check.problem, Problem::NoGround);
    EXPECT_EQ(custom::all(e).size(), 2u);
}

TEST(CustomLevels, TheVehicleStartsRightOfTheStartBlockAboveTheGround) {
    engine::Vec3 at = custom::startPoint(kRoad);
    // The start block of kRoad stands at x = 30, so the vehicle is placed 25.5 to the right of it.
    EXPECT_FLOAT_EQ(at.x, 55.5f);
    EXPECT_NEAR(at.y, 73, 1.5);  // where the first level's vehicle stands
    // A road without a start block: a little way onto its first ground.
    engine::Vec3 bare = custom::startPoint("Yol0|290|0.2|yukseklikbosYolBitis279,73,0Bitis");
    // The only ground runs from 0 to 290, and the start is 10 units into it.
    EXPECT_FLOAT_EQ(bare.x, 10);
}
