// The pause button and the pause panel of a run, laid out like the result panels.
#include "flow/pause.h"
#include "flow/ui_yonetimi.h"
#include "platform/core/engine.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_button.h"
#include "ui/buton_ses.h"
#include "ui/controls_panel.h"
#include "ui/panel_parts.h"

namespace yokus {

using engine::SceneObject;
using engine::Vec2;

namespace {

using namespace panel_parts;

// A round button with the pause sign, in the top right corner left of the coin counter (which
// ends 260 px from the right edge), level with the display's row.
SceneObject& pauseButton(SceneObject& canvas, UiYonetimi& controller) {
    SceneObject& o = engine::createUiObject(canvas, "PauseButton", {1, 1}, {-310, -48}, {80, 80});
    engine::addImage(o, {1, 1, 1, 1}, "Ui/button_round");
    o.addComponent<engine::UiButton>().onClick.add([&controller] { controller.OpenPausePanel(); });
    o.addComponent<ButonSes>();
    SceneObject& sign = engine::createUiObject(o, "Ikon", {0.5f, 0.5f}, {0, 2}, {46, 46});
    engine::addImage(sign, {1, 1, 1, 1}, "Ui/icon_pause").setRaycastTarget(false);
    o.setActive(false);
    return o;
}

SceneObject& pausePanel(SceneObject& canvas, UiYonetimi& controller) {
    SceneObject& panel = backdrop(canvas, "PausePanel", {640, 520});
    SceneObject& w = *panel.child(0);
    title(w, "PauseBaslik");
    label(w, "PanelText", {0, 95}, 30).getComponent<engine::RectTransform>()->setSize({540, 90});
    button(w, "ResumeButton", "ResumeText", {0, -30}, {400, 84}, kGreen, "Ui/icon_play")
        .onClick.add([&controller] { controller.Resume(); });
    button(w, "RetryButton", "RetryText", {-110, -150}, {200, 72}, kOrange, "Ui/icon_retry")
        .onClick.add([&controller] { controller.Retry(); });
    button(w, "KapatButton", "KapatText", {110, -150}, {200, 72}, kBlue, "Ui/icon_home")
        .onClick.add([&controller] { controller.Exit(); });
    // The keys that pause and resume, and the back key.
    for (auto [name, x, action, caption] : {std::tuple{"DurdurTus", -150.0f, "Pause", "tus_durdur"},
                                            std::tuple{"GeriTus", 150.0f, "Back", "tus_geri"}}) {
        SceneObject& hint = keyHint(w, name, {x, -218}, action, caption);
        hint.getComponent<engine::RectTransform>()->setSize({280, 36});
        hint.getComponent<engine::UiText>()->setColor({0.22f, 0.17f, 0.12f, 1});
        hint.getComponent<engine::UiText>()->setShadow({0, 0, 0, 0});
    }
    return panel;
}

void rebind(engine::SceneObject* panel, const char* name, std::function<void()> f) {
    engine::SceneObject* o = panel ? panel->findDescendant(name) : nullptr;
    auto* b = o ? o->getComponent<engine::UiButton>() : nullptr;
    if (!b) return;
    b->onClick.clear();
    b->onClick.add(std::move(f));
}

}  // namespace

void usePausePanelOfTheScene(engine::Engine&, UiYonetimi& controller) {
    SceneObject* panel = controller.pausePanel.get();
    SceneObject* opener = controller.pauseButton.get();
    if (!panel || !opener) return;
    auto& pause = panel->parent()->addComponent<Pause>();
    pause.PauseMen = panel->handle();
    if (auto* b = opener->getComponent<engine::UiButton>()) {
        b->onClick.clear();
        b->onClick.add([&pause] { pause.Pausing(); });
    }
    rebind(panel, "ResumeButton", [&pause] { pause.Resume(); });
    rebind(panel, "RetryButton", [&pause] { pause.Retry(); });
    rebind(panel, "KapatButton", [&pause] { pause.Exit(); });
}

void buildPausePanel(engine::Engine& e, UiYonetimi& controller) {
    // Above the display of the run, below the result panels.
    SceneObject& canvas = engine::createCanvas(e, "DuraklatEkrani", 40);
    controller.pauseButton = pauseButton(canvas, controller).handle();
    controller.pausePanel = pausePanel(canvas, controller).handle();
}

}  // namespace yokus
