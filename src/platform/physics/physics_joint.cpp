#include "platform/physics/physics_joint.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_box2d.h"
#include "platform/physics/physics_world.h"

namespace engine {

void Joint::visitReferences(CloneMap& map) {
    map(connected_);
}

Joint::Joint(const Joint& o)
    : Component(o),
      connected_(o.connected_),
      anchor_(o.anchor_),
      connectedAnchor_(o.connectedAnchor_),
      autoConnectedAnchor_(o.autoConnectedAnchor_),
      enableCollision_(o.enableCollision_) {}

Joint::~Joint() {
    if (world_) destroyJoint();
}

void Joint::onEnable() {
    world_ = &PhysicsWorld::of(engine());
    world_->addJoint(*this);
    tryCreate();
}

void Joint::onDisable() {
    if (!world_) return;
    destroyJoint();
    world_->removeJoint(*this);
    world_ = nullptr;
}

RigidBody* Joint::attachedBody() const {
    return object() ? gameObject().getComponent<RigidBody>() : nullptr;
}

void Joint::setConnectedBody(RigidBody* body) {
    connected_ = body ? body->handle<RigidBody>() : Handle<RigidBody>();
    rebuild();
}

void Joint::setAnchor(Vec2 local) {
    anchor_ = local;
    rebuild();
}

void Joint::setConnectedAnchor(Vec2 local) {
    connectedAnchor_ = local;
    rebuild();
}

void Joint::setAutoConfigureConnectedAnchor(bool on) {
    autoConnectedAnchor_ = on;
    rebuild();
}

void Joint::setEnableCollision(bool on) {
    enableCollision_ = on;
    rebuild();
}

void Joint::rebuild() {
    if (!world_) return;
    destroyJoint();
    tryCreate();
}

void Joint::destroyJoint() {
    if (joint_ && world_) world_->box2d().DestroyJoint(joint_);
    joint_ = nullptr;
}

static Vec2 toBodyFrame(const SceneObject& o, Vec2 world) {
    return (world - o.position().xy()).rotated(-o.rotation());
}

bool Joint::tryCreate() {
    if (joint_) return true;
    if (!world_ || !isActiveAndEnabled()) return false;
    RigidBody* a = attachedBody();
    if (!a || !a->box2dBody()) return false;
    RigidBody* c = connected_.get();
    // A connected body that is gone leaves the joint unmade (never pinned to the world instead).
    if (!c && connected_.rawPointer()) return false;
    if (c && (!c->box2dBody() || c == a)) return false;

    Vec2 worldA = gameObject().transformPoint(anchor_);
    Vec2 worldB;
    if (autoConnectedAnchor_) {
        worldB = worldA;
        connectedAnchor_ = c ? c->gameObject().inverseTransformPoint(worldA) : worldA;
    } else {
        worldB = c ? c->gameObject().transformPoint(connectedAnchor_) : connectedAnchor_;
    }
    b2Body& bodyB = c ? *c->box2dBody() : world_->groundBody();
    Vec2 localB =
        c ? toBodyFrame(c->gameObject(), worldB) : fromB2(bodyB.GetLocalPoint(toB2(worldB)));
    joint_ = makeJoint(*a->box2dBody(), bodyB, toBodyFrame(gameObject(), worldA), localB);
    if (joint_) joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
    return joint_ != nullptr;
}

// ---- wheel ------------------------------------------------------------------------------------

b2WheelJoint* WheelJoint::wheel() const {
    return static_cast<b2WheelJoint*>(box2dJoint());
}

static float motorRadians(float degreesPerSecond) {
    return std::clamp(degreesPerSecond, -WheelJoint::kMaxMotorSpeed, WheelJoint::kMaxMotorSpeed) *
           kDegToRad;
}

b2Joint* WheelJoint::makeJoint(b2Body& a, b2Body& b, Vec2 localA, Vec2 localB) {
    b2WheelJointDef def;
    def.bodyA = &a;
    def.bodyB = &b;
    def.localAnchorA = toB2(localA);
    def.localAnchorB = toB2(localB);
    def.localAxisA = toB2(Vec2(1, 0).rotated(suspension_.angle));
    def.collideConnected = enableCollision();
    def.enableMotor = useMotor_;
    def.motorSpeed = motorRadians(motor_.motorSpeed);
    def.maxMotorTorque = motor_.maxMotorTorque;
    auto* j = static_cast<b2WheelJoint*>(world()->box2d().CreateJoint(&def));
    applySpring(j);
    respringSiblings(j);  // the body's weight is now shared by one more wheel
    return j;
}

void WheelJoint::setMotor(JointMotor motor) {
    motor_ = motor;
    useMotor_ = true;
    applyMotor();
}

void WheelJoint::setUseMotor(bool on) {
    useMotor_ = on;
    applyMotor();
}

void WheelJoint::setSuspension(JointSuspension suspension) {
    bool axisChanged = suspension.angle != suspension_.angle;
    suspension_ = suspension;
    if (axisChanged)
        rebuild();
    else
        applySpring(wheel());
}

void WheelJoint::applyMotor() {
    b2WheelJoint* w = wheel();
    if (!w) return;
    w->EnableMotor(useMotor_);
    w->SetMotorSpeed(motorRadians(motor_.motorSpeed));
    w->SetMaxMotorTorque(motor_.maxMotorTorque);
}

namespace {

// The wheel joints that hang wheels on body a.
template <class F>
void eachWheelOf(b2Body* a, F f) {
    for (b2JointEdge* e = a->GetJointList(); e; e = e->next)
        if (e->joint->GetType() == e_wheelJoint && e->joint->GetBodyA() == a) f(e->joint);
}

// A spring carries its share of the body it holds up: the body's mass over the wheels it rests
// on (a body that does not move rests on nothing; then the wheel's own mass counts).
float sprungMass(b2WheelJoint* w) {
    b2Body* a = w->GetBodyA();
    int wheels = 0;
    eachWheelOf(a, [&](b2Joint*) { ++wheels; });
    float mass = a->GetMass() / static_cast<float>(std::max(wheels, 1));
    return mass > 0 ? mass : w->GetBodyB()->GetMass();
}

}  // namespace

void WheelJoint::respringSiblings(b2Joint* made) {
    eachWheelOf(made->GetBodyA(), [&](b2Joint* j) {
        if (j == made) return;
        if (auto* other = dynamic_cast<WheelJoint*>(jointOf(j))) other->massChanged();
    });
}

// The spring's stiffness and damping come from the frequency and damping ratio with the mass it
// carries, so a body made heavier (or lighter) sits on its wheels as before. Box2D's stiffness 0
// means no spring at all (the wheel would slide freely along the axis): a frequency of 0 holds
// the wheel with a locked limit instead.
void WheelJoint::applySpring(b2WheelJoint* w) {
    if (!w) return;
    if (suspension_.frequency > 0) {
        float omega = 2 * b2_pi * suspension_.frequency, mass = sprungMass(w);
        w->SetStiffness(mass * omega * omega);
        w->SetDamping(2 * mass * suspension_.dampingRatio * omega);
        w->EnableLimit(false);
    } else {
        w->SetStiffness(0);
        w->SetDamping(0);
        w->SetLimits(0, 0);
        w->EnableLimit(true);
    }
}

float WheelJoint::jointSpeed() const {
    return wheel() ? wheel()->GetJointAngularSpeed() * kRadToDeg : 0;
}
float WheelJoint::jointTranslation() const {
    return wheel() ? wheel()->GetJointTranslation() : 0;
}

// ---- hinge ------------------------------------------------------------------------------------

b2Joint* HingeJoint::makeJoint(b2Body& a, b2Body& b, Vec2 localA, Vec2 localB) {
    b2RevoluteJointDef def;
    def.bodyA = &a;
    def.bodyB = &b;
    def.localAnchorA = toB2(localA);
    def.localAnchorB = toB2(localB);
    def.referenceAngle = b.GetAngle() - a.GetAngle();
    def.collideConnected = enableCollision();
    return world()->box2d().CreateJoint(&def);
}

float HingeJoint::jointAngle() const {
    auto* h = static_cast<b2RevoluteJoint*>(box2dJoint());
    return h ? h->GetJointAngle() * kRadToDeg : 0;
}

}  // namespace engine
