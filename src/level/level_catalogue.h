#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/world.h"

namespace yokus {

// How one road of the catalogue is built.
struct CatalogueRoad {
    std::string_view text;
    float altuzunluk = 50;
    float fizikcizgifarki = 1.34f;
    bool tersmi = false;  // a ceiling piece (collider "UstFizikTekerPatlama")
};

// The road behind the first menu.
CatalogueRoad firstMenuRoad();

// The fixed roads of a level, in build order; empty when the catalogue has no such level.
// World 0 levels 1-24, world 1 levels 1-24, world 2 levels 1-10, world 4 level 1.
std::vector<CatalogueRoad> fixedRoads(int world, int level);

// Whether a run of level `level` of world `world` exists: the fixed roads above, cargo levels
// 1-24 of world 3, and level 1 of the distance worlds 5 and 6.
bool levelExists(int world, int level);

// One entry of an endless pattern table: the pattern and the distance up to which it runs.
struct PatternEntry {
    std::string_view desen;
    int mesafe;
};

// The settings of a cargo level (world 3) or of the endless fuel world (world 5).
struct EndlessSettings {
    float yoluzunlugu;
    int hedef;
    int malzemetipi;
    int malzemesayisi;
    std::vector<PatternEntry> pattern;
    // Units between two fuel cans along the road: close enough for a starter vehicle on a full
    // tank to reach the next can where the tank is shown.
    float fuelSpacing = 500;
};

// Cargo levels 1 to 24 of world 3; nothing for any other level.
const EndlessSettings* cargoLevel(int level);
// World 5 level 1.
const EndlessSettings& fuelWorldSettings();
// The cargo picture for a cargo kind; empty for a kind without one.
std::string_view cargoIcon(int malzemetipi);

inline constexpr int kLevelsPerWorld = 24;
inline constexpr int kWorld2Levels = 10;

}  // namespace yokus
