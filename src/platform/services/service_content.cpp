/*
 * Hands out the engine's one ServiceContent, adding it on the first request.
 */
#include "platform/services/service_content.h"

namespace engine {

ServiceContent& ServiceContent::of(Engine& engine) {
    if (auto* s = engine.system<ServiceContent>()) return *s;
    return engine.addSystem<ServiceContent>();
}

}  // namespace engine
