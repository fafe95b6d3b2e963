/*
 * Adds the time line, replay, ghost race and leaderboard controls to the result panels and
 * refreshes them when a run ends. buildRunResultExtras hangs them on the first child of the panels
 * that LevelEnd holds, so those panels must exist before it is called. From then on the windows
 * poll: RunResultLabels compares the recorder's count of ended runs with the count it last saw.
 * The buttons store no run data and ask RunRecorder for the last run when pressed.
 */
#include "level/run_result_extras.h"

#include "core/world.h"
#include "level/ghost.h"
#include "level/level_end.h"
#include "level/run_recorder.h"
#include "platform/core/engine.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_builder.h"
#include "ui/dil_ayarla.h"
#include "ui/label.h"
#include "ui/panel_parts.h"
#include "ui/yuksek_skor.h"

namespace yokus {

using engine::SceneObject;

namespace {

using namespace panel_parts;

constexpr engine::Vec2 kSmall{180, 50};

// The last run again, in a window of its own (its own store: nothing here changes).
void replayLast(engine::Engine& e) {
    RunRecorder& rec = RunRecorder::of(e);
    if (!rec.last()) return;
    // The replay is a separate program that reads the recording from disk, so pending file work
    // has to finish before the path is handed over.
    rec.waitForFiles();
    std::vector<std::string> args{"--replay", rec.lastFile().string()};
    if (!e.options().resourcesDir.empty())
        args.insert(args.end(), {"--resources", e.options().resourcesDir.string()});
    if (!e.application().startProgram(args)) e.log().error("replay: the replay did not start");
}

void showBoardOfLastRun(engine::Engine& e) {
    YuksekSkor* boards = YuksekSkor::of(e);
    const RunRecording* last = RunRecorder::of(e).last();
    if (!boards) return;
    if (!last)
        boards->skortablosugoster();
    else if (world::isDistanceWorld(last->world))
        boards->show(distanceBoard(last->world));
    else
        boards->show(levelBoard(last->world, last->level));
}

// The level again with the ghost of the best just set, whatever the setting says.
void raceGhost(engine::Engine& e) {
    // Set before the restart is asked for, so the flag is already up when the new run begins.
    if (GhostCar* ghost = e.findComponent<GhostCar>()) ghost->forceNext = true;
    if (LevelEnd* end = LevelEnd::of(e)) end->TekrarOyna();
}

// Refreshes the completion panel's time line and buttons when a run has ended.
class RunResultLabels : public engine::Behaviour<RunResultLabels> {
  public:
    void update() override {
        RunRecorder& rec = RunRecorder::of(engine());
        if (rec.runsEnded() == seen_) return;
        seen_ = rec.runsEnded();
        SceneObject& w = gameObject();
        SetLabelText(w.findDescendant("RunTimeText"), runTimeLine(engine()));
        SetTranslatedLabel(w.findDescendant("ReplayText"), "replay_izle");
        SetTranslatedLabel(w.findDescendant("GhostRaceText"), "replay_hayalet");
        SetTranslatedLabel(w.findDescendant("LeaderboardText"), "skor_baslik");
        // The failure windows share this component but have no such button, hence the check. It
        // shows after a completed run that set a new best, as only then is there a new ghost to
        // race.
        if (SceneObject* race = w.findDescendant("GhostRaceButton"))
            race->setActive(rec.lastWasBest() && rec.last() && rec.last()->completed);
    }

  private:
    // Differs from any count of ended runs, so the first update fills in the labels.
    int seen_ = -1;
};

void addReplay(SceneObject& window, engine::Engine& e, engine::Vec2 at) {
    button(window, "ReplayButton", "ReplayText", at, kSmall, kBlue, "Ui/icon_play")
        .onClick.add([&e] { replayLast(e); });
}

void addBoard(SceneObject& window, engine::Engine& e, engine::Vec2 at) {
    button(window, "LeaderboardButton", "LeaderboardText", at, kSmall, kBlue, "Ui/icon_score")
        .onClick.add([&e] { showBoardOfLastRun(e); });
}

}  // namespace

// The previous best is the one from before this run, so an improvement gives a negative
// difference. With a time of 950 against 1000, the line shows 950 as both time and best, then -50
// and the new-record words; an equal time shows 0 without them. No time gives an empty line, and
// no earlier best leaves out the comparison.
std::string runTimeLine(engine::Engine& e) {
    RunRecorder& rec = RunRecorder::of(e);
    int time = rec.lastTime(), best = rec.previousBestTime();
    if (time <= 0) return {};
    std::string line = translateOrKey("skor_sure") + " " + formatTime(time);
    if (best <= 0) return line + "   " + translateOrKey("skor_yeni");
    line += "   " + translateOrKey("skor_eniyi") + " " + formatTime(std::min(best, time)) + "   " +
            formatTime(time - best, true);
    if (time < best) line += "   " + translateOrKey("skor_yeni");
    return line;
}

void buildRunResultExtras(engine::Engine& e) {
    // Made before the panels are looked up, so a scene without a LevelEnd still gets its ghost.
    e.createObject("_GhostCar").addComponent<GhostCar>();
    LevelEnd* end = LevelEnd::of(e);
    if (!end) return;
    if (SceneObject* panel = end->levelbitti.get(); panel && panel->childCount() > 0) {
        SceneObject& w = *panel->child(0);
        label(w, "RunTimeText", {0, 24}, 26, true);
        addReplay(w, e, {-230, -105});
        button(w, "GhostRaceButton", "GhostRaceText", {0, -105}, {220, 50}, kGreen, "Ui/icon_retry")
            .onClick.add([&e] { raceGhost(e); });
        addBoard(w, e, {230, -105});
        w.addComponent<RunResultLabels>();
    }
    for (SceneObject* panel : {end->levelfailed.get(), end->levelFailedEndless.get()}) {
        if (!panel || panel->childCount() == 0) continue;
        SceneObject& w = *panel->child(0);
        bool distance = panel == end->levelFailedEndless.get();
        // Clear of the retry and back buttons under it (the distance panel's sit lower).
        addReplay(w, e, {distance ? -230.0f : 0.0f, distance ? -120.0f : -105.0f});
        if (distance) addBoard(w, e, {230, -120});
        w.addComponent<RunResultLabels>();
    }
}

}  // namespace yokus
