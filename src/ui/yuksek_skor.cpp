/*
 * Enters scores on locally kept leaderboards, opens their panel and tidies typed player names.
 * awake builds the service and starts listening for focus and background events; until then
 * skoryolla returns 0 and entries an empty list. The start of a board id decides how it ranks, so
 * ids have to keep the forms levelBoard and distanceBoard give them.
 */
#include "ui/yuksek_skor.h"

#include <SDL.h>

#include <cstdio>

#include "core/settings_keys.h"
#include "platform/core/engine.h"
#include "platform/core/settings_store.h"
#include "platform/render/video_system.h"
#include "ui/leaderboard_panel.h"

namespace yokus {

std::string levelBoard(int world, int level) {
    return "level-" + std::to_string(world) + "-" + std::to_string(level);
}

std::string distanceBoard(int world) {
    return "world-" + std::to_string(world);
}

bool lowerIsBetter(std::string_view boardId) {
    return boardId.rfind("level-", 0) == 0;
}

YuksekSkor* YuksekSkor::of(engine::Engine& engine) {
    engine::SceneObject* o = engine.find("_LeaderBoard");
    return o ? o->getComponent<YuksekSkor>() : nullptr;
}

void YuksekSkor::awake() {
    auto self = handle<YuksekSkor>();
    // The listener holds a handle instead of `this`, so an event that comes after the component is
    // gone is dropped.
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
    engine::Engine* e = &engine();
    // The service gets its access to the settings through these two callbacks, one board's JSON at
    // a time.
    service_ = std::make_shared<engine::LocalLeaderboard>(
        [e](std::string_view board) { return keys::LeaderBoard(board).read(*e); },
        [e](std::string_view board, const std::string& json) {
            keys::LeaderBoard(board).write(*e, json);
        });
}

void YuksekSkor::onDestroy() {
    if (listener_) engine::VideoSystem::of(engine()).removeEventListener(listener_);
}

int YuksekSkor::skoryolla(int score, std::string_view boardId) {
    // A score of zero or less is turned away before lastBoard and lastPlace change, so the panel's
    // mark stays on the entry before. A score that misses the board does change them, with place
    // 0.
    if (!service_ || score <= 0) return 0;
    std::string name = keys::PlayerName().read(engine());
    lastBoard = boardId;
    lastPlace = service_->submit(boardId, name, score, lowerIsBetter(boardId));
    return lastPlace;
}

std::vector<engine::LocalLeaderboard::Entry> YuksekSkor::entries(std::string_view boardId) const {
    return service_ ? service_->entries(boardId) : std::vector<engine::LocalLeaderboard::Entry>{};
}

void YuksekSkor::show(const std::string& boardId) {
    // The board is remembered, so after skortablosugosteralt a call of skortablosugoster opens
    // "world-5" again.
    board_ = boardId;
    showLeaderboard(*this);
}

void YuksekSkor::skortablosugoster() {
    show(board_);
}

void YuksekSkor::skortablosugosteralt() {
    show(distanceBoard(5));
}

std::string playerName(std::string_view typed) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!typed.empty() && blank(typed.front()))
        typed.remove_prefix(1);
    while (!typed.empty() && blank(typed.back()))
        typed.remove_suffix(1);
    size_t end = 0;
    // Counts letters, not bytes: in UTF-8 a continuation byte has the top bits 10, so a two-byte
    // letter such as "ş" uses up one of the 20 and is not split.
    for (int letters = 0; end < typed.size() && letters < kPlayerNameLetters; ++letters) {
        ++end;  // a letter's first byte, then its continuation bytes
        while (end < typed.size() && (static_cast<unsigned char>(typed[end]) & 0xC0) == 0x80)
            ++end;
    }
    std::string name(typed.substr(0, end));
    // The cut can leave a blank at the end: 19 letters, a space and more text are cut after the
    // space, which is then dropped to leave 19.
    while (!name.empty() && blank(name.back()))
        name.pop_back();
    return name;
}

}  // namespace yokus
