#pragma once

namespace yokus {

// The worlds by the number stored under "hangidunya" (and built into keys such as
// "hangilevel3"). The numbers are the stored form, so the enum converts to and from them only
// where a number is read or written: store keys, the command line, run files and board names.
namespace world {
enum World : int {
    PreparingRoad = -10000,  // while the distance mode prepares a road
    Editor = -1000,          // the level-editor scene
    FirstMenu = -1,          // the first menu or the world-select scene
    Level1 = 0,              // level world of the button "Dunya1"
    Level2 = 1,              // level world of the button "Dunya2"
    Unselected = 2,          // a level world that no menu selects; the run and the vehicle test it
    Cargo = 3,               // level world "Dunya4", with the trailer vehicles
    TireRain = 4,            // distance world "Dunya3": tires rain on the driver's head
    Fuel = 5,                // distance world "Dunya5": endless road with fuel cans and lives
    BlockPath = 6,           // distance world "Dunya6": endless path of floating blocks
    Custom = 7,              // a level of the player's own ("hangilevel7" 0: an editor play-test)
    DistanceRoad = 50,       // a stored curved road of the distance mode
};

// The distance worlds entered from the world list of the distance game type.
constexpr bool isDistanceWorld(int w) {
    return w == TireRain || w == Fuel || w == BlockPath;
}
// The endless worlds, whose road is built piece by piece and counts metres.
constexpr bool isEndlessWorld(int w) {
    return w == Fuel || w == BlockPath;
}
// The distance worlds and the stored curved roads: runs measured in distance, not levels.
constexpr bool isDistanceRun(int w) {
    return isDistanceWorld(w) || w == DistanceRoad;
}
}  // namespace world

using world::World;

}  // namespace yokus
