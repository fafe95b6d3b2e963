#pragma once

#include <optional>

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/engine.h"
#include "platform/render/render_device.h"

namespace engine {

// The screen of the game: the SDL window with its renderer, or, headless, a software image of
// the default 1280x720 pixels. Pumps SDL's events in processInput() and hands every one to the
// listeners (the input system, the interface widgets); F11 toggles full screen, closing the
// window asks the application to quit. Draws the frame in render(): the world through the main
// camera (see world_render.h), then the screen-space drawers (the interface) in their order.
class VideoSystem : public EngineSystem {
  public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    struct Config {
        bool headless = true;
        int width = kDefaultWidth;
        int height = kDefaultHeight;
        bool vsync = true;
        bool fullscreen = false;
        // Where the window opens; a place on no display centres it on the first.
        int x = SDL_WINDOWPOS_CENTERED;
        int y = SDL_WINDOWPOS_CENTERED;
    };

    VideoSystem(Engine& engine, Config config);
    ~VideoSystem() override;
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    // The engine's screen, created on first use: a window unless the engine runs headless.
    static VideoSystem& of(Engine& engine);

    bool hasWindow() const { return window_ != nullptr; }
    SDL_Window* window() const { return window_; }
    RenderDevice& device();
    // The drawing surface in pixels (HiDPI: larger than the window's size in points).
    Vec2 drawableSize() const;
    // The window in SDL's window coordinates (mouse events use these); headless = drawableSize.
    Vec2 windowSize() const;
    // Headless only: changes the size of the image drawn into.
    void setHeadlessSize(int width, int height);
    bool fullscreen() const { return fullscreen_; }
    void setFullscreen(bool on);
    // A window mode the game asks for: the window's size in points, or the whole desktop.
    struct WindowMode {
        int width = kDefaultWidth;
        int height = kDefaultHeight;
        bool fullscreen = false;
        bool operator==(const WindowMode&) const = default;
    };
    // Sizes the window (headless: the image) and switches full screen on or off; the mode is
    // remembered, so asking again for the mode last asked for leaves a window the player has
    // since resized as it is.
    void setWindowMode(const WindowMode& mode);
    const std::optional<WindowMode>& requestedMode() const { return requestedMode_; }
    // Takes the mode as asked for without changing the window (one that opened where the player
    // left it, after the game had asked for that mode in an earlier start).
    void noteRequestedMode(const WindowMode& mode) { requestedMode_ = mode; }
    void toggleFullscreen() { setFullscreen(!fullscreen_); }
    // Whether presenting waits for the display (then the main loop need not sleep).
    bool vsyncActive() const { return vsyncActive_; }

    // Events. Listeners are called in registration order; the returned id removes one.
    using EventListener = std::function<void(const SDL_Event&)>;
    int addEventListener(EventListener listener);
    void removeEventListener(int id);
    // Hands one event to every listener, as the window would (tests inject events here).
    void dispatchEvent(const SDL_Event& event);

    // The interface layer: drawers called after the world, lowest order first (equal orders in
    // registration order), drawing in screen pixels.
    using ScreenDrawer = std::function<void(RenderDevice&)>;
    int addScreenDrawer(int order, ScreenDrawer drawer);
    void removeScreenDrawer(int id);

    // Draws one frame now: the world, then the interface.
    void drawFrame();
    // Draws the same frame into another device (a picture of its own size), nothing presented.
    void drawInto(RenderDevice& device) { compose(device); }
    // Whether render() draws every frame. On with a window; headless it is off (runs of many
    // frames stay fast) and a screenshot draws the frame it shows.
    void setAutoRender(bool on) { autoRender_ = on; }
    bool autoRender() const { return autoRender_; }

    // Colour of the screen where no camera draws.
    void setClearColor(Color c) { clearColor_ = c; }
    // Writes the current frame as PNG (drawn again first, so it shows the
    // state after the last frame).
    bool saveScreenshot(const std::filesystem::path& file);
    uint64_t framesDrawn() const { return framesDrawn_; }

    void processInput() override;
    void render() override;
    void endFrame() override;

  private:
    void openWindow();
    void handleOwnEvent(const SDL_Event& e);
    void compose() {
        compose(device());
        ++framesDrawn_;
    }
    void compose(RenderDevice& device);

    Engine& engine_;
    Config config_;
    bool sdlVideo_ = false;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<RenderDevice> device_;
    bool fullscreen_ = false;
    std::optional<WindowMode> requestedMode_;
    bool vsyncActive_ = false;
    Color clearColor_{0, 0, 0, 1};
    uint64_t framesDrawn_ = 0;
    bool autoRender_ = false;
    bool keepAwake_ = false;

    int nextId_ = 1;
    std::vector<std::pair<int, EventListener>> listeners_;
    struct Drawer {
        int id;
        int order;
        ScreenDrawer draw;
    };
    std::vector<Drawer> drawers_;
};

}  // namespace engine
