// The menus' rating panel, rating on each platform, and the share pages.
#include <gtest/gtest.h>

#include "service_scene.h"
#include "services/rating_panel.h"
#include "ui/dil_ayarla.h"
#include "ui/sosyal.h"

using namespace services_test;

// Follows a rating from the panel to the review service or an opened link, and checks the coins
// paid along the way. The platform name is set before the panel opens, and the routes are told
// apart by the review prompt or request count and by the last opened address. The remaining tests
// cover the panel at a level's end, the panel's texts in different scenes, and the building of
// share addresses.
TEST(Rating, EachPlatformRatesItsOwnWayAndTheRewardIsPaidRegardless) {
    struct Case {
        const char* platform;
        bool review;  // the in-app review service is asked
        bool link;    // the App Store's review link opens
    } cases[] = {{"Android", true, false}, {"iPhone", false, true}, {"other", false, false}};
    for (const auto& c : cases) {
        ServiceScene s;
        s.e().application().setPlatform(c.platform);
        OyverEkraniAc(s.e());
        s.game.runSeconds(0.4);
        // Read just before the rating, so the difference is the reward alone: 100000 on each
        // platform, even on "other", where neither a review nor a link follows.
        int before = s.coins();
        OyverOdullu(s.e());
        s.game.runRealSeconds(0.5);
        EXPECT_EQ(s.coins() - before, 100000) << c.platform;
        EXPECT_EQ(s.review().requests() == 1, c.review) << c.platform;
        // The review prompt pauses the game, and with it the panel's closing, until it goes.
        if (c.review) {
            EXPECT_TRUE(s.game.click("ReviewLater")) << c.platform;
        }
        s.game.runSeconds(0.5);
        // Searching backwards from position 0 can only match at the very start, which makes this a
        // prefix test. An address that was never opened is empty and gives false.
        EXPECT_EQ(s.e().application().lastOpenedUrl().rfind("itms-apps://", 0) == 0, c.link)
            << c.platform;
        EXPECT_FALSE(s.shown("OyverMenu")) << c.platform;
    }
}

// The level end's rating panel promises 100,000 coins for rating; its button pays them.
TEST(Rating, LevelEndRatingPanelPaysWhatItPromises) {
    ServiceScene s;
    s.e().application().setPlatform("other");
    // Uses up the first ad occasion beforehand, so the review request does not mix with the panel
    // tested here.
    keys::IsRateFirst().write(s.e(), 1);
    keys::OylamaIcinSay().write(s.e(), 15);  // this completion is the one that asks
    keys::Ayarlar_Dil().write(s.e(), values::English);
    s.play(0, 2);
    s.runtime().levelbittigetir();
    s.game.runSeconds(0.5);
    ASSERT_TRUE(s.shown("OyVer"));
    EXPECT_EQ(s.game.text("OdulText"), "Rate the game and get 100,000 coins!");
    int before = s.coins();
    ASSERT_TRUE(s.game.click("OyverButton"));
    s.game.runSeconds(0.5);
    EXPECT_EQ(s.coins() - before, 100000);
    EXPECT_FALSE(s.shown("OyVer"));
}

// This button takes a different route from OyverOdullu above: "other" gets the review prompt too.
// On each platform exactly one of the two happens, the prompt or an opened link.
TEST(Rating, RateButtonAsksForAReviewEverywhereButOnIPhone) {
    for (const char* platform : {"Android", "other", "iPhone"}) {
        ServiceScene s;
        s.e().application().setPlatform(platform);
        OyverEkraniAc(s.e());
        s.game.runSeconds(0.4);
        ASSERT_TRUE(s.game.click("SatinAlButton"));
        s.game.runRealSeconds(0.3);
        bool iphone = std::string(platform) == "iPhone";
        EXPECT_EQ(s.shown("ReviewPrompt"), !iphone) << platform;
        EXPECT_EQ(s.e().application().lastOpenedUrl().empty(), !iphone) << platform;
    }
}

// The same builder is registered under two scene names, so the name of the loaded scene is what
// changes the title, while the button keeps its text.
TEST(Rating, PanelTextsOfTheWorldSelectSceneDiffer) {
    struct Case {
        const char* scene;
        const char* title;
    } cases[] = {{"DunyaSec", "MORE WORLDS"}, {"Level0", "RATE US"}};
    for (const auto& c : cases) {
        testing_support::TestGame game;
        auto& e = game.engine();
        e.registerScene(c.scene, [](engine::Engine& e) {
            // No service scene is used here, so the language component has to be added by hand,
            // ahead of the panel whose texts are checked in English.
            e.createObject("_CokluDil").addComponent<DilAyarla>();
            buildRatingPanel(e);
        });
        keys::Ayarlar_Dil().write(e, values::English);
        e.loadSceneNow(c.scene);
        game.runFrames(1);
        OyverEkraniAc(e);
        game.runFrames(1);
        EXPECT_EQ(game.text("AyarlarBaslik"), c.title) << c.scene;
        EXPECT_EQ(game.text("SatinAlText"), "RATE") << c.scene;
    }
}

// The page address is percent-encoded before it is appended: "?" becomes %3F, "=" %3D and "&" %26.
// Left as it is, "&x=1" would count as a second parameter of the share page and be lost from the
// shared address.
TEST(Sharing, TheStorePageGoesIntoTheShareAddressAsOneValue) {
    EXPECT_EQ(
        Sosyal::shareAddress("https://www.facebook.com/", "sharer/sharer.php?u=",
                             "https://play.google.com/store/apps/details?id=com.yokus.game&x=1"),
        "https://www.facebook.com/sharer/sharer.php?u=https%3A%2F%2Fplay.google.com%2Fstore%2F"
        "apps%2Fdetails%3Fid%3Dcom.yokus.game%26x%3D1");
    ServiceScene s;
    s.e().findComponent<Sosyal>()->Twitter();
    EXPECT_EQ(s.e().application().lastOpenedUrl(),
              "https://twitter.com/share?url=https%3A%2F%2Fplay.google.com%2Fstore%2Fapps%2F"
              "details%3Fid%3Dcom.yokus.game");
}
