// The settings panel's layout, in the look of the game's other panels: a dimmed backdrop, the
// framed window under its ribbon, one band per setting (music, sound, language: an icon, the
// state and the button that changes it) and the close button below.
#include "platform/core/engine.h"
#include "platform/ui/ui_builder.h"
#include "ui/controls_panel.h"
#include "ui/panel_parts.h"
#include "ui/settings_panel.h"
#include "ui/yuksek_skor.h"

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

// Bands: two columns of them, the icon, label and button columns inside a band.
constexpr float kLeft = -300, kRight = 300;
// The left column: music, sound, language, the controls, the ghost and the player's name.
constexpr float kRow0 = 214, kRowStep = 80;
constexpr float kMusicBand = kRow0, kSoundBand = kRow0 - kRowStep,
                kLanguageBand = kRow0 - 2 * kRowStep, kControlsBand = kRow0 - 3 * kRowStep,
                kGhostBand = kRow0 - 4 * kRowStep, kNameBand = kRow0 - 5 * kRowStep;
constexpr Vec2 kWindowSize{1250, 640};
constexpr float kCloseY = -272;
constexpr float kIconX = -245, kLabelX = -95, kButtonX = 150;
constexpr Vec2 kBandSize{590, 76};
constexpr Vec2 kButtonSize{270, 64};
constexpr Vec2 kArrowSize{64, 64};

// A band with its icon on a round blue base and its state label.
SceneObject& band(SceneObject& window, const char* name, Vec2 at, const char* icon,
                  const char* label) {
    SceneObject& o = engine::createUiObject(window, name, kCentre, at, kBandSize);
    engine::addImage(o, kBand).setRaycastTarget(false);
    SceneObject& base =
        engine::createUiObject(o, std::string(name) + "Ikon", kCentre, {kIconX, 0}, {62, 62});
    engine::addImage(base, kIconBase, "Ui/button_round").setRaycastTarget(false);
    SceneObject& glyph = engine::createStretched(base, "Resim", 9);
    engine::addImage(glyph, {1, 1, 1, 1}, icon).setPreserveAspect(true);
    glyph.getComponent<engine::UiImage>()->setRaycastTarget(false);
    SceneObject& text = engine::createUiObject(o, label, kCentre, {kLabelX, 0}, {200, 60});
    auto& t = engine::addText(text, "", 30, TextAlignment::MiddleLeft, kInk);
    t.setWrap(false);
    t.setBestFit(true, 16, 30);
    return o;
}

void switches(SceneObject& window, AyarlarPaneli& panel) {
    SceneObject& music =
        band(window, "MuzikSatir", {kLeft, kMusicBand}, "Ui/icon_music", "MuzikLabel");
    button(music, "MuzikButon", "MuzikText", {kButtonX, 0}, kButtonSize, "Ui/button_white")
        .onClick.add([&panel] { panel.MuzikButon(); });
    SceneObject& sound = band(window, "SesSatir", {kLeft, kSoundBand}, "Ui/icon_sound", "SesLabel");
    button(sound, "SesButon", "SesText", {kButtonX, 0}, kButtonSize, "Ui/button_white")
        .onClick.add([&panel] { panel.SesButon(); });
}

// A value between two small buttons ("◀" "▶", or "−" "+") that step it down and up.
void stepper(SceneObject& band, const std::string& prefix, const char* value, const char* down,
             const char* up, std::function<void()> onDown, std::function<void()> onUp) {
    const float apart = (kButtonSize.x - kArrowSize.x) / 2;
    for (bool right : {false, true}) {
        std::string name = prefix + (right ? up : down);
        auto& b = button(band, (name + "Buton").c_str(), (name + "Ok").c_str(),
                         {kButtonX + (right ? apart : -apart), 0}, kArrowSize, panel_parts::kBlue);
        b.onClick.add(right ? onUp : onDown);
        auto* sign = b.gameObject().findChild(name + "Ok");
        sign->getComponent<engine::RectTransform>()->stretch(0);
        bool arrows = std::string_view(up) == "Sag";
        sign->getComponent<engine::UiText>()->setText(right ? (arrows ? "▶" : "+")
                                                            : (arrows ? "◀" : "−"));
    }
    SceneObject& o = engine::createUiObject(band, value, kCentre, {kButtonX, 0},
                                            {kButtonSize.x - 2 * kArrowSize.x - 8, 60});
    auto& t = engine::addText(o, "", 28, TextAlignment::MiddleCenter, kValueInk);
    t.setBold(true);
    t.setWrap(false);
    t.setBestFit(true, 14, 28);
}

