/*
 * Ends a run: it marks the game as over, stores what the run earned and fills the result panel
 * that suits the world. Run events come in through listenForRunEnd and lead to levelbittigetir or
 * levelfailedgetir, which do the lasting work at once and leave panels, ads and the vehicle freeze
 * to timed routines. World and level are read from the stored keys, coins from CoinController.
 * endReason is shared state and has to be set before stopRunSounds picks its sound. Completions in
 * distance worlds branch off to a panel of their own before any level is unlocked.
 */
#include "level/level_end.h"

#include "core/game_manager.h"
#include "core/run_events.h"
#include "core/settings_keys.h"
#include "economy/coin_controller.h"
#include "level/custom_run.h"
#include "level/level_catalogue.h"
#include "level/level_end_ui.h"
#include "level/level_stars.h"
#include "level/road_distance.h"
#include "level/run_recorder.h"
#include "objects/score_item.h"
#include "platform/audio/audio_source.h"
#include "platform/core/clone_map.h"
#include "platform/core/engine.h"
#include "platform/core/event_channel.h"
#include "platform/core/random.h"
#include "services/ads.h"
#include "services/analytics.h"
#include "ui/ayarlar.h"

namespace yokus {

using engine::SceneObject;

namespace {

// Takes the level first and the world second, the reverse of unlockAfter and keepStars; both are
// ints, so a swap compiles unnoticed. Level 7 of world 1 gives "Hangilevel_7 = Hangidunya_1".
std::string progressionName(int level, int world) {
    return "Hangilevel_" + std::to_string(level) + " = Hangidunya_" + std::to_string(world);
}

// Counts as 0 while no coin controller exists, which leaves a reward offer at its fixed 10.
int runCoins() {
    return CoinController::instace ? CoinController::instace->tempCoin : 0;
}

void setState(GameState state) {
    if (GameMManager::instance) GameMManager::instance->gameState = state;
}

}  // namespace

// Looks the object up by name on each call, so the answer follows the current scene. Callers have
// to expect null.
LevelEnd* LevelEnd::of(engine::Engine& engine) {
    SceneObject* runtime = engine.find("_YolCiz");
    return runtime ? runtime->getComponent<LevelEnd>() : nullptr;
}

void LevelEnd::listenForRunEnd() {
    auto& channel = engine::EventChannel::of(game());
    auto me = host().handle();
    // Compared when an event arrives, not when subscribing, because the object found as "_YolCiz"
    // can differ by then.
    auto addressed = [this] { return of(game()) == this; };
    channel.subscribe<LevelFailed>(me, [this, addressed](const LevelFailed& e) {
        if (addressed()) levelfailedgetir(e.reason);
    });
    channel.subscribe<LevelCompleted>(me, [this, addressed](const LevelCompleted&) {
        if (addressed()) levelbittigetir();
    });
    channel.subscribe<LevelSkipAsked>(me, [this, addressed](const LevelSkipAsked&) {
        if (addressed()) SkipLevel();
    });
    channel.subscribe<LifeAdded>(me, [this, addressed](const LifeAdded&) {
        if (addressed()) addLife();
    });
    channel.subscribe<DriverDazed>(me, [this, addressed](const DriverDazed&) {
        if (addressed()) UzakYildizlariAc();
    });
}

// LevelEnd is not a component itself; this casts across to the component base that the derived
// runtime also has. The reference cast throws std::bad_cast if that base is missing, and it cannot
// work while LevelEnd's own constructor is still running.
engine::Component& LevelEnd::host() {
    return dynamic_cast<engine::Component&>(*this);
}
engine::Engine& LevelEnd::game() {
    return host().engine();
}

// Hands the map each handle of the result screens. A handle added to the header has to be added
// here too, or the map never sees it.
void LevelEnd::visitEndReferences(engine::CloneMap& map) {
    for (auto* h : {&levelbitti, &levelfailed, &LevelSonsuz, &oyver, &NextLevelButton,
                    &NextLevelText, &BitisParticles, &levelFailedEndless})
        map(*h);
}

// Rolls anew on each call, so a caller that both stores and shows the reward has to keep one
// result. With 50 coins it gives 110 or 160.
int LevelEnd::offeredReward() {
    return runCoins() * game().random().range(2, 4) + 10;
}

void unlockAfter(engine::Engine& engine, int world, int level) {
    auto key = keys::HangiLeveldeyiz(world);
    // With the counter at 5, finishing level 3 changes nothing because 4 is below 5. Finishing
    // level 4 writes 5 again and logs, and level 5 raises the counter to 6.
    if (!key || level + 1 < key->read(engine)) return;
    key->write(engine, level + 1);
    Analystic::Log(engine, "LevelBitti", key->text(), std::to_string(level));
}

// Sound effects and music follow separate settings, so each half checks its own key. The first
// half adds an audio source to the runtime's object when it has none, and mutes the engine sound
// on "Body".
void LevelEnd::stopRunSounds(bool stopMusic) {
    engine::Engine& e = game();
    if (keys::uyeses().read(e) == values::acik) {
        auto* own = host().gameObject().getComponent<engine::AudioSource>();
        if (!own) own = &host().gameObject().addComponent<engine::AudioSource>();
        // Depends on endReason being set by the caller; anything but "completed" plays the failure
        // sound.
        own->playOneShot(endReason == "completed" ? "Muzik/levelbitti" : "Muzik/levelfail");
        if (SceneObject* body = e.find("Body"))
            if (auto* engineSound = body->getComponent<engine::AudioSource>())
                engineSound->setMute(true);
    }
    if (keys::uyemuzik().read(e) != values::acik) return;
    SceneObject* sound = e.find("_SesYoneticisi");
    auto* music = sound ? sound->getComponent<engine::AudioSource>() : nullptr;
    if (!music || !music->isPlaying()) return;
    // Completion stops the music as well as muting it; failure only mutes it, so the track is not
    // stopped.
    if (stopMusic) music->stop();
    music->setMute(true);
}

void LevelEnd::hideTireSpawners() {
    for (const char* name :
         {"_TekerOlustur", "_TekerOlusturSabit", "_TekerOlusturLevel", "_TekerSabitDusus"})
        if (SceneObject* o = game().find(name)) o->setActive(false);
}

// Runs in a fixed order: the end is recorded first, then prompts and sounds, then the world
// decides which result follows. Progress is stored before the delayed panel starts.
void LevelEnd::levelbittigetir() {
    engine::Engine& e = game();
    int world = keys::hangidunya().read(e);
    int level = keys::hangilevel(world).read(e, 1);
    endReason = "completed";
    reportProgression(e, ProgressionStatus::Complete, "Complete", progressionName(level, world),
                      "");
    setState(GameState::Over);
    int count = keys::OylamaIcinSay().read(e, 0);
    // The count is compared before it grows, so with the defaults of 0 and 15 the prompt comes on
    // the sixteenth completion. Equality rather than "at least" keeps it from returning on each
    // later one.
    if (count == keys::OylamaSayLimit().read(e, 15)) OyverEkraniAc();
    keys::OylamaIcinSay().write(e, count + 1);
    if (keys::adsOn(e)) host().startRoutine(BirazBekleReklamGetir());
    hideTireSpawners();
    if (SceneObject* parts = e.find("_Level5ParcaDus")) parts->setActive(false);
    stopRunSounds(true);
    oyundurdumu = true;
    // Distance worlds leave here, so they get no unlock, no stars and no completionRoutine.
    if (world::isDistanceWorld(world)) {
        LevelSonsuzGetir(world);
        Analystic::Log(e, "LevelSonsuzGetir");
        return;
    }
    if (BitisParticles) BitisParticles->setActive(true);
    if (world == world::Custom)
        if (CustomRun* run = CustomRun::of(e)) run->completed();
    // What the completion earns is stored now; a player who quits while the panel is still on
    // its way keeps it.
    unlockAfter(e, world, level);
    // Kept in a member because completionRoutine shows the stars only after its first wait.
    runStars = keepStars(e, world, level, static_cast<float>(RunRecorder::of(e).runSeconds()),
                         CoinTally::of(e).picked);
    host().startRoutine(completionRoutine(world, level));
}

// World and level are passed by value, so the panel describes the finished level even if the
// stored keys change during the waits.
engine::Routine LevelEnd::completionRoutine(int world, int level) {
    co_await engine::WaitSeconds{0.4f};
    engine::Engine& e = game();
    SceneObject* panel = levelbitti.get();
    // It pops in like the other result panels.
    playPanel(panel, "Animasyon/OyverEkrani", "Oyver");
    setPanelText(e, panel, "LostBaslik", "win_baslik");
    setPanelText(e, panel, "LostEarnedCoinText", "win_earned");
    setPanelText(e, panel, "KapatText", "pause_geri");
    setPanelText(e, panel, "RetryText", "pause_retry");
    showStars(panel, runStars);
    if (NextLevelText && NextLevelText->activeInHierarchy())
        setPanelText(e, NextLevelText.get(), "", "win_sonraki");
    setPanelText(e, panel, "RewardVideoText", "win_video");
    countUp(panel, "FinishCoinText", runCoins());
    if (SceneObject* time = panel ? panel->findDescendant("OzelSureText") : nullptr)
        time->setActive(world == world::Custom);
    offerOnCompletion();
    // The player's own levels stand alone: none follows; world 2 ends at its tenth level.
    const int last = world == world::Unselected ? kWorld2Levels : kLevelsPerWorld;
    // In a world of ten levels, level 9 still shows the button while level 10 fails the comparison
    // and hides it.
    if (NextLevelButton) NextLevelButton->setActive(level < last && world != world::Custom);
    if (levelfailed) levelfailed->setActive(false);
    // The freeze has its own 0.3 second wait, so on completion the vehicle stops about 0.7 seconds
    // after the end, against 0.3 on failure.
    host().startRoutine(BirazBekleZamaniDurdur());
    co_await engine::WaitSeconds{1.5f};
    if (BitisParticles) BitisParticles->setActive(false);
}

// Without a ready video the button is greyed out and neither the stored reward nor the reward type
// is touched.
void LevelEnd::offerOnCompletion() {
    SceneObject* button = rewardButton(levelbitti.get(), kCompletionRewardChild);
    bool ready = tamekranreklam::instante && tamekranreklam::instante->isReadyRewarded();
    setInteractable(button, ready);
    if (!ready) return;
    // Rolled once, so the amount stored for the video is the amount the panel counts up to.
    int reward = offeredReward();
    keys::RewardedOdul().write(game(), reward);
    if (AdManager::Instance) AdManager::Instance->RewardType = RewardTypes::MONEY;
    countUp(levelbitti.get(), "RewardCoinText", reward, "+");
}

// Leaves at once unless a run is being played, which keeps a later failure report from ending the
// same run twice. The stored world list then picks the panel; with a list that matches neither
// value no panel opens, but the vehicle still freezes.
void LevelEnd::levelfailedgetir(std::string_view tip) {
    if (!GameMManager::playing()) return;
    engine::Engine& e = game();
    endReason = tip.empty() ? "none" : std::string(tip);
    setState(GameState::Over);
    int world = keys::hangidunya().read(e);
    int level = keys::hangilevel(world).read(e, 1);
    reportProgression(e, ProgressionStatus::Fail, "Fail", progressionName(level, world), "");
    oyundurdumu = true;
    if (keys::adsOn(e)) host().startRoutine(BirazBekleReklamGetir());
    hideTireSpawners();
    stopRunSounds(false);
    std::string list = keys::WorldList().read(e);
    if (list == values::SinglePlayer) failedLevelWorld();
    if (list == values::SinglePlayer2) failedDistanceWorld(world);
    host().startRoutine(BirazBekleZamaniDurdur());
}

// Here the rewarded video pays with a skipped level instead of coins, so the reward label gets a
// text rather than a count-up.
void LevelEnd::failedLevelWorld() {
    engine::Engine& e = game();
    if (levelbitti) levelbitti->setActive(false);
    SceneObject* panel = levelfailed.get();
    playPanel(panel, "Animasyon/OyverEkrani", "Oyver");
    countUp(panel, "FailCoinText", runCoins());
    SceneObject* button = rewardButton(panel, kFailureRewardChild);
    // The player's own levels stand alone: there is no level to skip to.
    bool ready = tamekranreklam::instante && tamekranreklam::instante->isReadyRewarded() &&
                 keys::hangidunya().read(e) != world::Custom;
    setInteractable(button, ready);
    if (ready) {
        keys::RewardedOdul().write(e, offeredReward());
        if (AdManager::Instance) AdManager::Instance->RewardType = RewardTypes::SKIP_LEVEL;
        setPanelText(e, panel, "RewardCoinText", "win_atla");
    }
    setPanelText(e, panel, "LostBaslik", "failed_baslik");
    setPanelText(e, panel, "KapatText", "pause_geri");
    setPanelText(e, panel, "RetryText", "pause_retry");
    setPanelText(e, panel, "LostEarnedCoinText", "win_earned");
    setPanelText(e, panel, "RewardVideoText", "win_video");
    Analystic::Log(e, "LevelFail", values::SinglePlayer);
}

// A road without a readable distance counts as 0.
int LevelEnd::distanceModeDistance() {
    return RoadDistance::read(game()).value_or(0);
}

// The distance worlds' result shows the run that just ended: its own figure (tires caught in the
// tire-rain world, metres elsewhere) under a label that fits, the best the world's card on the
// distance list shows (raised to this run when it beats it), and as earned the coins that were
// added.
void LevelEnd::failedDistanceWorld(int world) {
    engine::Engine& e = game();
    if (levelbitti) levelbitti->setActive(false);
    SceneObject* panel = levelFailedEndless.get();
    playPanel(panel, "Animasyon/OyverEkrani", "Oyver");
    // This also stores a new best, so the best read back for the panel already includes this run.
    const DistanceResult r = distanceResult(world);
    countUp(panel, "DistanceText", r.figure, "", r.unit);
    countUp(panel, "BestDistanceText", r.best, "", r.unit);
    // In the block world the distance is the run's coin gain: what it adds beyond the coins
    // picked up is credited now, so the coins shown as earned are the coins added.
    if (world == world::BlockPath && CoinController::instace) {
        CoinController& coins = *CoinController::instace;
        // With a score of 120 and 45 coins picked up, 75 are added. A score of 45 or less adds
        // nothing. This has to come before the count-ups below, which read the run's coins.
        if (runScore() > coins.tempCoin)
            coins.AddCoin(runScore() - coins.tempCoin);
        else
            coins.announce();  // the counter shows the balance all the same
    }
    countUp(panel, "FailCoinText", runCoins());
    countUp(panel, "RewardCoinText", offeredReward(), "+");
    SceneObject* button = rewardButton(panel, kFailureRewardChild);
    // The player's own levels stand alone: there is no level to skip to.
    bool ready = tamekranreklam::instante && tamekranreklam::instante->isReadyRewarded() &&
                 keys::hangidunya().read(e) != world::Custom;
    setInteractable(button, ready);
    if (ready) {
        int reward = offeredReward();
        keys::RewardedOdul().write(e, reward);
        if (AdManager::Instance) AdManager::Instance->RewardType = RewardTypes::MONEY;
        countUp(panel, "RewardCoinText", reward, "+");
    }
    setPanelText(e, panel, "LostBaslik", "failed_baslik");
    setPanelText(e, panel, "KapatText", "pause_geri");
    setPanelText(e, panel, "RetryText", "pause_retry");
    setPanelLabel(e, panel, "LostEarnedCoinText", translate("win_earned") + " :");
    setPanelLabel(e, panel, "LostDistanceText",
                  translate(world == world::TireRain ? "win_tires" : "win_distance") + " :");
    setPanelLabel(e, panel, "LostBestText", translate("win_best") + " :");
    setPanelText(e, panel, "RewardVideoText", "win_video");
    Analystic::Log(e, "LevelFail", values::SinglePlayer2);
}

// Picks the figure and the card whose best it competes with, then updates that best.
LevelEnd::DistanceResult LevelEnd::distanceResult(int world) {
    engine::Engine& e = game();
    DistanceResult r;
    // The button of the world on the distance list, whose card shows the same best.
    std::string button;
    if (world == world::TireRain) {
        button = "Dunya3";
        r.figure = runScore();
        r.unit = "";
    } else if (world::isEndlessWorld(world)) {
        // World 5, for example, uses the card "Dunya5"; the unit stays at its default "m".
        button = "Dunya" + std::to_string(world);
        r.figure = runScore();
    } else {
        // Here the card is the one stored as selected, and the figure is measured on the road
        // instead of taken from the score.
        button = keys::WorldLevel(values::SinglePlayer2).read(e);
        r.figure = distanceModeDistance();
    }
    IntKey best = keys::WorldBest(values::SinglePlayer2, button);
    // An equal figure writes nothing. With a best of 300, a run of 340 stores 340 and shows it as
    // the best.
    if (r.figure > best.read(e)) best.write(e, r.figure);
    r.best = best.read(e);
    return r;
}

// A label the panel does not have is skipped quietly. The routine gets a handle instead of a
// pointer because it runs on after this call, when the label may be gone.
void LevelEnd::countUp(SceneObject* panel, std::string_view label, int value, std::string first,
                       std::string last) {
    SceneObject* target = panelObject(game(), panel, label);
    if (!target) return;
    host().startRoutine(
        CoinController::CoinCounter(target->handle(), value, std::move(first), std::move(last)));
}

}  // namespace yokus
