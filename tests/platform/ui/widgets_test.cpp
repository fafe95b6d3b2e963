// Buttons, hold buttons, selection, hit order, input fields and scroll bars driven by pointers.
#include <gtest/gtest.h>

#include "platform/core/animation.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_system.h"
#include "support/events.h"
#include "support/harness.h"

using namespace engine;
using testing_support::TestGame;

namespace {

using Trace = std::vector<std::string>;

// A screen with two pedals at the bottom corners and a menu button in the middle.
struct Screen {
    TestGame g;
    SceneObject& canvas = createCanvas(g.engine(), "Canvas");
    UiButton& gas = createButton(canvas, "Gas", "GAZ", {1, 0}, {-150, 120}, {200, 200}, "GazText");
    UiButton& brake = createButton(canvas, "Brake", "FREN", {0, 0}, {150, 120}, {200, 200});
    UiButton& play = createButton(canvas, "Play", "OYNA", {0.5f, 0.5f}, {0, 0}, {300, 100});
    Trace trace;

    Screen() {
        for (auto [b, name] : {std::pair{&gas, "gas"}, {&brake, "brake"}, {&play, "play"}}) {
            std::string n = name;
            b->onPress.add([this, n] { trace.push_back(n + " press"); });
            b->onRelease.add([this, n] { trace.push_back(n + " release"); });
            b->onClick.add([this, n] { trace.push_back(n + " click"); });
        }
    }
};

}  // namespace

TEST(UiButtons, APointerGivesPressReleaseAndClickInThatOrder) {
    Screen s;
    Vec2 at = s.g.screenPoint("Play");
    EXPECT_EQ(at, Vec2(640, 360));
    s.g.pointerDown(1, at);
    EXPECT_EQ(s.trace, (Trace{"play press"}));
    EXPECT_TRUE(s.play.held());
    EXPECT_EQ(s.g.selected(), &s.play.gameObject());
    s.g.runFrames(3);
    s.g.pointerUp(1, at);
    EXPECT_EQ(s.trace, (Trace{"play press", "play release", "play click"}));

    // The mouse does the same.
    s.trace.clear();
    s.g.sendEvent(testing_support::mouseButtonEvent(SDL_MOUSEBUTTONDOWN, 640, 360));
    s.g.sendEvent(testing_support::mouseButtonEvent(SDL_MOUSEBUTTONUP, 650, 370));
    EXPECT_EQ(s.trace, (Trace{"play press", "play release", "play click"}));

    // Sliding off before letting go releases without a click.
    s.trace.clear();
    s.g.pointerDown(2, at);
    s.g.pointerMove(2, {10, 10});
    s.g.pointerUp(2, {10, 10});
    EXPECT_EQ(s.trace, (Trace{"play press", "play release"}));

    // Pressing empty space clears the selection.
    s.g.pointerDown(3, {640, 20});
    s.g.pointerUp(3, {640, 20});
    EXPECT_EQ(s.g.selected(), nullptr);
}

TEST(UiButtons, TwoPointersHoldTwoButtonsAtOnce) {
    Screen s;
    ASSERT_TRUE(s.g.press("Gas"));
    ASSERT_TRUE(s.g.press("Brake"));
    EXPECT_TRUE(s.gas.held());
    EXPECT_TRUE(s.brake.held());
    s.g.runSeconds(0.5);
    s.g.release("Brake");
    EXPECT_TRUE(s.gas.held()) << "letting go of one pedal keeps the other";
    EXPECT_FALSE(s.brake.held());
    s.g.release("Gas");
    EXPECT_EQ(s.trace, (Trace{"gas press", "brake press", "brake release", "brake click",
                              "gas release", "gas click"}));

    // A second finger on a held button does not press it again; it is released by the last one.
    s.trace.clear();
    Vec2 at = s.g.screenPoint("Gas");
    s.g.pointerDown(1, at);
    s.g.pointerDown(2, at + Vec2{20, 0});
    s.g.pointerUp(1, at);
    EXPECT_TRUE(s.gas.held());
    s.g.pointerUp(2, at);
    EXPECT_EQ(s.trace, (Trace{"gas press", "gas click", "gas release", "gas click"}));
}

