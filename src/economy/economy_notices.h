#pragma once

#include <string>
#include <string_view>

#include "platform/core/engine.h"

namespace yokus::economy {

// Not enough coins: `missing` more are needed. The menus show their notice when the scene has
// them; otherwise the panel "NotEnoughMoney" shows the missing amount on its label at child path
// 0, 1, 3 (and, with `loadLabels`, its own labels from the language, as the garage asks).
void showNotEnoughMoney(engine::Engine& engine, int missing, bool loadLabels = false);

// The shop's and the coin games' effects: "SlotDurma", "SlotKazanma", "CarkDonme",
// "CarkKazanma", "CarkKaybetme", "ParaEkleme", played on an audio source of the economy's own
// when sound effects are on.
void playEffect(engine::Engine& engine, std::string_view effect);
void stopEffect(engine::Engine& engine);

// The clip of an effect ("CarkDonme" -> "Muzik/carkdonme"); empty for an unknown name.
std::string effectClip(std::string_view effect);

// The object of that name anywhere in the scene, hidden ones too (panels wait hidden).
engine::SceneObject* findIncludingHidden(engine::Engine& engine, std::string_view name);

}  // namespace yokus::economy
