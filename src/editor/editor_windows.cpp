// The editor's windows of the player's levels and of the distance roads.
#include <string>

#include "editor/editor_scene.h"
#include "editor/editor_widgets.h"
#include "editor/level_olusturucu.h"
#include "platform/core/engine.h"

namespace yokus {

using editor_ui::button;
using editor_ui::field;
using editor_ui::label;
using engine::SceneObject;
using engine::Vec2;

namespace {

const auto t = editorText;

// A window over a dimmed backdrop that keeps presses off the screen below, hidden.
SceneObject& modal(SceneObject& canvas, const char* name, const char* title, const char* about,
                   Vec2 size) {
    // The backdrop fills the canvas and carries the panel's name; the window is its child, with
    // "Pencere" added to the name.
    SceneObject& backdrop = engine::createStretched(canvas, name);
    engine::addImage(backdrop, {0, 0, 0, 0.45f});
    SceneObject& w =
        editor_ui::window(backdrop, std::string(name) + "Pencere", {0.5f, 0.5f}, {0, 0}, size);
    // Taking 40 off the width leaves a margin of 20 on both sides: 720 for a window of 760.
    label(w, std::string(name) + "Baslik", t(title), {20, 12}, {size.x - 40, 36}, 26,
          engine::TextAlignment::MiddleCenter, editor_ui::kTitle);
    label(w, std::string(name) + "Aciklama", t(about), {20, 50}, {size.x - 40, 48}, 16,
          engine::TextAlignment::MiddleCenter)
        .getComponent<engine::UiText>()
        ->setBestFit(true, 11, 16);
    // Hides the window along with the backdrop, since it is a child. The callers go on adding
    // controls to it through the returned reference.
    backdrop.setActive(false);
    return w;
}

using Op = void (LevelOlusturuCu::*)();

// Fits operations without arguments only. The method pointer is copied into the handler, but the
// editor is held by reference and so has to outlive the button.
void action(SceneObject& w, LevelOlusturuCu& ed, const char* name, const char* key, Vec2 at,
            Vec2 size, engine::Color color, Op op) {
    button(
        w, name, t(key), at, size, color, [&ed, op] { (ed.*op)(); }, 18);
}

}  // namespace

// Each field stands in the same row as a button that goes with it: the level name at y = 110
// beside saving, the file at y = 214 beside importing.
void buildLevelPanel(SceneObject& canvas, LevelOlusturuCu& ed) {
    using E = LevelOlusturuCu;
    SceneObject& w =
        modal(canvas, "LevelPaneli", "editor_levellerim", "editor_levelaciklama", {760, 330});
    label(w, "EtiketLevelAdi", t("editor_ad"), {20, 110}, {90, 40}, 18);
    ed.addField(field(w, "InputFieldLevelAdi", {110, 110}, {380, 40}));
    action(w, ed, "LevelimeKaydet", "editor_levelekaydet", {500, 110}, {240, 40},
           editor_ui::kConfirm, &E::LevelimeKaydet);
    action(w, ed, "LevelDisaAktar", "editor_disaaktar", {500, 160}, {240, 40}, editor_ui::kAction,
           &E::LevelDisaAktar);
    label(w, "EtiketDosya", t("editor_dosya"), {20, 214}, {90, 40}, 18);
    ed.addField(field(w, "InputFieldDosya", {110, 214}, {380, 40}));
    action(w, ed, "LevelIceAktar", "editor_iceaktar", {500, 214}, {240, 40}, editor_ui::kAction,
           &E::LevelIceAktar);
    action(w, ed, "LevelPaneliKapat", "editor_kapat", {608, 276}, {132, 38}, editor_ui::kDanger,
           &E::LevellerimKapat);
    // modal returns the inner window, so its parent is the backdrop. The editor needs that one:
    // showing only the window would leave it inside a hidden parent.
    ed.levelPanel = w.parent()->handle();
}

void buildDistancePanel(SceneObject& canvas, LevelOlusturuCu& ed) {
    using E = LevelOlusturuCu;
    SceneObject& w =
        modal(canvas, "MesafePaneli", "editor_mesafe", "editor_mesafeaciklama", {760, 280});
    // Roads count from 0 in the code and from 1 on screen: road 1 is captioned 2, is named
    // "MesafeYolu2", stands at x = 20 + 176 = 196 and calls MesafeYoluYukle(1). The third button
    // ends at 536, just before the random road button at 548.
    for (int road = 0; road < 3; ++road) {
        std::string name = "MesafeYolu" + std::to_string(road + 1);
        // Built with button directly, because the handler has to pass the road number. It is
        // captured by value, as the loop variable changes and then ends.
        button(
            w, name, t("editor_yol") + " " + std::to_string(road + 1), {20.0f + road * 176.0f, 110},
            {164, 42}, editor_ui::kAction, [&ed, road] { ed.MesafeYoluYukle(road); }, 18);
    }
    action(w, ed, "RastgeleYol", "editor_rastgele", {548, 110}, {192, 42}, editor_ui::kAction,
           &E::RastgeleYol);
    action(w, ed, "MesafeYoluCiz", "editor_yoluciz", {20, 166}, {250, 42}, editor_ui::kConfirm,
           &E::MesafeYoluCiz);
    action(w, ed, "MesafeDisaAktar", "editor_disaaktar", {282, 166}, {250, 42}, editor_ui::kAction,
           &E::MesafeDisaAktar);
    action(w, ed, "MesafePaneliKapat", "editor_kapat", {608, 226}, {132, 38}, editor_ui::kDanger,
           &E::MesafeKapat);
    // The backdrop again, as for the level panel, so that dimming and window appear and vanish
    // together.
    ed.distancePanel = w.parent()->handle();
}

}  // namespace yokus