TEST(UiButtons, HidingOrDisablingAHeldButtonReleasesIt) {
    Screen s;
    ASSERT_TRUE(s.g.press("Gas"));
    s.gas.gameObject().setActive(false);
    EXPECT_EQ(s.trace, (Trace{"gas press", "gas release"}));
    s.g.release("Gas");  // the finger lifts later: nothing more
    EXPECT_EQ(s.trace.size(), 2u);

    s.gas.gameObject().setActive(true);
    s.trace.clear();
    ASSERT_TRUE(s.g.press("Gas"));
    s.gas.setInteractable(false);
    s.g.release("Gas");
    EXPECT_EQ(s.trace, (Trace{"gas press", "gas release"}));

    // Destroyed while held, it calls nothing back (its handlers may be going too).
    s.trace.clear();
    ASSERT_TRUE(s.g.press("Brake"));
    s.g.engine().destroyImmediate(s.brake.gameObject());
    s.g.release("Brake");
    EXPECT_EQ(s.trace, (Trace{"brake press"}));
}

TEST(UiButtons, NonInteractableButtonsStopPressesAndLookDimmed) {
    Screen s;
    s.play.setInteractable(false);
    EXPECT_FALSE(s.g.click("Play"));
    EXPECT_TRUE(s.trace.empty());
    EXPECT_EQ(s.g.selected(), nullptr);
    // Greyed out: its picture loses its colour and fades, its label stays readable.
    s.play.gameObject().getComponent<UiImage>()->setColor({0.2f, 0.8f, 0.3f, 1});
    auto drawn = [&](const SceneObject* o) {
        UiSystem& ui = UiSystem::of(s.g.engine());
        ui.layout();
        for (auto& item : ui.drawList())
            if (item.graphic->object() == o) return item.color;
        return Color{};
    };
    SceneObject* label = s.play.gameObject().findChild("Text");
    ASSERT_NE(label, nullptr);
    Color face = drawn(&s.play.gameObject()), text = drawn(label);
    EXPECT_LT(face.a, 1.0f);
    EXPECT_FLOAT_EQ(face.r, face.g) << "grey, not green";
    EXPECT_FLOAT_EQ(face.g, face.b);
    EXPECT_GE(text.a, 0.5f) << "the label still reads";
    EXPECT_LT(text.a, 1.0f);
    s.play.setInteractable(true);
    EXPECT_GT(drawn(&s.play.gameObject()).g, drawn(&s.play.gameObject()).r) << "green again";
    EXPECT_EQ(drawn(label).a, 1.0f);
    EXPECT_TRUE(s.g.click("Play"));
}

TEST(UiButtons, HitsFollowTheDrawingOrderAndSkipInactiveObjects) {
    Screen s;
    // A panel drawn after the buttons covers the middle of the screen and takes the press.
    SceneObject& panel = createUiObject(s.canvas, "Panel", {0.5f, 0.5f}, {}, {600, 400});
    addImage(panel, {0, 0, 0, 0.5f});
    UiButton& close = createButton(panel, "Close", "X", {1, 1}, {-30, -30}, {40, 40});
    int closed = 0;
    close.onClick.add([&] { ++closed; });

    EXPECT_FALSE(s.g.click("Play"));
    EXPECT_TRUE(s.trace.empty());
    EXPECT_TRUE(s.g.click("Close"));
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(s.g.click("Gas")) << "outside the panel";

    // Scaled to nothing (a panel popping in from zero), it takes no press.
    panel.setLocalScale({0, 0, 1});
    EXPECT_TRUE(s.g.click("Play"));
    panel.setLocalScale({1, 1, 1});

    // Drawn first, the panel lies below the button.
    panel.setSiblingIndex(0);
    s.trace.clear();
    EXPECT_TRUE(s.g.click("Play"));
    EXPECT_EQ(s.trace.back(), "play click");

    // Hidden, it neither draws nor blocks; a later canvas lies over an earlier one.
    panel.setSiblingIndex(panel.parent()->childCount() - 1);
    panel.setActive(false);
    EXPECT_TRUE(s.g.click("Play"));
    SceneObject& top = createCanvas(s.g.engine(), "Overlay", 5);
    addImage(createStretched(top, "Curtain"), {0, 0, 0, 1});
    EXPECT_FALSE(s.g.click("Play"));
    top.getComponent<Canvas>()->sortingOrder = -1;
    EXPECT_TRUE(s.g.click("Play"));
    // A label over a button lets the press through; a label made a raycast target does not.
    UiText& over = addText(createUiObject(s.canvas, "Over", {0.5f, 0.5f}, {}, {300, 100}), "x");
    EXPECT_TRUE(s.g.click("Play"));
    over.setRaycastTarget(true);
    EXPECT_FALSE(s.g.click("Play"));

    // A group fades everything below it and can let the pointer through.
    over.setRaycastTarget(false);
    SceneObject& fade = createStretched(s.canvas, "Fade");
    addImage(createStretched(fade, "Shade"), {0, 0, 0, 0.8f});
    EXPECT_FALSE(s.g.click("Play"));
    auto& group = fade.addComponent<UiGroup>();
    group.alpha = 0.5f;
    group.blocksPointer = false;
    EXPECT_TRUE(s.g.click("Play"));
    UiSystem& ui = UiSystem::of(s.g.engine());
    for (auto& item : ui.drawList())
        if (item.graphic->object()->name() == "Shade") {
            EXPECT_FLOAT_EQ(item.color.a, 0.4f);
        }
}

