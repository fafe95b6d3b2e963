/*
 * Runs the slot machine from stake to payout. SlotCevir takes the stake and has SlotAyarla draw
 * the symbols, so the result is fixed before a reel moves; update then only plays the reels one
 * after another and calls ControlWin when the last has stopped. Rows 0 to 2 of columnTemp are the
 * result that is paid. slotCevir marks a running spin, and the visible spin button is what permits
 * a stake change.
 */
#include "economy/slot_controller.h"

#include "core/panel_helpers.h"
#include "core/settings_keys.h"
#include "economy/coin_controller.h"
#include "economy/economy_notices.h"
#include "economy/payouts.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/ui/ui_graphics.h"
#include "platform/ui/ui_scrollbar.h"
#include "services/ads.h"
#include "services/analytics.h"
#include "ui/ayarlar.h"

namespace yokus {

// With v drawn from 0 to 999, at least 5 symbols are asked for in 301 cases, 4, 3 and 2 in 200
// each, and 1 in 99. A narrower window repeats symbols more often and so makes lines likelier.
int minimumWindow(int v) {
    if (v > 900) return 1;
    if (v > 700) return 2;
    if (v > 500) return 3;
    if (v > 300) return 4;
    return 5;
}

std::vector<WinningLine> winningLines(const std::array<std::array<int, 3>, 3>& s) {
    // s[r][j]: reel r, row j. Each line: its cells in order.
    static constexpr std::array<std::array<std::array<int, 2>, 3>, 8> kLines = {{
        {{{0, 0}, {1, 0}, {2, 0}}},  // row 0
        {{{0, 1}, {1, 1}, {2, 1}}},  // row 1
        {{{0, 2}, {1, 2}, {2, 2}}},  // row 2
        {{{0, 0}, {1, 1}, {2, 2}}},  // diagonal from row 0
        {{{0, 2}, {1, 1}, {2, 0}}},  // diagonal from row 2
        {{{0, 0}, {0, 1}, {0, 2}}},  // reel 1
        {{{1, 0}, {1, 1}, {1, 2}}},  // reel 2
        {{{2, 0}, {2, 1}, {2, 2}}},  // reel 3
    }};
    std::vector<WinningLine> out;
    for (const auto& line : kLines) {
        // Lines are judged independently, so a cell can count in several; nine equal symbols give
        // all eight lines.
        int a = s[line[0][0]][line[0][1]];
        if (a == s[line[1][0]][line[1][1]] && a == s[line[2][0]][line[2][1]])
            out.push_back({line, a});
    }
    return out;
}

// The ad object assigned to this machine goes before the shared one. The result can be null, so
// callers test it.
tamekranreklam* SlotController::ads() const {
    if (reklam) return reklam.get();
    return tamekranreklam::instante;
}

void SlotController::show(int reel, int cell, int symbol) {
    engine::SceneObject* o =
        cell < static_cast<int>(columns[reel].size()) ? columns[reel][cell].get() : nullptr;
    auto* image = o ? o->getComponent<engine::UiImage>() : nullptr;
    if (image && symbol >= 0 && symbol < static_cast<int>(sprites.size()))
        image->setPicture(sprites[symbol]);
}

// The symbols of a spin come from a window lo..hi-1 of the symbol list at least `w` wide.
void SlotController::SlotAyarla(bool isFirst) {
    const int n = static_cast<int>(sprites.size());
    const int w = minimumWindow(random().range(0, 1000));
    // With fewer symbols than w no pair could pass the test below and the loop would never end.
    if (n < w) {
        log().error("slot machine: " + std::to_string(n) + " symbols cannot fill a window of " +
                    std::to_string(w));
        return;
    }
    int lo = 0, hi = 0;
    // Pairs are drawn until one fits. With 16 symbols and w = 5, lo = 3 and hi = 8 gives symbols 3
    // to 7, while lo = 14 is always rejected because hi is at most 16.
    do {
        lo = random().range(0, n);
        hi = random().range(1, n + 1);
    } while (!(lo < hi && hi - lo >= w));
    scroll = {0, 0, 0};
    auto previousResult = [this] {
        for (int r = 0; r < 3; ++r)
            for (int j = 0; j < 3; ++j)
                show(r, 9 + j, columnTemp[r][j]);
    };
    // The old result has to be copied to cells 9 to 11 before the draw overwrites columnTemp. A
    // first call has no old result, so it copies afterwards, from its own draw.
    if (!isFirst) previousResult();
    // Later spins draw only cells 0 to 8, which leaves the old result just copied below them in
    // place.
    const int cells = isFirst ? kCells : 9;
    for (int i = 0; i < cells; ++i) {
        for (int r = 0; r < 3; ++r) {
            columnTemp[r][i] = random().range(lo, hi);
            show(r, i, columnTemp[r][i]);
        }
    }
    if (isFirst) previousResult();
    showPositions();
}

void SlotController::SlotCevir() {
    engine::Engine& e = engine();
    CoinController* coins = CoinController::instace;
    if (!coins || slotCevir) return;
    if (!coins->CanBuy(bahismiktari)) {
        economy::showNotEnoughMoney(e, coins->NeedMoney(bahismiktari));
        return;
    }
    // Only paid spins count. An ad is requested on every fifth if none is loaded, and shown on
    // every tenth by ControlWin, so there are spins in between for it to load.
    ++reklamIcinSay;
    tamekranreklam* ad = ads();
    if (keys::adsOn(e) && reklamIcinSay % 5 == 0 && ad && !ad->ReklamYuklenmismi())
        ad->RequestInterstitial();
    coins->Purchase(bahismiktari);
    bahisaratoplam = 0;
    setText(odul, "");
    SlotAyarla(false);
    slotCevir = true;
    Analystic::Log(e, "SlotCevir", std::to_string(coins->GetCoin()), std::to_string(bahismiktari));
}

// Each reel runs one second, then the next; each stop sounds once.
void SlotController::update() {
    if (!slotCevir) {
        sounds = {true, true, true};
        return;
    }
    // Hidden before the reels are stepped, since ControlWin may show the button again within this
    // same call.
    if (spinButton) spinButton->setActive(false);
    const float dt = time().deltaTime();
    auto stopSound = [this](int reel) {
        if (!sounds[reel]) return;
        sounds[reel] = false;
        economy::playEffect(engine(), "SlotDurma");
    };
    // One reel advances per frame. At 0.4 s a frame the first goes 0.4, 0.8, 1.2; the next frame
    // sets it back to exactly 1, sounds its stop and starts the second.
    if (scroll[0] < 1) {
        scroll[0] += dt;
    } else if (scroll[1] < 1) {
        scroll[0] = 1;
        scroll[1] += dt;
        stopSound(0);
    } else if (scroll[2] < 1) {
        scroll[1] = 1;
        scroll[2] += dt;
        stopSound(1);
    } else {
        scroll[2] = 1;
        // Cleared here so that ControlWin runs once per spin.
        slotCevir = false;
        ControlWin();
        stopSound(2);
    }
    showPositions();
}

void SlotController::showPositions() {
    for (int r = 0; r < 3; ++r)
        if (scrollBars[r]) scrollBars[r]->setValue(scroll[r]);
}

// Every winning line credits its own win and adds it to the spin's total, which the prize shows:
// the coins credited are the prize shown.
void SlotController::ControlWin() {
    engine::Engine& e = engine();
    std::array<std::array<int, 3>, 3> rows{};
    for (int r = 0; r < 3; ++r)
        for (int j = 0; j < 3; ++j)
            rows[r][j] = columnTemp[r][j];
    const auto lines = winningLines(rows);
    // A cell is stored as reel, row, but buyutkucult takes the row first, hence the swapped
    // indexes.
    for (const WinningLine& line : lines) {
        for (const auto& cell : line.cells)
            startRoutine(buyutkucult(cell[1], cell[0]));
        const int win = payouts::lineWin(line.symbol, bahismiktari);
        // Two lines of symbols 6 and 3 on a stake of 100 credit 150 and 50, and the prize ends at
        // 200.
        bahisaratoplam += win;
        if (CoinController::instace) CoinController::instace->AddCoin(win);
        setText(odul, Ayarlar::MoneyFormat(bahisaratoplam));
        economy::playEffect(e, "SlotKazanma");
    }
    // A loss frees the button at once; after a win it stays hidden until buyutkucult ends, two
    // seconds later.
    if (lines.empty()) {
        setText(odul, "0");
        if (spinButton) spinButton->setActive(true);
        economy::playEffect(e, "CarkKaybetme");
    }
    tamekranreklam* ad = ads();
    if (reklamIcinSay != 0 && reklamIcinSay % 10 == 0 && keys::adsOn(e) && ad)
        ad->ShowInterstitial();
}

engine::Routine SlotController::buyutkucult(int id, int columNo) {
    co_await engine::WaitSeconds{1};
    // The cell is looked up again after each wait, because the object may be gone by then.
    auto cell = [&]() -> engine::SceneObject* {
        auto& cells = columns[columNo];
        return id < static_cast<int>(cells.size()) ? cells[id].get() : nullptr;
    };
    if (engine::SceneObject* o = cell()) o->setLocalScale({1.2f, 1.2f, 1});
    co_await engine::WaitSeconds{1};
    if (engine::SceneObject* o = cell()) o->setLocalScale({1, 1, 1});
    if (spinButton) spinButton->setActive(true);
}

void SlotController::bahismiktarartir() {
    // Refused while the button is hidden, as the win is worked out from the current stake when the
    // reels stop.
    if (!spinButton || !spinButton->activeSelf()) return;
    bahismiktari = payouts::nextStake(bahismiktari);
    setText(bahisMiktari, Ayarlar::MoneyFormat(bahismiktari));
}

void SlotController::bahismiktarazalt() {
    if (!spinButton || !spinButton->activeSelf()) return;
    bahismiktari = payouts::previousStake(bahismiktari);
    setText(bahisMiktari, Ayarlar::MoneyFormat(bahismiktari));
}

}  // namespace yokus
