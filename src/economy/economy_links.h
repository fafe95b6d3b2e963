#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine.h"

namespace yokus {

// What the shop and the coin games ask of the menus and the sound manager: refresh the coin
// display, show the not-enough-money notice, play or stop an effect. The menus and the sound
// manager put their own operations here when they are built; until they do (or in a scene
// without them) the economy does the plain thing itself: it asks the screen controller to
// refresh the coin counter (or writes the balance on "CoinText" without one),
// shows the panel "NotEnoughMoney" with the missing amount on its label at child path 0, 1, 3,
// and plays the effect's clip on an audio source of its own when sound effects are on.
struct EconomyLinks : engine::EngineSystem {
    static EconomyLinks& of(engine::Engine& engine);

    std::function<void()> updateCoinText;
    // With `loadLabels` the notice's own labels are set from the language too (the garage asks
    // for that; the coin games show the notice with the labels it last had).
    std::function<void(int missing, bool loadLabels)> showNotEnoughMoney;
    // Effects by the sound manager's names: "SlotDurma", "SlotKazanma", "CarkDonme",
    // "CarkKazanma", "CarkKaybetme", "ParaEkleme".
    std::function<void(std::string_view effect)> playEffect;
    std::function<void()> stopEffect;
};

namespace economy {

void updateCoinText(engine::Engine& engine);
void showNotEnoughMoney(engine::Engine& engine, int missing, bool loadLabels = false);
void playEffect(engine::Engine& engine, std::string_view effect);
void stopEffect(engine::Engine& engine);

// The clip of an effect ("CarkDonme" -> "Muzik/carkdonme"); empty for an unknown name.
std::string effectClip(std::string_view effect);

// The object of that name anywhere in the scene, hidden ones too (panels wait hidden).
engine::SceneObject* findIncludingHidden(engine::Engine& engine, std::string_view name);

}  // namespace economy

}  // namespace yokus
