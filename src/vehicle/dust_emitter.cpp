#include "vehicle/dust_emitter.h"

#include "platform/scene_object.h"
#include "vehicle/arac_zemin_kontrol.h"

namespace yokus {

void applyDustSettings(engine::SceneObject& emitter, const DustSettings& dust) {
    // The particle emitter of the engine is connected here when it exists.
    (void)emitter;
    (void)dust;
}

}  // namespace yokus
