#pragma once

namespace engine {
class Engine;
}

namespace yokus {

struct GameOptions;

// The development entry until the menus exist: the scene "TestRoad" puts the selected vehicle on
// the road of world 0 level 1 in state `Play`, drivable with the keyboard. Also hands the
// driving flags of the command line to the engine.
void registerTestRoadScene(engine::Engine& engine, const GameOptions& options);

// The road of world 0, level 1.
inline constexpr const char* kTestRoad =
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,-11|0|0.2|"
    "asagicukur|bitisyuksekliksabitdegil|-500,0|290|0.2|yukseklikbos,290|302|0.2|"
    "yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis279,73,0Bitis";

}  // namespace yokus
