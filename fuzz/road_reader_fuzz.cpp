// Fuzz target of the road description reader: any text must read without a crash, a hang or
// unbounded work, and whatever it yields must be fit for the ground builders.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "fuzz_check.h"
#include "level/road_reader.h"
#include "level/road_shapes.h"
#include "objects/ground_mesh.h"

namespace {

// The message goes to stderr before the abort because libFuzzer keeps the input of a process that
// dies, and the text then tells which rule broke.
void require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "road reader invariant broken: %s\n", what);
    std::abort();
}

bool fit(engine::Vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::fabs(p.x) <= yokus::road::kWorldLimit &&
           std::fabs(p.y) <= yokus::road::kWorldLimit;
}

// Rebuilds from one piece's thinned points what the ground needs (surface, underground, collider,
// triangles, texture coordinates) and checks that the sizes agree. Lists of zero or one point are
// valid input here and must give no triangles.
void checkGround(const std::vector<engine::Vec2>& points) {
    using namespace yokus::ground;
    auto surface = surfaceVertices(points);
    auto under = undergroundVertices(points, 50);
    auto collider = colliderVertices(points);
    require(surface.size() == 2 * points.size() && collider.size() == points.size(),
            "vertex count");
    auto triangles = GetMeshTriangles(surface);
    // The test for fewer than two points keeps the unsigned size() - 1 from wrapping on an empty
    // list. Three points give 6 surface vertices and (3 - 1) * 6 = 12 indices, two triangles for
    // each gap.
    require(triangles.size() == (points.size() < 2 ? 0 : (points.size() - 1) * 6),
            "triangle count");
    for (int t : triangles)
        require(t >= 0 && static_cast<size_t>(t) < surface.size(), "index");
    UvSettings s{256, 128, 16, 16, 0};
    require(uvMapping(surface, UvKind::Zemin, s).size() == surface.size(), "surface uv");
    require(uvMapping(under, UvKind::ZeminAlti, s).size() == under.size(), "underground uv");
    require(uvMapping(collider, UvKind::ZeminFizik, s).size() == collider.size(), "collider uv");
    // Compared exactly, with no tolerance: turning points into collider vertices and back must not
    // change a single coordinate.
    require(Get2DColliderVerts(collider) == points, "collider points");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    [[maybe_unused]] const fuzz_check::CpuLimit limit;
    using namespace yokus::road;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    for (bool playing : {true, false}) {
        RoadPlan plan = readRoad(text, 50, playing);
        require(std::isfinite(plan.height), "finite height");
        size_t total = 0;
        for (size_t i = 0; i < plan.pieces.size(); ++i) {
            const PiecePlan& p = plan.pieces[i];
            // A piece may be incomplete only when it is the last one and the plan carries an
            // error, so nothing follows the place where reading stopped.
            require(p.complete || (i + 1 == plan.pieces.size() && plan.error),
                    "only the last piece stops");
            total += p.points.size();
            for (engine::Vec2 q : p.points)
                require(fit(q), "points inside the world");
            require(p.thinned.size() <= p.points.size(), "thinning keeps a subset");
            // Neighbours need more than 0.2 between them on one axis, not on both: (0, 0) and
            // (0.1, 0.3) pass, (0, 0) and (0.1, 0.1) fail.
            for (size_t k = 1; k < p.thinned.size(); ++k)
                require(std::fabs(p.thinned[k].x - p.thinned[k - 1].x) > 0.2f ||
                            std::fabs(p.thinned[k].y - p.thinned[k - 1].y) > 0.2f,
                        "thinned points stay apart");
            if (p.complete) checkGround(p.thinned);
        }
        // The sum runs over the points of all pieces before thinning, so a text cannot get past
        // the budget by splitting its work into many small pieces.
        require(total <= static_cast<size_t>(kPointBudget), "work bounded");
        require(!plan.finish || playing, "finish only while playing");
        require(!(plan.finish && plan.error), "no finish after an error");
        if (plan.finish)
            require(std::isfinite(plan.finish->x) && std::isfinite(plan.finish->y),
                    "finite finish");
    }
    return 0;
}
