// A designer's whole way through the editor, pressing its buttons by name: a level composed on
// an empty editor, driven to the finish by the bot in a play-test, undone and redone, stored and
// exported, imported into another game's data folder and played there from "my levels".
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "core/game_manager.h"
#include "core/settings_keys.h"
#include "devtools/autopilot.h"
#include "editor_shots.h"
#include "level/custom_levels.h"
#include "level/level_catalogue.h"
#include "level/level_end.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/video_system.h"
#include "scenes/scenes.h"
#include "support/harness.h"

using namespace yokus;
using editor_test::shot;
using engine::SceneObject;
using testing_support::TestGame;

namespace {

// The first level of the first world, as its record texts are built by the editor's tools.
const std::string kLevel1(fixedRoads(0, 1).at(0).text);

void start(TestGame& game, const char* scene) {
    game.engine().application().setSystemLanguage("tr");
    registerScenes(game.engine());
    installRunBot(game.engine());  // as the program does
    game.engine().loadSceneNow(scene);
    game.runFrames(3);
}

bool shown(TestGame& game, const char* name) {
    SceneObject* o = game.object(name);
    return o && o->activeInHierarchy();
}

// Runs frames until the run ends or the game time is up; true when it reached the finish.
bool driveToTheEnd(TestGame& game, double seconds) {
    for (double t = 0; t < seconds; t += 0.5) {
        game.runSeconds(0.5);
        if (GameMManager::state() == GameState::Over) break;
    }
    LevelEnd* end = LevelEnd::of(game.engine());
    return end && end->endReason == "completed";
}

void draw(TestGame& game, const char* tool,
          std::initializer_list<std::pair<const char*, const char*>> typed) {
    ASSERT_TRUE(game.click(tool)) << tool;
    for (auto [field, text] : typed)
        ASSERT_TRUE(game.type(field, text)) << field;
    ASSERT_TRUE(game.click("Ciz"));
    game.runFrames(3);
    ASSERT_TRUE(game.click("BuParcaTamam")) << tool;
}

// Whether the world point shows in the part of the screen between the editor's panels.
bool inView(TestGame& game, engine::Vec2 p) {
    auto* cam = engine::Camera::main(game.engine());
    engine::Vec3 v = cam->worldToViewportPoint(engine::Vec3(p, 0));
    return v.x > 0.27f && v.x < 0.76f && v.y > 0.23f && v.y < 0.8f;
}

}  // namespace

