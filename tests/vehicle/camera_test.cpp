// The cameras and the backgrounds.
#include <gtest/gtest.h>

#include "drive_scene.h"
#include "platform/render/camera.h"
#include "vehicle/background_controller.h"
#include "vehicle/camera_controller.h"
#include "vehicle/smooth_follow_2d.h"
#include "vehicle/start_point.h"

using namespace vehicle_test;

namespace {
// Gives x and y as shares of the view, with 0.5 in the middle, and z as the distance in front of
// the camera.
Vec3 onScreen(DriveScene& s, Vec3 world) {
    return s.parts.camera->getComponent<Camera>()->worldToViewportPoint(world);
}

// At speed the camera has drawn back with it: toward speed + 15 below 30 units/s; from 30 on, once
// it is past 35 it holds where it is.
void expectSpeedZoom(DriveScene& s, float tolerance) {
    auto* follow = s.parts.camera->getComponent<SmoothFollow2D>();
    // Speeds above 35 count as 35, so the zoom aimed at is never more than 35 + 15 = 50.
    float v = std::clamp(s.controller().speed, 0.0f, 35.0f);
    // Below 30 the distance follows the speed directly: at 20 units/s the camera should be at 35.
    if (v < 30) {
        EXPECT_NEAR(follow->position.z, v + 15, tolerance) << "zoomed out with the speed";
        return;
    }
    float z = follow->position.z;
    // From 30 on only a range can be expected, as the camera stops somewhere past 35 before it
    // reaches the full distance: at 32 units/s it lies from 35 up to just under 47.
    EXPECT_GE(z, 35) << "zoomed out with the speed";
    EXPECT_LT(z, v + 15);
    s.game.runSeconds(1);
    // The hold is promised only at 30 or more. If the vehicle slowed below that during the second,
    // the comparison after this would mean nothing.
    ASSERT_GE(s.controller().speed, 30);
    EXPECT_FLOAT_EQ(follow->position.z, z) << "held while the speed stays at 30 or more";
}
}  // namespace

TEST(Camera, FollowsTheVehicleAndZoomsOutWithSpeed) {
    DriveScene s;
    // From x = 0 the vehicle would have to average 75 units/s to run off this road in the eight
    // seconds of gas.
    flatGround(s.e(), -50, 600, 0);
    s.place({0, 10}, 1);
    auto* follow = s.parts.camera->getComponent<SmoothFollow2D>();
    ASSERT_TRUE(follow->target) << "takes the object tagged Player";
    EXPECT_EQ(follow->target.get(), &s.body().gameObject());
    Vec3 p = onScreen(s, s.body().gameObject().position());
    // The vehicle sits about a fifth of the way in from the left, which leaves most of the view
    // for the road ahead.
    EXPECT_NEAR(p.x, 0.21f, 0.01f);
    EXPECT_NEAR(p.y, follow->position.y, 0.01f);
    EXPECT_LT(follow->position.y, 0.5f) << "a little low: the ground is about a third";
    s.input().Gas();
    s.game.runSeconds(8);
    expectSpeedZoom(s, 1.0f);
    // The follow's z is the distance between camera and vehicle, so the depth measured on screen
    // has to agree with it.
    EXPECT_NEAR(onScreen(s, s.body().gameObject().position()).z, follow->position.z, 0.05f);
}

TEST(Camera, TheTireRainCameraKeepsItsFocus) {
    DriveScene s;
    auto* cc = CameraController::instance;
    ASSERT_TRUE(cc);
    // This state hands the camera to the fixed focus and switches the follow off. Setting the
    // field alone is not enough, since initCamera applies it.
    cc->camState = CamState::ProtectHead;
    cc->initCamera();
    s.game.runFrames(1);
    EXPECT_FALSE(s.parts.camera->getComponent<SmoothFollow2D>()->enabled());
    EXPECT_TRUE(s.parts.camera->getComponent<SabitKameraOdakla>()->enabled());
    // The fixed camera is checked by where one point of the world lands: three tenths from the
    // left and halfway up.
    Vec3 p = onScreen(s, Vec3{27.4f, 64.6f, -28.2f});
    EXPECT_NEAR(p.x, 0.3f, 1e-3f);
    EXPECT_NEAR(p.y, 0.5f, 1e-3f);
    cc->camState = CamState::Play;  // not a switching state
    cc->initCamera();
    EXPECT_TRUE(s.parts.camera->getComponent<SabitKameraOdakla>()->enabled());
    // Fall hands the camera back to the follow. After each switching state exactly one of the two
    // components is on, or both would steer the same camera.
    cc->camState = CamState::Fall;
    cc->initCamera();
    EXPECT_TRUE(s.parts.camera->getComponent<SmoothFollow2D>()->enabled());
    EXPECT_FALSE(s.parts.camera->getComponent<SabitKameraOdakla>()->enabled());
}

