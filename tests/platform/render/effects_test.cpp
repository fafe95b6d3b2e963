// Particle emitters and animation controllers: what the dust, the finish sparks and the panel
// pop-in rely on.
#include <gtest/gtest.h>

#include "platform/core/animation.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/render/video_system.h"
#include "support/harness.h"

namespace {

using namespace engine;

// Makes an emitter whose particles live for 10 s. In shorter runs none die, so the count depends
// on rate and cap alone.
ParticleSystem& emitter(Engine& e, float rate, int cap) {
    auto& o = e.createObject("Drive_Wheel");
    auto& p = o.addComponent<ParticleSystem>();
    p.emissionRate = rate;
    p.maxParticles = cap;
    p.startLifetime = 10;
    return p;
}

TEST(Particles, EmitAtTheRateUpToTheCapAndStopOnRequest) {
    testing_support::TestGame game;
    auto& p = emitter(game.engine(), 75, 50);
    EXPECT_TRUE(p.isPlaying());  // plays on awake
    game.runSeconds(0.4);        // 0.4 s x 75 per second = 30
    EXPECT_NEAR(p.particleCount(), 30, 1);
    // After 1.4 s the rate alone would give 105 particles, so the cap of 50 decides.
    game.runSeconds(1);
    EXPECT_EQ(p.particleCount(), 50);
    p.stop();
    EXPECT_FALSE(p.isPlaying());
    p.startLifetime = 10;
    // Just longer than the lifetime, so that even the youngest particle dies after the stop.
    game.runSeconds(10.1);  // the live ones die, no new ones
    EXPECT_EQ(p.particleCount(), 0);
    p.play();
    game.runSeconds(0.2);
    EXPECT_GT(p.particleCount(), 0);
}

TEST(Particles, LeaveAlongTheShapeDirectionAtStartSpeedAndRepeatWithTheSeed) {
    // A new game for each call, so the seed is the only thing that differs between runs.
    auto run = [](uint64_t seed) {
        testing_support::TestGame game(seed);
        auto& p = emitter(game.engine(), 50, 100);
        p.startSpeed = 4;
        p.coneAngle = 0;
        p.shapeRotation = {30, 90, 0};  // along +x, 30 degrees down
        game.runSeconds(0.5);
        EXPECT_GT(p.particleCount(), 10);
        for (const auto& q : p.particles()) {
            EXPECT_NEAR(q.velocity.length(), 4, 1e-3);
            // With a cone angle of 0 the particles leave exactly along the shape direction: about
            // 3.46 to the right and 2 downwards.
            EXPECT_NEAR(q.velocity.x, 4 * std::cos(30 * kDegToRad), 1e-3);
            EXPECT_NEAR(q.velocity.y, -4 * std::sin(30 * kDegToRad), 1e-3);
        }
        std::vector<float> rotations;
        for (const auto& q : p.particles())
            rotations.push_back(q.rotation);
        return rotations;
    };
    // Speed and direction are fixed above, so the starting rotations are what shows the random
    // sequence.
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

TEST(Particles, DrawTheirSpriteFrame) {
    testing_support::TestGame game;
    auto& e = game.engine();
    e.createObject("Main Camera").setPosition(Vec3{0, 0, -10});
    e.find("Main Camera")->addComponent<Camera>().backgroundColor = {0, 0, 0, 1};
    // Rate 0 leaves emission to the single emit call below. With no speed and no fading, that
    // particle stays at the origin in full colour.
    auto& p = emitter(e, 0, 10);
    p.startSpeed = 0;
    p.startSize = 2;
    p.fadeOut = false;
    p.setSpriteFrame(0, Sprite::create(Texture::solid(4, 4, {0, 255, 0, 255})));
    p.emit(1);
    game.runFrames(1);
    VideoSystem::of(e).drawFrame();
    SDL_Surface* s = VideoSystem::of(e).device().readPixels();
    // The camera looks at the origin, which lands on pixel 640, 360; byte 1 of that pixel is its
    // green value.
    auto* px = static_cast<Uint8*>(s->pixels) + 360 * s->pitch + 640 * 4;
    EXPECT_EQ(px[1], 255);
    SDL_FreeSurface(s);
}

// The members depend on each other in this order: the game holds the engine, the panel is created
// in it, and the animator is added to the panel.
class AnimatorTest : public ::testing::Test {
  protected:
    testing_support::TestGame game;
    SceneObject& panel = game.engine().createObject("levelfailed");
    Animator& animator = panel.addComponent<Animator>();
    std::shared_ptr<AnimationController> load(const char* path) {
        return AnimationController::load(game.engine().resources(), path);
    }
};

// The panel pop-in grows from small past full size and settles at 1; the pop-out shrinks and
// ends within the 0.3 s after which the menus hide the panel.
TEST_F(AnimatorTest, PanelPopsInWithOvershootAndPopsOut) {
    animator.setController(load("Animasyon/OyverEkrani"));
    animator.play("Oyver");
    EXPECT_LT(panel.localScale().x, 0.5f);  // first frame shown at once
    float largest = 0;
    for (int i = 0; i < 30; ++i) {
        // Stepping frame by frame catches the largest scale on the way; the end value alone would
        // not show the overshoot.
        game.runFrames(1);
        largest = std::max(largest, panel.localScale().x);
    }
    EXPECT_GT(largest, 1.02f);
    EXPECT_FLOAT_EQ(panel.localScale().x, 1);
    EXPECT_FLOAT_EQ(panel.localScale().y, 1);
    EXPECT_FALSE(animator.isPlaying());
    EXPECT_FLOAT_EQ(animator.alpha(), 1);

    // The same animator takes a new controller, starting from the panel at full size.
    animator.setController(load("Animasyon/OyverEkraniKapat"));
    animator.play("OyverKapat");
    EXPECT_TRUE(animator.isPlaying());
    game.runSeconds(0.3);
    EXPECT_LT(panel.localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(animator.alpha(), 0);
    EXPECT_EQ(game.log().errorCount(), 0);
}

TEST_F(AnimatorTest, FrozenTimeHoldsTheAnimation) {
    animator.setController(load("Animasyon/OyverEkrani"));
    animator.play("Oyver");
    game.runFrames(3);
    float s = panel.localScale().x;
    game.engine().time().setTimeScale(0);
    // Frames still run with the time scale at 0, but the animation must not move on.
    game.runFrames(10);
    EXPECT_FLOAT_EQ(panel.localScale().x, s);
}

TEST_F(AnimatorTest, BadControllersAndStatesAreReportedAndHarmless) {
    EXPECT_EQ(load("Animasyon/Yok"), nullptr);
    EXPECT_EQ(game.log().errorCount(), 1);
    std::string why;
    // Here states is a number instead of an object; in the next call a curve key has a single
    // number where the working example below gives two.
    EXPECT_EQ(AnimationController::parse("{\"states\": 3}", "x", &why), nullptr);
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(AnimationController::parse("{\"states\": {\"a\": {\"curves\": {\"scale\": [[0]]}}}}",
                                         "x", &why),
              nullptr);
    animator.setController(load("Animasyon/OyverEkrani"));
    animator.play("Yok");
    EXPECT_TRUE(game.log().contains("no state 'Yok'"));
    EXPECT_FALSE(animator.isPlaying());
    // Playing without a controller must do nothing. The scale is still 1 afterwards, so neither
    // this nor the unknown state touched the panel.
    animator.controller = nullptr;
    animator.play("Oyver");
    game.runFrames(2);
    EXPECT_FLOAT_EQ(panel.localScale().x, 1);

    auto c = AnimationController::parse(
        R"({"states": {"Sway": {"loop": true, "curves": {"positionX": [[0, 0], [0.5, 2], [1, 0]]}}}})",
        "sway");
    ASSERT_TRUE(c);
    // The curve is added to the position the panel has before playing. At 1.5 s the one-second
    // loop is at 0.5, where the curve is 2, so x is 5 + 2 = 7.
    panel.setLocalPosition({5, 1, 0});
    animator.setController(c);
    animator.play("Sway");
    game.runSeconds(1.5);  // half way through the second loop
    EXPECT_NEAR(panel.localPosition().x, 7, 0.1);
    EXPECT_TRUE(animator.isPlaying());
}

}  // namespace
