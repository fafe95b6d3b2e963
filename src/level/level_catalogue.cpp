/*
 * Answers which levels exist and what they are made of. Worlds with fixed roads get a list of road
 * texts with their build values, chosen by world and level; cargo levels and the fuel world get a
 * settings record whose pattern table is read by distance. levelExists() asks these same lookups
 * for fixed and cargo levels, so a level added to them is found without a second list. Level
 * numbers start at 1 and are checked before they become an index.
 */
#include "level/level_catalogue.h"

#include "level/level_roads.h"

namespace yokus {

namespace {

constexpr float kLiftWorld0 = 1.34f;
constexpr float kLiftOtherWorlds = 1.25f;

// The values follow the field order of CatalogueRoad. The text is only a view, so the characters
// it points to must outlive the road.
CatalogueRoad world0(std::string_view text) {
    return {text, 50, kLiftWorld0, false};
}
CatalogueRoad otherWorld(std::string_view text) {
    return {text, 50, kLiftOtherWorlds, false};
}

// Entry 0 of every cargo table: a straight stretch up to 20 (level 1: up to 200).
std::vector<PatternEntry> cargoPattern(int level, std::vector<PatternEntry> rest) {
    // Level 2, for example, ends up with "duzyol" up to 20 and then "desen" up to 400.
    std::vector<PatternEntry> table{{"duzyol", level == 1 ? 200 : 20}};
    table.insert(table.end(), rest.begin(), rest.end());
    return table;
}

// A row's place is its level number, so inserting a row renumbers the levels after it. Distances
// within a row never decrease, and the table reaches the row's length: level 4 is 800 long and its
// last entry runs to 800. Level 1 has no further entries and relies on the 200 that cargoPattern()
// gives it.
std::vector<EndlessSettings> makeCargoLevels() {
    struct Row {
        float length;
        int hedef, kind, items;
        std::vector<PatternEntry> rest;
    };
    const std::vector<Row> rows = {
        {200, 1, 0, 5, {}},
        {400, 3, 0, 5, {{"desen", 400}}},
        {600, 1, 1, 1, {{"desen2", 400}, {"desen", 600}}},
        {800, 5, 2, 7, {{"desen", 600}, {"duzyol", 800}}},
        {1000,
         4,
         3,
         10,
         {{"desen5", 800},
          {"desen3", 1000},
          {"0", 50000},
          {"0", 50000},
          {"0", 50000},
          {"0", 50000}}},
        {1200, 5, 4, 10, {{"desen6", 1000}, {"duzyol", 1200}}},
        {1400, 5, 5, 7, {{"desen4", 1000}, {"duzyol", 1400}}},
        {1500, 10, 6, 20, {{"desen2", 100}, {"desen8", 1300}, {"duzyol", 1500}}},
        {1600, 13, 7, 20, {{"desen9", 1400}, {"duzyol", 1600}}},
        {1800, 15, 8, 25, {{"desen10", 1600}, {"duzyol", 1800}}},
        {2000, 6, 0, 10, {{"desen11", 1800}, {"duzyol", 2000}}},
        {2200, 5, 2, 12, {{"desen12", 2000}, {"duzyol", 2200}}},
        {2400, 5, 3, 6, {{"desen13", 2200}, {"duzyol", 2400}}},
        {2600, 12, 8, 25, {{"desen14", 2400}, {"duzyol", 2600}}},
        {2800, 14, 7, 30, {{"desen15", 2600}, {"duzyol", 2800}}},
        {3000, 4, 3, 12, {{"desen16", 2800}, {"duzyol", 3000}}},
        {3200, 4, 5, 12, {{"desen17", 3000}, {"duzyol", 3200}}},
        {3400, 10, 6, 25, {{"desen18", 3200}, {"duzyol", 3400}}},
        {3600, 12, 7, 30, {{"desen19", 3400}, {"duzyol", 3600}}},
        {3800, 4, 0, 12, {{"desen20", 3600}, {"duzyol", 3800}}},
        {4000, 4, 4, 15, {{"desen21", 3800}, {"duzyol", 4000}}},
        {4200, 4, 5, 12, {{"desen22", 4000}, {"duzyol", 4200}}},
        {4400, 2, 7, 30, {{"desen23", 4200}, {"duzyol", 4400}}},
        {4600, 3, 8, 30, {{"desen24", 4400}, {"duzyol", 4600}}},
    };
    std::vector<EndlessSettings> levels;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        // Passes i + 1 because cargoPattern() tells level 1 apart by its number, not by its index.
        levels.push_back(
            {r.length, r.hedef, r.kind, r.items, cargoPattern(static_cast<int>(i) + 1, r.rest)});
    }
    return levels;
}

}  // namespace

