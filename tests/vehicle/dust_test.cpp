// Ground contact of the wheels: what counts as ground, and the dust it raises.
#include <gtest/gtest.h>

#include "drive_scene.h"
#include "platform/render/particle_system.h"
#include "vehicle/arac_zemin_kontrol.h"

using namespace vehicle_test;

namespace {

// Valid only after place, since the scene's car is null until then.
AracZeminKontrol& rear(DriveScene& s) {
    return *s.car->findDescendant("Drive_Wheel")->getComponent<AracZeminKontrol>();
}
// The dust emitter is found as the wheel's first child, so the order of the wheel's children
// matters.
ParticleSystem& emitter(DriveScene& s) {
    return *s.car->findDescendant("Drive_Wheel")->child(0)->getComponent<ParticleSystem>();
}

}  // namespace

// The match is neither exact nor a plain prefix: numbered and cloned boxes pass, while bitisalani2
// fails although bitisalani and bitisalani1 pass.
TEST(Ground, NamesThatCountAsGround) {
    for (const char* name : {"MeshPieceFizikyakup", "TestKutu", "TestKutu_4(Clone)", "bitisalani",
                             "bitisalani1", "AltSabit", "AltSabit_2", "zincir_7", "zincir(Clone)"})
        EXPECT_TRUE(AracZeminKontrol::isGround(name)) << name;
    for (const char* name :
         {"UstFizikTekerPatlama", "MeshPieceyakup", "Kafa", "bitisalani2", "beton"})
        EXPECT_FALSE(AracZeminKontrol::isGround(name)) << name;
}

// On slippery ground the wheels spin when the gas is pressed from a standstill.
TEST(Dust, GasFromAStandstillThrowsDustWithTheWheelsSpin) {
    // Friction of 0.1 lets the wheels spin while the car barely moves, which keeps it under speed
    // 5, where spin dust is still thrown.
    DriveScene s;
    flatGround(s.e(), -50, 400, 0)
        .getComponent<EdgeCollider>()
        ->setSharedMaterial(std::make_shared<PhysicsMaterial>(0.1f));
    s.place({0, 10}, 1);
    s.input().Gas();
    s.game.runSeconds(0.5);  // the wheels spin up
    ASSERT_LT(s.controller().speed, 5);
    const DustSettings& d = rear(s).dust;
    EXPECT_TRUE(d.playing);
    EXPECT_EQ(d.shapeAngles, Vec3(325, 90, 0));
    // Works out to a hundredth of the spin in degrees a second: 900 gives a start speed of 9, and
    // anything above 1100 is held at 11.
    float spin = std::fabs(s.wheel("Drive_Wheel").angularVelocity()) * 2 / 200;  // radius 0.9
    EXPECT_GE(d.startSpeed, 3);
    EXPECT_LE(d.startSpeed, 11);
    EXPECT_NEAR(d.startSpeed, std::min(spin, 11.0f), 1.5f) << "follows the spin of the last step";
    EXPECT_EQ(d.rate, 50);
    EXPECT_EQ(d.maxParticles, 50);
    EXPECT_TRUE(emitter(s).isPlaying());
    EXPECT_EQ(emitter(s).shapeRotation, Vec3(325, 90, 0));
    s.game.runSeconds(2);
    EXPECT_GT(s.controller().speed, 5);
    EXPECT_FALSE(rear(s).dust.playing) << "no dust once under way";
}

// Skid dust has fixed values, unlike spin dust, which follows the wheel. The car must still be
// rolling forward when checked, hence only 0.1 s of braking and the assertion on speed.
TEST(Dust, BrakingWhileRollingForwardSkids) {
    DriveScene s;
    flatGround(s.e(), -50, 400, 0);
    s.place({0, 10}, 1);
    s.input().Gas();
    s.game.runSeconds(2);
    s.input().GasUp();
    s.input().Brake();
    s.game.runSeconds(0.1);
    ASSERT_GT(s.controller().speed, 0);
    const DustSettings& d = rear(s).dust;
    EXPECT_TRUE(d.playing);
    EXPECT_EQ(d.shapeAngles, Vec3(60, 90, 0));
    EXPECT_EQ(d.startSpeed, 4);
    EXPECT_EQ(d.rate, 75);
    EXPECT_EQ(d.maxParticles, 75);
}

