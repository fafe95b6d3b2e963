// The result panels' rewarded offer, interstitials at the end of runs and the review request of
// the first ad occasion, with the local ad and review services behind them.
#include <gtest/gtest.h>

#include "service_scene.h"
#include "ui/dil_ayarla.h"

using namespace services_test;

namespace {

// A run of world 0 that has already used its first ad occasion for the review request.
void playPastTheReview(ServiceScene& s, int level) {
    // Has to be stored before the run ends: ReviewRequest below shows that a run end without this
    // key leads to the review prompt.
    keys::IsRateFirst().write(s.e(), 1);
    s.play(0, level);
}

}  // namespace

// Completes the same level twice, letting the ad run out the first time and closing it early the
// second. The change in balance is then compared with the stored offer, and an unpaid offer must
// leave its button usable.
TEST(RewardedOffer, WatchingToTheEndPaysTheOfferClosingEarlyPaysNothing) {
    for (bool watch : {true, false}) {
        ServiceScene s;
        playPastTheReview(s, 3);
        CoinController::instace->tempCoin = 50;
        s.runtime().levelbittigetir();
        s.game.runSeconds(2.5);
        ASSERT_TRUE(s.button("RewardButton")->interactable());
        // With 50 coins collected the offer can be either of two amounts, so the stored one is
        // read here and used for the label and the payout below.
        int offer = keys::RewardedOdul().read(s.e());
        EXPECT_TRUE(offer == 110 || offer == 160) << offer;
        EXPECT_EQ(s.game.text("RewardCoinText"), "+" + std::to_string(offer));

        // Taken after the result panel has settled, so coins credited by the level end itself stay
        // out of the difference.
        int before = s.coins();
        ASSERT_TRUE(s.game.click("RewardButton"));
        s.game.runFrames(2);
        ASSERT_TRUE(s.shown("AdPanel"));
        if (!watch) {
            ASSERT_TRUE(s.game.click("AdClose"));
        }
        s.game.runSeconds(2.5);
        EXPECT_FALSE(s.shown("AdPanel"));
        EXPECT_EQ(s.coins() - before, watch ? offer : 0) << watch;
        EXPECT_EQ(s.game.log().contains("Paid 1 ===================================="), watch);
        EXPECT_EQ(s.button("RewardButton")->interactable(), !watch) << "one payout per result";
        // The next video is loaded for the next offer.
        EXPECT_TRUE(AdManager::Instance->IsRewardedReady());
    }
}

// The failed level 6 is stored as the progress, so the skip has to raise it to 7 and also select
// level 7. The reward is the level itself: the balance must not move, and the pending reward type
// must be back at NONE.
TEST(RewardedOffer, SkipOnAFailedLevelUnlocksAndStartsTheNextLevel) {
    ServiceScene s;
    playPastTheReview(s, 6);
    keys::HangiLeveldeyizDunya1().write(s.e(), 6);
    int before = s.coins();
    s.runtime().levelfailedgetir("head");
    s.game.runSeconds(1.0);
    EXPECT_EQ(s.game.text("RewardCoinText"), "SKIP");
    ASSERT_TRUE(s.game.click("RewardButton"));
    s.game.runSeconds(2.5);
    EXPECT_EQ(keys::HangiLeveldeyizDunya1().read(s.e()), 7);
    EXPECT_EQ(keys::hangilevel(0).read(s.e()), 7);
    EXPECT_EQ(AdManager::Instance->RewardType, RewardTypes::NONE);
    EXPECT_EQ(s.coins(), before);
}

// The three failures are queued in the scene's setup callback so that they are in place for the
// first loads. While no ad is loaded, the button stays disabled and clicking it must not open
// anything.
TEST(RewardedOffer, FailedLoadsLeaveItDisabledAndRetryWithGrowingDelays) {
    ServiceScene s([](ServiceScene& s) { s.ads().failLoads(AdFormat::Rewarded, 3); });
    playPastTheReview(s, 2);
    s.runtime().levelbittigetir();
    s.game.runSeconds(1.0);
    EXPECT_FALSE(s.button("RewardButton")->interactable());
    EXPECT_FALSE(s.ads().showing());
    s.game.click("RewardButton");
    s.game.runFrames(2);
    EXPECT_FALSE(s.ads().showing());
    // Retries after 2, 4 and 8 s; the fourth load succeeds.
    s.idle(5.0);
    // Read midway, while loads are still failing. The 9 s that follow leave room for the 8 s
    // delay, and the load that succeeds puts the counter back to 0.
    EXPECT_EQ(AdManager::Instance->rewardedRetryAttempt, 2);
    EXPECT_FALSE(AdManager::Instance->IsRewardedReady());
    s.idle(9.0);
    EXPECT_TRUE(AdManager::Instance->IsRewardedReady());
    EXPECT_EQ(AdManager::Instance->rewardedRetryAttempt, 0);
}

// The expected delay is 2 to the power of the attempt count, with the exponent held at 6: attempt
// 3 waits 8 s, while attempts 6, 7 and 20 all wait 64 s. Without that ceiling attempt 20 would
// wait 1,048,576 s, about twelve days.
TEST(RewardedOffer, RetryDelaysDoubleUpToAMinute) {
    struct Case {
        int attempts;
        float delay;
    } cases[] = {{1, 2}, {2, 4}, {3, 8}, {4, 16}, {5, 32}, {6, 64}, {7, 64}, {20, 64}};
    for (const auto& c : cases)
        EXPECT_EQ(AdManager::retryDelay(c.attempts), c.delay) << c.attempts;
}

