// Driving the vehicles: the pedals' commands, the motors, gravity and the air rotation.
#include <gtest/gtest.h>

#include "drive_scene.h"

using namespace vehicle_test;

TEST(Drive, GasDrivesTheStarterRight) {
    DriveScene s;
    flatGround(s.e(), -50, 400, 0);
    s.place({0, 1.2f});
    float x0 = s.body().position().x;
    s.input().Gas();
    s.game.runSeconds(4);
    float dx = s.body().position().x - x0;
    EXPECT_GT(dx, 20);
    EXPECT_GT(s.controller().speed, 5);
    EXPECT_NEAR(s.body().rotation(), 0, 30) << "still on its wheels";
}
