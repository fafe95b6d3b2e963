#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/math.h"

namespace engine {
class Random;
}

// The endless road of the cargo and fuel worlds, and the floating block path of world 6, as plain
// calculations: the level runtime turns their results into scene objects.
namespace yokus::endless {

inline constexpr int kPatternEntries = 15;
inline constexpr int kConsultedEntries = 6;  // only the first six limits are ever read
inline constexpr int kPiecePoints = 52;      // x = start, start + 2, ..., start + 102
inline constexpr float kPieceLength = 102;
inline constexpr float kJoinStep = 0.05f;  // per evaluation, so 0.1 per point
inline constexpr float kJoinTolerance = 0.3f;
inline constexpr float kFilterTolerance = 0.2f;

// The pattern table a cargo level or the fuel world writes: entry i applies while the vehicle is
// before `mesafe[i]`.
struct PatternTable {
    std::array<std::string, kPatternEntries> desen{};
    std::array<int, kPatternEntries> mesafe{};

    // Overwrites the first entries only; later ones keep what an earlier level left.
    void set(std::initializer_list<std::pair<std::string_view, int>> entries);
};

// The height of a named pattern at x; any unknown name (also "0" and "") gives sin(0.01 x).
float patternHeight(std::string_view name, float x);

// The entry that applies with the vehicle at `arabakonumx`: the first of the six consulted
// entries whose limit lies beyond it, else entry 0.
int selectEntry(const PatternTable& table, float arabakonumx);

// Where the endless road has got to.
struct RoadEnd {
    float yolpozisyonsonx = 0;     // x where the next piece starts
    float yolpozisyonsony = 0;     // height reached (and the running height while joining)
    bool birkezbirlestir = false;  // joining the previous height to the pattern
};

// The road height at x (`SonsuzYolFormul`): the pattern of the applying entry, approached from the
// height already reached by `kJoinStep` per call while joining.
float roadHeight(RoadEnd& end, float x, const PatternTable& table, float arabakonumx);

// The 52 points of the next piece (`SonsuzYolParcaOlustur`'s first two steps): starts joining,
// evaluates each point twice, and moves the start of the next piece 102 further.
std::vector<engine::Vec2> piecePoints(RoadEnd& end, const PatternTable& table, float arabakonumx);

// Keeps a point only when it lies more than 0.2 to the right of the point last kept, so the even
// whole x values of a piece all stay (the cargo flag looks for one exactly) and a repeated or
// backward point is dropped.
std::vector<engine::Vec2> filterPoints(const std::vector<engine::Vec2>& points);

// ---- World 6: the floating block path ----

inline constexpr int kBlockFixed = 10;
inline constexpr int kBlockRotating = 2;
inline constexpr int kBlockSlab = 4;
inline constexpr int kBlocksPerCall = 10;

struct BlockPath {
    int sonlevel6x = 0, sonlevel6y = 0;
    int level6parcasayisi = 0;      // blocks built so far
    int level6Coinparcasayisi = 0;  // blocks built after the fifth
    int oncekikututipi = 0;         // type of the previous block
    engine::Vec2 lastFuelPosition;
};

// Spacing and descent per block after n blocks.
int blockSpacing(int n);
int blockDescent(int n);
// The type drawn for block n from r in [0, 100), before the neighbour rule.
int drawBlockType(int n, int r);
// The neighbour rule: no type twice in a row, no slab next to a rotating block.
int neighbourType(int type, int previous);

struct PlannedBlock {
    int type = kBlockFixed;
    engine::Vec3 position;
    int index = 0;
};
struct PlannedFuel {
    engine::Vec3 position;
};
struct PlannedCoins {
    int value = 0;
    std::array<engine::Vec3, 6> positions;
};
struct BlockBatch {
    std::vector<PlannedBlock> blocks;
    std::vector<PlannedFuel> fuel;
    std::vector<PlannedCoins> coins;
};

// The next ten blocks (`Level6SonsuzYol`) with their fuel cans and coins; advances the path.
// `coinsUsable` tells whether the coin template can carry a value (else no coins are planned).
BlockBatch nextBlocks(BlockPath& path, engine::Random& random, bool coinsUsable = true);

}  // namespace yokus::endless
