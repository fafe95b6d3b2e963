// Nothing plays behind a full-screen screen of the services: under an ad or the review prompt
// no game time passes, no game input is read, the pedals are let go and the music ducks; when
// the screen goes, the run goes on from exactly where it stood.
#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "platform/physics/physics_body.h"
#include "service_scene.h"
#include "support/events.h"
#include "vehicle/car_controller.h"
#include "vehicle/car_input.h"

using namespace services_test;

namespace {

struct Snapshot {
    double gameTime;
    engine::Vec3 position;
    engine::Vec2 velocity;
    int fuel;
    float fuelTimer;
};

Snapshot snapshot(ServiceScene& s) {
    engine::SceneObject& body = CarController::instance->gameObject();
    return {s.e().time().time(), body.position(),
            body.getComponent<engine::RigidBody>()->velocity(), CarController::instance->fuelCount,
            CarController::instance->fuelTimer};
}

float musicVolume(ServiceScene& s) {
    return s.game.object("_SesYoneticisi")->getComponent<engine::AudioSource>()->volume();
}

}  // namespace

// The delayed ad of the pause panel's retry comes over the run that starts again: an
// interstitial, or on a new installation the review prompt in its place.
TEST(ServicePause, RetriedRunStandsStillUnderTheAdOrReviewAndGoesOnExactly) {
    struct Case {
        bool reviewFirst;
        const char* screen;
        const char* closer;  // pressed to close it; none: its countdown ends it
    } cases[] = {{false, "AdPanel", nullptr}, {true, "ReviewPrompt", "ReviewLater"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        ServiceScene s;
        if (!c.reviewFirst) keys::IsRateFirst().write(s.e(), 1);
        // The endless fuel world, whose tank runs down while driving, from its button.
        keys::Single_Player2().write(s.e(), 1);
        keys::Single_Player2_DunyaActive(5).write(s.e(), 1);
        for (const char* button : {"PlayButton", "SinglePlayer2Panel", "Dunya5"})
            ASSERT_TRUE(s.game.click(button)) << button;
        AdManager::Instance->CanShowInterstitial = true;
        s.game.runSeconds(1);
        ASSERT_TRUE(s.game.click("PauseButton"));
        s.game.runRealSeconds(0.6);
        ASSERT_TRUE(s.game.click("RetryButton"));
        ASSERT_TRUE(s.game.press("GasButton"));  // driving off when the screen comes
        s.game.sendEvent(testing_support::keyEvent(SDLK_RIGHT, true));
        s.game.runRealSeconds(0.4);
        ASSERT_TRUE(s.shown(c.screen));
        EXPECT_EQ(s.e().time().pausedBy(), c.screen);
        EXPECT_EQ(s.e().time().timeScale(), 1) << "the retried run's own time scale is kept";

        s.game.runFrames(1);
        Snapshot under = snapshot(s);
        s.game.runRealSeconds(0.5);
        Snapshot still = snapshot(s);
        EXPECT_EQ(still.gameTime, under.gameTime);
        EXPECT_EQ(still.position, under.position);
        EXPECT_EQ(still.fuel, under.fuel);
        EXPECT_EQ(still.fuelTimer, under.fuelTimer);
        EXPECT_EQ(still.velocity, under.velocity);
        EXPECT_FALSE(CarInput::instance->_gas) << "the pedals are let go";
        float ducked = musicVolume(s);

        s.game.sendEvent(testing_support::keyEvent(SDLK_RIGHT, false));
        if (c.closer) {
            ASSERT_TRUE(s.game.click(c.closer));
        }
        s.game.runRealSeconds(1.5);
        ASSERT_FALSE(s.shown(c.screen));
        EXPECT_EQ(s.e().time().pausedBy(), "");
        EXPECT_LT(ducked, musicVolume(s)) << "the music ducks under the screen";
        EXPECT_EQ(GameMManager::state(), GameState::Play) << "nothing ended the run behind it";
        Snapshot after = snapshot(s);
        EXPECT_GT(after.gameTime, still.gameTime) << "time runs again";
    }
}

TEST(ServicePause, GameTimeStandsStillWhileARewardedVideoPlays) {
    ServiceScene s;
    keys::IsRateFirst().write(s.e(), 1);
    s.play(0, 2);
    CoinController::instace->tempCoin = 20;
    s.runtime().levelbittigetir();
    s.game.runSeconds(2.5);
    ASSERT_TRUE(s.game.click("RewardButton"));
    s.game.runFrames(2);
    ASSERT_TRUE(s.shown("AdPanel"));
    double at = s.e().time().time();
    s.game.runRealSeconds(1.5);
    EXPECT_EQ(s.e().time().time(), at);
    s.game.runRealSeconds(1.0);  // the video ends after two seconds
    EXPECT_FALSE(s.shown("AdPanel"));
    EXPECT_GT(s.e().time().time(), at);
}
