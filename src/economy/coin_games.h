#pragma once

#include <string>

#include "platform/core/math.h"

namespace engine {
class Engine;
class SceneObject;
class UiButton;
class UiText;
}  // namespace engine

namespace yokus {

class CarkController;
class SlotController;

// The wheel of fortune's panel "Cark" on the canvas, hidden: the wheel with its 24 slot labels,
// the pointer, the stake and prize, the spin button "CarkCevirButon" (label "SlotSpinText"), the
// stake buttons "CarkArtirButon" and "CarkAzaltButon" and the close button "CarkKapatButon"
// (bound by the menus). Its colliders stand apart in the world ("CarkFizik").
CarkController& buildCarkPanel(engine::Engine& engine, engine::SceneObject& canvas);

// The slot machine's panel "Slot", the same way: three reels behind a window, stake, prize,
// "SlotCevirButon", "SlotArtirButon", "SlotAzaltButon" and "SlotKapatButon".
SlotController& buildSlotPanel(engine::Engine& engine, engine::SceneObject& canvas);

// The card both coin games share: stake with its - and + buttons, the prize, the spin button,
// and the close button in the panel's upper left. Object names start with `prefix`.
struct CoinGameControls {
    engine::UiText* stake = nullptr;
    engine::UiText* prize = nullptr;
    engine::UiButton* raise = nullptr;
    engine::UiButton* lower = nullptr;
    engine::UiButton* spin = nullptr;
    engine::UiButton* close = nullptr;
};
CoinGameControls buildCoinGameControls(engine::SceneObject& panel, const std::string& prefix,
                                       engine::Vec2 at);

}  // namespace yokus
