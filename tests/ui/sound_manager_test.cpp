// The sound manager: first start, music of the menus and the runs, the engine sound, the
// mini-game effects, and surviving a scene load.
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "level/level_scene.h"
#include "level/yol_ciz.h"
#include "sound_scene.h"
#include "ui/ses_yoneticisi.h"

using namespace yokus;
using sound_test::MainScene;

TEST(SesYoneticisi, FirstStartTurnsSoundOnOnlyOnce) {
    {
        MainScene s;
        EXPECT_EQ(s.stored(keys::uyeses()), "acik");
        EXPECT_EQ(s.stored(keys::uyemuzik()), "acik");
        EXPECT_NE(SesYoneticisi::instance, nullptr);
    }
    // The manager clears the shared pointer when its game ends, so the next game in the same
    // process does not meet a dead object.
    EXPECT_EQ(SesYoneticisi::instance, nullptr);
    // A player's choice is never overwritten, even a music choice without a sound one.
    testing_support::TestGame g;
    // Both words are stored before the scene loads. The shared scene helper would not do here,
    // because it loads the scene in its constructor and leaves no room for earlier writes.
    keys::uyemuzik().write(g.engine(), "kapali");
    keys::uyeses().write(g.engine(), "kapali");
    registerScenes(g.engine());
    g.engine().loadSceneNow("Level0");
    g.runFrames(2);
    EXPECT_EQ(keys::uyeses().read(g.engine()), "kapali");
    EXPECT_EQ(keys::uyemuzik().read(g.engine()), "kapali");
    auto* music = g.engine().find("_SesYoneticisi")->getComponent<engine::AudioSource>();
    EXPECT_FALSE(music->isPlaying());
}

TEST(SesYoneticisi, MusicAndEngineFollowTheGameState) {
    struct Case {
        const char* what;
        int world;  // -1: stay in the first menu
        const char* music;
        bool engineSound;
    };
    // The music depends on the kind of world: worlds 5 and 6 share a track of their own, while 0
    // and 3 use the common one. The engine sound is expected in every run and not in the menu.
    const Case cases[] = {
        {"first menu", -1, "Muzik/acilisintro", false},
        {"level world", 0, "Muzik/yarissonsuz", true},
        {"cargo world", 3, "Muzik/yarissonsuz", true},
        {"endless world 5", 5, "Muzik/yarissonsuz1", true},
        {"endless world 6", 6, "Muzik/yarissonsuz1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MainScene s;
        if (c.world >= 0) playLevel(s.e(), c.world, 1);
        s.game.runSeconds(0.5);
        EXPECT_TRUE(s.music().isPlaying());
        EXPECT_TRUE(s.musicIs(c.music));
        engine::AudioSource* motor = s.source("Body");
        // The vehicle's source may not exist in the menu. A null pointer then counts as no engine
        // sound instead of crashing the test.
        EXPECT_EQ(motor && motor->isPlaying(), c.engineSound);
    }
}

TEST(SesYoneticisi, MusicIsQuietUnderTheResultAndBackInTheMenus) {
    MainScene s;
    playLevel(s.e(), 0, 1);
    s.game.runSeconds(0.5);
    ASSERT_TRUE(s.musicIs("Muzik/yarissonsuz"));
    // Ends the run as a failure. The state is checked after half a second, since the mute depends
    // on it having become Over.
    YolCiz::instance->levelfailedgetir("fuel");
    s.game.runSeconds(0.5);
    ASSERT_EQ(GameMManager::state(), GameState::Over);
    EXPECT_TRUE(s.music().mute()) << "the failure sound plays alone";
    // The state is set directly, without going through the menus. One frame is enough for the
    // manager to notice it, change the track and lift the mute.
    GameMManager::instance->gameState = GameState::FirstMenu;  // back to the menus
    s.game.runFrames(1);
    EXPECT_TRUE(s.musicIs("Muzik/acilisintro"));
    EXPECT_TRUE(s.music().isPlaying());
    EXPECT_FALSE(s.music().mute());
}

TEST(SesYoneticisi, EffectsPlayOneAtATimeAndOnlyWithSoundOn) {
    MainScene s;
    SesYoneticisi& m = *SesYoneticisi::instance;
    ASSERT_TRUE(m._source);
    engine::AudioSource& fx = *m._source;
    EXPECT_NE(&fx, &s.music()) << "effects never cut the music";
    m.CarkKazanma();
    EXPECT_TRUE(fx.isPlaying());
    EXPECT_EQ(fx.clip(), m.slotKazanma) << "the wheel's win plays the slot win";
    m.CarkDonme();  // dropped: the win still plays
    EXPECT_EQ(fx.clip(), m.slotKazanma);
    // Waits for the clip's own length and a little more, because a new effect is dropped for as
    // long as the old one plays.
    s.game.runSeconds(fx.clip()->length() + 0.1);
    ASSERT_FALSE(fx.isPlaying());
    m.ParaEkleme();
    EXPECT_EQ(fx.clip(), m.paraEkleme);
    EXPECT_TRUE(fx.isPlaying());
    s.game.runSeconds(fx.clip()->length() + 0.1);

    // Written straight to the store with no frame run afterwards, so the next effect has to look
    // at the stored word when it is asked for. The earlier clip has run out by now, so silence can
    // only mean that this one was refused.
    keys::uyeses().write(s.e(), "kapali");
    m.SlotDurma();
    EXPECT_FALSE(fx.isPlaying());
    for (auto* clip : {&m.slotDurma, &m.slotKazanma, &m.carkDonme, &m.carkKaybetme, &m.paraEkleme})
        EXPECT_NE(*clip, nullptr) << "every clip is in the resources";
}

TEST(SesYoneticisi, SurvivesASceneLoadOnce) {
    MainScene s;
    // Kept from before the load, to show that the same object lives on and was not replaced by a
    // new one of the same name.
    engine::SceneObject* manager = s.e().find("_SesYoneticisi");
    s.e().loadSceneNow("Level0");
    s.game.runFrames(2);
    EXPECT_EQ(s.e().findAll("_SesYoneticisi").size(), 1u);
    EXPECT_EQ(s.e().find("_SesYoneticisi"), manager);
    EXPECT_EQ(SesYoneticisi::instance, manager->getComponent<SesYoneticisi>());
    EXPECT_TRUE(s.music().isPlaying());
}
