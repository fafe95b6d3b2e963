#pragma once

#include "platform/core/clone_map.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

class b2Body;
class b2Joint;
class b2WheelJoint;
class b2RevoluteJoint;

namespace engine {

class PhysicsWorld;
class RigidBody;

// A joint between the rigid body on this object and the connected body (the static world when
// none is given). Anchors are points in the local space of each body's object (its world scale
// applied). With the automatic connected anchor on, the connected anchor is the point of the
// connected body lying under this body's anchor when the joint is made. The Box2D joint exists
// while the component is live and both bodies are; destroying the component removes it.
class Joint : public Component {
  public:
    Joint() = default;
    Joint(const Joint& other);
    ~Joint() override;

    RigidBody* connectedBody() const { return connected_.get(); }
    void setConnectedBody(RigidBody* body);
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 local);
    Vec2 connectedAnchor() const { return connectedAnchor_; }
    void setConnectedAnchor(Vec2 local);
    bool autoConfigureConnectedAnchor() const { return autoConnectedAnchor_; }
    void setAutoConfigureConnectedAnchor(bool on);
    // Whether the two joined bodies collide with each other (default no).
    bool enableCollision() const { return enableCollision_; }
    void setEnableCollision(bool on);

    // The body on this joint's own object.
    RigidBody* attachedBody() const;
    b2Joint* box2dJoint() const { return joint_; }
    bool isConnected() const { return joint_ != nullptr; }

    void visitReferences(CloneMap& map) override;
    void onEnable() override;
    void onDisable() override;

  protected:
    // Makes the Box2D joint; anchors are in each body's frame.
    virtual b2Joint* makeJoint(b2Body& a, b2Body& b, Vec2 localAnchorA, Vec2 localAnchorB) = 0;
    // Called when a body's mass changed (springs depend on it).
    virtual void massChanged() {}
    PhysicsWorld* world() const { return world_; }
    void rebuild();

  private:
    friend class PhysicsWorld;
    friend class RigidBody;

    bool tryCreate();
    void destroyJoint();

    Handle<RigidBody> connected_;
    Vec2 anchor_;
    Vec2 connectedAnchor_;
    bool autoConnectedAnchor_ = true;
    bool enableCollision_ = false;

    PhysicsWorld* world_ = nullptr;
    b2Joint* joint_ = nullptr;
};

// Motor settings: speed in degrees per second (the wheel relative to the body; negative turns a
// wheel clockwise, which drives a vehicle to the right) and the largest torque it may use.
struct JointMotor {
    float motorSpeed = 0;
    float maxMotorTorque = 10000;
};

// Suspension along the axis at `angle` degrees (in the body's frame when the joint is made):
// a spring of the given frequency (Hz) and damping ratio. Frequency 0 holds the wheel rigidly.
struct JointSuspension {
    float dampingRatio = 0.7f;
    float frequency = 2;
    float angle = 90;
};

// A wheel on a sprung axis, driven by a motor.
class WheelJoint : public Joint {
  public:
    WheelJoint() = default;
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<WheelJoint>(*this);
    }

    const JointMotor& motor() const { return motor_; }
    // Handing a motor switches the motor on.
    void setMotor(JointMotor motor);
    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool on);
    const JointSuspension& suspension() const { return suspension_; }
    void setSuspension(JointSuspension suspension);

    // Relative turning speed of the wheel, degrees per second.
    float jointSpeed() const;
    // Displacement along the suspension axis.
    float jointTranslation() const;

    // No body turns faster than a quarter turn per 0.02 s step: motor speeds are held to this.
    static constexpr float kMaxMotorSpeed = 4500.0f;

  protected:
    b2Joint* makeJoint(b2Body& a, b2Body& b, Vec2 localAnchorA, Vec2 localAnchorB) override;
    void massChanged() override { applySpring(wheel()); }

  private:
    void applyMotor();
    void applySpring(b2WheelJoint* joint);
    static void respringSiblings(b2Joint* made);
    b2WheelJoint* wheel() const;

    JointMotor motor_;
    bool useMotor_ = false;
    JointSuspension suspension_;
};

// A pin about which the two bodies turn freely.
class HingeJoint : public Joint {
  public:
    HingeJoint() = default;
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<HingeJoint>(*this);
    }

    // Angle of the connected body relative to this one, degrees.
    float jointAngle() const;

  protected:
    b2Joint* makeJoint(b2Body& a, b2Body& b, Vec2 localAnchorA, Vec2 localAnchorB) override;
};

}  // namespace engine