// The language band: the active language's name between two arrows.
void language(SceneObject& window, AyarlarPaneli& panel) {
    SceneObject& o =
        band(window, "DilSatir", {kLeft, kLanguageBand}, "Ui/icon_language", "DilText");
    stepper(
        o, "Dil", "DilValueText", "Sol", "Sag", [&panel] { panel.DilSol(); },
        [&panel] { panel.DilSag(); });
}

// Below the language: the ghost of the best run, on or off, and the player's name on the
// leaderboards, edited in place and kept when the edit ends.
void ghostAndName(SceneObject& window, AyarlarPaneli& panel) {
    SceneObject& ghost =
        band(window, "HayaletSatir", {kLeft, kGhostBand}, "Ui/icon_play", "HayaletLabel");
    button(ghost, "HayaletButon", "HayaletText", {kButtonX, 0}, kButtonSize, "Ui/button_white")
        .onClick.add([&panel] { panel.HayaletButon(); });
    SceneObject& name = band(window, "IsimSatir", {kLeft, kNameBand}, "Ui/icon_star", "IsimLabel");
    auto& field =
        engine::createInputField(name, "IsimField", kCentre, {kButtonX, 0}, {kButtonSize.x, 60});
    field.characterLimit = kPlayerNameLetters;
    field.onEndEdit.add([&panel](const std::string& text) { panel.IsimDegisti(text); });
}

// The right column: the distance bar and the coin sound, the window, the two volumes.
void displayAndVolumes(SceneObject& window, AyarlarPaneli& panel) {
    float y = kRow0;
    SceneObject& distance =
        band(window, "MesafeSatir", {kRight, y}, "Ui/icon_distance", "MesafeLabel");
    button(distance, "MesafeButon", "MesafeText", {kButtonX, 0}, kButtonSize, "Ui/button_white")
        .onClick.add([&panel] { panel.MesafeButon(); });
    y -= kRowStep;
    SceneObject& coin = band(window, "ParaSesiSatir", {kRight, y}, "Ui/icon_coin", "ParaSesiLabel");
    button(coin, "ParaSesiButon", "ParaSesiText", {kButtonX, 0}, kButtonSize, "Ui/button_white")
        .onClick.add([&panel] { panel.ParaSesiButon(); });
    y -= kRowStep;
    SceneObject& screen =
        band(window, "CozunurlukSatir", {kRight, y}, "Ui/icon_settings", "CozunurlukLabel");
    stepper(
        screen, "Cozunurluk", "CozunurlukValueText", "Sol", "Sag",
        [&panel] { panel.CozunurlukSol(); }, [&panel] { panel.CozunurlukSag(); });
    y -= kRowStep;
    SceneObject& motor =
        band(window, "MotorSesSatir", {kRight, y}, "Ui/icon_upgrade_engine", "MotorSesLabel");
    stepper(
        motor, "MotorSes", "MotorSesValueText", "Azalt", "Artir", [&panel] { panel.MotorSesi(-1); },
        [&panel] { panel.MotorSesi(1); });
    y -= kRowStep;
    SceneObject& music =
        band(window, "MuzikSesSatir", {kRight, y}, "Ui/icon_music", "MuzikSesLabel");
    stepper(
        music, "MuzikSes", "MuzikSesValueText", "Azalt", "Artir", [&panel] { panel.MuzikSesi(-1); },
        [&panel] { panel.MuzikSesi(1); });
}

}  // namespace

AyarlarPaneli& buildSettingsPanel(engine::Engine& e) {
    SceneObject& canvas = engine::createCanvas(e, "AyarlarEkrani", 60);
    auto& panel = canvas.addComponent<AyarlarPaneli>();
    SceneObject& backdrop = panel_parts::backdrop(canvas, "AyarlarPanel", kWindowSize);
    SceneObject& window = *backdrop.child(0);
    panel_parts::title(window, "AyarlarBaslik");
    switches(window, panel);
    language(window, panel);
    ghostAndName(window, panel);
    displayAndVolumes(window, panel);
    buildControlsPanel(e, window);
    if (SceneObject* controls = window.findChild("TuslarSatir"))
        controls->getComponent<engine::RectTransform>()->setAnchoredPosition(
            {kLeft, kControlsBand});
    button(window, "KapatButon", "KapatText", {0, kCloseY}, {250, 72}, panel_parts::kOrange,
           "Ui/icon_close")
        .onClick.add([&panel] { panel.AyarlarKapat(); });
    panel.ayarlar = backdrop.handle();
    return panel;
}

}  // namespace yokus