TEST(Camera, TheStartDoesNotMoveTheCameraInTheTireRain) {
    DriveScene s;
    keys::hangidunya().write(s.e(), 4);
    s.parts.camera->setPosition(Vec3{1, 2, -7});
    // With the follow off, a changed camera position could only come from the start of the
    // vehicle.
    s.parts.camera->getComponent<SmoothFollow2D>()->setEnabled(false);
    flatGround(s.e(), -50, 50, 0);
    s.place({0, 10}, 0);
    EXPECT_EQ(s.parts.camera->position(), Vec3(1, 2, -7));
}

TEST(Backgrounds, OneShowsAndOnlyKnownValuesChangeTheGround) {
    DriveScene s(true);
    auto& bc = *s.parts.backgrounds;
    ASSERT_EQ(bc.backgrounds.size(), 8u);
    // Starting at 3, then going to the last and the first, shows that each call hides the
    // background shown before it as well as showing its own.
    for (int v : {3, 7, 0}) {
        bc.initBg(v);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(bc.backgrounds[i]->activeSelf(), i == v) << v << " " << i;
    }
    EXPECT_STREQ(BackgroundController::groundMaterials(6).surface, "Material/t2");
    EXPECT_STREQ(BackgroundController::groundMaterials(5).underside, "Material/tl1");
    // A null name stands for a value that leaves the ground's material as it is.
    EXPECT_EQ(BackgroundController::groundMaterials(3).surface, nullptr);
    EXPECT_EQ(s.game.log().errorCount(), 0) << "every background picture exists";
}

TEST(Backgrounds, ParallaxFollowsAShareOfTheCameraAndRepeats) {
    testing_support::TestGame game;
    Engine& e = game.engine();
    SceneObject& cam = e.createObject("Main Camera");
    auto make = [&](float effect) -> SceneObject& {
        SceneObject& o = e.createObject("Layer");
        auto& p = o.addComponent<Parallax>();
        p.cam = cam.handle();
        p.parallaxEffect = effect;
        return o;
    };
    // A share of 1 moves the layer along with the camera, and a share of 0 leaves it in place
    // until the camera is more than one length away.
    SceneObject& with = make(1);
    SceneObject& still = make(0);
    game.runFrames(1);
    // With a length of 50, a camera at 30 is still within one length and the layer stays at 0. At
    // 60 it is past 50, so the layer steps on to 50. At -30 it is 80 behind that, so the layer
    // steps back once to 0, where 30 is within one length again.
    still.getComponent<Parallax>()->length = 50;
    cam.setPosition(Vec3{30, 0, -10});
    game.runSeconds(0.1);
    EXPECT_FLOAT_EQ(with.position().x, 30);
    EXPECT_FLOAT_EQ(still.position().x, 0);
    cam.setPosition(Vec3{60, 0, -10});
    game.runSeconds(0.1);
    EXPECT_FLOAT_EQ(still.position().x, 50) << "one length on";
    cam.setPosition(Vec3{-30, 0, -10});
    game.runSeconds(0.1);
    EXPECT_FLOAT_EQ(still.position().x, 0) << "and back";
}

TEST(Backgrounds, CloudsDriftAndComeBack) {
    testing_support::TestGame game;
    Engine& e = game.engine();
    SceneObject& o = e.createObject("Bulut");
    auto& b = o.addComponent<Bulutlar>();
    game.runFrames(1);
    Vec3 p = o.localPosition();
    // A cloud starts somewhere from -80 to 80. The extra 0.1 allows for the drift of the frame
    // that has already run.
    EXPECT_GE(p.x, -80.1f);
    EXPECT_LT(p.x, 80);
    EXPECT_GE(p.y, 10);
    EXPECT_LT(p.y, 22);
    float x = p.x;
    game.runSeconds(1);
    EXPECT_NEAR(o.localPosition().x, x - 0.5f, 0.02f) << "drifts left at half a unit per second";
    // In 0.1 seconds the cloud drifts 0.05, from -79.99 past the edge at -80, and comes back in at
    // 80. It may drift on a little after that, hence the tolerance of 0.06. Its depth is also set
    // anew, from 47.2 to 46.52.
    o.setLocalPosition({-79.99f, 12, 47.2f});
    game.runSeconds(0.1);
    EXPECT_NEAR(o.localPosition().x, 80, 0.06f);
    EXPECT_FLOAT_EQ(o.localPosition().z, 46.52f);
    EXPECT_TRUE(b.hareketyon);
    // False turns the drift to the right, so the same crossing happens at the other edge. The flag
    // must stay as set, because coming back in does not turn the cloud round.
    b.hareketyon = false;
    o.setLocalPosition({79.99f, 12, 47.2f});
    game.runSeconds(0.1);
    EXPECT_NEAR(o.localPosition().x, -80, 0.06f);
    EXPECT_FALSE(b.hareketyon);
}