// Asks for an interstitial three times: right after the start, after 30 s more of play, and about
// 20 s after the one shown. Only the second request may open the panel.
TEST(Interstitial, ShownAtRunEndsOnlyThirtySecondsOfPlayApart) {
    ServiceScene s;
    playPastTheReview(s, 2);
    s.runtime().levelfailedgetir("head");
    s.game.runSeconds(0.5);
    EXPECT_FALSE(s.ads().showing()) << "refused in the first 30 s, although loaded";

    s.idle(30);
    s.runtime().UzaktanReklamGoster();
    s.game.runRealSeconds(0.3);
    EXPECT_TRUE(s.shown("AdPanel"));
    s.game.runRealSeconds(1.5);  // the countdown closes it
    EXPECT_FALSE(s.shown("AdPanel"));
    EXPECT_TRUE(s.game.log().contains("Interstitial dismissed"));

    // These 20 s and the half second below stay short of 30, so the count of shown interstitials
    // has to remain at 1.
    s.idle(20);
    s.runtime().UzaktanReklamGoster();
    s.game.runSeconds(0.5);
    EXPECT_FALSE(s.ads().showing()) << "within 30 s of the last one";
    EXPECT_EQ(s.ads().shownCount(AdFormat::Interstitial), 1);
}

// At time scale 0, 40 s pass without allowing an ad although that is more than the 30 needed, so
// the wait follows game time and not real time. The 30.5 s at normal speed step just over the
// limit.
TEST(Interstitial, PausedTimeDoesNotCountTowardsTheNextOne) {
    ServiceScene s;
    playPastTheReview(s, 2);
    s.e().time().setTimeScale(0);
    s.idle(40);
    EXPECT_FALSE(AdManager::Instance->CanShowInterstitial);
    s.e().time().setTimeScale(1);
    s.idle(30.5);
    EXPECT_TRUE(AdManager::Instance->CanShowInterstitial);
}

// The first run end stores IsRateFirst at once but holds the prompt back until KapatButton is
// clicked. The second run end finds the key, so the number of requests stays at 1.
TEST(ReviewRequest, FirstAdOccasionOpensTheReviewPromptOnce) {
    ServiceScene s;
    s.play(0, 2);
    s.runtime().levelfailedgetir("head");
    s.game.runRealSeconds(0.5);
    EXPECT_TRUE(keys::IsRateFirst().exists(s.e()));
    EXPECT_FALSE(s.shown("ReviewPrompt")) << "it waits for the player to leave the result panel";
    ASSERT_TRUE(s.game.click("KapatButton"));
    s.game.runRealSeconds(0.5);
    ASSERT_TRUE(s.shown("ReviewPrompt"));
    EXPECT_FALSE(s.button("ReviewSend")->interactable()) << "nothing to send before a star";
    s.game.click("ReviewStar4");
    ASSERT_TRUE(s.game.click("ReviewSend"));
    s.game.runFrames(3);
    EXPECT_FALSE(s.shown("ReviewPrompt"));
    EXPECT_TRUE(s.game.log().contains("review: 4 stars"));

    s.play(0, 2);
    s.runtime().levelfailedgetir("head");
    s.game.runSeconds(0.5);
    EXPECT_FALSE(s.shown("ReviewPrompt"));
    EXPECT_EQ(s.review().requests(), 1);
}

// A review can fail when it is requested or when it is launched. Each case makes one step fail,
// and the word in front of the error tells which: Ilkhata for the request, ikinciHata for the
// launch. No prompt may be left on screen either way.
TEST(ReviewRequest, ServiceErrorsAreLoggedWithTheirStep) {
    struct Case {
        bool request;
        engine::ReviewError error;
        const char* line;
    } cases[] = {
        {true, engine::ReviewError::ServiceUnavailable, "Ilkhata=ServiceUnavailable"},
        {false, engine::ReviewError::Internal, "ikinciHata=Internal"},
    };
    for (const auto& c : cases) {
        ServiceScene s([&c](ServiceScene& s) {
            if (c.request)
                s.review().failNextRequest(c.error);
            else
                s.review().failNextLaunch(c.error);
        });
        s.play(0, 2);
        s.runtime().levelbittigetir();
        s.game.runSeconds(0.6);
        ASSERT_TRUE(s.game.click("KapatButton"));
        s.game.runSeconds(0.6);
        EXPECT_TRUE(s.game.log().contains(c.line)) << c.line;
        EXPECT_FALSE(s.shown("ReviewPrompt"));
    }
}

// A house ad speaks the language the player chose, not the system's; a switch in the settings
// changes the next one.
TEST(Interstitial, SpeaksTheChosenLanguage) {
    ServiceScene s([](ServiceScene& sc) { keys::Ayarlar_Dil().write(sc.e(), "Turkish"); });
    struct Case {
        const char* language;
        const char* line;
    } cases[] = {{"Turkish", "Yeni araçlar garajda seni bekliyor!"},
                 {"English", "New vehicles are waiting in the garage!"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        DilAyarla::instace->DilDegistir(c.language);
        // Set by hand to skip the 30 s of play between interstitials, so both languages can be
        // tried in one scene.
        AdManager::Instance->CanShowInterstitial = true;
        AdManager::Instance->ShowInterstitial();
        s.game.runFrames(2);
        ASSERT_TRUE(s.shown("AdPanel"));
        EXPECT_EQ(s.game.text("AdLine"), c.line);
        ASSERT_TRUE(s.game.click("AdClose"));
        s.game.runSeconds(2.5);
    }
}
