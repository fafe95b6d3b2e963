// The settings panel's display and volume choices: each stored at once and put into effect at
// once (the settings loader puts them into effect again at every start).
#include <algorithm>
#include <cmath>
#include <string>

#include "core/settings_keys.h"
#include "platform/core/engine.h"
#include "platform/render/video_system.h"
#include "platform/ui/ui_graphics.h"
#include "platform/ui/ui_input_field.h"
#include "ui/game_settings.h"
#include "ui/label.h"
#include "ui/settings_loader.h"
#include "ui/settings_panel.h"
#include "ui/yuksek_skor.h"

namespace yokus {

using engine::SceneObject;
namespace gs = game_settings;

namespace {

// The same green as kSwitchOffColour with the opposite meaning: here it marks a setting that is
// on, there a button that offers to turn one on.
constexpr engine::Color kOnColour{0.48235294f, 0.7019608f, 0.27450982f, 1};
constexpr engine::Color kOffColour{0.62f, 0.6f, 0.58f, 1};
// The number of choices, not the list: inside this namespace the plain name is this count, and
// gs::kWindowChoices is the table.
constexpr int kWindowChoices = static_cast<int>(gs::kWindowChoices.size());

// Unlike partOf for the switches, this looks only inside the panel and gives null when the part is
// not there.
SceneObject* part(SceneObject* panel, std::string_view name) {
    return panel ? panel->findDescendant(name) : nullptr;
}

// The button states what is set now, unlike the music and sound buttons, whose text offers the
// opposite.
void showOnOff(SceneObject* panel, const char* button, const char* text, bool on) {
    if (SceneObject* b = part(panel, button))
        if (auto* image = b->getComponent<engine::UiImage>())
            image->setColor(on ? kOnColour : kOffColour);
    SetTranslatedLabel(part(panel, text), on ? "ayarlar_acik" : "ayarlar_kapali");
}

// Rounded, not cut off, so a float a hair under 0.7 still reads "70%".
std::string percent(float volume) {
    return std::to_string(static_cast<int>(std::lround(volume * 100))) + "%";
}

// The window choice shown: the stored one, else the one that matches the window, else the
// window as it opens.
int shownWindowChoice(engine::Engine& e) {
    if (std::optional<int> n = gs::windowChoice(e)) return *n;
    engine::Vec2 now = engine::VideoSystem::of(e).windowSize();
    for (int i = 0; i < kWindowChoices; ++i) {
        const gs::WindowChoice& c = gs::kWindowChoices[static_cast<size_t>(i)];
        // Full-screen entries are passed over, so an unsaved choice is matched only by exact width
        // and height.
        if (!c.fullscreen && c.width == static_cast<int>(now.x) &&
            c.height == static_cast<int>(now.y))
            return i;
    }
    // An index into the table, so the table needs at least two entries.
    return 1;
}

std::string windowName(int n) {
    const gs::WindowChoice& c = gs::kWindowChoices[static_cast<size_t>(n)];
    // Full screen has no size to name; showChoices writes a translated label for it instead.
    if (c.fullscreen) return {};
    return std::to_string(c.width) + " x " + std::to_string(c.height);
}

// Works in whole tenths so that steps do not gather float error: 0.7 with +1 gives 7 + 1 = 8, so
// 0.8. A value between tenths is rounded first, so 0.25 with -1 gives 3 - 1 = 2, so 0.2. At 1.0,
// +1 gives 11, which is clamped back to 1.0.
float stepped(float volume, int step) {
    float tenths = std::round(volume * 10) + static_cast<float>(step);
    return std::clamp(tenths, 0.0f, 10.0f) / 10;
}

}  // namespace

// Redraws all these rows from what is stored. Each handler below stores its change and then calls
// this, so none has to update its own label.
void AyarlarPaneli::showChoices() {
    engine::Engine& e = engine();
    SceneObject* panel = ayarlar.get();
    SetTranslatedLabel(part(panel, "MesafeLabel"), "ayarlar_mesafe");
    SetTranslatedLabel(part(panel, "ParaSesiLabel"), "ayarlar_parasesi");
    SetTranslatedLabel(part(panel, "CozunurlukLabel"), "ayarlar_cozunurluk");
    SetTranslatedLabel(part(panel, "MotorSesLabel"), "ayarlar_motorsesi");
    SetTranslatedLabel(part(panel, "MuzikSesLabel"), "ayarlar_muziksesi");
    showOnOff(panel, "MesafeButon", "MesafeText", gs::distanceShown(e));
    showOnOff(panel, "ParaSesiButon", "ParaSesiText", gs::coinSoundOn(e));
    int window = shownWindowChoice(e);
    if (gs::kWindowChoices[static_cast<size_t>(window)].fullscreen)
        SetTranslatedLabel(part(panel, "CozunurlukValueText"), "ayarlar_tamekran");
    else
        SetLabelText(part(panel, "CozunurlukValueText"), windowName(window));
    SetTranslatedLabel(part(panel, "HayaletLabel"), "ayarlar_hayalet");
    SetTranslatedLabel(part(panel, "IsimLabel"), "ayarlar_isim");
    // Only "kapali" hides the ghost, so it counts as shown while nothing is stored. HayaletButon
    // must use the same test.
    showOnOff(panel, "HayaletButon", "HayaletText", keys::GhostShown().read(e) != values::kapali);
    if (SceneObject* field = part(panel, "IsimField"))
        if (auto* input = field->getComponent<engine::UiInputField>())
            input->setTextWithoutNotify(keys::PlayerName().read(e));
    SetLabelText(part(panel, "MotorSesValueText"), percent(gs::engineVolume(e)));
    SetLabelText(part(panel, "MuzikSesValueText"), percent(gs::musicVolume(e)));
}

void AyarlarPaneli::MesafeButon() {
    engine::Engine& e = engine();
    bool on = !gs::distanceShown(e);
    keys::ShowDistance().write(e, on ? gs::kOn : gs::kOff);
    // The bar is reached through the SettingsLoader that holds it. Where there is no loader or
    // bar, the choice is only stored.
    if (auto* loader = e.findComponent<SettingsLoader>(); loader && loader->distanceSlider)
        loader->distanceSlider->setActive(on);
    showChoices();
}

void AyarlarPaneli::HayaletButon() {
    engine::Engine& e = engine();
    // The state before the press, unlike `on` in MesafeButon, so the value written is its
    // opposite.
    bool on = keys::GhostShown().read(e) != values::kapali;
    keys::GhostShown().write(e, on ? values::kapali : values::acik);
    showChoices();
}

void AyarlarPaneli::IsimDegisti(const std::string& text) {
    // If nothing is left of the name, the stored one is kept and showChoices puts it back in the
    // field.
    std::string name = playerName(text);
    if (!name.empty()) keys::PlayerName().write(engine(), name);
    showChoices();
}

void AyarlarPaneli::ParaSesiButon() {
    engine::Engine& e = engine();
    keys::CoinAudio().write(e, gs::coinSoundOn(e) ? gs::kOff : gs::kOn);
    showChoices();
}

void AyarlarPaneli::stepWindow(int step) {
    engine::Engine& e = engine();
    // Adding the count keeps the remainder from going negative: with 5 choices, stepping back from
    // 0 gives (0 - 1 + 5) % 5 = 4, the last one.
    int next = (shownWindowChoice(e) + step + kWindowChoices) % kWindowChoices;
    // Stored before applyWindow, which is not told the choice and has to find it in the settings.
    keys::Resolution().write(e, next);
    gs::applyWindow(e);
    showChoices();
}

void AyarlarPaneli::CozunurlukSag() {
    stepWindow(1);
}

void AyarlarPaneli::CozunurlukSol() {
    stepWindow(-1);
}

void AyarlarPaneli::MotorSesi(int step) {
    engine::Engine& e = engine();
    // The step starts from the volume in effect and is stored first, since applyEngineVolume is
    // handed no value.
    keys::EngineVolume().write(e, stepped(gs::engineVolume(e), step));
    gs::applyEngineVolume(e);
    showChoices();
}

void AyarlarPaneli::MuzikSesi(int step) {
    engine::Engine& e = engine();
    // SesYoneticisi::lateUpdate reads this volume every frame as well, so the stored value, not
    // the source's, is the one that lasts.
    keys::MusicVolume().write(e, stepped(gs::musicVolume(e), step));
    gs::applyMusicVolume(e);
    showChoices();
}

}  // namespace yokus