TEST(UiInputFields, TypingEditingAndEndingAnEdit) {
    TestGame g;
    SceneObject& canvas = createCanvas(g.engine(), "Canvas");
    UiInputField& field = createInputField(canvas, "InputFieldX", {0.5f, 0.5f}, {}, {400, 60}, "x");
    createButton(canvas, "Ciz", "Çiz", {0.5f, 0}, {0, 100}, {200, 80});
    std::vector<std::string> changes, ends;
    field.onValueChanged.add([&](const std::string& t) { changes.push_back(t); });
    field.onEndEdit.add([&](const std::string& t) { ends.push_back(t); });
    SceneObject* placeholder = field.gameObject().findChild("Placeholder");
    EXPECT_TRUE(placeholder->activeSelf());

    ASSERT_TRUE(g.type("InputFieldX", "Yokuş 2", false));
    EXPECT_TRUE(field.focused());
    EXPECT_EQ(field.text(), "Yokuş 2");
    EXPECT_EQ(g.text("InputFieldX"), "Yokuş 2") << "the field's label shows the text";
    EXPECT_FALSE(placeholder->activeSelf());
    EXPECT_EQ(field.textComponent()->caret(), static_cast<int>(field.text().size()));

    for (SDL_Keycode k : {SDLK_BACKSPACE, SDLK_BACKSPACE, SDLK_BACKSPACE, SDLK_LEFT, SDLK_LEFT})
        g.sendEvent(testing_support::keyEvent(k, true));
    EXPECT_EQ(field.text(), "Yoku") << "backspace takes a whole letter (ş is two bytes)";
    g.sendEvent(testing_support::textEvent("ğ"));
    EXPECT_EQ(field.text(), "Yoğku");
    g.sendEvent(testing_support::keyEvent(SDLK_DELETE, true));
    g.sendEvent(testing_support::keyEvent(SDLK_END, true));
    g.sendEvent(testing_support::textEvent("!"));
    EXPECT_EQ(field.text(), "Yoğu!");
    EXPECT_TRUE(ends.empty());

    // Pressing another widget ends the edit; typing then goes nowhere.
    EXPECT_TRUE(g.click("Ciz"));
    EXPECT_FALSE(field.focused());
    EXPECT_EQ(field.textComponent()->caret(), -1);
    EXPECT_EQ(ends, (std::vector<std::string>{"Yoğu!"}));
    g.sendEvent(testing_support::textEvent("zzz"));
    EXPECT_EQ(field.text(), "Yoğu!");
    EXPECT_EQ(changes.back(), "Yoğu!");

    // Code reads and writes the text; Return ends an edit.
    field.setText("12");
    EXPECT_EQ(changes.back(), "12");
    EXPECT_EQ(g.text("InputFieldX"), "12");
    ASSERT_TRUE(g.type("InputFieldX", "3"));
    EXPECT_EQ(ends.back(), "3") << "typing replaces the text";
    EXPECT_FALSE(field.focused());

    // A press puts the caret at the letter gap under the pointer.
    field.setText("abcdef");
    Vec2 centre = g.screenPoint("InputFieldX");
    g.pointerDown(1, centre - Vec2{195, 0});  // the field's left edge, before the text
    g.pointerUp(1, centre - Vec2{195, 0});
    EXPECT_EQ(field.caret(), 0);
    g.sendEvent(testing_support::textEvent("<"));
    g.pointerDown(1, centre + Vec2{150, 0});  // far right of the text
    g.pointerUp(1, centre + Vec2{150, 0});
    EXPECT_EQ(field.caret(), 7);
    g.sendEvent(testing_support::textEvent(">"));
    EXPECT_EQ(field.text(), "<abcdef>");

    // Hiding a field ends its edit; destroying it does not call back.
    size_t endCount = ends.size();
    field.gameObject().setActive(false);
    EXPECT_EQ(ends.size(), endCount + 1);
    EXPECT_FALSE(field.focused());
    field.gameObject().setActive(true);
    ASSERT_TRUE(g.type("InputFieldX", "x", false));
    g.engine().destroyImmediate(field.gameObject());
    EXPECT_EQ(ends.size(), endCount + 1);
    EXPECT_EQ(UiSystem::of(g.engine()).focusedField(), nullptr);
}

