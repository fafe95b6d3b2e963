/*
 * Builds the level editor's scene in code and returns the LevelOlusturuCu component that runs it.
 * buildLevelOlusturucu goes first through buildWorld, which makes the language object, the camera,
 * the start and finish markers and two switched-off road builders. It then adds the canvas and the
 * component, and fills the canvas panel by panel. Buttons call back into that one component
 * through captured references, and the panels leave handles and input fields in it as they are
 * built. Label texts are looked up while the panels are built, so the language object has to exist
 * before the first of them.
 */
#include "editor/editor_scene.h"

#include <string>

#include "core/settings_keys.h"
#include "distance/bezier_path.h"
#include "distance/distance_scene.h"
#include "distance/way_creator.h"
#include "editor/editor_camera.h"
#include "editor/editor_tools.h"
#include "editor/editor_widgets.h"
#include "editor/level_olusturucu.h"
#include "level/level_objects.h"
#include "level/yol_ciz.h"
#include "objects/level_art.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_builder.h"
#include "ui/dil_ayarla.h"
#include "vehicle/vehicle_scene.h"

namespace yokus {

using editor_ui::button;
using editor_ui::field;
using editor_ui::label;
using engine::SceneObject;
using engine::Vec2;

// Falls back to the key in two cases: there is no language object yet, or its lookup gives an
// empty text. A missing translation therefore shows up on screen as its key, such as "editor_ciz",
// instead of an empty label.
std::string editorText(std::string_view key) {
    std::string text = DilAyarla::instace ? DilAyarla::instace->g(key) : std::string();
    return text.empty() ? std::string(key) : text;
}

namespace {

// A pointer to the function, not a stored text: each t("...") looks its key up at the moment of
// the call. The label then keeps that string.
const auto t = editorText;

// The camera and the road builder of the preview.
void buildWorld(engine::Engine& e) {
    // The game's language, for every label of the editor.
    if (!DilAyarla::instace) e.createObject("_CokluDil").addComponent<DilAyarla>();
    SceneObject& cam = e.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.setPosition(engine::Vec3(104, 61, -40));
    auto& c = cam.addComponent<engine::Camera>();
    c.fieldOfView = 60;
    c.farClip = 3000;  // a long road framed whole
    c.backgroundColor = {0.55f, 0.78f, 0.95f, 1};
    cam.addComponent<EditorCamera>();
    buildBackgrounds(e, cam);

    // Made before the two road builders, because both are given this object's handle as the parent
    // of what they build.
    SceneObject& road = e.createObject("_Yol");
    e.createObject("_Dunya3Gecici");
    // Markers of the start and finish points, their poles' feet on the points: the road's start
    // block moves "StartCollider", the editor moves the finish marker to the finish fields.
    SceneObject& start = e.createObject("StartCollider");
    SceneObject& startFlag = e.createObject("BaslangicBayragi", &start);
    // Twice their size in a level, so they show when the camera is zoomed out over a road.
    startFlag.setLocalPosition(engine::Vec3(0, 3, 0));
    startFlag.setLocalScale(engine::Vec3(2, 2, 1));
    attachPicture(startFlag, "Editor/baslangic_bayragi", 8);
    SceneObject& finish = e.createObject("BitisIsareti");
    // The flag is a child of the marker, so its offset goes along when the marker moves. Only the
    // marker's handle is later given to the editor, in buildLevelOlusturucu.
    SceneObject& finishFlag = e.createObject("BitisBayragi", &finish);
    finishFlag.setLocalPosition(engine::Vec3(0.96f, 3, 0));
    finishFlag.setLocalScale(engine::Vec3(2, 2, 1));
    attachPicture(finishFlag, "Finish/flag", 8);
    registerParkedVehicleTemplates(e.resources());
    SceneObject& o = e.createObject("_YolCiz");
    auto& yol = o.addComponent<YolCiz>();
    yol.levelParent = road.handle();
    // Only the road builder is wanted here: no menu road at the first frame, no run work.
    yol.setEnabled(false);
    // The distance roads' authoring works on its own path and builds under the same parent.
    SceneObject& w = e.createObject("WayCreator");
    // The path sits on the same object as the WayCreator but is not picked up by that alone: the
    // handle set below is what joins the two.
    auto& path = w.addComponent<PathCreator>();
    auto& way = w.addComponent<WayCreator>();
    shareRoadDistance(e);
    way.pathCreator = path.handle<PathCreator>();
    way.levelParent = road.handle();
    way.roads = StoredRoads(e.resources(), e.log());
    way.setEnabled(false);
}

// A tool button: a white card (green while its tool is chosen) with the picture of the ground
// the tool builds and its name beside it.
SceneObject& toolButton(SceneObject& panel, const editor::Tool& tool, Vec2 at,
                        LevelOlusturuCu& editor) {
    // The handler carries no tool and is the same for each tool button. What sets the buttons
    // apart here is the object name, which is the tool's table name, so a renamed tool also
    // renames its button and its picture path. The caption is left empty and filled below.
    auto& b = button(
        panel, std::string(tool.name), "", at, {150, 52}, {1, 1, 1, 1},
        [&editor] { editor.AktifParcaSec(); }, 16);
    SceneObject& o = b.gameObject();
    // Anchor and pivot both lie at the middle of the left edge, so the picture covers x 4 to 64
    // and is centred in the card's height of 52. It takes no raycasts, which leaves presses on it
    // to the button.
    SceneObject& picture = engine::createUiObject(o, "Resim", {0, 0.5f}, {4, 0}, {60, 40});
    picture.getComponent<engine::RectTransform>()->setPivot({0, 0.5f});
    engine::addImage(picture, {1, 1, 1, 1}, "Editor/" + std::string(tool.name))
        .setRaycastTarget(false);
    // editor_ui::button names its label child "Text", and this lookup depends on that name: the
    // result is used without a null test. The left offset of 70 starts the caption just past the
    // picture, which ends at 64.
    SceneObject* caption = o.findChild("Text");
    caption->getComponent<engine::RectTransform>()->setOffsets({70, 2}, {-3, -2});
    auto* text = caption->getComponent<engine::UiText>();
    text->setText(t(tool.hint));
    text->setBestFit(true, 10, 16);
    return o;
}

// Lays the tools out in two columns in table order, so the order of the table is the order on
// screen. Index 5, for example, goes to column 1 of row 2, at x = 12 + 156 = 168 and y = 52 + 2 *
// 58 = 168. The tenth card ends at y = 336, just above the "AracNedeni" line at 340; another row
// of tools would run into it.
void buildTools(SceneObject& panel, LevelOlusturuCu& editor) {
    int i = 0;
    for (const editor::Tool& tool : editor::tools()) {
        Vec2 at{12.0f + (i % 2) * 156.0f, 52.0f + (i / 2) * 58.0f};
        editor.addToolButton(toolButton(panel, tool, at, editor));
        ++i;
    }
}

// One value row: its label, "-", the field, "+".
SceneObject& valueRow(SceneObject& panel, LevelOlusturuCu& editor, int index,
                      void (LevelOlusturuCu::*down)(), void (LevelOlusturuCu::*up)()) {
    // The index picks both the name and the height. Index 2 gives "Z", hence "SatirZ" and
    // "InputFieldZ", at y = 404 + 2 * 46 = 496 below the panel's top. The y is negated because UI
    // coordinates grow upwards, while the children placed through editor_ui count downwards.
    std::string row(editor::kRowNames[index]);
    SceneObject& o = engine::createUiObject(panel, "Satir" + row, {0, 1},
                                            {12, -(404.0f + index * 46.0f)}, {306, 40});
    o.getComponent<engine::RectTransform>()->setPivot({0, 1});
    label(o, "Text" + row, row, {0, 0}, {118, 40}, 18)
        .getComponent<engine::UiText>()
        ->setBestFit(true, 10, 18);
    button(
        o, row + "Geri", "-", {120, 0}, {40, 40}, editor_ui::kStep,
        [&editor, down] { (editor.*down)(); }, 24);
    // The name has the form that Composed::badField carries ("InputFieldX"), so the two have to
    // stay in step.
    editor.addField(field(o, "InputField" + row, {164, 0}, {102, 40}));
    button(
        o, row + "ileri", "+", {270, 0}, {36, 40}, editor_ui::kStep,
        [&editor, up] { (editor.*up)(); }, 24);
    return o;
}

// Fills the panel from top to bottom and stores in the editor the handles of the parts it works
// with later: the hint, the five rows, and the draw and confirm buttons. The row handles point to
// the whole row with its label and buttons, not just to the input field.
void buildToolPanel(SceneObject& canvas, LevelOlusturuCu& ed) {
    SceneObject& panel = editor_ui::window(canvas, "AracPaneli", {0, 1}, {10, -10}, {330, 700});
    label(panel, "Baslik", t("editor_baslik"), {15, 8}, {300, 36}, 26,
          engine::TextAlignment::MiddleCenter, editor_ui::kTitle);
    buildTools(panel, ed);
    // Why some tools wait: what the road needs next.
    label(panel, "AracNedeni", "", {12, 340}, {306, 30}, 15, engine::TextAlignment::MiddleCenter,
          {0.7f, 0.25f, 0.05f, 1})
        .getComponent<engine::UiText>()
        ->setBestFit(true, 10, 15);
    label(panel, "DegerlerBaslik", t("editor_degerler"), {15, 370}, {300, 30}, 18,
          engine::TextAlignment::MiddleCenter, editor_ui::kTitle);
    // The hint covers y 410 to 530, the same area as the first three value rows, which start at
    // 404. Hint and rows are thus meant to take turns, and the editor holds handles to both.
    ed.ipucu = label(panel, "DegerIpucu", t("editor_ipucu"), {24, 410}, {282, 120}, 18,
                     engine::TextAlignment::UpperCenter)
                   .handle();
    using E = LevelOlusturuCu;
    // The index has to match the methods passed with it, since it alone decides the row's name.
    // The order is that of kRowNames: X, Y, Z, Adim, Egim.
    ed.x = valueRow(panel, ed, 0, &E::XGeri, &E::Xileri).handle();
    ed.y = valueRow(panel, ed, 1, &E::YGeri, &E::Yileri).handle();
    ed.z = valueRow(panel, ed, 2, &E::ZGeri, &E::Zileri).handle();
    ed.adim = valueRow(panel, ed, 3, &E::AdimGeri, &E::Adimileri).handle();
    ed.egim = valueRow(panel, ed, 4, &E::EgimGeri, &E::Egimileri).handle();
    ed.ciz = button(
                 panel, "Ciz", t("editor_ciz"), {12, 640}, {150, 50}, editor_ui::kAction,
                 [&ed] { ed.ParcayiCiz(); }, 24)
                 .gameObject()
                 .handle();
    ed.kaydet = button(
                    panel, "BuParcaTamam", t("editor_tamam"), {168, 640}, {150, 50},
                    editor_ui::kConfirm, [&ed] { ed.BuParcaTamamKaydet(); }, 24)
                    .gameObject()
                    .handle();
}

// A finish row: label, "-", the field, "+" (the z field has no buttons).
void finishRow(SceneObject& panel, LevelOlusturuCu& ed, const std::string& axis, float y,
               const char* value, void (LevelOlusturuCu::*down)(), void (LevelOlusturuCu::*up)()) {
    // Either method pointer may be null, and then its button is left out while label and field
    // keep their places. The z row passes null for both. From left to right the parts end at x =
    // 95, 138, 244 and 288, inside the panel's width of 300.
    label(panel, "BitisEtiket" + axis, t("editor_bitis") + " " + axis, {15, y}, {80, 40}, 18);
    if (down)
        button(
            panel, "B" + axis + "Geri", "-", {98, y}, {40, 40}, editor_ui::kStep,
            [&ed, down] { (ed.*down)(); }, 24);
    auto& f = field(panel, "InputFieldBitis" + axis, {142, y}, {102, 40});
    // The starting value goes in before the listener is attached, so filling the field does not
    // lead to finishEdited while the screen is still half built.
    f.setText(value);
    f.onEndEdit.add([&ed](const std::string&) { ed.finishEdited(); });
    ed.addField(f);
    if (up)
        button(
            panel, "B" + axis + "ileri", "+", {248, y}, {40, 40}, editor_ui::kStep,
            [&ed, up] { (ed.*up)(); }, 24);
}

void buildRoadPanel(SceneObject& canvas, LevelOlusturuCu& ed) {
    // Anchored at the canvas's upper right corner, so the offset of -10, -10 moves the panel
    // inwards. The lowest camera buttons end at y = 536 of its 548.
    SceneObject& panel = editor_ui::window(canvas, "YolPaneli", {1, 1}, {-10, -10}, {300, 548});
    auto title = [&panel](const char* name, const char* key, float y) {
        label(panel, name, t(key), {15, y}, {270, 30}, 20, engine::TextAlignment::MiddleCenter,
              editor_ui::kTitle);
    };
    using E = LevelOlusturuCu;
    title("BitisBaslik", "editor_bitisnoktasi", 8);
    finishRow(panel, ed, "X", 42, "213", &E::BXGeri, &E::BXileri);
    finishRow(panel, ed, "Y", 88, "70", &E::BYGeri, &E::BYileri);
    finishRow(panel, ed, "Z", 134, "0", nullptr, nullptr);
    title("YolBaslik", "editor_yolmetni", 184);
    struct Action {
        const char* name;
        const char* text;
        void (LevelOlusturuCu::*op)();
        engine::Color color;
    };
    // The order here is the order on screen, two to a row from left to right. The loop below
    // counts to a fixed 8, so an added or removed entry has to change that bound as well.
    const Action actions[] = {
        {"YolVeriGoster", "editor_metnigoster", &E::YolVeriGoster, editor_ui::kAction},
        {"YoluKaydet", "editor_yolukaydet", &E::YoluKaydet, editor_ui::kConfirm},
        {"SonYoluYukle", "editor_sonyoluyukle", &E::SonYoluYukle, editor_ui::kAction},
        {"TasarimEkraniAc", "editor_tasarimekrani", &E::TasarimEkraniAc, editor_ui::kAction},
        {"LevelSil", "editor_onizlemesil", &E::LevelSil, editor_ui::kAction},
        {"LevelVerileriniSil", "editor_metinlerisil", &E::LevelVerileriniSil, editor_ui::kDanger},
        {"YolVeriDebug", "editor_gunluge", &E::YolVeriDebug, editor_ui::kStep},
        {"KameraSigdir", "editor_cerceve", &E::KameraSigdir, editor_ui::kStep},
    };
    for (int i = 0; i < 8; ++i) {
        const Action& a = actions[i];
        // The last entry, index 7, lands at x = 154 and y = 220 + 3 * 48 = 364 and ends at 406,
        // which leaves room for the camera heading at 418. A fifth row would cover that heading.
        Vec2 at{12.0f + (i % 2) * 142.0f, 220.0f + (i / 2) * 48.0f};
        // The pointer is copied out so that the handler holds its own value. The actions array is
        // gone once this function returns, long before a button is pressed.
        auto op = a.op;
        button(
            panel, a.name, t(a.text), at, {134, 42}, a.color, [&ed, op] { (ed.*op)(); }, 18);
    }
    title("KameraBaslik", "editor_kamera", 418);
    button(
        panel, "KameraYukari", "▲", {120, 450}, {60, 40}, editor_ui::kStep,
        [&ed] { ed.KameraYukari(); }, 22);
    button(
        panel, "KameraSola", "◀", {54, 496}, {60, 40}, editor_ui::kStep, [&ed] { ed.KameraSola(); },
        22);
    button(
        panel, "KameraAsagi", "▼", {120, 496}, {60, 40}, editor_ui::kStep,
        [&ed] { ed.KameraAsagi(); }, 22);
    button(
        panel, "KameraSaga", "▶", {186, 496}, {60, 40}, editor_ui::kStep,
        [&ed] { ed.KameraSaga(); }, 22);
    button(
        panel, "KameraUzaklas", t("editor_uzak"), {20, 450}, {80, 40}, editor_ui::kStep,
        [&ed] { ed.KameraUzaklas(); }, 18);
    button(
        panel, "KameraYaklas", t("editor_yakin"), {200, 450}, {80, 40}, editor_ui::kStep,
        [&ed] { ed.KameraYaklas(); }, 18);
}

// The strip at the top: undo, redo, the test drive, the player's levels, the distance roads and
// the way out; under them the last road point and the status line.
void buildStatusStrip(SceneObject& canvas, engine::Engine& e, LevelOlusturuCu& ed) {
    // Starts at x = 350, 10 units to the right of the tool panel, which ends at 10 + 330 = 340.
    SceneObject& strip = editor_ui::window(canvas, "DurumPaneli", {0, 1}, {350, -10}, {610, 132});
    using E = LevelOlusturuCu;
    struct Action {
        const char *name, *key;
        void (LevelOlusturuCu::*op)();
        engine::Color color;
        float width;
    };
    const Action actions[] = {
        {"GeriAl", "editor_geri", &E::GeriAl, editor_ui::kStep, 80},
        {"Yinele", "editor_yinele", &E::Yinele, editor_ui::kStep, 80},
        {"SurusTesti", "editor_test", &E::SurusTesti, editor_ui::kConfirm, 112},
        {"LevellerimAc", "editor_levellerim", &E::LevellerimAc, editor_ui::kAction, 106},
        {"MesafeAc", "editor_mesafe", &E::MesafeAc, editor_ui::kAction, 106},
        {"Cikis", "editor_cikis", &E::Cikis, editor_ui::kDanger, 76},
    };
    // The buttons differ in width, so x is carried along: each one starts 6 units after the one
    // before. With these widths the starts are 8, 94, 180, 298, 410 and 522, and the last button
    // ends at 598 of the strip's 610. A wider button or a seventh one needs a wider strip.
    float x = 8;
    for (const Action& a : actions) {
        auto op = a.op;
        button(
            strip, a.name, t(a.key), {x, 6}, {a.width, 40}, a.color, [&ed, op] { (ed.*op)(); }, 16);
        x += a.width + 6;
    }
    // Shows the stored last point as it is when the scene is built, before the player has drawn
    // anything in this session.
    std::string last = "Sonxy=" + std::to_string(keys::SonX().read(e)) + "," +
                       std::to_string(keys::SonY().read(e));
    label(strip, "TextSonXY", last, {12, 50}, {586, 24}, 17, engine::TextAlignment::MiddleCenter);
    auto* status = label(strip, "TextDurum", t("editor_durum_bas"), {12, 74}, {586, 54}, 17,
                         engine::TextAlignment::MiddleCenter, {0.15f, 0.35f, 0.15f, 1})
                       .getComponent<engine::UiText>();
    status->setBestFit(true, 11, 17);
}

}  // namespace

// The order of the steps matters. The world comes first, because the labels need the language
// object and the editor needs the finish marker. The component comes before the panels, because
// they write their handles and fields into it. The two modal windows come last, so that their
// backdrops lie over the other panels.
LevelOlusturuCu& buildLevelOlusturucu(engine::Engine& e) {
    buildWorld(e);
    SceneObject& canvas = engine::createCanvas(e, "EditorCanvas", 10);
    auto& ed = e.createObject("_LevelOlusturucu").addComponent<LevelOlusturuCu>();
    // Used without a null test, which holds because buildWorld has just created an object of this
    // name. Renaming it there has to be matched here.
    ed.bitisIsareti = e.find("BitisIsareti")->handle();
    buildToolPanel(canvas, ed);
    buildRoadPanel(canvas, ed);
    buildStatusStrip(canvas, e, ed);
    buildRoadTextPanel(canvas, ed);
    buildDesignScreen(canvas, ed);
    buildLevelPanel(canvas, ed);
    buildDistancePanel(canvas, ed);
    return ed;
}

}  // namespace yokus
