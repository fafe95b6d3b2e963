#pragma once

#include <array>
#include <optional>

namespace engine {
class Engine;
}

namespace yokus {

// The player's display and sound choices of the settings panel, as stored: the distance bar of
// a run, the coin sound, the window and the engine and music volumes. A choice never made reads
// as the game comes out of the box: no distance bar, coin sound on, the window as it opens,
// full volumes.
namespace game_settings {

// "ShowDistance" and "CoinAudio" store 3 for on.
inline constexpr int kOn = 3;
inline constexpr int kOff = 0;

bool distanceShown(engine::Engine& e);
bool coinSoundOn(engine::Engine& e);
float engineVolume(engine::Engine& e);
float musicVolume(engine::Engine& e);

// The window choices of "Resolution": three window sizes, then the whole screen.
struct WindowChoice {
    int width, height;
    bool fullscreen;
};
inline constexpr std::array<WindowChoice, 4> kWindowChoices{
    {{900, 506, false}, {1280, 720, false}, {1920, 1080, false}, {0, 0, true}}};
// The stored choice (an index into kWindowChoices), none when never made or out of range.
std::optional<int> windowChoice(engine::Engine& e);

// Each choice put into effect: the window, the music of the sound manager, the engine sound
// of the vehicle on the road, the distance bar.
void applyWindow(engine::Engine& e);
void applyMusicVolume(engine::Engine& e);
void applyEngineVolume(engine::Engine& e);

}  // namespace game_settings

}  // namespace yokus
