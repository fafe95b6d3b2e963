/*
 * Keeps a rigid body's settings in the component and mirrors them into a Box2D body that lives
 * between enabling and disabling. Setters store the value and pass it on only while that body
 * exists, so creation can build it from the stored settings, and teardown saves the velocities
 * back. Changes of type, mass or attached colliders end in applyMass(), because Box2D would
 * otherwise put its own density-based mass in place. Forces go straight to the live body, while
 * pose moves are only recorded as targets for the physics step.
 */
#include "platform/physics/physics_body.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/physics/physics_box2d.h"
#include "platform/physics/physics_collider.h"
#include "platform/physics/physics_joint.h"
#include "platform/physics/physics_world.h"

namespace engine {

namespace {
// Beyond these a body's mass data loses its inertia to rounding, which Box2D asserts on.
constexpr float kMaxMass = 1e6f;
constexpr float kMaxCentreOffset = 1e3f;
}  // namespace

static b2BodyType toB2(BodyType t) {
    switch (t) {
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}

// Velocities are read through the accessors, so a copy of a live body starts with its current
// speed, not the last stored one.
RigidBody::RigidBody(const RigidBody& o)
    : Behaviour<RigidBody>(o),
      type_(o.type_),
      simulated_(o.simulated_),
      mass_(o.mass_),
      centerOfMass_(o.centerOfMass_),
      customCenter_(o.customCenter_),
      gravityScale_(o.gravityScale_),
      linearDamping_(o.linearDamping_),
      angularDamping_(o.angularDamping_),
      fixedRotation_(o.fixedRotation_),
      velocity_(o.velocity()),
      angularVelocity_(o.angularVelocity()) {}

RigidBody::~RigidBody() {
    if (world_) destroyBody();
}

void RigidBody::onEnable() {
    createBody();
}
void RigidBody::onDisable() {
    destroyBody();
}

// The Box2D body has to exist before the colliders are looked at, because findBody() accepts only
// live bodies. A collider with a nearer live body of its own stays there.
void RigidBody::createBody() {
    if (body_) return;
    makeBox2dBody();
    // Colliders already live below that now belong to this body move over to it.
    for (Collider* c : gameObject().getComponentsInChildren<Collider>())
        if (c->world_ && c->body_ != this && c->findBody() == this) {
            c->detach();
            c->attach();
        }
    // attach() applies the mass as well, but a body that gained no collider still needs it set.
    applyMass();
}

void RigidBody::makeBox2dBody() {
    world_ = &PhysicsWorld::of(engine());
    SceneObject& o = gameObject();
    b2BodyDef def;
    def.type = engine::toB2(type_);
    // Box2D asserts on a position, speed or damping it cannot use: such values start at rest.
    Vec2 at = o.position().xy();
    def.position = isFinite(at) ? engine::toB2(at) : b2Vec2(0, 0);
    def.angle = std::isfinite(o.rotation()) ? o.rotation() * kDegToRad : 0;
    def.linearVelocity = isFinite(velocity_) ? engine::toB2(velocity_) : b2Vec2(0, 0);
    def.angularVelocity = std::isfinite(angularVelocity_) ? angularVelocity_ * kDegToRad : 0;
    def.gravityScale = std::isfinite(gravityScale_) ? gravityScale_ : 1;
    def.linearDamping = nonNegativeOr(linearDamping_, 0);
    def.angularDamping = nonNegativeOr(angularDamping_, 0);
    def.fixedRotation = fixedRotation_;
    def.enabled = simulated_;
    // rigidBodyOf() reads this pointer back.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = world_->box2d().CreateBody(&def);
    seenPosition_ = o.position().xy();
    seenRotation_ = o.rotation();
    world_->addBody(*this);
}

void RigidBody::destroyBody() {
    if (!body_) return;
    // Box2D holds the current velocities, so they are saved before the body goes; the next
    // makeBox2dBody() starts from them.
    velocity_ = fromB2(body_->GetLinearVelocity());
    angularVelocity_ = body_->GetAngularVelocity() * kRadToDeg;
    // A copy, because detach() erases each collider from colliders_ during the loop. Detaching
    // comes before DestroyBody(), as it destroys the fixtures through the live body.
    std::vector<Collider*> mine = colliders_;
    for (Collider* c : mine)
        c->detach();
    world_->box2d().DestroyBody(body_);  // its joints go with it
    // Must be null before the colliders attach again below, so that findBody() passes this body
    // over.
    body_ = nullptr;
    world_->removeBody(*this);
    world_ = nullptr;
    hasMoveTarget_ = hasRotateTarget_ = moving_ = false;
    // Colliders that stay live fall to the next body above, or become static.
    for (Collider* c : mine)
        if (c->world_ && c->isActiveAndEnabled() && c->gameObject().inScene()) c->attach();
}

// Box2D derives mass from density and area and resets it whenever fixtures or the type change;
// here the mass is explicit, the inertia is the shapes' inertia scaled to that mass, and
// SetMassData wants it about the body origin.
void RigidBody::applyMass() {
    // Box2D gives mass to dynamic bodies only; for the other types just the joints are told.
    if (body_ && type_ == BodyType::Dynamic) {
        float area = 0, inertiaAtOrigin = 0;
        b2Vec2 centroid(0, 0);
        for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
            if (f->IsSensor()) continue;
            b2MassData md;
            f->GetShape()->ComputeMass(&md, 1.0f);
            area += md.mass;
            centroid += md.mass * md.center;
            inertiaAtOrigin += md.I;
        }
        b2MassData md;
        md.mass = mass_;
        float inertiaAtCentre;
        if (area > 1e-9f) {
            centroid *= 1.0f / area;
            // The parallel axis theorem moves the inertia to the centroid, then it is scaled to
            // the set mass. A 2 by 1 box centred at (3, 0) with mass 4 has area 2 and 18.833 about
            // the origin; 18.833 - 2 * 9 = 0.833, times 4 / 2 gives 1.667.
            inertiaAtCentre = (inertiaAtOrigin - area * b2Dot(centroid, centroid)) * mass_ / area;
        } else {
            inertiaAtCentre = 0.1f * mass_;  // no area: a small disc
        }
        // A centre far outside the body would leave no inertia after Box2D's own subtraction.
        bool centreFits =
            customCenter_ && isFinite(centerOfMass_) && centerOfMass_.length() <= kMaxCentreOffset;
        md.center = centreFits ? engine::toB2(centerOfMass_) : centroid;
        // Written as a negated comparison so that NaN also takes the fallback.
        if (!(inertiaAtCentre > 1e-6f * mass_)) inertiaAtCentre = 0.1f * mass_;
        // SetMassData subtracts this same term again. In the example above it receives 1.667 + 4 *
        // 9 = 37.667 and keeps 1.667 about the centre.
        md.I = inertiaAtCentre + mass_ * b2Dot(md.center, md.center);
        body_->SetMassData(&md);
    }
    if (!body_) return;
    for (b2JointEdge* e = body_->GetJointList(); e; e = e->next)
        if (Joint* j = jointOf(e->joint)) j->massChanged();
}

void RigidBody::applyType() {
    if (!body_) return;
    body_->SetType(engine::toB2(type_));
    // SetType() has just reset the mass data from the fixtures' density.
    applyMass();
}

void RigidBody::setBodyType(BodyType type) {
    if (type == type_) return;
    type_ = type;
    applyType();
}

void RigidBody::setSimulated(bool on) {
    simulated_ = on;
    if (body_) body_->SetEnabled(on);
}

void RigidBody::setMass(float mass) {
    // NaN and infinity become 1, 0 becomes 0.0001 and 5e7 becomes 1e6. The lower bound matters
    // because SetMassData would replace a mass of 0 by 1.
    mass_ = std::isfinite(mass) ? std::clamp(mass, 1e-4f, kMaxMass) : 1.0f;
    applyMass();
}

Vec2 RigidBody::centerOfMass() const {
    // The live body reports the centre in use, which is the centroid if the set one was refused by
    // applyMass(). Without a body the centroid is unknown and zero is returned.
    if (body_) return fromB2(body_->GetLocalCenter());
    return customCenter_ ? centerOfMass_ : Vec2{};
}

void RigidBody::setCenterOfMass(Vec2 local) {
    centerOfMass_ = local;
    customCenter_ = true;
    applyMass();
}

void RigidBody::resetCenterOfMass() {
    customCenter_ = false;
    applyMass();
}

Vec2 RigidBody::worldCenterOfMass() const {
    if (body_) return fromB2(body_->GetWorldCenter());
    return object() ? gameObject().position().xy() + centerOfMass().rotated(gameObject().rotation())
                    : centerOfMass();
}

float RigidBody::inertia() const {
    if (!body_) return 0;
    b2Vec2 c = body_->GetLocalCenter();
    // GetInertia() is about the body origin; removing mass times squared distance gives it about
    // the centre, the reverse of the last step in applyMass().
    return body_->GetInertia() - body_->GetMass() * b2Dot(c, c);
}

void RigidBody::setGravityScale(float scale) {
    gravityScale_ = std::isfinite(scale) ? scale : 1;
    // A sleeping body is not integrated, so without waking it would ignore the new gravity.
    if (body_) body_->SetGravityScale(gravityScale_), body_->SetAwake(true);
}

void RigidBody::setDrag(float damping) {
    linearDamping_ = nonNegativeOr(damping, 0);
    if (body_) body_->SetLinearDamping(linearDamping_);
}

void RigidBody::setAngularDrag(float damping) {
    angularDamping_ = nonNegativeOr(damping, 0);
    if (body_) body_->SetAngularDamping(angularDamping_);
}

void RigidBody::setFixedRotation(bool on) {
    fixedRotation_ = on;
    if (body_) {
        body_->SetFixedRotation(on);
        // SetFixedRotation() makes Box2D recompute the mass from density, so the explicit one is
        // put back.
        applyMass();
    }
}

Vec2 RigidBody::velocity() const {
    return body_ ? fromB2(body_->GetLinearVelocity()) : velocity_;
}

void RigidBody::setVelocity(Vec2 v) {
    velocity_ = v;
    if (body_) body_->SetLinearVelocity(engine::toB2(v));
}

float RigidBody::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRadToDeg : angularVelocity_;
}

