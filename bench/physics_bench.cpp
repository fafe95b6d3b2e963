// The physics layer's overhead: the same vehicle driving over the same 600-unit road of edges,
// built once straight in Box2D and once from the engine's components; 3,000 steps of 0.02 s.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <vector>

#include "platform/physics/physics.h"

namespace {

constexpr int kSteps = 3000;
constexpr float kMotorSpeed = -720;  // degrees per second
constexpr float kTorque = 60;

// Gives 601 points one unit apart, from x = -20 to x = 580, running left to right. The height
// formula repeats roadHeight, so change both together or the vehicle's start heights no longer fit
// the road.
std::vector<engine::Vec2> roadPoints() {
    std::vector<engine::Vec2> pts;
    for (int i = 0; i <= 600; ++i) {
        float x = i - 20.0f;
        pts.push_back({x, 1.5f * std::sin(x * 0.05f) + 0.5f * std::sin(x * 0.31f)});
    }
    return pts;
}

float roadHeight(float x) {
    return 1.5f * std::sin(x * 0.05f) + 0.5f * std::sin(x * 0.31f);
}

// Start heights shared by both variants, so that they begin alike. roadHeight(0) is 0, which puts
// the body at 1.35 and the wheels at 0.5.
struct Layout {
    float bodyY = roadHeight(0) + 1.35f;
    float wheelY = roadHeight(0) + 0.5f;
};

// ---- straight Box2D ---------------------------------------------------------------------------

void setMass(b2Body* b, float mass) {
    // Rescales the mass that the fixtures gave the body. With density 1 that mass equals the area,
    // so fixtures must exist first, and a later one would make Box2D recompute the mass and drop
    // this result. Box2D's inertia is about the body origin, so it is moved to the centre, scaled
    // and moved back. For the 2.4 by 0.5 box plus the head, area is about 1.40 and mass 2 scales
    // by about 1.43.
    b2MassData md;
    b->GetMassData(&md);
    float area = md.mass;
    b2Vec2 c = md.center;
    float iCentre = (md.I - area * b2Dot(c, c)) * mass / area;
    md.mass = mass;
    md.I = iCentre + mass * b2Dot(c, c);
    b->SetMassData(&md);
}

float runRaw() {
    b2World world(b2Vec2(0, -9.81f));
    auto pts = roadPoints();
    std::vector<b2Vec2> chainPts;
    // A Box2D chain collides on one side only, to the right of its direction. Running the points
    // right to left turns that side upwards, where the vehicle is.
    for (auto it = pts.rbegin(); it != pts.rend(); ++it)
        chainPts.push_back({it->x, it->y});
    b2BodyDef groundDef;
    b2Body* ground = world.CreateBody(&groundDef);
    b2ChainShape chain;
    size_t n = chainPts.size();
    // The two ghost vertices extend the end segments in a straight line, for example to x = 581
    // beyond the end at 580, so neither end counts as a corner.
    chain.CreateChain(chainPts.data(), static_cast<int32>(n),
                      chainPts[0] + (chainPts[0] - chainPts[1]),
                      chainPts[n - 1] + (chainPts[n - 1] - chainPts[n - 2]));
    b2FixtureDef gf;
    gf.shape = &chain;
    gf.friction = 0.4f;
    ground->CreateFixture(&gf);

    Layout at;
    b2BodyDef bd;
    bd.type = b2_dynamicBody;
    bd.angularDamping = 0.05f;
    bd.position.Set(0, at.bodyY);
    b2Body* body = world.CreateBody(&bd);
    b2PolygonShape box;
    box.SetAsBox(1.2f, 0.25f);
    b2FixtureDef f;
    f.shape = &box;
    f.density = 1;
    f.friction = 0.4f;
    body->CreateFixture(&f);
    b2CircleShape head;
    head.m_radius = 0.25f;
    head.m_p.Set(0, 0.6f);
    f.shape = &head;
    body->CreateFixture(&f);
    setMass(body, 2);
    b2Body* wheels[2];
    for (int i = 0; i < 2; ++i) {
        // The definition is reused from the body, so wheels are also dynamic with angular damping
        // 0.05. The fixture definition likewise keeps density 1 and friction 0.4.
        bd.position.Set(i == 0 ? -0.9f : 0.9f, at.wheelY);
        wheels[i] = world.CreateBody(&bd);
        b2CircleShape c;
        c.m_radius = 0.45f;
        f.shape = &c;
        wheels[i]->CreateFixture(&f);
        setMass(wheels[i], 0.5f);
        b2WheelJointDef jd;
        b2Vec2 anchor = wheels[i]->GetPosition();
        jd.Initialize(body, wheels[i], anchor, b2Vec2(0, 1));
        jd.enableMotor = true;
        // Box2D takes radians: -720 degrees per second is about -12.57. Negative turns clockwise,
        // which drives towards positive x.
        jd.motorSpeed = kMotorSpeed * engine::kDegToRad;
        jd.maxMotorTorque = kTorque;
        // Turns 4 Hz and damping ratio 0.7 into spring constants using both bodies' masses, so
        // setMass must come first. Masses 2 and 0.5 give a reduced mass of 0.4 and a stiffness of
        // about 253.
        b2LinearStiffness(jd.stiffness, jd.damping, 4, 0.7f, body, wheels[i]);
        world.CreateJoint(&jd);
    }
    for (int s = 0; s < kSteps; ++s)
        world.Step(0.02f, 8, 3);
    return body->GetPosition().x;
}

void BM_RawBox2dVehicleRoad(benchmark::State& state) {
    float x = 0;
    for (auto _ : state)
        x = runRaw();
    state.counters["end_x"] = x;
}
BENCHMARK(BM_RawBox2dVehicleRoad)->Unit(benchmark::kMillisecond);

// ---- the engine's components ------------------------------------------------------------------

float runEngine() {
    using namespace engine;
    Engine e;
    SceneObject& piece = e.createObject("AnaParca0");
    e.createObject("MeshPieceFizikyakup", &piece).addComponent<EdgeCollider>(roadPoints());

    Layout at;
    SceneObject& root = e.createObject("TempVehicle");
    SceneObject& bodyObj = e.createObject("Body", &root);
    bodyObj.setPosition(Vec2{0, at.bodyY});
    auto& body = bodyObj.addComponent<RigidBody>();
    body.setMass(2);
    // Full width and height here, against the half extents 1.2 and 0.25 that SetAsBox takes.
    bodyObj.addComponent<BoxCollider>(Vec2{2.4f, 0.5f});
    SceneObject& head = e.createObject("Kafa", &bodyObj);
    head.setLocalPosition({0, 0.6f, 0});
    head.addComponent<CircleCollider>(0.25f);
    for (int i = 0; i < 2; ++i) {
        SceneObject& w = e.createObject(i == 0 ? "Drive_Wheel" : "Wheel_1", &root);
        w.setPosition(Vec2{i == 0 ? -0.9f : 0.9f, at.wheelY});
        auto& rb = w.addComponent<RigidBody>();
        rb.setMass(0.5f);
        w.addComponent<CircleCollider>(0.45f);
        auto& j = bodyObj.addComponent<WheelJoint>();
        // The anchor is given in the body's own space: the wheel centre lies at x = -0.9 or 0.9
        // and y = 0.5 - 1.35 = -0.85.
        j.setAnchor(bodyObj.inverseTransformPoint(w.position().xy()));
        j.setConnectedBody(&rb);
        j.setSuspension({0.7f, 4, 90});
        j.setMotor({kMotorSpeed, kTorque});
    }
    for (int s = 0; s < kSteps; ++s)
        e.runFrame(Time::kFixedStep);
    return body.position().x;
}

// Each iteration builds the scene anew, so setup is timed along with the steps, as in the raw
// variant. Comparing end_x shows how closely the two drives agree.
void BM_EngineVehicleRoad(benchmark::State& state) {
    float x = 0;
    for (auto _ : state)
        x = runEngine();
    state.counters["end_x"] = x;
}
BENCHMARK(BM_EngineVehicleRoad)->Unit(benchmark::kMillisecond);

}  // namespace
