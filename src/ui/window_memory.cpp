#include "ui/window_memory.h"

#include <algorithm>

#include "core/settings_keys.h"
#include "platform/core/engine.h"
#include "platform/render/video_system.h"
#include "ui/game_settings.h"

namespace yokus {

namespace {

constexpr int kSmallest = 320;  // a remembered size below this is not a window anyone wants

// Listens to the window and stores its size, place and full screen when they change.
class WindowMemory : public engine::EngineSystem {
  public:
    explicit WindowMemory(engine::Engine& e) : engine_(e), video_(engine::VideoSystem::of(e)) {
        listener_ = video_.addEventListener([this](const SDL_Event& ev) {
            bool f11 = ev.type == SDL_KEYDOWN && ev.key.keysym.sym == SDLK_F11;
            if (ev.type == SDL_WINDOWEVENT || f11) remember();
        });
    }
    ~WindowMemory() override {
        if (engine_.system<engine::VideoSystem>()) video_.removeEventListener(listener_);
    }

  private:
    void remember() {
        SDL_Window* w = video_.window();
        if (!w) return;
        bool full = video_.fullscreen();
        write(keys::PencereTamEkran(), full ? 1 : 0);
        // A window in full screen or minimised keeps the windowed size and place it had.
        if (full || (SDL_GetWindowFlags(w) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_FULLSCREEN)))
            return;
        int x = 0, y = 0, width = 0, height = 0;
        SDL_GetWindowPosition(w, &x, &y);
        SDL_GetWindowSize(w, &width, &height);
        write(keys::PencereX(), x);
        write(keys::PencereY(), y);
        write(keys::PencereGenislik(), width);
        write(keys::PencereYukseklik(), height);
    }
    void write(const IntKey& key, int value) {
        if (!key.exists(engine_) || key.read(engine_) != value) key.write(engine_, value);
    }

    engine::Engine& engine_;
    engine::VideoSystem& video_;
    int listener_ = 0;
};

}  // namespace

engine::VideoSystem& openGameScreen(engine::Engine& e, std::optional<ScreenSize> asked) {
    if (auto* open = e.system<engine::VideoSystem>()) return *open;
    engine::VideoSystem::Config c;
    c.headless = e.options().headless;
    bool remembered = keys::PencereGenislik().exists(e) && keys::PencereYukseklik().exists(e);
    if (remembered) {
        c.width = std::max(kSmallest, keys::PencereGenislik().read(e));
        c.height = std::max(kSmallest, keys::PencereYukseklik().read(e));
        if (keys::PencereX().exists(e)) c.x = keys::PencereX().read(e);
        if (keys::PencereY().exists(e)) c.y = keys::PencereY().read(e);
        c.fullscreen = keys::PencereTamEkran().read(e) == 1;
    }
    if (asked) {
        c.width = asked->width;
        c.height = asked->height;
        c.fullscreen = false;
    }
    engine::VideoSystem& video = e.addSystem<engine::VideoSystem>(e, c);
    // The window choice of the settings was made in an earlier start and the window has been
    // where the player left it since; asking for that choice again at this start changes nothing.
    if (auto n = game_settings::windowChoice(e); n && (remembered || asked)) {
        const game_settings::WindowChoice& w = game_settings::kWindowChoices[size_t(*n)];
        video.noteRequestedMode({w.width, w.height, w.fullscreen});
    }
    e.addSystem<WindowMemory>(e);
    return video;
}

}  // namespace yokus
