// The local services' screens and listing come from the program that uses them; given nothing,
// they stay plain and the store sells nothing, with a clear error.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/application.h"
#include "platform/services/local_ad_service.h"
#include "platform/services/local_store.h"
#include "platform/services/service_content.h"
#include "platform/ui/ui.h"
#include "support/harness.h"

using namespace engine;
using testing_support::TestGame;

// Checks that the local store and ad service take their content from ServiceContent and still
// behave when it is empty. Each case builds a fresh TestGame, fills in ServiceContent and only
// then initialises the service, so no listing or poster carries over. Frames run after
// initialising and loading, before the outcome is used.
TEST(ServiceContent, TheStoreSellsWhatTheGivenListingNamesAndNothingWithoutOne) {
    struct Case {
        const char* listing;
        bool sells;
        const char* logged;
    } cases[] = {
        {"Data/store_account", true, nullptr},
        {"", false, "store: no listing given; no products on sale"},
        {"Data/no_such_listing", false, "store: no listing (Data/no_such_listing.json)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.listing);
        TestGame g;
        // The title expected below, "50,000 coins", is the English one, so the language is fixed
        // first.
        g.engine().application().setSystemLanguage("en");
        ServiceContent::of(g.engine()).storeListing = c.listing;
        LocalStore& store = LocalStore::of(g.engine());
        store.settings = {0, 0, 0};
        // Stays empty until the failure callback runs. An empty optional equals no reason, so a
        // callback that never came fails the check below.
        std::optional<StoreInitFailure> failure;
        store.initialize({{"oyun_parasi5", ProductType::Consumable}},
                         {[] {}, [&](StoreInitFailure f) { failure = f; }, nullptr, nullptr});
        g.runFrames(3);
        EXPECT_EQ(store.initialized(), c.sells);
        if (c.sells) {
            ASSERT_NE(store.product("oyun_parasi5"), nullptr);
            EXPECT_EQ(store.product("oyun_parasi5")->title, "50,000 coins");
        } else {
            EXPECT_EQ(failure, StoreInitFailure::NoProducts);
            // logged is null for the listing that sells, so it is read only in this branch.
            EXPECT_TRUE(g.log().contains(c.logged));
        }
    }
}

TEST(ServiceContent, TheGivenPosterFillsEachAdAndAPlainAdStillRunsWithoutOne) {
    for (bool given : {true, false}) {
        SCOPED_TRACE(given ? "poster given" : "no poster");
        TestGame g;
        std::vector<AdFormat> drawn;
        if (given)
            ServiceContent::of(g.engine()).adPoster = [&](SceneObject& poster, AdFormat f) {
                // Recording the calls shows that the poster is filled exactly once, with the
                // format being shown.
                drawn.push_back(f);
                g.engine().createObject("Headline", &poster);
            };
        LocalAdService& ads = LocalAdService::of(g.engine());
        ads.settings = {0, 0, 0, 1, 1};
        ads.initialize(nullptr);
        g.runFrames(2);
        ads.load(AdFormat::Rewarded, "unit");
        g.runFrames(2);
        ads.show(AdFormat::Rewarded, "unit");
        // No frame runs after show(), so the ad must count as showing as soon as the call returns.
        ASSERT_TRUE(ads.showing());
        SceneObject* poster = g.object("AdPoster");
        ASSERT_NE(poster, nullptr);
        EXPECT_EQ(poster->findChild("Headline") != nullptr, given);
        EXPECT_EQ(drawn,
                  given ? std::vector<AdFormat>{AdFormat::Rewarded} : std::vector<AdFormat>{});
        g.runSeconds(1.5);
        EXPECT_FALSE(ads.showing()) << "the countdown ends the ad either way";
    }
}
