// The editor scene driven as a designer would: choose a tool, type values, draw, confirm, store
// and reload the road text.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/settings_keys.h"
#include "distance/way_data.h"
#include "editor/level_olusturucu.h"
#include "editor_shots.h"
#include "level/level_catalogue.h"
#include "platform/core/engine.h"
#include "platform/ui/ui_graphics.h"
#include "scenes/scenes.h"
#include "support/events.h"
#include "support/harness.h"

using namespace yokus;
using engine::SceneObject;

namespace {

constexpr double kAfterPreview = 1.1;  // a preview is drawn one second after the press

// The work texts at the three places of a road: opened by the start wall, and with records.
const std::string kWall = "Baslangic30,61.17,0BaslangicYol";
const std::string kSlope = kWall +
                           "-12|-11|0.100000002980232|sabityukseklik|-24,-11|0|0.2|asagicukur|"
                           "bitisyuksekliksabitdegil|-500";

class EditorScene : public testing::Test {
  protected:
    void SetUp() override {
        registerScenes(game.engine());
        game.engine().application().setSystemLanguage("tr");
        open();
    }
    void open() {
        game.engine().loadSceneNow("LevelOlusturucu");
        game.runFrames(2);
    }
    // The editor opened again on the given work text.
    void reopenOn(const std::string& work) {
        keys::YolVeriGecici().write(e(), work);
        open();
    }
    engine::Engine& e() { return game.engine(); }
    std::string key(const TextKey& k) { return k.read(e()); }
    // The piece groups of the preview under "_Yol".
    int pieces() {
        SceneObject* road = game.object("_Yol");
        int n = 0;
        for (int i = 0; road && i < road->childCount(); ++i)
            if (!road->child(i)->destroyed() && road->child(i)->name().rfind("AnaParca", 0) == 0)
                ++n;
        return n;
    }
    engine::Color colour(const char* button) {
        return game.object(button)->getComponent<engine::UiImage>()->color();
    }
    // Chooses a tool, types the given fields, draws and waits for the preview.
    void draw(const char* tool, std::initializer_list<std::pair<const char*, const char*>> typed) {
        ASSERT_TRUE(game.click(tool));
        for (auto [field, text] : typed)
            ASSERT_TRUE(game.type(field, text)) << field;
        ASSERT_TRUE(game.click("Ciz"));
        game.runSeconds(kAfterPreview);
    }

