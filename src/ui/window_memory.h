#pragma once

#include <optional>

namespace engine {
class Engine;
class VideoSystem;
}  // namespace engine

namespace yokus {

struct ScreenSize {
    int width = 0;
    int height = 0;
};

// Opens the game's screen. A window opens where the player left it: the last size and place
// (a place on no display is centred) and full screen when it was; `asked` (the command line's
// size) wins over the remembered size. Headless, `asked` sizes the image drawn. From then on every
// change of the window's size, place or full screen is stored at once.
engine::VideoSystem& openGameScreen(engine::Engine& e, std::optional<ScreenSize> asked);

}  // namespace yokus
