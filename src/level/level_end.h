#pragma once

#include <string>
#include <string_view>

#include "core/flow_requests.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"

namespace engine {
class CloneMap;
class Component;
class Engine;
class SceneObject;
}  // namespace engine

namespace yokus {

// How a run ends, as part of the level runtime on "_YolCiz": completion and failure with their
// sounds, unlocking, result panels, coin count-ups, the rewarded-video offer, the rating prompt
// and the ad waits, plus the panel buttons the runtime implements itself.
//
// The level runtime derives from it next to its component base; everything else reaches it
// through LevelEnd::of(engine).
class LevelEnd {
  public:
    virtual ~LevelEnd() = default;

    // The level runtime's end flow on "_YolCiz", or null.
    static LevelEnd* of(engine::Engine& engine);

    // Panels and objects of the result screens (set by the scene).
    engine::Handle<engine::SceneObject> levelbitti, levelfailed, LevelSonsuz, oyver;
    engine::Handle<engine::SceneObject> NextLevelButton, NextLevelText, BitisParticles;
    // The distance-mode failure panel of the menus.
    engine::Handle<engine::SceneObject> levelFailedEndless;

    bool oyundurdumu = false;  // the run has ended
    // How the last run ended ("completed" or the failure reason), for the driving tools.
    std::string endReason;
    // The first ad occasion came while a result panel was up: the review request waits for the
    // player to leave the panel.
    bool reviewWaits = false;
    // The stars the last completion earned (0: none, or a level without stars).
    int runStars = 0;

    void levelbittigetir();
    void levelfailedgetir(std::string_view tip);
    void SkipLevel();
    void TekrarOyna();
    void SonrakiLevel();
    void GeriDon();
    void OyverEkraniAc();
    void Oyver();
    // The panel's button: rates for the 100,000 coins its text promises (whatever the player
    // does at the review), then closes it.
    void OyverOdullu();
    void OyverEkraniKapat();
    void UzaktanReklamGoster();
    void UzakYildizlariAc();
    // The result panel of worlds 4 to 6.
    void LevelSonsuzGetir(int dunya);

    // Started by the level start step.
    void startAdPreloadWait();

    // Coins offered for watching a rewarded video: run coins x (2 or 3) + 10.
    int offeredReward();

    // A life picked up: the runtime's lives grow by one and their display is refreshed.
    virtual void addLife() {}

    // The runtime hears the run's end and its lives from the event channel (call it when the
    // runtime wakes). The run's objects and the vehicle address the runtime the scene finds on
    // "_YolCiz": another one listening stays out of it.
    void listenForRunEnd();

  protected:
    // What the end flow reads from the rest of the runtime.
    virtual int runScore() const { return 0; }
    // What the distance worlds' result panel shows of the run that ended.
    struct DistanceResult {
        int figure = 0;
        int best = 0;
        std::string unit = "m";
    };
    DistanceResult distanceResult(int world);
    // The distance of the distance-mode builder's road.
    virtual int distanceModeDistance();

    void visitEndReferences(engine::CloneMap& map);

  private:
    engine::Component& host();
    // Whether the scene holds the menus; whether they took a result panel's button.
    bool menus();
    bool menusTake(ResultButtonAsked::Button button);
    engine::Engine& game();
    engine::Routine BirazBekleZamaniDurdur();
    engine::Routine BirazBekleReklamYukle();
    engine::Routine BirazBekleReklamGetir();
    engine::Routine completionRoutine(int world, int level);
    engine::Routine panelCloseWait(std::string kind);
    // The one-time review request waits while a result panel is up and comes when the player
    // leaves it.
    void askReviewOnLeaving();
    engine::Routine dizzyStars(engine::Handle<engine::SceneObject> body,
                               engine::Handle<engine::SceneObject> stars);
    void stopRunSounds(bool stopMusic);
    void hideTireSpawners();
    void offerOnCompletion();
    void failedLevelWorld();
    void failedDistanceWorld(int world);
    void countUp(engine::SceneObject* panel, std::string_view label, int value,
                 std::string first = {}, std::string last = {});
    void playPanel(engine::SceneObject* panel, const char* controller, const char* state);
};

// The unlock counter of worlds 0, 1 and 3 raised to `level` + 1 when that is not below it (with
// the "LevelBitti" log); other worlds have none.
void unlockAfter(engine::Engine& engine, int world, int level);

}  // namespace yokus
