#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"
#include "platform/core/single_instance.h"

namespace engine {
class UiScrollbar;
class UiText;
}  // namespace engine

namespace yokus {

class tamekranreklam;

// The slot machine: three reels of 12 cells, three rows showing. A spin pays the stake, draws new
// symbols from a window of the symbol list whose least width is drawn per spin (narrow windows
// repeat symbols), runs the reels one second each, and pays every winning line: the three rows,
// the two diagonals and each reel showing one symbol three times.
//
// A reel's position (0 to 1) is its scroll bar's value: at 1 cells 0, 1, 2 fill the window (the
// result), at 0 cells 9, 10, 11 (the previous result).
class SlotController : public engine::SingleInstance<SlotController> {
  public:
    static constexpr int kCells = 12;

    std::vector<std::string> sprites;  // the symbols' pictures; the index is the symbol
    std::array<std::vector<engine::Handle<engine::SceneObject>>, 3> columns;  // reels' cells
    std::array<std::array<int, kCells>, 3> columnTemp{};  // the symbol of every cell
    std::array<engine::Handle<engine::UiScrollbar>, 3> scrollBars;
    std::array<float, 3> scroll{};
    bool slotCevir = false;
    engine::Handle<engine::SceneObject> spinButton;
    int32_t bahismiktari = 100;
    int32_t bahisaratoplam = 0;
    engine::Handle<engine::UiText> bahisMiktari, odul;
    int reklamIcinSay = 0;
    engine::Handle<tamekranreklam> reklam;
    std::array<bool, 3> sounds{true, true, true};  // the reels' stop sounds still to play

    void start() override { SlotAyarla(true); }
    void update() override;

    void SlotAyarla(bool isFirst);
    void SlotCevir();
    void ControlWin();
    void bahismiktarartir();
    void bahismiktarazalt();
    engine::Routine buyutkucult(int id, int columNo);

    // s(r, j): the symbol in row j of reel r (both from 0).
    int symbol(int reel, int row) const { return columnTemp[reel][row]; }

  private:
    void show(int reel, int cell, int symbol);
    void showPositions();
    tamekranreklam* ads() const;
};

// The lines that win on a result, in the order they are paid: each with its three cells as
// (reel, row) and the symbol that sets its payout.
struct WinningLine {
    std::array<std::array<int, 2>, 3> cells;
    int symbol;
};
std::vector<WinningLine> winningLines(const std::array<std::array<int, 3>, 3>& rows);

// The least width of the symbol window for a draw v of 0..999.
int minimumWindow(int v);

}  // namespace yokus
