#pragma once

#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/routine.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace yokus {

// The settings panel of the menus: music and sound switches, the language, the ghost of the best
// run and the player's leaderboard name, and the display and volume choices (distance bar, coin
// sound, window, engine and music volumes). The
// component sits on the always-active canvas "AyarlarEkrani"; the panel itself is its child
// "AyarlarPanel" (a dimmed backdrop whose first child "Pencere" is the window), hidden until
// AyarlarAc. Its operations are the screen controller's settings operations; the menus reach
// them through SettingsPanel(engine).
class AyarlarPaneli : public engine::Behaviour<AyarlarPaneli> {
  public:
    engine::Handle<engine::SceneObject> ayarlar;  // the panel

    void visitReferences(engine::CloneMap& map) override;
    // At the first frame the first menu's "SettingsButton" is made to open the panel.
    void start() override;

    // Shows the panel with its opening animation and labels it for the stored settings.
    void AyarlarAc();
    // Closes the panel with its closing animation; it hides 0.3 s later.
    void AyarlarKapat();
    // Toggle "uyeses" / "uyemuzik"; turning the music off stops it at once, on starts it.
    void SesButon();
    void MuzikButon();
    // Switch between Turkish and English and relabel the panel and the first menu.
    void DilSag();
    void DilSol();
    // The distance bar of level runs and the coin sound, on or off.
    void MesafeButon();
    void ParaSesiButon();
    // The window: the next or previous of its sizes and full screen, in effect at once.
    void CozunurlukSag();
    void CozunurlukSol();
    // The ghost of the best run in levels already finished, on or off.
    void HayaletButon();
    // The player's name on the leaderboards, from the name field when its edit ends (blank
    // keeps the name there was).
    void IsimDegisti(const std::string& text);
    // The engine and music volumes, a tenth down (-1) or up (+1), in effect at once.
    void MotorSesi(int step);
    void MuzikSesi(int step);

    bool isOpen() const;

  private:
    void showChoices();
    void stepWindow(int step);
    void showLanguage();
    void switchLanguage();
    void relabelFirstMenu();
    engine::Routine hideLater();
};

// Button colours of the switches: red offers to turn off, green to turn on.
inline constexpr engine::Color kSwitchOnColour{1, 0, 0, 1};
inline constexpr engine::Color kSwitchTurnedOnColour{0.78039217f, 0.039215688f, 0.047058824f, 1};
inline constexpr engine::Color kSwitchOffColour{0.48235294f, 0.7019608f, 0.27450982f, 1};

// The settings panel of the main scene: the canvas "AyarlarEkrani" with the hidden panel.
AyarlarPaneli& buildSettingsPanel(engine::Engine& engine);
// The scene's settings panel, or null.
AyarlarPaneli* SettingsPanel(engine::Engine& engine);
// Opens the settings panel at the first frame (`yokus --open-panel Ayarlar`).
void openSettingsAtFirstFrame(engine::Engine& engine);

}  // namespace yokus
