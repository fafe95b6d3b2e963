// The result panels: a dimmed backdrop whose first child is the framed window holding the
// labels and buttons in the order the end flow addresses them.
#include <tuple>

#include "level/level_end.h"
#include "level/level_end_ui.h"
#include "level/level_stars.h"
#include "platform/core/engine.h"
#include "platform/ui/ui_builder.h"
#include "services/ads.h"
#include "ui/panel_parts.h"

namespace yokus {

using engine::SceneObject;
using engine::Vec2;

namespace {

using namespace panel_parts;

constexpr Vec2 kButtonSize{206, 72};

void rewardWatch(engine::UiButton& b) {
    b.onClick.add([] {
        if (tamekranreklam::instante) tamekranreklam::instante->ShowRewardBasedVideo();
    });
}

// The retry button, then the back button beside it.
void retryAndBack(SceneObject& w, LevelEnd& runtime, float y, float apart) {
    button(w, "RetryButton", "RetryText", {-apart, y}, kButtonSize, kOrange, "Ui/icon_retry")
        .onClick.add([&runtime] { runtime.TekrarOyna(); });
    button(w, "KapatButton", "KapatText", {apart, y}, kButtonSize, kBlue, "Ui/icon_home")
        .onClick.add([&runtime] { runtime.GeriDon(); });
}

// Completion: the fifth child of the window is the rewarded-video button.
void buildCompletion(SceneObject& canvas, LevelEnd& runtime) {
    SceneObject& panel = backdrop(canvas, "LevelBitti", {700, 500});
    SceneObject& w = *panel.child(0);
    title(w, "LostBaslik");
    label(w, "LostEarnedCoinText", {0, 135}, 30);
    coinAmount(w, "FinishCoinText", 80);
    button(w, "RetryButton", "RetryText", {-218, -170}, kButtonSize, kOrange, "Ui/icon_retry")
        .onClick.add([&runtime] { runtime.TekrarOyna(); });
    rewardWatch(videoButton(w, {0, -40}));
    button(w, "KapatButton", "KapatText", {0, -170}, kButtonSize, kBlue, "Ui/icon_home")
        .onClick.add([&runtime] { runtime.GeriDon(); });
    auto& next = button(w, "NextLevelButton", "NextLevelText", {218, -170}, kButtonSize, kGreen,
                        "Ui/icon_play");
    next.onClick.add([&runtime] { runtime.SonrakiLevel(); });
    buildStarRow(w);  // after the children the end flow counts
    runtime.levelbitti = panel.handle();
    runtime.NextLevelButton = next.gameObject().handle();
    runtime.NextLevelText = next.gameObject().findChild("NextLevelText")->handle();
}

// Failure of a level world: the ninth child of the window is the skip (rewarded) button.
void buildFailure(SceneObject& canvas, LevelEnd& runtime) {
    SceneObject& panel = backdrop(canvas, "LevelFailed", {700, 500});
    SceneObject& w = *panel.child(0);
    title(w, "LostBaslik");
    label(w, "LostEarnedCoinText", {0, 135}, 30);
    coinAmount(w, "FailCoinText", 80);
    retryAndBack(w, runtime, -170, 120);
    for (const char* spacer : {"Ayrac", "Ayrac1", "Ayrac2"})
        engine::createUiObject(w, spacer, {0.5f, 0.5f}, {0, 10}, {1, 1});
    rewardWatch(videoButton(w, {0, -40}));
    runtime.levelfailed = panel.handle();
}

// Failure of a distance world: the ninth child of the window is the rewarded-video button.
void buildDistanceFailure(SceneObject& canvas, LevelEnd& runtime) {
    SceneObject& panel = backdrop(canvas, "LevelFailedEndless", {700, 540});
    SceneObject& w = *panel.child(0);
    title(w, "LostBaslik");
    row(w, "LostDistanceText", "DistanceText", 150);
    row(w, "LostBestText", "BestDistanceText", 95);
    row(w, "LostEarnedCoinText", "FailCoinText", 40);
    button(w, "RetryButton", "RetryText", {-120, -190}, kButtonSize, kOrange, "Ui/icon_retry")
        .onClick.add([&runtime] { runtime.TekrarOyna(); });
    rewardWatch(videoButton(w, {0, -70}));
    button(w, "KapatButton", "KapatText", {120, -190}, kButtonSize, kBlue, "Ui/icon_home")
        .onClick.add([&runtime] { runtime.GeriDon(); });
    runtime.levelFailedEndless = panel.handle();
}

// Result of worlds 4 to 6. The two score-board buttons have no board to show while no
// leaderboard service is connected, so they stay greyed out.
void buildEndlessResult(SceneObject& canvas, LevelEnd& runtime) {
    SceneObject& panel = backdrop(canvas, "LevelSonsuz", {700, 500});
    SceneObject& w = *panel.child(0);
    title(w, "LostBaslik");
    row(w, "SkorText", "SkorTXT", 130);
    row(w, "SkorBestText", "BestTXT", 70);
    for (auto [name, text, x] : {std::tuple{"ResumeButton", "ResumeText", -160.0f},
                                 std::tuple{"TSkipButton", "TSkipText", 160.0f}})
        button(w, name, text, {x, -40}, {290, 66}, kBlue, "Ui/icon_score").setInteractable(false);
    retryAndBack(w, runtime, -160, 120);
    runtime.LevelSonsuz = panel.handle();
}

void buildRating(SceneObject& canvas, LevelEnd& runtime) {
    SceneObject& panel = backdrop(canvas, "OyVer", {700, 500});
    SceneObject& w = *panel.child(0);
    title(w, "RateBaslik");
    SceneObject& stars = engine::createUiObject(w, "Yildizlar", {0.5f, 0.5f}, {0, 100}, {300, 56});
    for (int i = 0; i < 5; ++i) {
        SceneObject& star =
            engine::createUiObject(stars, "Yildiz", {0.5f, 0.5f}, {(i - 2) * 60.0f, 0}, {56, 56});
        engine::addImage(star, {1, 1, 1, 1}, "Ui/icon_star").setRaycastTarget(false);
    }
    label(w, "OdulText", {0, 20}, 30).getComponent<engine::RectTransform>()->setSize({560, 90});
    button(w, "OyverButton", "SatinAlText", {-150, -130}, {280, 76}, kGreen, "Ui/icon_star")
        .onClick.add([&runtime] { runtime.OyverOdullu(); });
    button(w, "KaybetButton", "KaybetText", {150, -130}, {280, 76}, kRed, "Ui/icon_close")
        .onClick.add([&runtime] { runtime.OyverEkraniKapat(); });
    runtime.oyver = panel.handle();
}

}  // namespace

void buildLevelEndPanels(engine::Engine& engine, LevelEnd& runtime) {
    SceneObject& canvas = engine::createCanvas(engine, "SonucEkranlari", 50);
    buildCompletion(canvas, runtime);
    buildFailure(canvas, runtime);
    buildDistanceFailure(canvas, runtime);
    buildEndlessResult(canvas, runtime);
    buildRating(canvas, runtime);
}

}  // namespace yokus
