// Progression events as JSON lines in the data folder, and the addresses the game may open.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/services/analytics_service.h"
#include "service_scene.h"

using namespace services_test;

namespace {

// Covers two separate things: the progression events written to the data folder, and which
// addresses openUrl accepts. This helper reads the event file back and parses each line by itself,
// so a malformed line throws, while a missing file gives an empty list. The event tests raise
// events through run ends or directly on the service, then compare the parsed fields.
std::vector<nlohmann::json> analyticsLines(const std::filesystem::path& dataDir) {
    std::vector<nlohmann::json> out;
    std::ifstream in(dataDir / engine::LocalAnalytics::kFileName);
    for (std::string line; std::getline(in, line);)
        out.push_back(nlohmann::json::parse(line));
    return out;
}

}  // namespace

TEST(Analytics, RunEndsBecomeProgressionLines) {
    ServiceScene s;
    keys::IsRateFirst().write(s.e(), 1);
    s.play(1, 7);
    s.runtime().levelfailedgetir("head");
    s.game.runSeconds(0.5);
    s.play(0, 3);
    s.runtime().levelbittigetir();
    s.game.runSeconds(0.5);

    auto lines = analyticsLines(s.game.dataDir());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "progression");
    EXPECT_EQ(lines[0]["status"], "fail");
    // Level and world share the second element: level 7 of world 1 becomes "Hangilevel_7 =
    // Hangidunya_1". The third element stays empty.
    EXPECT_EQ(lines[0]["progression"], nlohmann::json({"Fail", "Hangilevel_7 = Hangidunya_1", ""}));
    EXPECT_EQ(lines[1]["status"], "complete");
    EXPECT_EQ(lines[1]["progression"][1], "Hangilevel_3 = Hangidunya_0");
}

// The file is read on both sides of initialize: an event written too early would fail the first
// read, and a dropped one the second.
TEST(Analytics, EventsBeforeTheServiceStartsWaitForIt) {
    testing_support::TestGame game;
    auto& analytics = engine::LocalAnalytics::of(game.engine());
    analytics.progressionEvent(engine::ProgressionStatus::Start, "Start", "LEVELSECDunya1", "");
    EXPECT_TRUE(analyticsLines(game.dataDir()).empty());
    analytics.initialize();
    auto lines = analyticsLines(game.dataDir());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["status"], "start");
    EXPECT_EQ(lines[0]["progression"][1], "LEVELSECDunya1");
}

// A space or a line break refuses an address even when it starts with https, and so does an empty
// string.
TEST(OpeningAddresses, OnlyWebPagesAndStoreLinksInOnePiece) {
    struct Case {
        const char* url;
        bool opened;
    } cases[] = {
        {"https://play.google.com/store/apps/details?id=com.yokus.game", true},
        {"market://details?id=com.yokus.game", true},
        {"itms-apps://itunes.apple.com/app/id1", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://a.example/ --new-window", false},
        {"https://a.example/\n--x", false},
        {"", false},
    };
    engine::Application app;
    // Accepted addresses still return true with opening switched off, so the result tells whether
    // the address was allowed, not whether a page appeared.
    app.setUrlOpening(false);
    for (const auto& c : cases)
        EXPECT_EQ(app.openUrl(c.url), c.opened) << c.url;
}
