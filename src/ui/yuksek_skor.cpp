#include "ui/yuksek_skor.h"

#include <SDL.h>

#include "platform/engine.h"
#include "platform/video_system.h"

namespace yokus {

void YuksekSkor::awake() {
    auto self = handle<YuksekSkor>();
    listener_ = engine::VideoSystem::of(engine()).addEventListener([self](const SDL_Event& ev) {
        if (!self) return;
        if (ev.type == SDL_APP_WILLENTERBACKGROUND || ev.type == SDL_APP_DIDENTERBACKGROUND)
            self->isPaused = true;
        else if (ev.type == SDL_APP_DIDENTERFOREGROUND)
            self->isPaused = false;
        else if (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            self->isPaused = true;
        else if (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            self->isPaused = false;
    });
}

void YuksekSkor::onDestroy() {
    if (listener_) engine::VideoSystem::of(engine()).removeEventListener(listener_);
}

}  // namespace yokus
