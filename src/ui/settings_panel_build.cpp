// The settings panel's layout, in the look of the game's other panels: a dimmed backdrop, the
// framed window under its ribbon, one band per setting (music, sound, language: an icon, the
// state and the button that changes it) and the close button below.
#include "level/level_end_widgets.h"
#include "platform/engine.h"
#include "platform/ui_builder.h"
#include "ui/settings_panel.h"

namespace yokus {

using engine::SceneObject;
using engine::TextAlignment;
using engine::Vec2;
using panel_parts::button;

namespace {

constexpr engine::Color kBand{0.91f, 0.86f, 0.75f, 1};
constexpr engine::Color kInk{0.22f, 0.17f, 0.12f, 1};
constexpr engine::Color kValueInk{0.13f, 0.2f, 0.42f, 1};
constexpr engine::Color kIconBase{0.23f, 0.53f, 0.84f, 1};
const Vec2 kCentre{0.5f, 0.5f};

// Bands: their height on the window, the icon, label and button columns.
constexpr float kMusicBand = 115, kSoundBand = 25, kLanguageBand = -65;
constexpr float kIconX = -255, kLabelX = -60, kButtonX = 160;
constexpr Vec2 kBandSize{610, 80};
constexpr Vec2 kButtonSize{270, 64};
constexpr Vec2 kArrowSize{64, 64};

// A band with its icon on a round blue base and its state label.
SceneObject& band(SceneObject& window, const char* name, float y, const char* icon,
                  const char* label) {
    SceneObject& o = engine::createUiObject(window, name, kCentre, {0, y}, kBandSize);
    engine::addImage(o, kBand).setRaycastTarget(false);
    SceneObject& base =
        engine::createUiObject(o, std::string(name) + "Ikon", kCentre, {kIconX, 0}, {62, 62});
    engine::addImage(base, kIconBase, "Ui/button_round").setRaycastTarget(false);
    SceneObject& glyph = engine::createStretched(base, "Resim", 9);
    engine::addImage(glyph, {1, 1, 1, 1}, icon).setPreserveAspect(true);
    glyph.getComponent<engine::UiImage>()->setRaycastTarget(false);
    SceneObject& text = engine::createUiObject(o, label, kCentre, {kLabelX, 0}, {280, 60});
    auto& t = engine::addText(text, "", 30, TextAlignment::MiddleLeft, kInk);
    t.setWrap(false);
    t.setBestFit(true, 16, 30);
    return o;
}

void switches(SceneObject& window, AyarlarPaneli& panel) {
    SceneObject& music = band(window, "MuzikSatir", kMusicBand, "Ui/icon_music", "MuzikLabel");
    button(music, "MuzikButon", "MuzikText", {kButtonX, 0}, kButtonSize, "Ui/button_white")
        .onClick.add([&panel] { panel.MuzikButon(); });
    SceneObject& sound = band(window, "SesSatir", kSoundBand, "Ui/icon_sound", "SesLabel");
    button(sound, "SesButon", "SesText", {kButtonX, 0}, kButtonSize, "Ui/button_white")
        .onClick.add([&panel] { panel.SesButon(); });
}

// The language band: the active language's name between two arrows.
void language(SceneObject& window, AyarlarPaneli& panel) {
    SceneObject& o = band(window, "DilSatir", kLanguageBand, "Ui/icon_language", "DilText");
    const float apart = (kButtonSize.x - kArrowSize.x) / 2;
    for (bool right : {false, true}) {
        auto& b = button(o, right ? "DilSagButon" : "DilSolButon", right ? "DilSagOk" : "DilSolOk",
                         {kButtonX + (right ? apart : -apart), 0}, kArrowSize, panel_parts::kBlue);
        b.onClick.add([&panel, right] { right ? panel.DilSag() : panel.DilSol(); });
        auto* arrow = b.gameObject().findChild(right ? "DilSagOk" : "DilSolOk");
        arrow->getComponent<engine::RectTransform>()->stretch(0);
        arrow->getComponent<engine::UiText>()->setText(right ? "▶" : "◀");
    }
    SceneObject& value = engine::createUiObject(o, "DilValueText", kCentre, {kButtonX, 0},
                                                {kButtonSize.x - 2 * kArrowSize.x - 8, 60});
    auto& t = engine::addText(value, "", 28, TextAlignment::MiddleCenter, kValueInk);
    t.setBold(true);
    t.setWrap(false);
    t.setBestFit(true, 14, 28);
}

}  // namespace

AyarlarPaneli& buildSettingsPanel(engine::Engine& e) {
    SceneObject& canvas = engine::createCanvas(e, "AyarlarEkrani", 60);
    auto& panel = canvas.addComponent<AyarlarPaneli>();
    SceneObject& backdrop = panel_parts::backdrop(canvas, "AyarlarPanel", {720, 500});
    SceneObject& window = *backdrop.child(0);
    panel_parts::title(window, "AyarlarBaslik");
    switches(window, panel);
    language(window, panel);
    button(window, "KapatButon", "KapatText", {0, -165}, {250, 72}, panel_parts::kOrange,
           "Ui/icon_close")
        .onClick.add([&panel] { panel.AyarlarKapat(); });
    panel.ayarlar = backdrop.handle();
    return panel;
}

}  // namespace yokus
