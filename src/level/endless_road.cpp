/*
 * Computes endless road pieces from sums of sines, and the floating block path from running
 * counters. For the road, piecePoints() calls roadHeight(), which picks a table entry by the
 * vehicle's position and evaluates its pattern. For the blocks, nextBlocks() combines spacing,
 * descent, a random type and the neighbour rule, then plans fuel and coins. Progress lives in the
 * caller's RoadEnd or BlockPath, so successive calls must pass the same object for the parts to
 * connect.
 */
#include "level/endless_road.h"

#include <cmath>

#include "platform/core/random.h"

namespace yokus::endless {

using engine::Vec2;
using engine::Vec3;

void PatternTable::set(std::initializer_list<std::pair<std::string_view, int>> entries) {
    size_t i = 0;
    for (const auto& [name, limit] : entries) {
        // Entries beyond the table's 15 are ignored.
        if (i >= desen.size()) break;
        desen[i] = std::string(name);
        mesafe[i] = limit;
        ++i;
    }
}

namespace {

struct Pattern {
    std::string_view name;
    float (*height)(float x);
};

// k sets the wavelength, 2 pi / k: 0.1 repeats about every 63 units, 0.01 about every 628.
float s(float k, float x) {
    return std::sin(k * x);
}

// The named height formulas of the endless road.
constexpr Pattern kPatterns[] = {
    {"duzyol", [](float x) { return s(1e-8f, x); }},
    {"desen", [](float x) { return 0.3f * s(1, x); }},
    {"desen2", [](float x) { return 2 * s(0.2f, x); }},
    {"desen3", [](float x) { return 0.3f * s(1, x) + 2 * s(0.2f, x) + 0.3f * s(0.5f, x); }},
    {"desen4", [](float x) { return 0.3f * s(1, x) + 40 * s(0.01f, x); }},
    {"desen5", [](float x) { return 3 * s(0.1f, x); }},
    {"desen6", [](float x) { return 40 * s(0.01f, x); }},
    {"desen8", [](float x) { return s(0.1f, x) + 40 * s(0.01f, x); }},
    {"desen9", [](float x) { return s(0.1f, x) + 10 * s(0.01f, x); }},
    {"desen10", [](float x) { return s(0.12f, x) + 10 * s(0.01f, x); }},
    {"desen11", [](float x) { return s(0.13f, x) + 10 * s(0.01f, x); }},
    {"desen12", [](float x) { return s(0.14f, x) + 10 * s(0.01f, x); }},
    {"desen13", [](float x) { return s(0.15f, x) + 10 * s(0.01f, x); }},
    {"desen14", [](float x) { return s(0.1f, x) + 30 * s(0.01f, x); }},
    {"desen15", [](float x) { return 2 * s(0.1f, x) + 30 * s(0.01f, x); }},
    {"desen16", [](float x) { return 30 * s(0.01f, x) + 3 * s(0.1f, x); }},
    {"desen17", [](float x) { return 30 * s(0.01f, x) + 4 * s(0.1f, x); }},
    {"desen18", [](float x) { return 30 * s(0.01f, x) + 5 * s(0.1f, x); }},
    {"desen19", [](float x) { return s(0.11f, x) + 10 * s(0.01f, x); }},
    {"desen20", [](float x) { return s(0.12f, x) + 10 * s(0.01f, x); }},
    {"desen21", [](float x) { return s(0.13f, x) + 10 * s(0.01f, x); }},
    {"desen22", [](float x) { return s(0.14f, x) + 30 * s(0.01f, x); }},
    {"desen23", [](float x) { return s(0.15f, x) + 20 * s(0.01f, x) + 0.3f * s(1, x); }},
    {"desen24", [](float x) { return s(0.16f, x) + 30 * s(0.01f, x) + 0.3f * s(1, x); }},
};

}  // namespace

float patternHeight(std::string_view name, float x) {
    for (const auto& p : kPatterns)
        if (p.name == name) return p.height(x);
    return s(0.01f, x);
}

// With limits 100 and 300 first, a vehicle at 150 gets entry 1. A vehicle at or past all six
// limits falls back to entry 0.
int selectEntry(const PatternTable& table, float arabakonumx) {
    for (int i = 0; i < kConsultedEntries; ++i)
        if (arabakonumx < static_cast<float>(table.mesafe[i])) return i;
    return 0;
}

// Changes `end` while joining, so the number of calls matters. With height 4 reached and a pattern
// height of 6, the gap of 2 exceeds 0.3 and the call returns 4.05. Once the gap is within 0.3,
// joining ends and the pattern's own height is returned.
float roadHeight(RoadEnd& end, float x, const PatternTable& table, float arabakonumx) {
    float h = patternHeight(table.desen[selectEntry(table, arabakonumx)], x);
    if (!end.birkezbirlestir) return h;
    float gap = h - end.yolpozisyonsony;
    if (std::fabs(gap) > kJoinTolerance) {
        end.yolpozisyonsony += gap > 0 ? kJoinStep : -kJoinStep;
        return end.yolpozisyonsony;
    }
    end.birkezbirlestir = false;
    return h;
}

std::vector<Vec2> piecePoints(RoadEnd& end, const PatternTable& table, float arabakonumx) {
    std::vector<Vec2> points;
    points.reserve(kPiecePoints);
    // Joining restarts with each piece because the applying entry may have changed since the last
    // one; a gap that one piece did not close goes on closing in the next.
    end.birkezbirlestir = true;
    for (int i = 0; i <= 102; i += 2) {
        float x = end.yolpozisyonsonx + static_cast<float>(i);
        float y = roadHeight(end, x, table, arabakonumx);
        // While joining, this second call moves the height another step: after a point at 4.05 it
        // stores 4.10, and the next point gets 4.15. Dropping it would halve the slope of the
        // join.
        end.yolpozisyonsony = roadHeight(end, x, table, arabakonumx);
        points.emplace_back(x, y);
    }
    // The last point lies at start + 102, so the next piece begins at the same x and leaves no
    // gap.
    end.yolpozisyonsonx += kPieceLength;
    return points;
}

std::vector<Vec2> filterPoints(const std::vector<Vec2>& points) {
    std::vector<Vec2> kept;
    kept.reserve(points.size());
    for (Vec2 p : points)
        if (kept.empty() || p.x - kept.back().x > kFilterTolerance) kept.push_back(p);
    return kept;
}

// ---- World 6 ----

int blockSpacing(int n) {
    int band = n / 100;
    return 20 + (band < 17 ? band : 17);
}

int blockDescent(int n) {
    constexpr int kDescent[] = {0, 1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    int band = n / 100;
    // The cap keeps the index inside the 18 entries; block 300 uses entry 3 and drops by 5.
    return kDescent[band < 17 ? band : 17];
}

// Below block 200, rolls from 90 up give a rotating block, though not before block 5. From 200 on,
// rolls split into 20 slab, 70 fixed and 10 rotating out of 100.
int drawBlockType(int n, int r) {
    if (n < 100) return (r >= 90 && n >= 5) ? kBlockRotating : kBlockFixed;
    if (n < 200) return r >= 90 ? kBlockRotating : kBlockFixed;
    if (n < 5) return kBlockFixed;
    if (r < 20) return kBlockSlab;
    if (r < 90) return kBlockFixed;
    return kBlockRotating;
}

// Fixed is the replacement type, so fixed blocks may follow one another; only slabs and rotating
// blocks are kept apart.
int neighbourType(int type, int previous) {
    if (type == previous) return kBlockFixed;
    if ((type == kBlockRotating && previous == kBlockSlab) ||
        (type == kBlockSlab && previous == kBlockRotating))
        return kBlockFixed;
    return type;
}

namespace {

void planExtras(BlockPath& path, BlockBatch& batch, float x, bool coinsUsable) {
    int n = path.level6parcasayisi;
    // Blocks 0 to 4 carry nothing and leave the second counter at 0, so with both counters
    // starting at 0 it stays 5 behind n.
    if (n < 5) return;
    int e = path.level6Coinparcasayisi;
    float y = static_cast<float>(path.sonlevel6y);
    // Fuel comes at blocks 5, 20, 35 and so on, and takes precedence over coins, which get the
    // other multiples of 5. Block 10 has e = 5, so its coins are worth 60.
    if (e % 15 == 0) {
        batch.fuel.push_back({Vec3(x, y + 4, 0)});
        path.lastFuelPosition = Vec2(x, y + 4);
    } else if (n % 5 == 0 && coinsUsable) {
        PlannedCoins coins;
        coins.value = 10 * e + 10;
        int k = 0;
        for (float cx : {x - 2, x, x + 2}) {
            coins.positions[k++] = Vec3(cx, y + 4, 0);
            coins.positions[k++] = Vec3(cx, y + 2, 0);
        }
        batch.coins.push_back(coins);
    }
    path.level6Coinparcasayisi += 1;
}

}  // namespace

BlockBatch nextBlocks(BlockPath& path, engine::Random& random, bool coinsUsable) {
    BlockBatch batch;
    int spacing = blockSpacing(path.level6parcasayisi);
    for (int j = 0; j < kBlocksPerCall; ++j) {
        int n = path.level6parcasayisi;
        spacing = blockSpacing(n);
        path.sonlevel6y -= blockDescent(n);
        int type = neighbourType(drawBlockType(n, random.range(0, 100)), path.oncekikututipi);
        // Stores the type after the neighbour rule, so the next block is compared with what was
        // really placed.
        path.oncekikututipi = type;
        float x = static_cast<float>(path.sonlevel6x + j * spacing);
        batch.blocks.push_back({type, Vec3(x, static_cast<float>(path.sonlevel6y), 0), n});
        // Must run before the block count rises, since it reads that count as this block's number.
        planExtras(path, batch, x, coinsUsable);
        path.level6parcasayisi += 1;
    }
    // One spacing fits the whole batch: counting from 0 in tens, a new band of a hundred begins
    // only between calls. At spacing 20 the next batch starts 200 further on.
    path.sonlevel6x += kBlocksPerCall * spacing;
    return batch;
}

}  // namespace yokus::endless
