// The vehicles on the level roads: climbing, jumping, flipping and balancing in the air.
#include <gtest/gtest.h>

#include "drive_scene.h"
#include "level/level_catalogue.h"
#include "level/yol_ciz.h"
#include "objects/hazards.h"

using namespace vehicle_test;

namespace {

// The pedals as a careful player works them: gas on the ground unless the nose points high up
// or rises fast; in the air a tap of the pedal that brings the vehicle level.
class Driver {
  public:
    explicit Driver(DriveScene& s) : s_(s) {}

    void step(bool careful = true) {
        float a = wrapAngle(s_.body().rotation());
        bool grounded = s_.controller().isGrounded;
        if (!careful)
            set(true, false);
        else if (grounded)
            set(a < 60 && s_.body().angularVelocity() < 90, false);
        else if (a > 12)
            set(false, true);
        else if (a < -12)
            set(true, false);
        else
            set(false, false);
        s_.game.runFrames(1);
    }

  private:
    void set(bool gas, bool brake) {
        if (gas != gas_) gas ? s_.input().Gas() : s_.input().GasUp();
        if (brake != brake_) brake ? s_.input().Brake() : s_.input().BrakeUp();
        gas_ = gas;
        brake_ = brake;
    }
    DriveScene& s_;
    bool gas_ = false, brake_ = false;
};

// Builds the catalogue's road of a level of world 0; returns the finish x.
float buildLevel(DriveScene& s, int level) {
    SceneObject& o = s.e().createObject("_YolCiz");
    auto& road = o.addComponent<YolCiz>();
    road.levelParent = s.e().createObject("LevelParent").handle();
    float finish = 0;
    for (const CatalogueRoad& r : fixedRoads(0, level)) {
        auto built = road.LevelOlustur(r.text, r.tersmi, 0, r.altuzunluk, r.fizikcizgifarki,
                                       r.tersmi ? "UstFizikTekerPatlama" : "MeshPieceFizikyakup");
        if (built.finish) finish = built.finish->x;
    }
    return finish;
}

struct RoadCase {
    const char* name;
    int level;
    int vehicle;
    double seconds;  // enough for the slowest vehicle
};

}  // namespace

class LevelRoads : public ::testing::TestWithParam<RoadCase> {};

// Level 1 is flat between walls, level 5 jumps a pit from a kicker, level 12 climbs sine hills.
TEST_P(LevelRoads, ReachTheFinishAtFullLevelValues) {
    const RoadCase& c = GetParam();
    DriveScene s;
    keys::Vehicle_Selected().write(s.e(), c.vehicle);
    float finish = buildLevel(s, c.level);
    s.place({55.5f, 73}, 0.4, true);
    Driver d(s);
    while (s.e().time().time() < c.seconds && s.body().position().x < finish - 3 &&
           !s.failed("head"))
        d.step();
    EXPECT_GE(s.body().position().x, finish - 3) << "stuck at x " << s.body().position().x;
    EXPECT_FALSE(s.failed("head")) << "the driver's head touched the ground";
    EXPECT_FALSE(s.failed("tekerpatladi"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelRoads,
    ::testing::Values(RoadCase{"StarterFlat", 1, 0, 25}, RoadCase{"StarterJump", 5, 0, 25},
                      RoadCase{"StarterHills", 12, 0, 35}, RoadCase{"ClimberHills", 12, 1, 35},
                      RoadCase{"RacerHills", 12, 2, 35}, RoadCase{"JeepHills", 12, 3, 35}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Balance, GasHeldThroughAJumpFlipsTheStarterPedalsKeepItLevel) {
    for (bool careful : {false, true}) {
        DriveScene s;
        flatGround(s.e(), -50, 400, 0);
        s.place({0, 40}, 0);  // a fall of about two seconds
        Driver d(s);
        float worst = 0;
        while (s.e().time().time() < 6) {
            d.step(careful);
            worst = std::max(worst, std::fabs(wrapAngle(s.body().rotation())));
        }
        if (careful) {
            EXPECT_LT(worst, 40) << "balanced in the air";
            EXPECT_NEAR(wrapAngle(s.body().rotation()), 0, 10) << "on its wheels";
        } else {
            EXPECT_GT(worst, 110) << "over onto its roof";
        }
    }
}
