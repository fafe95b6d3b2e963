/*
 * Drives a vehicle under full gas on flat ground and prints its motion every half second for six
 * seconds, for reading by eye, with no expectations checked.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include "drive_scene.h"
using namespace vehicle_test;
TEST(Probe, Flat) {
    DriveScene s;
    flatGround(s.e(), -50, 400, 0);
    s.place({0, 1.2f});
    s.input().Gas();
    for (int i = 0; i < 12; ++i) {
        s.game.runSeconds(0.5);
        auto& c = s.controller();
        printf("t=%.1f x=%.2f y=%.2f a=%.1f v=%.2f g=%d rear=%.0f\n", s.e().time().time(), s.body().position().x, s.body().position().y, s.body().rotation(), c.speed, c.isGrounded, s.wheel("Drive_Wheel").angularVelocity());
    }
}