TEST(EditorWorkflow, ComposeTestDriveUndoExportImportAndPlayFromMyLevels) {
    TestGame game;
    start(game, "LevelOlusturucu");
    engine::Engine& e = game.engine();
    // An empty editor offers the start wall only, and says why.
    EXPECT_FALSE(game.click("DuzYol"));
    EXPECT_EQ(game.text("AracNedeni"), "Yol önce başlangıç duvarıyla başlar");

    draw(game, "BaslangicDuvar", {});
    EXPECT_FALSE(game.click("DuzYol"));
    draw(game, "BaslangicEgim", {});
    draw(game, "DuzYol", {{"InputFieldX", "0"}, {"InputFieldY", "290"}});
    // The preview frames the whole road at once.
    for (engine::Vec2 p : {engine::Vec2{0, 61}, engine::Vec2{150, 61}, engine::Vec2{285, 61}})
        EXPECT_TRUE(inView(game, p)) << p.x;
    draw(game, "BitisEgim", {{"InputFieldX", "290"}, {"InputFieldEgim", "-500"}});
    ASSERT_TRUE(game.type("InputFieldBitisX", "279"));
    ASSERT_TRUE(game.type("InputFieldBitisY", "73"));
    const std::string work = keys::YolVeriGecici().read(e);
    ASSERT_EQ(work + "YolBitis279,73,0Bitis", kLevel1);
    shot(game, "editor");

    // The play-test drives the composed road with the selected vehicle; the bot takes the
    // pedals, and the bar leads back to the editor with the work as it was.
    ASSERT_TRUE(game.click("SurusTesti"));
    game.runFrames(3);
    ASSERT_EQ(e.activeScene(), "Level0");
    EXPECT_EQ(keys::hangidunya().read(e), world::Custom);
    EXPECT_TRUE(GameMManager::playing());
    ASSERT_TRUE(shown(game, "TestCubugu"));
    ASSERT_TRUE(game.click("BotSur"));
    game.runSeconds(6);
    shot(game, "playtest");
    EXPECT_TRUE(driveToTheEnd(game, 90));
    EXPECT_EQ(keys::OzelLevelSayisi().read(e), 0);  // a play-test stores no level
    ASSERT_TRUE(game.click("EditoreDon"));
    game.runFrames(3);
    ASSERT_EQ(e.activeScene(), "LevelOlusturucu");
    EXPECT_EQ(e.find("_Autopilot"), nullptr);
    EXPECT_EQ(keys::YolVeriGecici().read(e), work);
    EXPECT_EQ(game.text("InputFieldBitisX"), "279");
    EXPECT_NE(game.object("AnaParca0"), nullptr);

    // Undo goes back over the finish and the last piece, across the play-test; redo returns.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(game.click("GeriAl"));
    EXPECT_EQ(work.rfind(keys::YolVeriGecici().read(e), 0), 0u);
    EXPECT_LT(keys::YolVeriGecici().read(e).size(), work.size());
    EXPECT_EQ(game.text("InputFieldBitisX"), "213");
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(game.click("Yinele"));
    EXPECT_EQ(keys::YolVeriGecici().read(e), work);
    EXPECT_EQ(keys::YolBitisY().read(e), "73");

    // Named, stored and exported.
    ASSERT_TRUE(game.click("LevellerimAc"));
    ASSERT_TRUE(game.type("InputFieldLevelAdi", "Tepe Yolu"));
    ASSERT_TRUE(game.click("LevelimeKaydet"));
    EXPECT_EQ(keys::OzelLevelSayisi().read(e), 1);
    ASSERT_TRUE(game.click("LevelDisaAktar"));
    std::filesystem::path file = game.dataDir() / "Levels" / "Tepe_Yolu.txt";
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(game.text("InputFieldDosya"), file.string());
    shot(game, "levelpanel");

    // Another player's game imports the file through its editor and plays it from its list.
    TestGame other;
    start(other, "LevelOlusturucu");
    ASSERT_TRUE(other.click("LevellerimAc"));
    ASSERT_TRUE(other.type("InputFieldDosya", file.string()));
    ASSERT_TRUE(other.click("LevelIceAktar"));
    engine::Engine& o = other.engine();
    ASSERT_EQ(keys::OzelLevelSayisi().read(o), 1);
    EXPECT_EQ(keys::OzelLevelYol(1).read(o), kLevel1);
    ASSERT_TRUE(other.click("LevelPaneliKapat"));
    ASSERT_TRUE(other.click("Cikis"));
    other.runFrames(3);
    ASSERT_TRUE(other.click("PlayButton"));
    ASSERT_TRUE(other.click("SinglePlayerPanel"));
    shot(other, "worlds");
    ASSERT_TRUE(other.click("LevellerimButton"));
    EXPECT_EQ(other.text("OzelLevelAdi"), "Tepe Yolu");
    EXPECT_EQ(other.text("OzelLevelSure"), "-");
    ASSERT_TRUE(other.click("7|1"));
    EXPECT_TRUE(GameMManager::playing());
    o.createObject("_Autopilot").addComponent<Autopilot>();
    EXPECT_TRUE(driveToTheEnd(other, 90));
    int best = keys::OzelLevelEnIyi(1).read(o);
    EXPECT_GT(best, 0);
    other.runSeconds(2.5);  // the result panel comes up
    EXPECT_EQ(other.text("OzelSureText"), "Yeni rekor: " + custom::timeText(best));
    EXPECT_FALSE(shown(other, "NextLevelButton"));
    // A first finish may ask for a review first.
    if (shown(other, "ReviewLater")) {
        ASSERT_TRUE(other.click("ReviewLater"));
    }
    other.runSeconds(0.5);
    ASSERT_TRUE(other.click("KapatButton"));
    EXPECT_TRUE(shown(other, "LevellerimPanel"));
    EXPECT_EQ(other.text("OzelLevelSure"), custom::timeText(best));
    shot(other, "mylevels");
}

// The command line's import takes the same checks: a bad file gives its reason and stores nothing.
TEST(EditorWorkflow, ImportFromTheCommandLine) {
    testing_support::TempDir dir;
    auto write = [&](const char* name, const std::string& text) {
        std::ofstream(dir.path() / name, std::ios::binary) << text;
        return (dir.path() / name).string();
    };
    struct Case {
        std::string file;
        int status;
        const char* says;
    };
    const Case cases[] = {
        {write("truncated.txt", "YokusLevel 1\nad: Yarim\nyol: " + kLevel1.substr(0, 120)), 1,
         "Road description error in record"},
        {write("no-road.txt", "YokusLevel 1\nad: Yarim\n"), 1, "no \"yol:\" line"},
        {write("garbage.bin", std::string("\x89PNG\r\n\x1a\n\0\0", 10)), 1, "not a level file"},
        {write("huge.txt", std::string(custom::kMaxFile + 10, 'a')), 1, "larger than"},
        {write("flat.txt",
               "YokusLevel 1\nad: Duz\nyol: Baslangic30,61,0BaslangicYolYolBitis1,1,0Bitis\n"),
         1, "builds no ground"},
        {write("good.txt", "YokusLevel 1\nad: Tepe\nyol: " + kLevel1 + "\n"), 0,
         "imported level 1: Tepe"},
    };
    std::filesystem::path data = dir.path() / "data";
    for (const Case& c : cases) {
        std::string out = (dir.path() / "out.txt").string();
        std::string command = std::string(YOKUS_BINARY) + " --data-dir " + data.string() +
                              " --import-level " + c.file + " > " + out + " 2>&1";
        int status = std::system(command.c_str());
        std::ifstream in(out);
        std::string said{std::istreambuf_iterator<char>(in), {}};
        EXPECT_EQ(WEXITSTATUS(status), c.status) << c.file << ": " << said;
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
    }
    TestGame game(data);
    EXPECT_EQ(keys::OzelLevelSayisi().read(game.engine()), 1);
    EXPECT_EQ(keys::OzelLevelAd(1).read(game.engine()), "Tepe");
}
