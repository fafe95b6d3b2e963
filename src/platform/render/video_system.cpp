/*
 * Owns the SDL video subsystem, the optional window and the device drawn into, and falls back to
 * an off-screen image when no usable window can be made. A null window_ is what the other methods
 * take as headless. Events pass through the system's own handling and then the listeners; a frame
 * passes through compose, which draws the world and then the ordered drawers, before being
 * presented. Both lists are walked by id, so callbacks may change them while they run.
 */
#include "platform/render/video_system.h"

#include <algorithm>

#include "platform/render/world_render.h"

namespace engine {

namespace {

// SDL falls back to drivers without a screen when there is no display; a window there would be
// invisible. They count only when asked for by name (SDL_VIDEODRIVER), as tests do.
bool realDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    std::string d = driver;
    return (d != "offscreen" && d != "dummy") || SDL_getenv("SDL_VIDEODRIVER") != nullptr;
}

// A window placed at (x, y) shows its title bar on one of the displays.
bool onSomeDisplay(int x, int y) {
    if (SDL_WINDOWPOS_ISCENTERED(x) || SDL_WINDOWPOS_ISUNDEFINED(x)) return true;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect r;
        if (SDL_GetDisplayBounds(i, &r) != 0) continue;
        // The 40 unit margins demand a reachable part of the title bar. On a 1920x1080 display at
        // the origin, x may run from -40 to 1879 and y from 0 to 1039.
        if (x + 40 >= r.x && x < r.x + r.w - 40 && y >= r.y && y < r.y + r.h - 40) return true;
    }
    return false;
}

}  // namespace

VideoSystem::VideoSystem(Engine& engine, Config config) : engine_(engine), config_(config) {
    if (!config_.headless) openWindow();
    // Set after openWindow, which can fail: a run that wanted a window but got none does not draw
    // automatically either.
    autoRender_ = window_ != nullptr;
}

// Off screen the image is made when something first draws or measures: a headless run that
// never does so spares its memory.
RenderDevice& VideoSystem::device() {
    if (!device_)
        device_ = RenderDevice::createSoftware(config_.width, config_.height, engine_.log());
    return *device_;
}

