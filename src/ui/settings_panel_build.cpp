// The settings panel's layout: a dimmed backdrop, a cream window under a red ribbon, one row per
// setting (music, sound, language: icon, state and the button that changes it) and the close
// button below.
#include "platform/engine.h"
#include "platform/ui_builder.h"
#include "ui/buton_ses.h"
#include "ui/settings_panel.h"

namespace yokus {

using engine::SceneObject;
using engine::TextAlignment;
using engine::Vec2;

namespace {

constexpr engine::Color kBackdrop{0, 0, 0, 0.55f};
constexpr engine::Color kWindow{0.97f, 0.94f, 0.86f, 1};
constexpr engine::Color kRow{0.91f, 0.86f, 0.75f, 1};
constexpr engine::Color kInk{0.23f, 0.18f, 0.25f, 1};
constexpr engine::Color kWhite{1, 0.99f, 0.96f, 1};
constexpr engine::Color kClose{0.96f, 0.54f, 0.18f, 1};
constexpr engine::Color kArrow{0.23f, 0.53f, 0.84f, 1};
const Vec2 kCentre{0.5f, 0.5f};

// Rows: their height on the window, the icon and text columns.
constexpr float kMusicRow = 120, kSoundRow = 28, kLanguageRow = -64;
constexpr float kIconX = -258, kLabelX = -60, kButtonX = 170;
constexpr Vec2 kRowSize{610, 80};
constexpr Vec2 kButtonSize{240, 62};

SceneObject& text(SceneObject& parent, const char* name, Vec2 at, Vec2 size, int fontSize,
                  TextAlignment alignment, engine::Color colour, bool bold = false) {
    SceneObject& o = engine::createUiObject(parent, name, kCentre, at, size);
    auto& t = engine::addText(o, "", fontSize, alignment, colour);
    t.setBold(bold);
    t.setBestFit(true, 14, fontSize);
    return o;
}

engine::UiButton& button(SceneObject& parent, const char* name, const char* labelName, Vec2 at,
                         Vec2 size, engine::Color colour, const char* picture) {
    engine::UiButton& b = engine::createButton(parent, name, "", kCentre, at, size, labelName);
    SceneObject& o = b.gameObject();
    if (auto* image = o.getComponent<engine::UiImage>()) {
        image->setColor(colour);
        image->setPicture(picture);
    }
    if (auto* t = o.findChild(labelName)->getComponent<engine::UiText>()) {
        t->setColor(kWhite);
        t->setBold(true);
        t->setBestFit(true, 14, 26);
    }
    o.addComponent<ButonSes>();
    return b;
}

// A row's band with its icon and state label.
SceneObject& row(SceneObject& window, const char* name, float y, const char* icon,
                 const char* label) {
    SceneObject& band = engine::createUiObject(window, name, kCentre, {0, y}, kRowSize);
    engine::addImage(band, kRow);
    if (icon) {
        SceneObject& i = engine::createUiObject(band, std::string(name) + "Icon", kCentre,
                                                {kIconX, 0}, {64, 64});
        engine::addImage(i, kArrow, "Ui/button_round");
        SceneObject& glyph = engine::createStretched(i, "Resim", 8);
        engine::addImage(glyph, {1, 1, 1, 1}, icon).setPreserveAspect(true);
    }
    text(band, label, {kLabelX, 0}, {280, 60}, 30, TextAlignment::MiddleLeft, kInk);
    return band;
}

void switches(SceneObject& window, AyarlarPaneli& panel) {
    SceneObject& music = row(window, "MuzikSatir", kMusicRow, "Ui/icon_music", "MuzikLabel");
    button(music, "MuzikButon", "MuzikText", {kButtonX, 0}, kButtonSize, kSwitchOnColour,
           "Ui/button_white")
        .onClick.add([&panel] { panel.MuzikButon(); });
    SceneObject& sound = row(window, "SesSatir", kSoundRow, "Ui/icon_sound", "SesLabel");
    button(sound, "SesButon", "SesText", {kButtonX, 0}, kButtonSize, kSwitchOnColour,
           "Ui/button_white")
        .onClick.add([&panel] { panel.SesButon(); });
}

void language(SceneObject& window, AyarlarPaneli& panel) {
    SceneObject& band = row(window, "DilSatir", kLanguageRow, "Ui/icon_language", "DilText");
    const float half = kButtonSize.x / 2 - 32;
    button(band, "DilSolButon", "DilSolText", {kButtonX - half, 0}, {64, 64}, kArrow,
           "Ui/button_round")
        .onClick.add([&panel] { panel.DilSol(); });
    button(band, "DilSagButon", "DilSagText", {kButtonX + half, 0}, {64, 64}, kArrow,
           "Ui/button_round")
        .onClick.add([&panel] { panel.DilSag(); });
    band.findDescendant("DilSolText")->getComponent<engine::UiText>()->setText("◀");
    band.findDescendant("DilSagText")->getComponent<engine::UiText>()->setText("▶");
    text(band, "DilValueText", {kButtonX, 0}, {kButtonSize.x - 140, 60}, 28,
         TextAlignment::MiddleCenter, kInk, true);
}

}  // namespace

AyarlarPaneli& buildSettingsPanel(engine::Engine& e) {
    SceneObject& canvas = engine::createCanvas(e, "AyarlarEkrani", 60);
    auto& panel = canvas.addComponent<AyarlarPaneli>();
    SceneObject& backdrop = engine::createStretched(canvas, "AyarlarPanel");
    engine::addImage(backdrop, kBackdrop);
    SceneObject& window =
        engine::createUiObject(backdrop, "Pencere", kCentre, {0, -10}, {760, 520});
    engine::addImage(window, kWindow, "Ui/panel");
    SceneObject& ribbon = engine::createUiObject(window, "Serit", kCentre, {0, 250}, {520, 112});
    engine::addImage(ribbon, {1, 1, 1, 1}, "Ui/ribbon");
    text(ribbon, "AyarlarBaslik", {0, 8}, {380, 70}, 40, TextAlignment::MiddleCenter, kWhite, true);
    switches(window, panel);
    language(window, panel);
    button(window, "KapatButon", "KapatText", {0, -160}, {260, 70}, kClose, "Ui/button_white")
        .onClick.add([&panel] { panel.AyarlarKapat(); });
    backdrop.setActive(false);
    panel.ayarlar = backdrop.handle();
    return panel;
}

}  // namespace yokus
