#pragma once

namespace engine {
class Engine;
}

namespace yokus {

class YolCiz;

// The main scene's objects of the cargo world, the tire world and the endless fuel world's
// falling items: the tire spawners ("_TekerOlusturIlkMenu", "_TekerOlusturLevel",
// "_TekerSabitDusus"), the dropper "_Level5ParcaDus", the loading chute and the tire world's
// decoration and the fill control "FillTrailer", wired into the level runtime.
void buildSpecialModeObjects(engine::Engine& engine, YolCiz& yol);

// A helper for tools: presses the fill-trailer control every time a cargo run shows it.
void fillTrailerWhenShown(engine::Engine& engine);

}  // namespace yokus
