/*
 * Builds the leaderboard window once and refills it in place afterwards. buildLeaderboards makes
 * the canvas and the YuksekSkor component, then buildLeaderboardPanel creates the texts and
 * buttons, empty and hidden, and stores the panel's handle in that component. showLeaderboard
 * later finds those objects by name and writes their texts, so a name changed in one of the two
 * functions must be changed in the other. The arrow buttons work out the board beside the shown
 * one and hand it to the component.
 */
#include "ui/leaderboard_panel.h"

#include <cstdio>
#include <string>

#include "core/settings_keys.h"
#include "platform/core/engine.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_builder.h"
#include "ui/dil_ayarla.h"
#include "ui/label.h"
#include "ui/run_time_text.h"
#include "ui/yuksek_skor.h"

namespace yokus {

using engine::SceneObject;
using engine::TextAlignment;
using engine::Vec2;

namespace {

// Opaque: the board opens over the result panels, which must not show through it.
constexpr engine::Color kWindow{0.12f, 0.16f, 0.24f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kGold{1, 0.83f, 0.3f, 1};

std::string tr(engine::Engine& e, std::string_view key) {
    (void)e;
    return translateOrKey(key);
}

// Where a lower score is better the score is a time and goes through formatTime; elsewhere it is a
// distance, so 350 reads "350 m".
std::string formatScore(std::string_view board, int score) {
    if (lowerIsBetter(board)) return formatTime(score);
    return std::to_string(score) + " m";
}

// The board next to this one: the level before or after in the same world, or the next
// distance world.
std::string neighbour(const std::string& board, int by) {
    int world = 0, level = 0;
    // Levels form a ring of 24 counted from 1. Stepping back from level 1 gives (1 - 1 - 1 + 24) %
    // 24 + 1 = 24, and stepping on from 24 gives 48 % 24 + 1 = 1. The added 24 keeps the left side
    // from going negative, since % in C++ keeps the sign.
    if (std::sscanf(board.c_str(), "level-%d-%d", &world, &level) == 2)
        return levelBoard(world, (level - 1 + by + 24) % 24 + 1);
    // The same ring for three distance worlds numbered in a row from TireRain: one step back from
    // the first gives (0 - 1 + 3) % 3 = 2, the third.
    if (std::sscanf(board.c_str(), "world-%d", &world) == 1)
        return distanceBoard(world::TireRain + (world - world::TireRain + by + 3) % 3);
    // A board name of neither form comes back unchanged, so the arrows stay where they are.
    return board;
}

// Worlds are numbered from 0 in board names but shown from 1, except Cargo, which is shown as 3;
// levels already count from 1.
std::string title(engine::Engine& e, const std::string& board) {
    int world = 0, level = 0;
    if (std::sscanf(board.c_str(), "level-%d-%d", &world, &level) == 2)
        return tr(e, "skor_baslik") + ": " + tr(e, "skor_dunya") + " " +
               std::to_string(world == world::Cargo ? 3 : world + 1) + " - " + tr(e, "skor_level") +
               " " + std::to_string(level);
    // The world's number completes the text key: "world-4" looks up "oyun_dunya4".
    if (std::sscanf(board.c_str(), "world-%d", &world) == 1)
        return tr(e, "skor_baslik") + ": " + tr(e, "oyun_dunya" + std::to_string(world));
    return tr(e, "skor_baslik");
}

// The text starts empty and white; `at` is measured from the middle of the parent.
SceneObject& text(SceneObject& parent, const std::string& name, Vec2 at, Vec2 size, int px,
                  TextAlignment align = TextAlignment::MiddleCenter) {
    SceneObject& o = engine::createUiObject(parent, name, {0.5f, 0.5f}, at, size);
    engine::addText(o, "", px, align, kWhite);
    return o;
}

// `label` is the name of the button's text object, not its wording; showLeaderboard finds the
// object by that name and fills it.
engine::UiButton& button(SceneObject& parent, const char* name, const char* label, Vec2 at,
                         Vec2 size) {
    engine::UiButton& b =
        engine::createButton(parent, name, "", {0.5f, 0.5f}, at, size, std::string(label));
    if (auto* image = b.gameObject().getComponent<engine::UiImage>())
        image->setPicture("Ui/button_blue");
    return b;
}

// An empty result from playerName changes nothing and leaves the row open. Otherwise the name is
// stored first, because showLeaderboard reads it back to hide the name row and to fill in entries
// without a name.
void saveName(YuksekSkor& boards) {
    SceneObject* field = boards.panel ? boards.panel->findDescendant("PlayerNameField") : nullptr;
    auto* input = field ? field->getComponent<engine::UiInputField>() : nullptr;
    if (!input) return;
    std::string name = playerName(input->text());
    if (name.empty()) return;
    keys::PlayerName().write(boards.engine(), name);
    showLeaderboard(boards);
}

}  // namespace

// The click handlers keep a reference to `boards`, so the component must live as long as the
// buttons.
void buildLeaderboardPanel(SceneObject& canvas, YuksekSkor& boards) {
    SceneObject& panel = engine::createStretched(canvas, "LeaderboardPanel");
    engine::addImage(panel, {0, 0, 0, 0.6f});
    SceneObject& w = engine::createUiObject(panel, "Pencere", {0.5f, 0.5f}, {0, 0}, {720, 640});
    engine::addImage(w, kWindow);
    text(w, "LeaderboardTitle", {0, 280}, {680, 50}, 32);
    SceneObject& name = engine::createUiObject(w, "NameRow", {0.5f, 0.5f}, {0, 222}, {680, 56});
    text(name, "PlayerNameText", {-250, 0}, {170, 50}, 24, TextAlignment::MiddleRight);
    engine::createInputField(name, "PlayerNameField", {0.5f, 0.5f}, {20, 0}, {340, 50})
        .characterLimit = kPlayerNameLetters;
    auto& ok = button(name, "PlayerNameOk", "PlayerNameOkText", {270, 0}, {120, 50});
    ok.onClick.add([&boards] { saveName(boards); });
    // Row centres run from 165 down to 165 - 9 * 40 = -195; the last row ends at -214, clear of
    // the buttons, whose top edge is at -240.
    for (int i = 0; i < 10; ++i)
        text(w, "LeaderboardRow" + std::to_string(i + 1), {0, 165.0f - i * 40}, {600, 38}, 26,
             TextAlignment::MiddleLeft);
    // The neighbour is worked out at the press, not here, so repeated presses keep moving on.
    auto prev = [&boards] { boards.show(neighbour(boards.shownBoard(), -1)); };
    auto next = [&boards] { boards.show(neighbour(boards.shownBoard(), 1)); };
    button(w, "LeaderboardPrev", "LeaderboardPrevText", {-240, -270}, {110, 60}).onClick.add(prev);
    button(w, "LeaderboardNext", "LeaderboardNextText", {240, -270}, {110, 60}).onClick.add(next);
    auto& close = button(w, "LeaderboardClose", "LeaderboardCloseText", {0, -270}, {220, 60});
    close.onClick.add([&boards] {
        if (boards.panel) boards.panel->setActive(false);
    });
    panel.setActive(false);
    boards.panel = panel.handle();
}

// The component has to exist before the panel, which binds its buttons to it and leaves its handle
// there.
YuksekSkor& buildLeaderboards(engine::Engine& e) {
    SceneObject& canvas = engine::createCanvas(e, "SkorTablosuEkrani", 58);
    YuksekSkor& boards = e.createObject("_LeaderBoard").addComponent<YuksekSkor>();
    buildLeaderboardPanel(canvas, boards);
    return boards;
}

// Also serves as the refresh after a name is saved; without a panel it does nothing.
void showLeaderboard(YuksekSkor& boards) {
    SceneObject* panel = boards.panel.get();
    if (!panel) return;
    engine::Engine& e = boards.engine();
    panel->setActive(true);
    const std::string& board = boards.shownBoard();
    SetLabelText(panel->findDescendant("LeaderboardTitle"), title(e, board));
    std::string player = keys::PlayerName().read(e);
    if (SceneObject* row = panel->findDescendant("NameRow")) row->setActive(player.empty());
    SetLabelText(panel->findDescendant("PlayerNameText"), tr(e, "skor_isim"));
    SetTranslatedLabel(panel->findDescendant("PlayerNameOkText"), "skor_tamam");
    SetTranslatedLabel(panel->findDescendant("LeaderboardCloseText"), "skor_kapat");
    SetLabelText(panel->findDescendant("LeaderboardPrevText"), "<");
    SetLabelText(panel->findDescendant("LeaderboardNextText"), ">");
    auto list = boards.entries(board);
    // All ten rows are rewritten each time, so a board with three entries clears what a longer one
    // left in rows 4 to 10.
    for (int i = 0; i < 10; ++i) {
        SceneObject* row = panel->findDescendant("LeaderboardRow" + std::to_string(i + 1));
        std::string line;
        if (i < static_cast<int>(list.size())) {
            const auto& entry = list[i];
            // An entry without a name takes the player's stored name, or the general word for a
            // player while none is stored.
            std::string who =
                entry.name.empty() ? (player.empty() ? tr(e, "skor_oyuncu") : player) : entry.name;
            line = std::to_string(i + 1) + ".  " + who + "   " + formatScore(board, entry.score);
        } else if (i == 0) {
            line = tr(e, "skor_bos");
        }
        SetLabelText(row, line);
        auto* t = row ? row->getComponent<engine::UiText>() : nullptr;
        // lastPlace counts from 1 and `i` from 0, so place 3 is the row with i = 2. Other rows are
        // set back to white, which removes the gold of an earlier board.
        bool mine = board == boards.lastBoard && i + 1 == boards.lastPlace;
        if (t) t->setColor(mine ? kGold : kWhite);
    }
}

}  // namespace yokus
