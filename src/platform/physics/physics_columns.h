#pragma once

#include <vector>

#include "platform/physics/physics_world.h"

class b2Fixture;

namespace engine {

// Many straight up-or-down ray casts within a band of x at one moment, as a driver looks at the
// ground ahead column by column: the shapes over the band are taken once, sorted into columns one
// unit wide, and each cast tests only the few shapes of its column (the road's own segments
// there, a coin, a block) instead of walking the physics' whole tree. The answers are those of
// PhysicsWorld::raycast (the same shapes under the same tests). Taken shapes hold only until the
// physics steps or any collider changes: take them again for each look. A cast off the band, or
// not straight up or down, goes to PhysicsWorld::raycast. One caster can be taken again and
// again; it keeps its storage.
class ColumnCaster {
  public:
    ColumnCaster() = default;
    ColumnCaster(PhysicsWorld& world, float fromX, float toX, const SceneObject* skipTree) {
        take(world, fromX, toX, skipTree);
    }

    // The shapes over the band from fromX to toX, those of skipTree and its descendants left out.
    void take(PhysicsWorld& world, float fromX, float toX, const SceneObject* skipTree);
    void drop() { world_ = nullptr; }
    bool taken() const { return world_ != nullptr; }

    // As PhysicsWorld::raycast with the skipped tree; nothing is hit while nothing is taken.
    RaycastHit raycast(Vec2 origin, Vec2 direction, float distance) const;

  private:
    struct Shape {
        b2Fixture* fixture;
        int child;
        int first, last;    // its columns
        float bottom, top;  // of its bounding box
    };
    friend struct ColumnQuery;
    void consider(b2Fixture& f, int child);

    PhysicsWorld* world_ = nullptr;
    const SceneObject* skip_ = nullptr;
    float fromX_ = 0;
    int columns_ = 0;
    std::vector<Shape> shapes_;
    std::vector<int> start_;  // column c's shapes are byColumn_[start_[c]] to [start_[c + 1] - 1]
    std::vector<int> byColumn_;
    std::vector<int> scratch_;
};

}  // namespace engine