struct ZoomCase {
    const char* name;
    int world;
};

class Zoom : public ::testing::TestWithParam<ZoomCase> {};

// The vehicle is driven to its top speed in each world, since the worlds differ in how the
// follow's offsets answer to speed.
TEST_P(Zoom, FollowOffsetsByWorld) {
    const ZoomCase& c = GetParam();
    DriveScene s;
    keys::hangidunya().write(s.e(), c.world);
    flatGround(s.e(), -50, 800, 0);
    s.place({0, 10}, 0.5);
    s.input().Gas();
    s.game.runSeconds(12);  // at top speed, and the slow zoom caught up with it
    const Vec3& p = s.parts.camera->getComponent<SmoothFollow2D>()->position;
    float v = std::clamp(s.controller().speed, 0.0f, 35.0f);
    // World 2 keeps one fixed distance whatever the speed.
    if (c.world == 2) {
        EXPECT_FLOAT_EQ(p.z, 31);
    } else if (c.world == 3) {
        // In the cargo world the vehicle also slides left on the screen as it speeds up, from the
        // middle at rest to 0.5 - 0.3 = 0.2 at 35 units/s. The zoom has no hold here and goes on
        // to the full speed + 15.
        EXPECT_NEAR(p.x, 0.5f - v * 0.3f / 35, 0.01f);
        EXPECT_NEAR(p.z, v + 15, 0.3f);
    } else {
        EXPECT_FLOAT_EQ(p.x, 0.21f);
        expectSpeedZoom(s, 0.6f);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Zoom,
                         ::testing::Values(ZoomCase{"LevelWorld", 0}, ZoomCase{"WorldTwo", 2},
                                           ZoomCase{"Cargo", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StartPoint, LoadsTheCargoVehicleInTheCargoWorldAndHandsItToThePedals) {
    DriveScene s;
    // The world has to be stored before the vehicle is loaded, as it decides which one comes:
    // world 3 selects vehicle 1, with a trailer.
    keys::hangidunya().write(s.e(), 3);
    flatGround(s.e(), -50, 100, 0);
    s.parts.startPoint->gameObject().setPosition(Vec3{10, 8, 0});
    s.parts.startPoint->LoadCar();
    EXPECT_EQ(keys::SelectedCar().read(s.e()), 1);
    SceneObject* car = s.e().findWithTag("TempVehicle");
    ASSERT_TRUE(car);
    EXPECT_TRUE(car->findDescendant("Trailer"));
    EXPECT_EQ(car->position(), Vec3(10, 8, 0));
    // The pedals are given the new vehicle's controller with a delay, so it is looked for only
    // after this wait.
    s.game.runSeconds(0.35);
    EXPECT_EQ(s.input().carController.get(), car->getComponentInChildren<CarController>());
}

TEST(StartPoint, TheTireRainStartsAtAFixedPlace) {
    DriveScene s;
    keys::hangidunya().write(s.e(), 4);
    // The start point was not placed beforehand. In world 4 loading moves it and the camera to
    // fixed positions and switches the follow off, which would otherwise pull the camera away
    // again.
    s.parts.startPoint->LoadCar();
    EXPECT_EQ(keys::SelectedCar().read(s.e()), 0);
    EXPECT_EQ(s.parts.startPoint->gameObject().position(), Vec3(20, 73, 0));
    EXPECT_EQ(s.parts.camera->position(), Vec3(42.7f, 70.4f, -48.8f));
    EXPECT_FALSE(s.parts.camera->getComponent<SmoothFollow2D>()->enabled());
    SceneObject* car = s.e().findWithTag("TempVehicle");
    ASSERT_TRUE(car);
    EXPECT_FALSE(car->findDescendant("Trailer"));
}
