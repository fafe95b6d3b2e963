// The screen controller's answers to what the levels, the distance mode, the objects, the
// services and the settings ask of it over the event channel.
#include "core/flow_requests.h"
#include "flow/ui_yonetimi.h"
#include "platform/core/event_channel.h"
#include "platform/core/scene_object.h"

namespace yokus {

namespace {

// Called once the request has been claimed. Each way reads only its own fields of the request: the
// two level ways take world and level, and only Level takes start as well.
void startRun(UiYonetimi& ui, const RunStartAsked& asked) {
    using Way = RunStartAsked::Way;
    switch (asked.way) {
        case Way::Level:
            ui.PlayLevel(asked.world, asked.level, asked.start);
            break;
        case Way::ThroughButtons:
            ui.PlayThroughButtons(asked.world, asked.level);
            break;
        case Way::Road:
            ui.YolSec(asked.road);
            break;
        case Way::DistanceWorld:
            ui.startDistanceWorld(asked.button);
            break;
    }
}

void pressResultButton(UiYonetimi& ui, ResultButtonAsked::Button button) {
    using Button = ResultButtonAsked::Button;
    switch (button) {
        case Button::NextLevel:
            ui.NextLevel();
            break;
        case Button::Retry:
            ui.RetryButton();
            break;
        case Button::CompletedBack:
            ui.LevelCompletedBackButton();
            break;
        case Button::FailedBack:
            ui.LevelFailedBackButton();
            break;
    }
}

}  // namespace

void UiYonetimi::answerRequests() {
    auto& channel = engine::EventChannel::of(engine());
    auto me = handle();
    channel.subscribe<RunStartAsked>(me, [this](RunStartAsked& asked) {
        // A request is answered once: whoever sets started first has it. A controller without
        // menus leaves a menusOnly request unclaimed, so another subscriber can still take it.
        if (asked.started || (asked.menusOnly && !hasMenus())) return;
        // Claimed before the run starts, so a handler reached while startRun is working already
        // finds the request taken.
        asked.started = true;
        startRun(*this, asked);
    });
    channel.subscribe<ResultButtonAsked>(me, [this](ResultButtonAsked& asked) {
        // Result buttons need the menus in each case, so there is no menusOnly choice here as
        // there is for a run.
        if (asked.taken || !hasMenus()) return;
        asked.taken = true;
        pressResultButton(*this, asked.button);
    });
    channel.subscribe<MenusAsked>(me, [this](MenusAsked& asked) {
        // Both answers are joined with "or", so a controller without menus cannot wipe out a yes
        // already given by another.
        asked.present = asked.present || hasMenus();
        asked.firstMenuShown = asked.firstMenuShown || (ilkui && ilkui->activeInHierarchy());
    });
    channel.subscribe<FuelGaugeShown>(me, [this](const FuelGaugeShown&) {
        if (benzin) benzin->setActive(true);
    });
    channel.subscribe<RewardPaid>(me, [this](const RewardPaid&) { OdulluButonlariPasifYap(); });
    channel.subscribe<FirstMenuRelabelled>(
        me, [this](const FirstMenuRelabelled&) { saveNotice(ilkui.get()); });
}

}  // namespace yokus
