#pragma once

#include "platform/core/handle.h"
#include "platform/core/routine.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace yokus {

// The menus' panel animation on the panel's window (its first child): opening activates the
// panel and plays "Oyver" of "Animasyon/OyverEkrani"; closing plays "OyverKapat" of
// "Animasyon/OyverEkraniKapat"; the routine hides the panel 0.3 s later.
void openPanelAnimated(engine::Engine& engine, engine::SceneObject& panel);
void playPanelClosing(engine::Engine& engine, engine::SceneObject& panel);
engine::Routine hidePanelAfterClosing(engine::Handle<engine::SceneObject> panel);

}  // namespace yokus
