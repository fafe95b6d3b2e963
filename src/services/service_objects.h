#pragma once

namespace engine {
class Engine;
}

namespace yokus {

// The services of the main scene: the ad wrapper and its facade on "_Reklam" (unless the scene
// has them), the analytics starter "_SdkManager", the purchase controller "_OyunIciUrunler" and
// the shop panels, the menus' rating panel and the share buttons' "_Sosyal".
void buildServiceObjects(engine::Engine& engine);

}  // namespace yokus