TEST(UiInputFields, NumberFieldsAndLimitsFilterTyping) {
    TestGame g;
    SceneObject& canvas = createCanvas(g.engine(), "Canvas");
    UiInputField& field = createInputField(canvas, "F", {0.5f, 0.5f}, {}, {400, 60});
    struct Case {
        UiInputField::ContentType type;
        int limit;
        const char* typed;
        const char* expected;
    } cases[] = {
        {UiInputField::ContentType::IntegerNumber, 0, "-12a-3.5", "-1235"},
        {UiInputField::ContentType::DecimalNumber, 0, "-1.5.2x", "-1.52"},
        {UiInputField::ContentType::DecimalNumber, 0, "2,5", "2.5"},
        {UiInputField::ContentType::Standard, 4, "çğüşöı", "çğüş"},
    };
    for (auto& c : cases) {
        field.setTextWithoutNotify("");
        field.contentType = c.type;
        field.characterLimit = c.limit;
        ASSERT_TRUE(g.type("F", c.typed));
        EXPECT_EQ(field.text(), c.expected) << c.typed;
    }
    // A field that is not interactable takes no focus.
    field.setInteractable(false);
    EXPECT_FALSE(g.type("F", "9"));
}

TEST(UiScrollbars, DraggingSetsTheValueAndTheHandleFollows) {
    TestGame g;
    SceneObject& canvas = createCanvas(g.engine(), "Canvas");
    // A 500 unit bar from x 390 to 890, handle a fifth of it.
    UiScrollbar& bar = createScrollbar(canvas, "Bar", {0.5f, 0.5f}, {0, 0}, {500, 40},
                                       UiScrollbar::Direction::LeftToRight, 0.2f);
    std::vector<float> values;
    bar.onValueChanged.add([&](float v) { values.push_back(v); });

    // Pressing the track away from the handle brings the handle's centre there.
    g.pointerDown(1, {640, 360});
    EXPECT_NEAR(bar.value(), 0.5f, 1e-4f);
    EXPECT_NEAR(bar.handleRect()->anchorMin().x, 0.4f, 1e-4f);
    // Dragging keeps the grip: 100 units right moves the value by 100 / 400.
    g.pointerMove(1, {740, 360});
    EXPECT_NEAR(bar.value(), 0.75f, 1e-4f);
    g.pointerMove(1, {2000, 360});
    EXPECT_EQ(bar.value(), 1.0f);
    g.pointerUp(1, {2000, 360});
    EXPECT_EQ(values.back(), 1.0f);

    // Grabbing the handle off-centre does not make it jump.
    g.pointerDown(2, {880, 360});
    EXPECT_EQ(bar.value(), 1.0f);
    g.pointerMove(2, {780, 360});
    EXPECT_NEAR(bar.value(), 0.75f, 1e-4f);
    g.pointerUp(2, {780, 360});

    // Set by code (a slot reel), bottom to top: the handle moves up as the value grows.
    bar.setDirection(UiScrollbar::Direction::BottomToTop);
    bar.setValue(0.25f);
    EXPECT_EQ(values.back(), 0.25f);
    EXPECT_NEAR(bar.handleRect()->anchorMin().y, 0.2f, 1e-4f);
    EXPECT_NEAR(bar.handleRect()->anchorMax().y, 0.4f, 1e-4f);
    bar.setValue(7);
    EXPECT_EQ(bar.value(), 1.0f);
}

