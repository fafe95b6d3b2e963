#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/physics/physics_material.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace engine {

class PhysicsWorld;
class RigidBody;

// Where a collider's points go: the collider object's local points (offset included) to the frame
// of the body that carries the shapes.
struct ShapePlacement {
    // The collider's object and the body's world pose; the object's world pose is read once
    // here, as a ground line places hundreds of points.
    ShapePlacement(const SceneObject& object, Vec2 bodyPosition, float bodyRotation);

    Vec2 toBody(Vec2 local) const;
    Vec2 toWorld(Vec2 local) const;
    // Lengths (radii) scale by the larger of the object's world scale factors.
    float scaleLength(float length) const;

  private:
    Vec2 bodyPosition_, objectPosition_;
    Vec3 objectScale_;
    Turn bodyTurnBack_, objectTurn_;
};

// A shape on a scene object. On an object with a body, or under one (the nearest body above,
// unless an object in between has its own), it is a shape of that body; with no body above it
// is static. Takes the object's world scale. Friction and bounciness come from the shared
// material (defaults 0.4 and 0 without one). A trigger reports entries but does not collide.
class Collider : public Component {
  public:
    Collider() = default;
    Collider(const Collider& other);
    ~Collider() override;

    bool isTrigger() const { return trigger_; }
    void setTrigger(bool on);
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);
    const std::shared_ptr<PhysicsMaterial>& sharedMaterial() const { return material_; }
    void setSharedMaterial(std::shared_ptr<PhysicsMaterial> material);
    float friction() const { return material_ ? material_->friction() : 0.4f; }
    float bounciness() const { return material_ ? material_->bounciness() : 0.0f; }

    // The body whose shape this is; null for a static collider.
    RigidBody* attachedRigidbody() const { return body_; }
    // Rebuilds the shapes (done by itself when settings, the world scale or the place under the
    // body change). Touches in progress go on without a new entry.
    void refresh();

    const std::vector<b2Fixture*>& fixtures() const { return fixtures_; }
    // Unique within the world while live; 0 otherwise.
    uint64_t id() const { return id_; }

    void onEnable() override;
    void onDisable() override;

  protected:
    // Adds this collider's shapes to the body. Called only while live.
    virtual void buildShapes(b2Body& body, const ShapePlacement& placement) = 0;
    b2Fixture* addShape(b2Body& body, const b2Shape& shape);

  private:
    friend class PhysicsWorld;
    friend class RigidBody;
    friend class PhysicsMaterial;

    void attach();
    void detach();
    // The Box2D world is gone: forgets its body and shapes without touching them.
    void forgetShapes();
    void applyMaterial();
    RigidBody* findBody() const;
    uint64_t chainVersion() const;
    bool placementChanged() const;
    void notePlacement();
    void followObject();  // own static body: moves it to the object's pose

    bool trigger_ = false;
    Vec2 offset_;
    std::shared_ptr<PhysicsMaterial> material_;

    // Live state, never copied.
    PhysicsWorld* world_ = nullptr;
    RigidBody* body_ = nullptr;  // the carrying rigid body, if any
    b2Body* ownBody_ = nullptr;  // the static body of a collider without a rigid body
    std::vector<b2Fixture*> fixtures_;
    uint64_t id_ = 0;
    Vec2 seenScale_{1, 1};
    uint64_t seenChain_ = 0;  // transform versions between this object and the body's
    Vec2 seenPosition_;       // own static body: the object's world pose
    float seenRotation_ = 0;
};

class BoxCollider : public Collider {
  public:
    BoxCollider() = default;
    explicit BoxCollider(Vec2 size, Vec2 offset = {}) : size_(size) { setOffset(offset); }
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<BoxCollider>(*this);
    }

    Vec2 size() const { return size_; }
    void setSize(Vec2 size);

  protected:
    void buildShapes(b2Body& body, const ShapePlacement& placement) override;

  private:
    Vec2 size_{1, 1};
};

class CircleCollider : public Collider {
  public:
    CircleCollider() = default;
    explicit CircleCollider(float radius, Vec2 offset = {}) : radius_(radius) { setOffset(offset); }
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<CircleCollider>(*this);
    }

    float radius() const { return radius_; }
    void setRadius(float radius);

  protected:
    void buildShapes(b2Body& body, const ShapePlacement& placement) override;

  private:
    float radius_ = 0.5f;
};

// A line of points. Ground is solid from above and ceilings from below: both become smooth
// one-sided chains, so nothing catches at the joints between segments; BothSides makes plain
// two-sided segments. Points closer than 5 mm to the previous kept one are dropped; fewer than
// two points give no shape. Ray casts see the line from both sides whatever its solid side.
class EdgeCollider : public Collider {
  public:
    enum class Side { Above, Below, BothSides };

    EdgeCollider() = default;
    explicit EdgeCollider(std::vector<Vec2> points, Side solid = Side::Above)
        : points_(std::move(points)), solid_(solid) {}
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<EdgeCollider>(*this);
    }

    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);
    Side solidSide() const { return solid_; }
    void setSolidSide(Side side);

    static constexpr float kMinimumSpacing = 0.005f;

  protected:
    void buildShapes(b2Body& body, const ShapePlacement& placement) override;

  private:
    std::vector<Vec2> points_;
    Side solid_ = Side::Above;
};

}  // namespace engine
