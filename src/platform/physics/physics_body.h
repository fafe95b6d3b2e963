#pragma once

#include <vector>

#include "platform/core/component.h"

class b2Body;

namespace engine {

class Collider;
class Joint;
class PhysicsWorld;

enum class BodyType { Dynamic, Kinematic, Static };
enum class ForceMode { Force, Impulse };

// A rigid body on a scene object. Colliders on the object, and on descendants without a body
// of their own, are its shapes. Mass is set explicitly (default 1), not derived from the shapes;
// the rotational inertia follows from the shapes scaled to that mass. The centre of mass is the
// shapes' centroid unless set, in the body's own (unscaled) frame. Angles are degrees,
// counter-clockwise; angular velocities degrees per second.
//
// The Box2D body exists while the component is enabled on an active object; the settings live in
// the component, so a copy (a template) carries settings, never the body.
class RigidBody final : public Behaviour<RigidBody> {
  public:
    RigidBody() = default;
    RigidBody(const RigidBody& other);
    ~RigidBody() override;

    BodyType bodyType() const { return type_; }
    void setBodyType(BodyType type);
    bool isKinematic() const { return type_ == BodyType::Kinematic; }
    // A body that is not simulated takes part in nothing: no motion, no contacts, no ray hits.
    bool simulated() const { return simulated_; }
    void setSimulated(bool on);

    float mass() const { return mass_; }
    void setMass(float mass);
    // The centre of mass in the body's frame.
    Vec2 centerOfMass() const;
    void setCenterOfMass(Vec2 local);
    // Back to the shapes' centroid.
    void resetCenterOfMass();
    Vec2 worldCenterOfMass() const;
    // Rotational inertia about the centre of mass.
    float inertia() const;

    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    float drag() const { return linearDamping_; }
    void setDrag(float damping);
    float angularDrag() const { return angularDamping_; }
    void setAngularDrag(float damping);
    bool fixedRotation() const { return fixedRotation_; }
    void setFixedRotation(bool on);

    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    // Velocity of the body at a world point.
    Vec2 pointVelocity(Vec2 worldPoint) const;

    // The body's pose (the object's world position and rotation between steps).
    Vec2 position() const;
    float rotation() const;
    // Moves to the pose during the next step, sweeping through what lies between (kinematic
    // platforms, the air rotation of the vehicle). The velocity the body had is kept.
    void movePosition(Vec2 position);
    void moveRotation(float degrees);

    void addForce(Vec2 force, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode = ForceMode::Force);
    void addTorque(float torque, ForceMode mode = ForceMode::Force);

    bool isAwake() const;
    void wakeUp();

    // The Box2D body while live, else null.
    b2Body* box2dBody() const { return body_; }
    const std::vector<Collider*>& attachedColliders() const { return colliders_; }

    void onEnable() override;
    void onDisable() override;

  private:
    friend class PhysicsWorld;
    friend class Collider;
    friend class Joint;

    void createBody();
    void makeBox2dBody();  // the Box2D body alone, its colliders left as they are
    void destroyBody();
    void applyMass();
    void applyType();

    BodyType type_ = BodyType::Dynamic;
    bool simulated_ = true;
    float mass_ = 1;
    Vec2 centerOfMass_;
    bool customCenter_ = false;
    float gravityScale_ = 1;
    float linearDamping_ = 0;
    float angularDamping_ = 0.05f;
    bool fixedRotation_ = false;
    Vec2 velocity_;
    float angularVelocity_ = 0;

    // Live state, never copied.
    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    std::vector<Collider*> colliders_;
    Vec2 seenPosition_;  // the object's pose as last written or read, to spot moves by code
    float seenRotation_ = 0;
    bool hasMoveTarget_ = false, hasRotateTarget_ = false;
    Vec2 moveTarget_;
    float rotateTarget_ = 0;
    Vec2 savedVelocity_, moveVelocity_;
    float savedAngularVelocity_ = 0, moveAngularVelocity_ = 0;
    bool moving_ = false;  // a move's velocity is in place for the current step
};

}  // namespace engine