// A box grounds the car and its rear wheel but raises neither spin dust nor a landing burst, so
// isFirstMeet stays true as it does in the air.
TEST(Dust, ABoxIsGroundWithoutDust) {
    DriveScene s;
    groundLine(
        s.e(), -50, 400, [](float) { return 0.0f; }, 2.0f, "TestKutu");
    s.place({0, 10}, 1);
    s.input().Gas();
    s.game.runSeconds(0.1);
    EXPECT_TRUE(s.controller().isGrounded);
    EXPECT_TRUE(s.controller().arkatekeryerdemi);
    EXPECT_FALSE(rear(s).dust.playing);
    EXPECT_TRUE(rear(s).isFirstMeet) << "no landing burst off the road";
}

// isFirstMeet is true while the rear wheel is in the air and turns false on landing, which is what
// limits a landing to one burst. The car drives off a ledge 8 units high to get a real flight
// between two roads.
TEST(Dust, OneBurstPerLanding) {
    DriveScene s;
    flatGround(s.e(), -50, 30, 8);  // a ledge, then lower road
    flatGround(s.e(), 30, 400, 0);
    s.place({0, 18}, 1);
    s.input().Gas();
    while (s.body().position().x < 25)
        s.step();
    // Released before the edge so that no gas command is active in the air or at the landing.
    s.input().GasUp();  // coasting off the ledge
    while (s.controller().arkatekeryerdemi)
        s.step();
    EXPECT_TRUE(rear(s).isFirstMeet) << "in the air";
    while (!s.controller().arkatekeryerdemi)
        s.step();
    EXPECT_FALSE(rear(s).isFirstMeet) << "landed: the burst starts";
    double landed = s.e().time().time();
    // Spin dust tilts the emitter to 325 degrees, so a tilt of 0 marks the burst. The time limit
    // ends the loop if none comes.
    while (s.e().time().time() < landed + 0.35 && rear(s).dust.shapeAngles.x != 0)
        s.game.runFrames(1);
    EXPECT_EQ(rear(s).dust.shapeAngles, Vec3(0, 90, 0)) << "burst after 0.3 s";
    EXPECT_EQ(rear(s).dust.startSpeed, 4);
    // Lower bound for the 0.3 s delay, with a small allowance for frame timing.
    EXPECT_GE(s.e().time().time(), landed + 0.27);
    // Clears the angles as a marker: another burst would write 90 into y again and show up below.
    rear(s).dust.shapeAngles = {};
    s.game.runSeconds(1.5);
    EXPECT_FALSE(rear(s).isFirstMeet);
    EXPECT_EQ(rear(s).dust.shapeAngles, Vec3()) << "staying on the ground raises no second burst";
}

// The setting is written before the vehicle is loaded; its picture must reach both the dust
// settings and the emitter's first frame.
TEST(Dust, PictureFollowsTheSetting) {
    DriveScene s;
    keys::PatinajName().write(s.e(), values::tozkar);
    flatGround(s.e(), -50, 400, 0);
    s.place({0, 10}, 0.1);
    EXPECT_EQ(rear(s).dust.picture, "bg/tozkar");
    ASSERT_FALSE(emitter(s).frames.empty());
    EXPECT_EQ(emitter(s).frames[0], Sprite::load(s.e().resources(), "bg/tozkar"));
}

// An upright emitter aimed by its angle: it stays level in the play plane while its cone turns.
TEST(Dust, UprightEmitterAimsWhereItIsTurned) {
    testing_support::TestGame game;
    auto& o = game.engine().createObject("Toz");
    auto& p = o.addComponent<ParticleSystem>();
    auto& upright = o.addComponent<yokus::Patinaj>();
    struct Case {
        float aci;
        Vec2 direction;
    };
    // The expected direction is (cos, -sin) of the angle: 300 degrees gives (0.5, 0.866), pointing
    // up, and 60 gives (0.5, -0.866), pointing down.
    for (Case c : {Case{0, {1, 0}}, Case{300, {0.5f, 0.866f}}, Case{60, {0.5f, -0.866f}}}) {
        SCOPED_TRACE(c.aci);
        // Tilts the object first, so a rotation of 0 after the frame proves that it was set
        // upright.
        o.setRotation(40);
        upright.ParticleAyarla(4, c.aci);
        game.runFrames(1);
        EXPECT_FLOAT_EQ(o.rotation(), 0);
        EXPECT_NEAR(p.emissionDirection().x, c.direction.x, 1e-3);
        EXPECT_NEAR(p.emissionDirection().y, c.direction.y, 1e-3);
    }
}
