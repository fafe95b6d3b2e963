#pragma once

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace yokus {

class UiYonetimi;

// The display during a run, on a canvas of its own ("OyunIciEkran"), along the top of the
// screen: the coin counter ("CoinText") in the upper right, the fuel bar in the middle, and the
// display groups the level start shows by world, each a small dark plate with an icon and its
// label. Every group but the coin counter starts hidden.
struct InLevelDisplay {
    UiYonetimi* controller = nullptr;      // "_UiYonetimi", which keeps the coins and the fuel bar
    engine::SceneObject* level = nullptr;  // "_LevelIcon": "LevelTXT"
    engine::SceneObject* score = nullptr;  // "_SkorIcon": "SkorTXT", "BestTXT" under it
    engine::SceneObject* lives = nullptr;  // "_CanIcon": "CanTXT"
    engine::SceneObject* distance = nullptr;        // "_MesafeIcon": "MesafeTXT"
    engine::SceneObject* cargo = nullptr;           // "_MalzemeIcon": "MalzemeTXT"
    engine::SceneObject* target = nullptr;          // "_HedefIcon": "MalzemeHedef"
    engine::SceneObject* distanceSlider = nullptr;  // "MesafeSlider", under the fuel bar
};
InLevelDisplay buildInLevelDisplay(engine::Engine& engine);

}  // namespace yokus
