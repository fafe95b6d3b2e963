#pragma once

#include <string_view>

namespace engine {
class SceneObject;
}

namespace yokus {

struct DustSettings;

// Hands a wheel's dust settings to the particle emitter on `emitter` (when it has one).
void applyDustSettings(engine::SceneObject& emitter, const DustSettings& dust);
// Puts the picture as frame 0 of the emitter's sprite sheet; a missing picture or emitter
// changes nothing.
void setDustPicture(engine::SceneObject& emitter, std::string_view picture);
// The emitter a wheel's dust comes from, with its look (size, life, spread); not playing.
void addDustEmitter(engine::SceneObject& emitter);
// The smoke of a lost wheel: plays whenever its object is active.
void addSmokeEmitter(engine::SceneObject& emitter);

}  // namespace yokus
