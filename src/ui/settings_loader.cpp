#include "ui/settings_loader.h"

#include "core/settings_keys.h"
#include "platform/core/clone_map.h"
#include "platform/core/engine.h"
#include "ui/game_settings.h"

namespace yokus {

void SettingsLoader::start() {
    startRoutine(load());
}

void SettingsLoader::visitReferences(engine::CloneMap& map) {
    map(distanceSlider);
}

engine::Routine SettingsLoader::load() {
    engine::Engine& e = engine();
    if (distanceSlider) distanceSlider->setActive(game_settings::distanceShown(e));
    game_settings::applyWindow(e);
    // The interface lays itself out again for any window size, so no second load of the scene
    // is needed after a change of window: the marker only tells the first load from a later one.
    keys::Loaded().write(e, keys::Loaded().read(e) != 3 ? 3 : 7);
    co_await engine::WaitEndOfFrame{};
    game_settings::applyEngineVolume(e);
    game_settings::applyMusicVolume(e);
}

}  // namespace yokus
