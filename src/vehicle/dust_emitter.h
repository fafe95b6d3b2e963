#pragma once

namespace engine {
class SceneObject;
}

namespace yokus {

struct DustSettings;

// Hands a wheel's dust settings to the particle emitter on `emitter` (when it has one).
void applyDustSettings(engine::SceneObject& emitter, const DustSettings& dust);

}  // namespace yokus
