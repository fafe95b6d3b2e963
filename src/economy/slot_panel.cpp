// The slot-machine panel: the machine's window on the left with its three reels, the stake, the
// prize and the spin button on a card to the right, the title ribbon above.
#include "economy/coin_games.h"
#include "economy/economy_ui.h"
#include "economy/slot_controller.h"
#include "platform/core/engine.h"

namespace yokus {

using engine::SceneObject;
using engine::Vec2;
namespace ui = economy_ui;

namespace {

constexpr int kSymbols = 16;
// The frame picture (420 x 320) drawn half as large again: its reel windows are 174 wide and
// 402 high, 189 apart.
constexpr Vec2 kFrameSize{630, 480};
constexpr float kReelWidth = 174, kReelHeight = 402, kReelStep = 189;
constexpr float kCell = kReelHeight / 3;

// A reel: a masked window holding a strip of 12 cells, cell 0 at its top; the reel's scroll bar
// moves the strip from showing cells 9 to 11 (value 0) to showing cells 0 to 2 (value 1).
void reel(SceneObject& frame, SlotController& s, int r) {
    SceneObject& window =
        engine::createUiObject(frame, "Makara" + std::to_string(r + 1), ui::kCentre,
                               {(r - 1) * kReelStep, 0}, {kReelWidth, kReelHeight});
    window.addComponent<engine::UiMask>();
    SceneObject& strip = engine::createUiObject(window, "Serit", {0.5f, 1}, {},
                                                {kReelWidth, kCell * SlotController::kCells});
    strip.getComponent<engine::RectTransform>()->setPivot({0.5f, 1});
    for (int i = 0; i < SlotController::kCells; ++i) {
        SceneObject& cell =
            engine::createUiObject(strip, "Hucre" + std::to_string(i), {0.5f, 1},
                                   {0, -(i + 0.5f) * kCell}, {kCell - 14, kCell - 14});
        auto& image = engine::addImage(cell, ui::kWhite, s.sprites.front());
        image.setPreserveAspect(true);
        image.setRaycastTarget(false);
        s.columns[r].push_back(cell.handle());
    }
    auto& bar =
        engine::createScrollbar(window, "Kaydirma" + std::to_string(r + 1), ui::kCentre, {},
                                {4, kReelHeight}, engine::UiScrollbar::Direction::BottomToTop);
    for (auto* image : bar.gameObject().getComponentsInChildren<engine::UiImage>(true)) {
        image->setColor({0, 0, 0, 0});
        image->setRaycastTarget(false);
    }
    auto* rect = strip.getComponent<engine::RectTransform>();
    bar.onValueChanged.add([rect](float value) {
        rect->setAnchoredPosition({0, (1 - value) * 9 * kCell});
    });
    s.scrollBars[r] = bar.handle<engine::UiScrollbar>();
}

}  // namespace

SlotController& buildSlotPanel(engine::Engine&, SceneObject& canvas) {
    SceneObject& panel = engine::createStretched(canvas, "Slot");
    engine::addImage(panel, {0.03f, 0.06f, 0.12f, 0.72f});
    auto& s = panel.addComponent<SlotController>();
    for (int i = 0; i < kSymbols; ++i)
        s.sprites.push_back("Ui/slot/" + std::to_string(i));

    SceneObject& ribbon = ui::picture(panel, "Serit", "Ui/ribbon", {0, 316}, {620, 84});
    ribbon.getComponent<engine::UiImage>()->setPreserveAspect(false);
    ui::label(ribbon, "SlotBaslikText", {0, 4}, {560, 60}, 36, ui::kWhite);

    SceneObject& frame =
        ui::picture(panel, "SlotCerceve", "Ui/slot_frame", {-250, -28}, kFrameSize);
    for (int r = 0; r < 3; ++r)
        reel(frame, s, r);

    CoinGameControls controls = buildCoinGameControls(panel, "Slot", {330, -28});
    s.bahisMiktari = controls.stake->handle<engine::UiText>();
    s.odul = controls.prize->handle<engine::UiText>();
    s.spinButton = controls.spin->gameObject().handle();
    controls.raise->onClick.add([&s] { s.bahismiktarartir(); });
    controls.lower->onClick.add([&s] { s.bahismiktarazalt(); });
    controls.spin->onClick.add([&s] { s.SlotCevir(); });
    controls.stake->setText("100");
    controls.prize->setText("0");  // no spin yet
    panel.setActive(false);
    return s;
}

}  // namespace yokus
