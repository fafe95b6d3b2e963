/*
 * Times a run on a player's own road by counting physics steps, then turns the count into a stored
 * time and a label on the result panel. begin() zeroes the count, fixedUpdate() raises it during
 * play, and hundredths() converts it for both completed() and the play-test bar. That bar is built
 * hidden by buildCustomRun() and shown or hidden from update(). Whether a run is custom, and which
 * level it is, is read from the settings on each call, not cached here.
 */
#include "level/custom_run.h"

#include <cmath>
#include <string>

#include "core/flow_requests.h"
#include "core/game_manager.h"
#include "core/settings_keys.h"
#include "economy/garage_controller.h"
#include "level/custom_levels.h"
#include "level/level_end.h"
#include "level/level_end_ui.h"
#include "level/run_bot.h"
#include "platform/core/clone_map.h"
#include "platform/core/engine.h"
#include "platform/core/event_channel.h"
#include "platform/core/input.h"
#include "platform/ui/ui_builder.h"
#include "ui/label.h"
#include "ui/panel_parts.h"

namespace yokus {

using engine::SceneObject;

namespace {

// Seconds counted per fixed update; the times are right only while the engine's physics step has
// this length.
constexpr float kStep = 0.02f;
constexpr const char* kBot = "_Autopilot";
constexpr const char* kEditorScene = "LevelOlusturucu";

// Waits in the main scene for the first update after its own first-frame steps, then starts
// the level as its button on the "my levels" list does.
class CustomLevelStarter : public engine::Behaviour<CustomLevelStarter> {
  public:
    explicit CustomLevelStarter(int level) : level_(level) {}
    void update() override {
        // The starter survives scene loads, so its update can also run in other scenes and has to
        // wait there.
        if (engine().activeScene() != "Level0") return;
        RunStartAsked start{.world = world::Custom, .level = level_, .menusOnly = false};
        // A request that did not start the run leaves the starter alive to ask again on the next
        // update; once started, it is destroyed so the level does not start twice.
        if (!engine::EventChannel::of(engine()).ask(start).started) return;
        engine().destroy(gameObject());
    }

  private:
    int level_;
};

void removeBot(engine::Engine& e) {
    for (SceneObject* bot : e.findAll(kBot))
        e.destroy(*bot);
}

}  // namespace

CustomRun* CustomRun::of(engine::Engine& e) {
    SceneObject* o = e.find("_OzelLevel");
    return o ? o->getComponent<CustomRun>() : nullptr;
}

bool CustomRun::custom(engine::Engine& e) {
    return keys::hangidunya().read(e) == world::Custom;
}

// The Over state counts too, so the play-test bar stays up after the run has ended.
bool CustomRun::playTesting(engine::Engine& e) {
    return custom(e) && keys::hangilevel(world::Custom).read(e) == custom::kPlayTest &&
           GameMManager::instance &&
           (GameMManager::playing() || GameMManager::state() == GameState::Over);
}

void CustomRun::begin() {
    steps_ = 0;
}

int CustomRun::hundredths() const {
    return static_cast<int>(std::lround(steps_ * kStep * 100));
}

void CustomRun::fixedUpdate() {
    if (GameMManager::playing() && custom(engine())) ++steps_;
}

void CustomRun::completed() {
    engine::Engine& e = engine();
    int level = keys::hangilevel(world::Custom).read(e);
    int time = hundredths();
    // Recorded before the panel is looked up, so a missing result panel costs only the label, not
    // the time.
    bool best = custom::recordTime(e, level, time);
    log().info("Custom level " + std::to_string(level) + " finished in " + custom::timeText(time) +
               (best ? " (best)" : ""));
    LevelEnd* end = LevelEnd::of(e);
    SceneObject* panel = end ? end->levelbitti.get() : nullptr;
    if (!panel) return;
    // The label goes on the panel's first child, or on the panel itself when it has none. It is
    // found by name on later finishes, so it is created only once per window.
    SceneObject* window = panel->childCount() > 0 ? panel->child(0) : panel;
    SceneObject* label = window->findDescendant("OzelSureText");
    if (!label) label = &panel_parts::label(*window, "OzelSureText", {0, 118}, 30, true);
    label->setActive(true);
    std::string caption = translate(best ? "ozel_enisure" : "ozel_sure");
    SetLabelText(label, caption + " " + custom::timeText(time));
}

void CustomRun::update() {
    engine::Engine& e = engine();
    bool testing = playTesting(e);
    if (SceneObject* bar = testBar.get(); bar && bar->activeSelf() != testing)
        bar->setActive(testing);
    if (!testing) return;
    if (SceneObject* bar = testBar.get())
        SetLabelText(bar->findDescendant("TestSure"), custom::timeText(hundredths()));
}

void CustomRun::BackToEditor() {
    engine::Engine& e = engine();
    removeBot(e);
    e.time().setTimeScale(1);
    if (GameMManager::instance) GameMManager::instance->gameState = GameState::FirstMenu;
    e.loadScene(kEditorScene);
}

// The bot object's existence is the on/off state; no separate flag is kept.
void CustomRun::ToggleBot() {
    engine::Engine& e = engine();
    if (e.find(kBot)) {
        removeBot(e);
        return;
    }
    const RunBot* driver = e.system<RunBot>();
    // Checked before the object is created: an empty bot object left behind would make the next
    // press count as switching off.
    if (!driver) {
        e.log().warning("the test run has no driving bot to switch on");
        return;
    }
    SceneObject& bot = e.createObject(kBot);
    // The bot stays through scene loads, which is why BackToEditor() has to remove it explicitly.
    bot.keepOnSceneLoad();
    driver->seatOn(bot);
}

void CustomRun::visitReferences(engine::CloneMap& map) {
    map(testBar);
}

CustomRun& buildCustomRun(engine::Engine& e, SceneObject& canvas) {
    auto& run = e.createObject("_OzelLevel").addComponent<CustomRun>();
    SceneObject& bar = engine::createUiObject(canvas, "TestCubugu", {0.5f, 1}, {0, -60}, {560, 90});
    engine::addImage(bar, {0.05f, 0.08f, 0.16f, 0.7f});
    SceneObject& time = engine::createUiObject(bar, "TestSure", {0.5f, 0.5f}, {0, 0}, {150, 60});
    engine::addText(time, "-", 32, engine::TextAlignment::MiddleCenter, {1, 1, 1, 1}).setBold(true);
    auto& back = panel_parts::button(bar, "EditoreDon", "EditoreDonText", {-178, 0}, {196, 70},
                                     panel_parts::kOrange);
    // Both button callbacks hold `run` by reference, so the component must live as long as the
    // buttons can be clicked.
    back.onClick.add([&run] { run.BackToEditor(); });
    auto& bot =
        panel_parts::button(bar, "BotSur", "BotSurText", {200, 0}, {220, 70}, panel_parts::kBlue);
    bot.onClick.add([&run] { run.ToggleBot(); });
    SetTranslatedLabel(e, "EditoreDonText", "ozel_editoredon");
    SetTranslatedLabel(e, "BotSurText", "ozel_bot");
    bar.setActive(false);
    run.testBar = bar.handle();
    return run;
}

void playCustomLevelAtFirstFrame(engine::Engine& e, int level) {
    if (GarageController::instance) GarageController::instance->loadOnStart = false;
    SceneObject& o = e.createObject("_OzelLevelBaslat");
    // The starter may be created before the main scene is loaded and must outlast that load to do
    // its work.
    o.keepOnSceneLoad();
    o.addComponent<CustomLevelStarter>(level);
}

}  // namespace yokus
