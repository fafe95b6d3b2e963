/*
 * Plays a recording in a window by running recorded frames forward, several or none per drawn
 * picture. Controls carries the viewer's wishes between the functions: readKeys fills it, play
 * acts on it and showState displays it. The replay cannot step backwards, so for a jump back play
 * returns with jumpTo still set, and runReplayWindow builds a new engine and runs it unseen up to
 * that frame.
 */
#include "app/replay_window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <thread>

#include "level/replay_player.h"
#include "platform/render/video_system.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_builder.h"
#include "scenes/scenes.h"

namespace yokus {

namespace {

constexpr int kJumpFrames = 5 * 60;  // 5 s at the recorded frame rate of a headless run

// Lives outside the single game, so speed and pause survive the new engine that a jump back
// brings.
struct Controls {
    float speed = 1;
    bool paused = false;
    int jumpTo = -1;  // a frame to replay up to from the start
    bool quit = false;
};

engine::UiText& overlay(engine::Engine& game) {
    engine::SceneObject& canvas = engine::createCanvas(game, "_ReplayOverlay", 100);
    engine::SceneObject& bar =
        engine::createUiObject(canvas, "ReplayBar", {0.5f, 1}, {0, -28}, {1240, 44});
    engine::addImage(bar, {0, 0, 0, 0.55f});
    engine::SceneObject& line = engine::createStretched(bar, "ReplayText", 6);
    return engine::addText(line, "", 22, engine::TextAlignment::MiddleCenter, {1, 1, 1, 1});
}

void showState(engine::UiText& text, const ReplayPlayer& p, const Controls& c) {
    const RunRecording& r = p.recording();
    double now = 0, all = 0;
    // Frames already played add to `now` and the rest to `all`; adding `now` afterwards makes
    // `all` the full length. At frame 2 of 5, frames 0 and 1 count as played.
    for (int i = 0; i < p.frameCount(); ++i) {
        (i < p.frame() ? now : all) += r.frames[i].deltaTime;
    }
    all += now;
    char line[240];
    // Shows only the low 32 bits of the tuning value, as eight hex digits; a line too long for the
    // buffer is cut off.
    std::snprintf(line, sizeof line,
                  "REPLAY  version %s  tuning %08llx  %s%gx  %.1f / %.1f s   space pause  "
                  "up/down speed  left/right 5 s  R restart  Esc end",
                  r.version.c_str(), static_cast<unsigned long long>(r.tuning & 0xffffffffu),
                  c.paused ? "paused  " : "", c.speed, now, all);
    text.setText(p.divergence().empty() ? line : "REPLAY STOPPED: " + p.divergence());
}

// The replay's own keys, taken out of the queue before the game sees them.
void readKeys(Controls& c, int frame) {
    // SDL_PeepEvents does not collect new input by itself, so without this call the keys would not
    // arrive here.
    SDL_PumpEvents();
    SDL_Event ev;
    while (SDL_PeepEvents(&ev, 1, SDL_GETEVENT, SDL_QUIT, SDL_QUIT) > 0)
        c.quit = true;
    // Takes key presses and releases alike, dropping the releases. Other events, such as the
    // mouse's, stay queued for the game.
    while (SDL_PeepEvents(&ev, 1, SDL_GETEVENT, SDL_KEYDOWN, SDL_KEYUP) > 0) {
        if (ev.type != SDL_KEYDOWN) continue;
        switch (ev.key.keysym.sym) {
            case SDLK_SPACE:
                c.paused = !c.paused;
                break;
            case SDLK_UP:
                c.speed = std::min(c.speed * 2, 4.0f);
                break;
            case SDLK_DOWN:
                c.speed = std::max(c.speed / 2, 0.25f);
                break;
            case SDLK_RIGHT:
                // Counted from the frame at the start of this call, so two presses read together
                // jump once. From frame 100, Right asks for 400 and Left for 0.
                c.jumpTo = frame + kJumpFrames;
                break;
            case SDLK_LEFT:
                c.jumpTo = std::max(frame - kJumpFrames, 0);
                break;
            case SDLK_r:
                c.jumpTo = 0;
                break;
            case SDLK_ESCAPE:
                c.quit = true;
                break;
            default:
                break;
        }
    }
}

// One game playing the replay until it is left, or a jump back asks for a new one.
void play(engine::Engine& game, ReplayPlayer& player, Controls& c) {
    engine::VideoSystem& video = engine::VideoSystem::of(game);
    engine::UiText& text = overlay(game);
    using Clock = std::chrono::steady_clock;
    // At speed 0.25 a recorded frame runs on every fourth pass; at 4, four run before one picture
    // is drawn.
    double owed = 0;  // recorded frames due at the chosen speed
    while (!c.quit) {
        readKeys(c, player.frame());
        if (c.jumpTo >= 0 && c.jumpTo < player.frame()) return;  // back: from the start
        // Jumping forward runs the frames between without drawing or waiting, and stops early if
        // the replay ends.
        while (c.jumpTo > player.frame() && !player.ended())
            game.runFrame(1.0f / 60);
        c.jumpTo = -1;
        auto start = Clock::now();
        if (!c.paused && !player.ended()) owed += c.speed;
        for (; owed >= 1 && !player.ended(); owed -= 1)
            game.runFrame(1.0f / 60);
        showState(text, player, c);
        // Drawn on each pass, even when no frame ran, so the status line stays current while
        // paused.
        video.render();
        std::this_thread::sleep_until(start + std::chrono::microseconds(16667));
    }
}

}  // namespace

int runReplayWindow(engine::EngineOptions eo, const RunRecording& recording) {
    eo.headless = false;
    Controls c;
    int status = 0;
    while (!c.quit) {
        engine::Engine game(eo);
        registerScenes(game);
        if (!engine::VideoSystem::of(game).hasWindow()) {
            std::cerr << "yokus: no display to open a window on; use --headless\n";
            return 1;
        }
        ReplayPlayer& player = ReplayPlayer::of(game);
        std::string why;
        if (!player.begin(recording, &why)) {
            std::cerr << "yokus: cannot replay: " << why << "\n";
            return 1;
        }
        // Taken over and cleared before play sees the controls. On the first pass it is -1 and the
        // loop below does nothing.
        int target = c.jumpTo;
        c.jumpTo = -1;
        while (target > player.frame() && !player.ended())
            game.runFrame(1.0f / 60);
        play(game, player, c);
        // Once a replay has left the recording the status stays 2, even if a later restart goes
        // through.
        if (!player.divergence().empty()) status = 2;
    }
    return status;
}

}  // namespace yokus
