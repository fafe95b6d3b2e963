#pragma once

namespace engine {
class Engine;
}

namespace yokus {

class YolCiz;

// The objects the end of a run needs in the main scene: the ad facade and its wrapper, the coin
// balance and the language (each unless the scene has one), the result panels,
// and the trigger areas of the two finish flags ("bitisalani" and the cargo flag "Bitis1").
void buildRunFlowObjects(engine::Engine& engine, YolCiz& yol);

}  // namespace yokus
