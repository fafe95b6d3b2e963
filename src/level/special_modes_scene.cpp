/*
 * Creates the special modes' spawners, controls and scenery once, when the scene is built, and
 * hands YolCiz the handles it needs to switch them later. Everything starts inactive except the
 * spawner behind the first menu, which YolCiz is not given. buildSpecialModeObjects registers the
 * mode templates first, then buildSpawners loads its item lists by path. A separate helper object
 * can press the fill control on a tool's behalf.
 */
#include "level/special_modes_scene.h"

#include <algorithm>
#include <vector>

#include "level/yol_ciz.h"
#include "objects/cargo.h"
#include "objects/falling_items.h"
#include "objects/level_art.h"
#include "objects/mode_templates.h"
#include "objects/tire_rain.h"
#include "platform/core/engine.h"
#include "platform/ui/ui_builder.h"

namespace yokus {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr engine::Color kValue{1, 0.96f, 0.85f, 1};

template <class T>
T& spawner(engine::Engine& e, const char* name, Vec3 at, bool active) {
    SceneObject& o = e.createObject(name);
    o.setPosition(at);
    // The active state is set before the component is added, so the component of a spawner that
    // starts off is never on an active object.
    o.setActive(active);
    return o.addComponent<T>();
}

void fillSpawner(TekerSpawner& s, const std::vector<engine::Handle<SceneObject>>& items,
                 const std::vector<engine::Handle<SceneObject>>& life) {
    s.Prefabs = items;
    // Only the first life template is used; with none loaded, the spawner's own value stays.
    if (!life.empty()) s.can = life.front();
}

void buildSpawners(engine::Engine& e, YolCiz& yol) {
    auto rain = loadTemplates(e, rainItemPaths());
    auto life = loadTemplates(e, {kRainLifePath});
    // Behind the first menu only tires fall.
    auto& menu = spawner<TekerOlustur>(e, "_TekerOlusturIlkMenu", {313, 95, 0}, true);
    // Takes the first eight templates, so the tires must stay at the front of rainItemPaths. The
    // minimum keeps the range inside a shorter list: five loaded templates give five, twelve give
    // eight.
    fillSpawner(menu, {rain.begin(), rain.begin() + std::min<size_t>(8, rain.size())}, life);
    auto& level = spawner<TekerOlusturLevel>(e, "_TekerOlusturLevel", {99.9f, 113.5f, 0}, false);
    fillSpawner(level, rain, life);
    auto& slow = spawner<TekerOlusturSabit>(e, "_TekerSabitDusus", {38.2f, 113.5f, 0}, false);
    fillSpawner(slow, rain, life);
    // This field holds the level spawner, not the menu's, despite the class of the same name.
    yol._TekerOlustur = level.gameObject().handle();
    yol._TekerOlusturSabit = slow.gameObject().handle();

    auto& falling = spawner<Level5ParcaDus>(e, "_Level5ParcaDus", {0, 0, 0}, false);
    falling.malzemeler = loadTemplates(e, fallingItemPaths());
    yol._level5Parcadus = falling.gameObject().handle();
}

// The fill control of the cargo world, between the pedals.
void buildFillControl(engine::Engine& e, YolCiz& yol) {
    SceneObject& canvas = engine::createCanvas(e, "KargoDoldur", 15);
    engine::UiButton& fill = engine::createButton(canvas, "FillTrailer", "", {0.5f, 0}, {0, 130},
                                                  {420, 110}, "TrailerText");
    if (auto* image = fill.gameObject().getComponent<engine::UiImage>())
        image->setPicture("Ui/button_orange");
    // The button is created with an empty caption; its text object is found by the name passed to
    // createButton above.
    if (SceneObject* label = fill.gameObject().findChild("TrailerText"))
        if (auto* text = label->getComponent<engine::UiText>()) {
            text->setFontSize(34);
            text->setBold(true);
            text->setColor(kValue);
        }
    fill.onClick.add([&e] { fillTrailer(e); });
    // Hidden until a cargo run needs it; YolCiz reaches it through the handle stored next.
    fill.gameObject().setActive(false);
    yol.kargodoldur = fill.gameObject().handle();
}

// World 2 opens with the pedals hidden, so the player looks the road over first: this control
// over the pedals' place brings them out.
void buildStartControl(engine::Engine& e, YolCiz& yol) {
    SceneObject& canvas = engine::createCanvas(e, "YolCiz", 15);
    engine::UiButton& go = engine::createButton(canvas, "YolCizButon", "", {0.5f, 0}, {0, 130},
                                                {420, 110}, "YolCizText");
    if (auto* image = go.gameObject().getComponent<engine::UiImage>())
        image->setPicture("Ui/button_orange");
    if (SceneObject* label = go.gameObject().findChild("YolCizText"))
        if (auto* text = label->getComponent<engine::UiText>()) {
            text->setFontSize(34);
            text->setBold(true);
            text->setColor(kValue);
        }
    // The callback keeps a handle, not a reference, so a press after the runtime is gone does
    // nothing.
    auto road = yol.handle<YolCiz>();
    go.onClick.add([road] {
        if (road) road->YolCizimBitir();
    });
    go.gameObject().setActive(false);
    yol.yolcizbuton = go.gameObject().handle();
}

// The loading chute over the trailer's start place, and the tire world's sign.
void buildScenery(engine::Engine& e, YolCiz& yol) {
    SceneObject& chute = e.createObject("MalzemeBorusu");
    chute.setPosition(Vec3(52.6f, 8.0f, 0));
    attachPicture(chute, "Objects/malzeme_borusu", 12);
    chute.setActive(false);
    yol._MalzemeBorusu = chute.handle();

    SceneObject& sign = e.createObject("D3");
    sign.setPosition(Vec3(36, 64.9f, 0));
    attachPicture(sign, "Objects/tabela", 1);
    sign.setActive(false);
    yol.D3 = sign.handle();
}

// Presses "FillTrailer" once it has been on screen for a moment.
class FillTrailerPresser : public engine::Behaviour<FillTrailerPresser> {
  public:
    // Counts the frames in a row in which the control is found and starts again from 0 when it is
    // not. The press comes at exactly 10: frames 1 to 9 wait, and frame 11 onward does nothing, so
    // one unbroken showing gets one press. It calls fillTrailer directly, as the button's own
    // callback does.
    void update() override {
        SceneObject* control = find("FillTrailer");
        shownFrames_ = control ? shownFrames_ + 1 : 0;
        if (shownFrames_ == 10) fillTrailer(engine());
    }

  private:
    int shownFrames_ = 0;
};

}  // namespace

// The object outlives scene loads, so one call serves all later runs. A second call would add
// another presser with its own count, and both would press.
void fillTrailerWhenShown(engine::Engine& e) {
    SceneObject& o = e.createObject("_FillTrailerPresser");
    o.keepOnSceneLoad();
    o.addComponent<FillTrailerPresser>();
}

void buildSpecialModeObjects(engine::Engine& e, YolCiz& yol) {
    registerModeTemplates(e);
    buildSpawners(e, yol);
    buildFillControl(e, yol);
    buildStartControl(e, yol);
    buildScenery(e, yol);
}

}  // namespace yokus