CatalogueRoad firstMenuRoad() {
    return world0(catalogue::kFirstMenu);
}

std::vector<CatalogueRoad> fixedRoads(int world, int level) {
    // Level 0 would wrap to a huge index here, which is why the cases that use it test the range
    // first.
    const auto index = static_cast<size_t>(level) - 1;  // used only once level >= 1
    switch (world) {
        case world::Level1:
            if (level < 1 || level > kLevelsPerWorld) return {};
            // This level consists of three roads, returned in build order. The bowl and the
            // ceiling use 5 in place of the usual 50, and only the ceiling sets tersmi.
            if (level == 22)
                return {world0(catalogue::kWorld0[index]),
                        {catalogue::kWorld0Level22Bowl, 5, kLiftWorld0, false},
                        {catalogue::kWorld0Level22Ceiling, 5, kLiftWorld0, true}};
            return {world0(catalogue::kWorld0[index])};
        case world::Level2:
            if (level < 1 || level > kLevelsPerWorld) return {};
            return {otherWorld(catalogue::kWorld1[index])};
        case world::Unselected:
            if (level < 1 || level > kWorld2Levels) return {};
            return {otherWorld(catalogue::kWorld2[index])};
        case world::TireRain:
            if (level != 1) return {};
            return {otherWorld(catalogue::kWorld4Level1)};
        default:
            return {};
    }
}

bool levelExists(int world, int level) {
    // Cargo is tested first and has its own table; the endless worlds have just level 1. Whatever
    // is left exists when fixedRoads() returns at least one road.
    if (world == world::Cargo) return cargoLevel(level) != nullptr;
    if (world::isEndlessWorld(world)) return level == 1;
    return !fixedRoads(world, level).empty();
}

const EndlessSettings* cargoLevel(int level) {
    // Built on the first call and never changed afterwards, so the pointers handed out stay valid.
    static const std::vector<EndlessSettings> levels = makeCargoLevels();
    if (level < 1 || level > static_cast<int>(levels.size())) return nullptr;
    return &levels[static_cast<size_t>(level - 1)];
}

// The fuel world's cans: a starter without upgrades covers about 340 units of its flat start
// on a 40-unit tank, so a can every 250 units leaves it a quarter of the tank for the hills.
constexpr float kFuelWorldCanSpacing = 250;

const EndlessSettings& fuelWorldSettings() {
    // Also built once and shared by reference. The last value replaces the default fuelSpacing of
    // 500.
    static const EndlessSettings settings{1000200,
                                          1,
                                          0,
                                          5,
                                          {{"duzyol", 200},
                                           {"desen21", 1000},
                                           {"desen14", 3000},
                                           {"desen15", 5000},
                                           {"desen22", 1000000}},
                                          kFuelWorldCanSpacing};
    return settings;
}

std::string_view cargoIcon(int malzemetipi) {
    // Indexed by cargo kind. Kinds 0 and 1 share a picture, and the cargo rows use kinds 0 to 8,
    // so a new kind needs an entry here too.
    static constexpr std::array<std::string_view, 9> kIcons = {"kutu",
                                                               "kutu",
                                                               "Meyveler/kabak",
                                                               "Meyveler/karpuz",
                                                               "Meyveler/kabak1",
                                                               "Meyveler/kabak2",
                                                               "Meyveler/armut",
                                                               "Meyveler/kivi",
                                                               "Meyveler/portakal"};
    // A kind outside the table gives an empty view, which callers have to expect.
    if (malzemetipi < 0 || malzemetipi >= static_cast<int>(kIcons.size())) return {};
    return kIcons[static_cast<size_t>(malzemetipi)];
}

}  // namespace yokus
