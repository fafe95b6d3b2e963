// The start scene: its loading text in the player's language, then the main scene.
#include <gtest/gtest.h>

#include "core/settings_keys.h"
#include "platform/ui/ui_graphics.h"
#include "scenes/scenes.h"
#include "support/harness.h"

using namespace yokus;

TEST(LoadFirst, ShowsTheLoadingTextThenLoadsTheMainScene) {
    struct Case {
        const char* system;
        const char* gas;  // a label of the main scene, in the same language
    };
    for (const Case& c : {Case{"tr", "GAZ"}, Case{"de", "GAS"}}) {
        SCOPED_TRACE(c.system);
        testing_support::TestGame g;
        g.engine().application().setSystemLanguage(c.system);
        registerScenes(g.engine());
        g.engine().loadSceneNow("LoadFirst");
        g.runFrames(1);
        // The frame that started the load still showed the loading screen.
        EXPECT_EQ(g.engine().activeScene(), "Level0");
        EXPECT_NE(g.engine().find("_SesYoneticisi"), nullptr) << "the music carries on";
        EXPECT_EQ(g.engine().find("YukleniyorText"), nullptr);
        g.runFrames(1);
        EXPECT_EQ(g.text("GazText"), c.gas) << "the main scene has its own language component";
        EXPECT_EQ(g.log().errorCount(), 0);
    }
}

TEST(LoadFirst, LoadingTextIsSetAtTheFirstFrame) {
    testing_support::TestGame g;
    g.engine().application().setSystemLanguage("en");
    registerScenes(g.engine());
    g.engine().loadSceneNow("LoadFirst");
    std::string shown;
    // Read the label once the first frame's updates ran, before the load at its end.
    struct Spy : engine::Behaviour<Spy> {
        std::string* out = nullptr;
        void lateUpdate() override {
            if (auto* o = find("YukleniyorText")) *out = o->getComponent<engine::UiText>()->text();
        }
    };
    g.engine().createObject("Spy").addComponent<Spy>().out = &shown;
    g.runFrames(1);
    EXPECT_EQ(shown, "Loading...");
}