TEST(UiButtons, TemplatesCopyButtonsWithTheirLabels) {
    TestGame g;
    SceneObject& canvas = createCanvas(g.engine(), "Canvas");
    SceneObject& t = g.engine().createTemplate("LevelButton");
    t.addComponent<RectTransform>().setSize({120, 120});
    addImage(t);
    t.addComponent<UiButton>();
    addText(createStretched(t, "LevelText"), "1");
    SceneObject& copy = g.engine().instantiate(t, &canvas);
    copy.getComponentInChildren<UiText>()->setText("7");
    EXPECT_EQ(g.text("LevelButton"), "7");
    int clicks = 0;
    copy.getComponent<UiButton>()->onClick.add([&] { ++clicks; });
    EXPECT_TRUE(g.click("LevelButton"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(g.selected(), &copy);
    EXPECT_EQ(g.selected()->name(), "LevelButton(Clone)");
}

TEST(UiScrollViews, AScrollBarChoosesWhichPartOfTheContentShows) {
    TestGame g;
    SceneObject& canvas = createCanvas(g.engine(), "Canvas");
    // A reel window of three 100-unit cells onto a column of twelve.
    SceneObject& window = createUiObject(canvas, "Reel", {0.5f, 0.5f}, {}, {100, 300});
    window.addComponent<UiMask>();
    SceneObject& column = createUiObject(window, "Column", {0.5f, 1}, {}, {100, 1200});
    column.getComponent<RectTransform>()->setPivot({0.5f, 1});
    for (int i = 0; i < 12; ++i) {
        SceneObject& cell = createUiObject(column, "Cell" + std::to_string(i), {0.5f, 1},
                                           {0, -50.0f - 100 * i}, {100, 100});
        cell.addComponent<UiButton>();
        addImage(cell);
    }
    UiScrollbar& bar = createScrollbar(canvas, "Bar", {0, 0}, {100, 100}, {20, 200},
                                       UiScrollbar::Direction::BottomToTop);
    auto& view = window.addComponent<UiScrollView>();
    view.setContent(column.getComponent<RectTransform>());
    view.setVerticalScrollbar(&bar);

    UiSystem& ui = UiSystem::of(g.engine());
    auto shown = [&] {
        std::vector<int> cells;
        for (int y : {260, 360, 460}) {  // the window spans 210..510 on the screen
            UiSelectable* s = ui.selectableAt({640, static_cast<float>(y)});
            cells.push_back(s ? std::stoi(s->gameObject().name().substr(4)) : -1);
        }
        return cells;
    };
    bar.setValue(1);
    EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2}));
    bar.setValue(0);
    EXPECT_EQ(shown(), (std::vector<int>{9, 10, 11}));
    bar.setValue(0.5f);
    EXPECT_EQ(shown(), (std::vector<int>{5, 6, 7})) << "half way: 450 units down";
    // Cells outside the window are cut off: nothing is hit above it.
    EXPECT_EQ(ui.selectableAt({640, 150}), nullptr);
}

TEST(UiPanels, APanelPopsInWithItsAnimation) {
    TestGame g;
    SceneObject& canvas = createCanvas(g.engine(), "Canvas");
    SceneObject& panel = createUiObject(canvas, "OyverEkrani", {0.5f, 0.5f}, {}, {400, 300});
    addImage(panel, {1, 1, 1, 1});
    auto& anim = panel.addComponent<Animator>();
    anim.setController(AnimationController::load(g.engine().resources(), "Animasyon/OyverEkrani"));
    ASSERT_TRUE(anim.controller);
    anim.play("Oyver");
    UiSystem& ui = UiSystem::of(g.engine());
    auto drawn = [&] {
        ui.layout();
        for (auto& item : ui.drawList())
            if (item.graphic->object() == &panel) return item;
        return UiSystem::DrawItem{};
    };
    EXPECT_LT(drawn().color.a, 0.05f) << "starts transparent";
    EXPECT_LT(drawn().toScreen.a, 0.5f) << "and small";
    g.runSeconds(0.4);
    EXPECT_FLOAT_EQ(drawn().color.a, 1.0f);
    EXPECT_FLOAT_EQ(drawn().toScreen.a, 1.0f);
}