    testing_support::TestGame game;
};

TEST_F(EditorScene, OpensOnAnEmptyStoreWithTheFinishTextOnly) {
    EXPECT_EQ(game.text("InputFieldBitisX"), "213");
    EXPECT_EQ(game.text("InputFieldBitisY"), "70");
    EXPECT_EQ(game.text("InputFieldBitisZ"), "0");
    EXPECT_EQ(game.text("InputFieldYolVeriGecici"), "YolBitis213,70,0Bitis");
    EXPECT_EQ(game.text("InputFieldYolVeri"), "");
    EXPECT_EQ(keys::hangidunya().read(e()), world::Editor);
    SceneObject* cam = game.object("Main Camera");
    EXPECT_EQ(cam->position(), engine::Vec3(104, 61, -40));
    // No tool yet: no rows, no draw or confirm button, and no road built behind the editor.
    for (const char* hidden : {"SatirX", "SatirY", "Ciz", "BuParcaTamam"})
        EXPECT_EQ(game.object(hidden), nullptr) << hidden;
    EXPECT_EQ(pieces(), 0);

    ASSERT_TRUE(game.click("KameraSaga"));
    ASSERT_TRUE(game.click("KameraYukari"));
    EXPECT_EQ(cam->position(), engine::Vec3(114, 71, -40));
}

TEST(EditorReopen, DrawsTheStoredWorkAndContinuesFromItsEnd) {
    testing_support::TestGame game;
    registerScenes(game.engine());
    std::string level1(fixedRoads(0, 1).at(0).text);
    std::string work = level1.substr(0, level1.find("YolBitis"));
    keys::YolVeriGecici().write(game.engine(), work);
    keys::YolBitisX().write(game.engine(), "279");
    keys::YolBitisY().write(game.engine(), "73");
    keys::AktifParca().write(game.engine(), "DuzYol");
    game.engine().loadSceneNow("LevelOlusturucu");
    game.runFrames(2);
    EXPECT_EQ(game.text("InputFieldBitisX"), "279");
    EXPECT_NE(game.object("AnaParca0"), nullptr);
    EXPECT_GT(keys::SonX().read(game.engine()), 290);
    // No tool shows as chosen, and a redraw adds no record of the tool chosen last time.
    EXPECT_EQ(keys::AktifParca().read(game.engine()), "bos");
    ASSERT_TRUE(game.click("BXileri"));
    game.runSeconds(kAfterPreview);
    EXPECT_TRUE(game.log().contains("Son Cikti=" + work + "YolBitis280,73,0Bitis"));
    ASSERT_TRUE(game.click("DuzYol"));
    EXPECT_EQ(game.text("InputFieldX"), std::to_string(keys::SonX().read(game.engine())));
}

TEST_F(EditorScene, ChoosingAToolShowsItsRowsValuesAndLabelsAndColoursOnlyItsButton) {
    reopenOn(kSlope);
    ASSERT_TRUE(game.click("CemberUst"));
    for (const char* row : {"SatirX", "SatirY", "SatirZ", "SatirAdim", "SatirEgim", "Ciz"})
        EXPECT_NE(game.object(row), nullptr) << row;
    EXPECT_EQ(game.object("BuParcaTamam"), nullptr);
    // From "SonX" and "SonY", the last point the preview of the work built.
    EXPECT_EQ(game.text("InputFieldX"), std::to_string(keys::SonX().read(e())));
    EXPECT_EQ(game.text("InputFieldY"), std::to_string(keys::SonY().read(e())));
    EXPECT_EQ(game.text("InputFieldZ"), "-24*35");
    EXPECT_EQ(game.text("TextZ"), "FOR(baslangic,bitis)");
    EXPECT_EQ(game.text("TextAdim"), "Karekök");
    EXPECT_EQ(key(keys::AktifParca()), "CemberUst");
    EXPECT_EQ(colour("CemberUst"), (engine::Color{0, 1, 0, 1}));
    ASSERT_TRUE(game.click("DuzYol"));
    EXPECT_EQ(colour("CemberUst"), (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(colour("DuzYol"), (engine::Color{0, 1, 0, 1}));

    reopenOn(kWall);
    ASSERT_TRUE(game.click("BaslangicEgim"));
    EXPECT_EQ(game.object("SatirZ"), nullptr);
    EXPECT_EQ(game.text("TextX"), "BAŞLANGIÇX");
    EXPECT_EQ(game.text("TextY"), "BİTİŞX");
    EXPECT_EQ(game.text("TextEgim"), "Eğim");
    EXPECT_EQ(game.text("InputFieldAdim"), "0.2");
    EXPECT_EQ(colour("BaslangicEgim"), (engine::Color{0, 1, 0, 1}));

    // The finish slope keeps the step it finds.
    reopenOn(kSlope);
    ASSERT_TRUE(game.click("DuzYol"));
    ASSERT_TRUE(game.type("InputFieldAdim", "0.5"));
    ASSERT_TRUE(game.click("BitisEgim"));
    EXPECT_EQ(game.text("InputFieldAdim"), "0.5");
    EXPECT_EQ(game.text("InputFieldEgim"), "500");
}

// The typical use: start wall, start slope, a flat road and the finish slope make the catalogue's
// first level, which is stored and reloaded.
TEST_F(EditorScene, ComposePreviewConfirmStoreAndReload) {
    draw("BaslangicDuvar", {});
    EXPECT_EQ(key(keys::YolVeriAktifParca()), "Baslangic30,61.17,0BaslangicYol");
    EXPECT_EQ(pieces(), 0);  // the start wall is not previewed
    ASSERT_TRUE(game.click("BuParcaTamam"));
    EXPECT_EQ(key(keys::YolVeriGecici()), "Baslangic30,61.17,0BaslangicYol");
    EXPECT_EQ(key(keys::AktifParca()), "bos");
    EXPECT_NE(colour("BaslangicDuvar"), (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(game.object("SatirX"), nullptr);

    draw("BaslangicEgim", {});
    EXPECT_EQ(pieces(), 1);
    EXPECT_EQ(game.object("StartCollider")->position(), engine::Vec3(30, 61.17f, 0));
    EXPECT_TRUE(game.log().contains("Son Cikti=Baslangic30,61.17,0BaslangicYol-12|-11|"));
    // The ground builder left the last point for the next tool and on "TextSonXY".
    EXPECT_TRUE(keys::SonX().exists(e()));
    EXPECT_EQ(game.text("TextSonXY").rfind("Sonxy=", 0), 0u);
    ASSERT_TRUE(game.click("BuParcaTamam"));

    ASSERT_TRUE(game.click("DuzYol"));
    EXPECT_EQ(game.text("InputFieldX"), std::to_string(keys::SonX().read(e())));
    ASSERT_TRUE(game.type("InputFieldX", "0"));
    ASSERT_TRUE(game.type("InputFieldY", "290"));
    ASSERT_TRUE(game.click("Ciz"));
    game.runSeconds(kAfterPreview);
    EXPECT_EQ(pieces(), 1);
    EXPECT_GE(keys::SonX().read(e()), 280);
    EXPECT_LT(keys::SonX().read(e()), 290);
    ASSERT_TRUE(game.click("BuParcaTamam"));

    draw("BitisEgim", {{"InputFieldX", "290"}, {"InputFieldEgim", "-500"}});
    ASSERT_TRUE(game.click("BuParcaTamam"));
    ASSERT_TRUE(game.type("InputFieldBitisX", "279"));
    ASSERT_TRUE(game.type("InputFieldBitisY", "73"));
    ASSERT_TRUE(game.click("YolVeriGoster"));
    const std::string level1(fixedRoads(0, 1).at(0).text);
    EXPECT_EQ(game.text("InputFieldYolVeriGecici"), level1);

    ASSERT_TRUE(game.click("YoluKaydet"));
    std::string work = key(keys::YolVeriGecici());
    EXPECT_EQ(key(keys::YolVeri()), work);
    EXPECT_EQ(work + "YolBitis279,73,0Bitis", level1);

    // Hand edits replace the work text; the stored road brings it back.
    ASSERT_TRUE(game.type("InputFieldYolVeriGecici", "x'); DROP TABLE settings; --"));
    ASSERT_TRUE(game.click("YolVeriKaydet"));
    EXPECT_EQ(key(keys::YolVeriGecici()), "x'); DROP TABLE settings; --");
    ASSERT_TRUE(game.click("SonYoluYukle"));
    EXPECT_EQ(key(keys::YolVeriGecici()), work);
    ASSERT_TRUE(game.click("YolVeriGetir"));
    EXPECT_EQ(game.text("InputFieldYolVeri"), work);
    EXPECT_EQ(game.text("InputFieldYolVeriGecici"), work);

    ASSERT_TRUE(game.click("LevelVerileriniSil"));
    EXPECT_EQ(key(keys::YolVeri()), "");
    EXPECT_EQ(key(keys::YolVeriGecici()), "");
}

TEST_F(EditorScene, AFieldWithoutAWholeNumberStopsStepAndDraw) {
    reopenOn(kSlope);
    draw("DuzYol", {{"InputFieldX", "0"}, {"InputFieldY", "50"}});
    ASSERT_EQ(key(keys::YolVeriAktifParca()), ",0|50|0.2|yukseklikbos");
    game.log().clear();

    ASSERT_TRUE(game.click("BitisEgim"));
    ASSERT_TRUE(game.type("InputFieldX", "abc"));
    ASSERT_TRUE(game.click("Xileri"));
    EXPECT_EQ(game.text("InputFieldX"), "abc");
    ASSERT_TRUE(game.click("Ciz"));
    game.runSeconds(kAfterPreview);
    EXPECT_EQ(key(keys::YolVeriAktifParca()), ",0|50|0.2|yukseklikbos");
    EXPECT_EQ(pieces(), 0);  // the old preview was cleared, no new one built
    EXPECT_EQ(game.object("BuParcaTamam"), nullptr);
    EXPECT_TRUE(game.log().contains("InputFieldX does not hold a whole number"));
    // The designer reads the field by its label, in the game's language.
    EXPECT_EQ(game.text("TextDurum"), "BAŞLANGIÇX alanı tam sayı olmalı: \"abc\"");

    // A step of "0.2" cannot be stepped; whole numbers can.
    ASSERT_TRUE(game.click("AdimGeri"));
    EXPECT_EQ(game.text("InputFieldAdim"), "0.2");
    ASSERT_TRUE(game.click("EgimGeri"));
    EXPECT_EQ(game.text("InputFieldEgim"), "499");
}

TEST_F(EditorScene, FinishButtonsStoreTheFinishAndRedraw) {
    reopenOn("Baslangic30,61.17,0BaslangicYol0|10|0.2|yukseklikbos");
    draw("DuzYol", {{"InputFieldX", "0"}, {"InputFieldY", "50"}});
    ASSERT_TRUE(game.click("BXileri"));
    EXPECT_EQ(game.text("InputFieldBitisX"), "214");
    EXPECT_EQ(key(keys::YolBitisX()), "214");
    ASSERT_TRUE(game.click("BYGeri"));
    EXPECT_EQ(key(keys::YolBitisY()), "69");
    EXPECT_EQ(game.object("BitisIsareti")->position(), engine::Vec3(214, 69, 0));
    game.runSeconds(kAfterPreview);
    EXPECT_TRUE(game.log().contains(
        "Son Cikti=Baslangic30,61.17,0BaslangicYol0|10|0.2|yukseklikbos,0|50|0.2|"
        "yukseklikbos"
        "YolBitis214,69,0Bitis"));
    // Presses less than a second apart leave one preview, not one per press.
    EXPECT_EQ(pieces(), 1);
}

TEST_F(EditorScene, AMalformedWorkTextIsReportedAndNothingStoredIsLost) {
    keys::YolVeri().write(e(), "Baslangic30,61.17,0BaslangicYol0|290|0.2|yukseklikbos");
    ASSERT_TRUE(game.type("InputFieldYolVeriGecici", "Baslangic30,61.17,0BaslangicYolabc|1|2"));
    ASSERT_TRUE(game.click("YolVeriKaydet"));
    draw("DuzYol", {});
    EXPECT_EQ(pieces(), 0);
    EXPECT_GE(game.log().errorCount(), 1);
    // The record and the field at fault, in the game's language.
    EXPECT_EQ(game.text("TextDurum"),
              "\"abc|1|2\" kaydı (1. parça, 1. kayıt), 0 (başlangıç x) alanı: \"abc\" sayı değil");
    EXPECT_EQ(key(keys::YolVeri()), "Baslangic30,61.17,0BaslangicYol0|290|0.2|yukseklikbos");
    EXPECT_EQ(key(keys::YolVeriGecici()), "Baslangic30,61.17,0BaslangicYolabc|1|2");
    // The editor goes on: the stored road comes back and draws.
    ASSERT_TRUE(game.click("SonYoluYukle"));
    ASSERT_TRUE(game.click("Ciz"));
    game.runSeconds(kAfterPreview);
    EXPECT_EQ(pieces(), 1);
}

TEST_F(EditorScene, ShowingAndSavingTheTextPanelKeepsTheFinishTextInTheWork) {
    ASSERT_TRUE(game.click("YolVeriGoster"));
    ASSERT_TRUE(game.click("YolVeriKaydet"));
    EXPECT_EQ(key(keys::YolVeriGecici()), "YolBitis213,70,0Bitis");
    ASSERT_TRUE(game.click("YolVeriKapat"));
    EXPECT_EQ(game.object("InputFieldYolVeriGecici"), nullptr);
}

TEST_F(EditorScene, DesignScreenButtonsWriteTheWorkTextAtOnce) {
    ASSERT_EQ(game.object("TasarimEkrani"), nullptr);
    ASSERT_TRUE(game.click("TasarimEkraniAc"));
    ASSERT_TRUE(game.type("InputFieldBaslangicX", "40"));
    ASSERT_TRUE(game.click("BaslangicOlustur"));
    EXPECT_EQ(key(keys::YolVeriGecici()), "Baslangic40,40,40BaslangicYol");
    ASSERT_TRUE(game.type("InputFieldIlkEgim", "-500"));
    ASSERT_TRUE(game.click("BaslangicOvalKenar"));
    ASSERT_TRUE(game.click("YeniParcaYolaBasla"));
    ASSERT_TRUE(game.click("TasarimDuzYol"));
    EXPECT_EQ(key(keys::YolVeriGecici()),
              "Baslangic40,40,40BaslangicYol-12|-11|0.1|sabityukseklik|-24,-11|0|0.2|asagicukur|"
              "bitisyuksekliksabitdegil|--500Yol#Yol,0|290|0.2|yukseklikbos");
    EXPECT_EQ(pieces(), 0);  // no preview
    ASSERT_TRUE(game.click("TasarimEkraniKapat"));
    EXPECT_EQ(game.object("TasarimEkrani"), nullptr);
}

}  // namespace

namespace {

SDL_Event wheelEvent(float notches) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = static_cast<Sint32>(notches);
    e.wheel.preciseY = notches;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    return e;
}

}  // namespace

// The wheel zooms and a drag on the road pans; a drag that starts on a panel moves nothing.
TEST_F(EditorScene, WheelZoomsAndADragOnTheRoadPans) {
    SceneObject* cam = game.object("Main Camera");
    engine::Vec3 before = cam->position();
    game.sendEvent(wheelEvent(-2));  // towards the user: farther out
    game.runFrames(1);
    EXPECT_LT(cam->position().z, before.z);
    game.sendEvent(wheelEvent(4));
    game.runFrames(1);
    EXPECT_GT(cam->position().z, before.z);

    engine::Vec3 at = cam->position();
    game.pointerDown(1, {640, 400});  // the road between the panels
    game.pointerMove(1, {740, 350});
    game.pointerUp(1, {740, 350});
    game.runFrames(1);
    EXPECT_LT(cam->position().x, at.x);  // the road follows the finger to the right
    EXPECT_LT(cam->position().y, at.y);
    at = cam->position();
    engine::Vec2 panel = game.screenPoint("DegerlerBaslik");
    game.pointerDown(2, panel);
    game.pointerMove(2, panel + engine::Vec2{100, 0});
    game.pointerUp(2, panel + engine::Vec2{100, 0});
    game.runFrames(1);
    EXPECT_EQ(cam->position(), at);
}

TEST_F(EditorScene, EveryLabelFollowsTheGamesLanguage) {
    auto labels = [this] {
        return std::vector<std::string>{game.text("Baslik"), game.text("AracNedeni"),
                                        game.text("SurusTesti"), game.text("GeriAl"),
                                        game.text("YolVeriEtiket")};
    };
    EXPECT_EQ(labels(),
              (std::vector<std::string>{"LEVEL EDİTÖRÜ", "Yol önce başlangıç duvarıyla başlar",
                                        "Sürüş Testi", "Geri Al", "Kayıtlı yol"}));
    keys::Ayarlar_Dil().write(e(), values::English);
    open();
    EXPECT_EQ(labels(),
              (std::vector<std::string>{"LEVEL EDITOR", "A road begins with the start wall",
                                        "Test Drive", "Undo", "Stored road"}));
    reopenOn(kWall);
    ASSERT_TRUE(game.click("BaslangicEgim"));
    editor_test::shot(game, "english");
    EXPECT_EQ(game.text("TextX"), "START X");
    EXPECT_EQ(game.text("TextEgim"), "Slope");
}

// A road that cannot be driven is not test-driven: the status says why and the editor stays.
TEST_F(EditorScene, ATestDriveNeedsARoadThatBuildsGroundAndHasAFinish) {
    ASSERT_TRUE(game.click("SurusTesti"));
    game.runFrames(2);
    EXPECT_EQ(e().activeScene(), "LevelOlusturucu");
    EXPECT_EQ(game.text("TextDurum"),
              "Sürüş testi için yol hazır değil: Yol önce başlangıç duvarıyla başlar");
    reopenOn(kWall);
    ASSERT_TRUE(game.click("SurusTesti"));
    game.runFrames(2);
    EXPECT_EQ(e().activeScene(), "LevelOlusturucu");
    EXPECT_EQ(game.text("TextDurum"),
              "Sürüş testi için yol hazır değil: Bu yol hiç zemin oluşturmuyor.");
}

TEST_F(EditorScene, TheBackKeyEndsATestDriveInTheEditor) {
    reopenOn(kSlope + ",0|290|0.2|yukseklikbos");
    ASSERT_TRUE(game.click("SurusTesti"));
    game.runFrames(3);
    ASSERT_EQ(e().activeScene(), "Level0");
    game.hold("GasButton", 1);
    game.sendEvent(testing_support::keyEvent(SDLK_ESCAPE, true));
    game.runFrames(1);
    game.sendEvent(testing_support::keyEvent(SDLK_ESCAPE, false));
    game.runFrames(3);
    EXPECT_EQ(e().activeScene(), "LevelOlusturucu");
    EXPECT_EQ(key(keys::YolVeriGecici()), kSlope + ",0|290|0.2|yukseklikbos");
    // The keys undo and redo as the buttons do.
    game.sendEvent(testing_support::keyEvent(SDLK_LCTRL, true));
    game.sendEvent(testing_support::keyEvent(SDLK_z, true));
    game.runFrames(1);
    EXPECT_EQ(key(keys::YolVeriGecici()), "");  // the state before the editor was reopened
    game.sendEvent(testing_support::keyEvent(SDLK_z, false));
    game.sendEvent(testing_support::keyEvent(SDLK_y, true));
    game.runFrames(1);
    EXPECT_EQ(key(keys::YolVeriGecici()), kSlope + ",0|290|0.2|yukseklikbos");
}

TEST_F(EditorScene, ABadLevelFileIsNamedAndNothingIsStored) {
    ASSERT_TRUE(game.click("LevellerimAc"));
    std::filesystem::path bad = game.dataDir() / "bad.txt";
    std::ofstream(bad) << "YokusLevel 1\nad: Yarim\nyol: " << kSlope << "\n";
    ASSERT_TRUE(game.type("InputFieldDosya", bad.string()));
    ASSERT_TRUE(game.click("LevelIceAktar"));
    EXPECT_EQ(game.text("TextDurum"), "Yolun bitişi yok.");
    ASSERT_TRUE(game.type("InputFieldDosya", (game.dataDir() / "none.txt").string()));
    ASSERT_TRUE(game.click("LevelIceAktar"));
    EXPECT_EQ(game.text("TextDurum"), "Dosya okunamadı.");
    EXPECT_EQ(keys::OzelLevelSayisi().read(e()), 0);
    EXPECT_EQ(key(keys::YolVeriGecici()), "");
    // Nor is a nameless level stored.
    ASSERT_TRUE(game.type("InputFieldLevelAdi", " "));
    ASSERT_TRUE(game.click("LevelimeKaydet"));
    EXPECT_EQ(game.text("TextDurum"), "Levelin adı yok.");
    EXPECT_EQ(keys::OzelLevelSayisi().read(e()), 0);
}

// The distance roads' authoring: a stored road into the path, built as ground, exported.
TEST_F(EditorScene, DistanceRoadsLoadBuildAndExport) {
    ASSERT_TRUE(game.click("MesafeAc"));
    ASSERT_TRUE(game.click("MesafeYolu1"));
    EXPECT_EQ(game.text("TextDurum"), "Mesafe yolu 1 yüklendi");
    ASSERT_TRUE(game.click("MesafeYoluCiz"));
    EXPECT_NE(game.object("MeshPieceFizikyakup"), nullptr);
    ASSERT_TRUE(game.click("MesafePaneliKapat"));
    editor_test::shot(game, "distanceroad");
    ASSERT_TRUE(game.click("MesafeAc"));
    ASSERT_TRUE(game.click("MesafeDisaAktar"));
    std::ifstream in(game.dataDir() / "Roads" / "yol.json");
    std::string json{std::istreambuf_iterator<char>(in), {}};
    std::string error;
    auto road = parseWayData(json, error);
    ASSERT_TRUE(road) << error;
    EXPECT_GE(road->WayList.size(), 4u);
    editor_test::shot(game, "distance");
    ASSERT_TRUE(game.click("RastgeleYol"));
    EXPECT_EQ(game.text("TextDurum"), "Rastgele yol eklendi");
    ASSERT_TRUE(game.click("MesafePaneliKapat"));
    EXPECT_EQ(game.object("MesafePaneli"), nullptr);
}