void VideoSystem::openWindow() {
    sdlVideo_ = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    // sdlVideo_ stays true when SDL started without a real display, so the destructor still shuts
    // the subsystem down.
    if (!sdlVideo_ || !realDisplay()) {
        engine_.log().warning(std::string("No display found, drawing off screen") +
                              (sdlVideo_ ? "" : std::string(": ") + SDL_GetError()));
        return;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    int x = config_.x, y = config_.y;
    if (!onSomeDisplay(x, y)) x = y = SDL_WINDOWPOS_CENTERED;
    window_ = SDL_CreateWindow(engine_.options().windowTitle.c_str(), x, y, config_.width,
                               config_.height, flags);
    if (window_) device_ = RenderDevice::createForWindow(window_, config_.vsync, engine_.log());
    if (!device_) {
        // The error is logged before the window is destroyed, as later SDL calls may replace the
        // text. Clearing window_ then switches the object to off-screen behaviour, and device()
        // makes the software image when needed.
        engine_.log().error(std::string("No window, drawing off screen: ") + SDL_GetError());
        if (window_) SDL_DestroyWindow(window_);
        window_ = nullptr;
        return;
    }
    SDL_RendererInfo info;
    // Asks the renderer what it really uses, since the vsync wish in the config may not have been
    // granted.
    vsyncActive_ = SDL_GetRendererInfo(device_->native(), &info) == 0 &&
                   (info.flags & SDL_RENDERER_PRESENTVSYNC);
    if (config_.fullscreen) setFullscreen(true);
}

VideoSystem::~VideoSystem() {
    // The device draws through the window, so it goes first, then the window, and the SDL
    // subsystem last.
    device_.reset();
    if (window_) SDL_DestroyWindow(window_);
    if (sdlVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

VideoSystem& VideoSystem::of(Engine& engine) {
    if (auto* s = engine.system<VideoSystem>()) return *s;
    Config c;
    c.headless = engine.options().headless;
    return engine.addSystem<VideoSystem>(engine, c);
}

// Answers from the config while there is no device, so asking for the size does not create the
// image. The minimum of 1 keeps zero or negative config sizes out of the result.
Vec2 VideoSystem::drawableSize() const {
    if (!device_)
        return {static_cast<float>(std::max(config_.width, 1)),
                static_cast<float>(std::max(config_.height, 1))};
    return device_->size();
}

Vec2 VideoSystem::windowSize() const {
    if (!window_) return drawableSize();
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// Before the device exists the size is only noted in config_, which device() reads later; sizes
// that are not positive are ignored there.
void VideoSystem::setHeadlessSize(int width, int height) {
    if (window_) return;
    if (device_) {
        device_->resize(width, height);
    } else if (width > 0 && height > 0) {
        config_.width = width;
        config_.height = height;
    }
}

void VideoSystem::setFullscreen(bool on) {
    if (!window_) return;
    // fullscreen_ follows only a successful switch, so toggleFullscreen starts from the state SDL
    // last accepted.
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
        fullscreen_ = on;
}

void VideoSystem::setWindowMode(const WindowMode& mode) {
    if (requestedMode_ == mode) return;
    requestedMode_ = mode;
    if (!window_) {
        if (!mode.fullscreen) setHeadlessSize(mode.width, mode.height);
        return;
    }
    if (!mode.fullscreen) {
        // Full screen is left first so that the size and position apply to an ordinary window.
        setFullscreen(false);
        SDL_SetWindowSize(window_, mode.width, mode.height);
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    } else {
        setFullscreen(true);
    }
}

int VideoSystem::addEventListener(EventListener listener) {
    // The counter is shared with the screen drawers, but each remove method searches its own list
    // only.
    int id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void VideoSystem::removeEventListener(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void VideoSystem::dispatchEvent(const SDL_Event& event) {
    handleOwnEvent(event);
    // A listener may add or remove listeners: walk a copy of the ids.
    std::vector<int> ids;
    for (const auto& l : listeners_)
        ids.push_back(l.first);
    for (int id : ids) {
        auto it = std::find_if(listeners_.begin(), listeners_.end(),
                               [id](const auto& l) { return l.first == id; });
        if (it != listeners_.end()) {
            // The copy keeps the function alive if the listener removes itself or an addition
            // moves the vector's storage. A listener removed earlier in the walk is skipped, and
            // one added now first hears the next event.
            EventListener copy = it->second;
            copy(event);
        }
    }
}

void VideoSystem::handleOwnEvent(const SDL_Event& e) {
    if (e.type == SDL_QUIT) engine_.application().quit();
    // Key repeats are ignored, or holding F11 would keep flipping the mode. The event still
    // reaches the listeners afterwards.
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) toggleFullscreen();
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)
        engine_.application().quit();
}

void VideoSystem::processInput() {
    if (!window_) return;  // headless: events come from dispatchEvent only
    // The game may ask that the screen never sleeps (while driving with no input).
    bool awake = engine_.application().screenNeverSleeps();
    if (awake != keepAwake_) {
        keepAwake_ = awake;
        awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }
    SDL_Event e;
    while (SDL_PollEvent(&e))
        dispatchEvent(e);
}

int VideoSystem::addScreenDrawer(int order, ScreenDrawer drawer) {
    int id = nextId_++;
    Drawer d{id, order, std::move(drawer)};
    // upper_bound lands behind equal orders: adding 5 to 0, 5, 5, 9 puts the new drawer just
    // before 9.
    auto at = std::upper_bound(drawers_.begin(), drawers_.end(), order,
                               [](int o, const Drawer& x) { return o < x.order; });
    drawers_.insert(at, std::move(d));
    return id;
}

void VideoSystem::removeScreenDrawer(int id) {
    std::erase_if(drawers_, [id](const Drawer& d) { return d.id == id; });
}

void VideoSystem::render() {
    if (autoRender_) drawFrame();
}

void VideoSystem::drawFrame() {
    compose();
    device().present();
}

void VideoSystem::compose(RenderDevice& d) {
    // This colour remains when there is no main camera; otherwise renderWorld clears again with
    // the camera's background.
    d.clear(clearColor_);
    renderWorld(engine_, d);
    std::vector<int> ids;
    for (const auto& dr : drawers_)
        ids.push_back(dr.id);
    for (int id : ids) {
        auto it = std::find_if(drawers_.begin(), drawers_.end(),
                               [id](const Drawer& x) { return x.id == id; });
        if (it == drawers_.end()) continue;
        ScreenDrawer copy = it->draw;
        copy(d);
        while (d.currentClip())
            d.popClip();  // a drawer may not leak its clipping
    }
    d.finishFrame();
}

void VideoSystem::endFrame() {
    // Tests device_ instead of calling device(), which would create the image in a run that never
    // draws.
    if (device_) device_->endFrame();
}

// Goes through the counting compose(), so a screenshot raises framesDrawn_ too, and headless it
// creates the device if none exists yet.
bool VideoSystem::saveScreenshot(const std::filesystem::path& file) {
    // Drawn again without presenting: a window's frame cannot be read back once shown.
    compose();
    return device().savePng(file);
}

}  // namespace engine
