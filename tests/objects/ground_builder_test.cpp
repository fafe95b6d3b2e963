// The ground builder under the rules of the two road builders: which materials an unset field
// loads, what a ceiling piece is painted with, and what a list too short for a line builds.
#include <gtest/gtest.h>

#include "objects/ground_builder.h"
#include "platform/core/engine.h"
#include "platform/physics/physics_collider.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "support/harness.h"

using engine::SceneObject;
using engine::Vec2;
using yokus::ground::GroundBuilder;
using yokus::ground::GroundFields;
using yokus::ground::GroundRules;

namespace {

const GroundRules kLevelRules{"Material/Grass", "Material/Rocks", "Material/Tavan", false};
// A null ceiling material leaves the ceiling field empty and paints ceiling pieces like normal
// ones; the last value, true, makes a list of no points or one point build nothing.
const GroundRules kDistanceRules{"Material/Grass", "Material/Rocks", nullptr, true};

std::string nameOf(const std::shared_ptr<engine::Material>& m) {
    return m ? m->name : "(none)";
}

}  // namespace

TEST(GroundBuilder, EachModesRulesForMaterialsCeilingsAndShortLists) {
    struct Case {
        const char* what;
        GroundRules rules;
        int points;
        bool tersmi;
        int objects;               // built under the parent
        const char* surfaceDrawn;  // the surface's material
        const char* ceiling;       // the ceiling field afterwards
    } cases[] = {
        {"level, normal piece", kLevelRules, 3, false, 3, "Material/Grass", "Material/Tavan"},
        {"level, ceiling piece", kLevelRules, 3, true, 3, "Material/Tavan", "Material/Tavan"},
        {"level, one point", kLevelRules, 1, false, 3, "Material/Grass", "Material/Tavan"},
        {"distance, normal piece", kDistanceRules, 3, false, 3, "Material/Grass", "(none)"},
        {"distance, ceiling piece", kDistanceRules, 3, true, 3, "Material/Grass", "(none)"},
        {"distance, one point", kDistanceRules, 1, false, 0, "", "(none)"},
        {"distance, no points", kDistanceRules, 0, false, 0, "", "(none)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TestGame game;
        engine::Engine& e = game.engine();
        SceneObject& group = e.createObject("AnaParca0");
        // The fields start unset in each case, so the materials found later come from the rules.
        GroundFields fields;
        GroundBuilder builder(e, fields, c.rules);
        std::vector<Vec2> points;
        for (int i = 0; i < c.points; ++i)
            points.push_back({10.0f * i, 5.0f + i});

        SceneObject* surface = builder.surface(points, c.tersmi, &group);
        builder.underground(points, c.tersmi, 50, &group);
        SceneObject* line =
            builder.collider(points, c.tersmi, 1.25f, "MeshPieceFizikyakup", &group);

        // ASSERT, because the checks below follow pointers that may be null when fewer pieces were
        // built.
        ASSERT_EQ(group.childCount(), c.objects);
        EXPECT_EQ(nameOf(fields.zeminmetaryeliters), c.ceiling);
        // Too short a list returns null from the builder and leaves MeshObject unset, so there is
        // nothing more to look into.
        if (c.objects == 0) {
            EXPECT_FALSE(surface || line);
            EXPECT_FALSE(fields.MeshObject.get());
            continue;
        }
        EXPECT_EQ(nameOf(surface->getComponent<engine::MeshRenderer>()->material), c.surfaceDrawn);
        EXPECT_EQ(nameOf(fields.zeminmetaryeli), "Material/Grass");
        EXPECT_EQ(nameOf(fields.zeminaltimetaryeli), "Material/Rocks");
        // After the three calls MeshObject refers to the collider line and not to the surface
        // built first.
        EXPECT_EQ(fields.MeshObject.get(), line);
        // The collider keeps the points as given: the 1.25 passed to it does not show up in them.
        EXPECT_EQ(line->getComponent<engine::EdgeCollider>()->points(), points);
        const auto& mesh = *surface->getComponent<engine::MeshFilter>()->mesh;
        // Two vertices a point and six indices a gap between points: three points give 6 vertices
        // and 12 indices, while one point gives 2 vertices and no triangle.
        EXPECT_EQ(mesh.vertices.size(), 2u * c.points);
        EXPECT_EQ(mesh.triangles.size(), c.points > 1 ? 6u * (c.points - 1) : 0u);
    }
}
