#pragma once

#include <optional>
#include <string>
#include <vector>

#include "level/road_reader.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {
class SceneObject;
}

namespace yokus {

// The five build parameters a caller picks per road description.
struct RoadBuildParams {
    bool tersmi = false;            // a ceiling piece
    float aci = 0;                  // turn of each piece group, degrees
    float altuzunluk = 50;          // depth of the underground band
    float fizikcizgifarki = 1.34f;  // collider line above the road points
    std::string yolnesneadi = "MeshPieceFizikyakup";

    // Level world 0, the first-menu road and the editor preview.
    static RoadBuildParams world0() { return {}; }
    // Level worlds 1, 2 and 4, and the test hill.
    static RoadBuildParams world1() { return {false, 0, 50, 1.25f, "MeshPieceFizikyakup"}; }
};

inline constexpr const char* kCeilingColliderName = "UstFizikTekerPatlama";

// What one build did: the piece groups it made (in order), the objects its records named, the
// finish point it applied and the error it stopped at. The thinned points of each piece are kept
// for tools and tests.
struct RoadBuildResult {
    struct Piece {
        engine::Handle<engine::SceneObject> group;
        std::vector<engine::Vec2> points;  // thinned
    };
    std::vector<Piece> pieces;
    std::vector<road::ObjectRecord> objects;
    std::optional<engine::Vec2> finish;
    std::optional<std::string> error;

    bool ok() const { return !error; }
};

}  // namespace yokus