void RigidBody::setAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

Vec2 RigidBody::pointVelocity(Vec2 worldPoint) const {
    if (!body_) return velocity_;
    return fromB2(body_->GetLinearVelocityFromWorldPoint(engine::toB2(worldPoint)));
}

Vec2 RigidBody::position() const {
    if (body_) return fromB2(body_->GetPosition());
    return object() ? gameObject().position().xy() : Vec2{};
}

float RigidBody::rotation() const {
    if (body_) return body_->GetAngle() * kRadToDeg;
    return object() ? gameObject().rotation() : 0;
}

void RigidBody::movePosition(Vec2 p) {
    if (!body_) {
        if (object()) gameObject().setPosition(p);
        return;
    }
    // Only recorded here; another call before the step overwrites the target. Without a body, the
    // object is moved at once instead.
    moveTarget_ = p;
    hasMoveTarget_ = true;
}

void RigidBody::moveRotation(float degrees) {
    if (!body_) {
        if (object()) gameObject().setRotation(degrees);
        return;
    }
    rotateTarget_ = degrees;
    hasRotateTarget_ = true;
}

void RigidBody::addForce(Vec2 force, ForceMode mode) {
    // Without a live body the push is lost, not stored. With one, an impulse changes the velocity
    // immediately, a force acts over the next step, and the last argument wakes a sleeping body.
    if (!body_) return;
    if (mode == ForceMode::Impulse)
        body_->ApplyLinearImpulseToCenter(engine::toB2(force), true);
    else
        body_->ApplyForceToCenter(engine::toB2(force), true);
}

void RigidBody::addForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode) {
    if (!body_) return;
    if (mode == ForceMode::Impulse)
        body_->ApplyLinearImpulse(engine::toB2(force), engine::toB2(worldPoint), true);
    else
        body_->ApplyForce(engine::toB2(force), engine::toB2(worldPoint), true);
}

void RigidBody::addTorque(float torque, ForceMode mode) {
    // Torque is passed on in Box2D's units, with no conversion from degrees as angles and angular
    // velocities have.
    if (!body_) return;
    if (mode == ForceMode::Impulse)
        body_->ApplyAngularImpulse(torque, true);
    else
        body_->ApplyTorque(torque, true);
}

bool RigidBody::isAwake() const {
    return body_ && body_->IsAwake();
}
void RigidBody::wakeUp() {
    if (body_) body_->SetAwake(true);
}

}  // namespace engine
