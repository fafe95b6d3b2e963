// The result panels as plain, readable screens: a dimmed backdrop whose first child is the
// window holding the labels and buttons in the order the end flow addresses them.
#include "level/level_end.h"
#include "level/level_end_ui.h"
#include "platform/engine.h"
#include "platform/ui_builder.h"
#include "services/ads.h"

namespace yokus {

using engine::SceneObject;
using engine::Vec2;

namespace {

constexpr engine::Color kBackdrop{0, 0, 0, 0.55f};
constexpr engine::Color kWindow{0.97f, 0.94f, 0.86f, 1};
constexpr engine::Color kButton{0.95f, 0.62f, 0.18f, 1};
constexpr engine::Color kReward{0.36f, 0.7f, 0.3f, 1};
constexpr engine::Color kTitle{0.55f, 0.2f, 0.1f, 1};

const Vec2 kCentre{0.5f, 0.5f};

SceneObject& backdrop(SceneObject& canvas, const char* name, Vec2 window) {
    SceneObject& panel = engine::createStretched(canvas, name);
    engine::addImage(panel, kBackdrop);
    SceneObject& w = engine::createUiObject(panel, "Pencere", kCentre, {}, window);
    engine::addImage(w, kWindow);
    panel.setActive(false);
    return panel;
}

SceneObject& label(SceneObject& window, const char* name, Vec2 at, int size = 30,
                   engine::Color color = {0.2f, 0.2f, 0.2f, 1}) {
    SceneObject& o = engine::createUiObject(window, name, kCentre, at, {520, size + 14.0f});
    engine::addText(o, "", size, engine::TextAlignment::MiddleCenter, color);
    return o;
}

engine::UiButton& button(SceneObject& window, const char* name, const char* labelName, Vec2 at,
                         Vec2 size = {180, 64}, engine::Color color = kButton) {
    engine::UiButton& b = engine::createButton(window, name, "", kCentre, at, size, labelName);
    if (auto* image = b.gameObject().getComponent<engine::UiImage>()) image->setColor(color);
    return b;
}

void rewardWatch(engine::UiButton& b) {
    b.onClick.add([] {
        if (tamekranreklam::instante) tamekranreklam::instante->ShowRewardBasedVideo();
    });
}

// Completion: the fifth child of the window is the rewarded-video button.
void buildCompletion(SceneObject& canvas, LevelEnd& runtime) {
    SceneObject& panel = backdrop(canvas, "LevelBitti", {640, 470});
    SceneObject& w = *panel.child(0);
    label(w, "LostBaslik", {0, 180}, 46, kTitle);
    label(w, "LostEarnedCoinText", {0, 105});
    label(w, "FinishCoinText", {0, 55}, 40);
    button(w, "RetryButton", "RetryText", {-200, -150}).onClick.add([&runtime] {
        runtime.TekrarOyna();
    });
    rewardWatch(button(w, "RewardButton", "RewardCoinText", {0, -40}, {300, 70}, kReward));
    button(w, "KapatButton", "KapatText", {0, -150}).onClick.add([&runtime] { runtime.GeriDon(); });
    auto& next = button(w, "NextLevelButton", "NextLevelText", {200, -150});
    next.onClick.add([&runtime] { runtime.SonrakiLevel(); });
    runtime.levelbitti = panel.handle();
    runtime.NextLevelButton = next.gameObject().handle();
    runtime.NextLevelText = next.gameObject().findChild("NextLevelText")->handle();
}

// Failure of a level world: the ninth child of the window is the skip (rewarded) button.
void buildFailure(SceneObject& canvas, LevelEnd& runtime) {
    SceneObject& panel = backdrop(canvas, "LevelFailed", {640, 470});
    SceneObject& w = *panel.child(0);
    label(w, "LostBaslik", {0, 180}, 46, kTitle);
    label(w, "LostEarnedCoinText", {0, 105});
    label(w, "FailCoinText", {0, 55}, 40);
    button(w, "RetryButton", "RetryText", {-120, -150}).onClick.add([&runtime] {
        runtime.TekrarOyna();
    });
    button(w, "KapatButton", "KapatText", {120, -150}).onClick.add([&runtime] {
        runtime.GeriDon();
    });
    for (const char* spacer : {"Ayrac", "Ayrac1", "Ayrac2"})
        engine::createUiObject(w, spacer, kCentre, {0, 10}, {1, 1});
    rewardWatch(button(w, "RewardButton", "RewardCoinText", {0, -40}, {300, 70}, kReward));
    runtime.levelfailed = panel.handle();
}

// Failure of a distance world.
void buildDistanceFailure(SceneObject& canvas, LevelEnd& runtime) {
    SceneObject& panel = backdrop(canvas, "LevelFailedEndless", {700, 520});
    SceneObject& w = *panel.child(0);
    label(w, "LostBaslik", {0, 210}, 46, kTitle);
    label(w, "LostDistanceText", {-140, 140});
    label(w, "DistanceText", {160, 140}, 34);
    label(w, "LostBestText", {-140, 90});
    label(w, "BestDistanceText", {160, 90}, 34);
    label(w, "LostEarnedCoinText", {-140, 40});
    label(w, "FailCoinText", {160, 40}, 34);
    button(w, "RetryButton", "RetryText", {-120, -185}).onClick.add([&runtime] {
        runtime.TekrarOyna();
    });
    rewardWatch(button(w, "RewardButton", "RewardCoinText", {0, -70}, {300, 70}, kReward));
    button(w, "KapatButton", "KapatText", {120, -185}).onClick.add([&runtime] {
        runtime.GeriDon();
    });
    runtime.levelFailedEndless = panel.handle();
}

// Result of worlds 4 to 6.
void buildEndlessResult(SceneObject& canvas, LevelEnd& runtime) {
    SceneObject& panel = backdrop(canvas, "LevelSonsuz", {700, 480});
    SceneObject& w = *panel.child(0);
    label(w, "LostBaslik", {0, 190}, 46, kTitle);
    label(w, "SkorText", {-150, 110});
    label(w, "SkorTXT", {150, 110}, 36);
    label(w, "SkorBestText", {-150, 50});
    label(w, "BestTXT", {150, 50}, 36);
    button(w, "ResumeButton", "ResumeText", {-160, -60}, {260, 64});
    button(w, "TSkipButton", "TSkipText", {160, -60}, {260, 64});
    button(w, "RetryButton", "RetryText", {-120, -170}).onClick.add([&runtime] {
        runtime.TekrarOyna();
    });
    button(w, "KapatButton", "KapatText", {120, -170}).onClick.add([&runtime] {
        runtime.GeriDon();
    });
    runtime.LevelSonsuz = panel.handle();
}

void buildRating(SceneObject& canvas, LevelEnd& runtime) {
    SceneObject& panel = backdrop(canvas, "OyVer", {620, 400});
    SceneObject& w = *panel.child(0);
    label(w, "RateBaslik", {0, 140}, 44, kTitle);
    label(w, "OdulText", {0, 60});
    button(w, "OyverButton", "SatinAlText", {-130, -110}, {220, 64}, kReward)
        .onClick.add([&runtime] { runtime.Oyver(); });
    button(w, "KaybetButton", "KaybetText", {130, -110}, {220, 64}).onClick.add([&runtime] {
        runtime.OyverEkraniKapat();
    });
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
