/*
 * Builds the card with a coin game's controls and hands back pointers to the texts and buttons the
 * game has to drive. The stake row, the prize and the spin button hang on the card, while the
 * close button hangs on the panel itself. No click handler is attached here, and the stake and
 * prize start empty: both are left to the caller.
 */
#include "economy/coin_games.h"

#include "economy/economy_ui.h"
#include "platform/core/engine.h"

namespace yokus {

using engine::SceneObject;
using engine::Vec2;
namespace ui = economy_ui;

CoinGameControls buildCoinGameControls(SceneObject& panel, const std::string& prefix, Vec2 at) {
    CoinGameControls out;
    SceneObject& card = ui::card(panel, prefix + "Kart", ui::kCentre, at, {420, 470}, 6);

    ui::label(card, "SlotBetText", {0, 190}, {380, 40}, 28, ui::kFrame);
    SceneObject& well =
        engine::createUiObject(card, prefix + "BahisKutusu", ui::kCentre, {0, 128}, {200, 64});
    engine::addImage(well, ui::kFrame).setRaycastTarget(false);
    out.stake = ui::label(well, prefix + "Bahis", {}, {196, 60}, 30, ui::kGold)
                    .getComponent<engine::UiText>();
    out.lower = &ui::button(card, prefix + "AzaltButon", "Text", "Ui/button_red", ui::kCentre,
                            {-152, 128}, {72, 64}, 40);
    out.raise = &ui::button(card, prefix + "ArtirButon", "Text", "Ui/button_green", ui::kCentre,
                            {152, 128}, {72, 64}, 40);
    // Both labels are called "Text", so they are reached as child 0 of their own button and not by
    // name. The signs are the same in every language and need no translation key.
    out.lower->gameObject().child(0)->getComponent<engine::UiText>()->setText("-");
    out.raise->gameObject().child(0)->getComponent<engine::UiText>()->setText("+");

    ui::label(card, "SlotRewardText", {0, 40}, {380, 40}, 28, ui::kFrame);
    SceneObject& prizeWell =
        engine::createUiObject(card, prefix + "OdulKutusu", ui::kCentre, {0, -24}, {300, 70});
    engine::addImage(prizeWell, {0.99f, 0.88f, 0.5f, 1}).setRaycastTarget(false);
    out.prize = ui::label(prizeWell, prefix + "Odul", {}, {296, 66}, 36, ui::kTitle)
                    .getComponent<engine::UiText>();

    out.spin = &ui::button(card, prefix + "CevirButon", "SlotSpinText", "Ui/button_orange",
                           ui::kCentre, {0, -150}, {300, 92}, 38);
    out.close = &ui::button(panel, prefix + "KapatButon", "Text", "Ui/button_round", {0, 1},
                            {66, -56}, {84, 84}, 40);
    // The icon is not a raycast target, so a click on it still lands on the round button below.
    ui::picture(out.close->gameObject(), "Simge", "Ui/icon_close", {}, {52, 52});
    return out;
}

}  // namespace yokus
