#include "flow/grid_board.h"

#include <cstdlib>
#include <string>

#include "flow/ui_yonetimi.h"
#include "platform/core/engine.h"
#include "platform/ui/ui.h"
#include "ui/label.h"
#include "ui/panel_parts.h"
#include "ui/yuksek_skor.h"

namespace yokus {

using engine::SceneObject;

namespace {

// The grid's world is in the names of its open buttons ("W|L").
void showGridBoard(engine::Engine& e, UiYonetimi& menus) {
    YuksekSkor* boards = YuksekSkor::of(e);
    SceneObject* first = menus.levelObjeler[0].get();
    if (!boards || !first) return;
    int world = std::atoi(first->name().c_str());
    boards->show(levelBoard(first->name().find('|') != std::string::npos ? world : 0, 1));
}

}  // namespace

void buildGridBoardButton(engine::Engine& e, UiYonetimi& menus) {
    SceneObject* grid = menus.Leveller.get();
    if (!grid) return;
    // Under the grid's last row, between the back button and the player's own levels.
    auto& b = panel_parts::button(*grid, "GridLeaderboardButton", "GridLeaderboardText", {0, -235},
                                  {260, 64}, panel_parts::kBlue, "Ui/icon_score");
    b.onClick.add([&e, &menus] { showGridBoard(e, menus); });
    SetTranslatedLabel(b.gameObject().findDescendant("GridLeaderboardText"), "skor_baslik");
}

}  // namespace yokus
