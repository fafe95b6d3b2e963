// The world lists of both game types and the level grid of a level world.
#include <string>

#include "flow/menu_panels.h"
#include "flow/ui_yonetimi.h"
#include "platform/core/engine.h"
#include "platform/ui/ui_builder.h"
#include "ui/ayarlar.h"
#include "ui/panel_parts.h"

namespace yokus::menu_parts {

using engine::SceneObject;
using engine::TextAlignment;
using engine::Vec2;
using namespace panel_parts;

namespace {

constexpr engine::Color kValueInk{0.13f, 0.2f, 0.42f, 1};
constexpr engine::Color kDim{0.04f, 0.05f, 0.12f, 0.45f};
// Centre to centre: big cards, 360 wide, stand 30 apart, and small ones, 300 wide, stand 90 apart.
constexpr float kCardGap = 390;

SceneObject& picture(SceneObject& parent, const char* name, const char* path, Vec2 at, Vec2 size) {
    SceneObject& o = engine::createUiObject(parent, name, kCentre, at, size);
    auto& image = engine::addImage(o, kWhite, path);
    // The picture takes no presses, so one that lands on it still reaches the card's button below.
    image.setRaycastTarget(false);
    image.setPreserveAspect(true);
    return o;
}

// The label starts out empty and is found by its name when the screen is filled, so the name must
// match the one used there. The text stays on one line and shrinks from fontSize down to 12 to fit
// its box.
engine::UiText& text(SceneObject& parent, const std::string& name, Vec2 at, Vec2 size, int fontSize,
                     engine::Color color, bool bold) {
    SceneObject& o = engine::createUiObject(parent, name, kCentre, at, size);
    engine::UiText& t = engine::addText(o, "", fontSize, TextAlignment::MiddleCenter, color);
    t.setBold(bold);
    t.setWrap(false);
    t.setBestFit(true, 12, fontSize);
    return t;
}

// Builds 24 level buttons as three rows of eight, row by row from the top left. Each handle goes
// into levelObjeler, and the grid itself starts hidden.
void buildLevelGrid(SceneObject& panel, UiYonetimi& ui) {
    SceneObject& grid = engine::createUiObject(panel, "Leveller", kCentre, {0, -20}, {1000, 520});
    constexpr int kColumns = 8;
    constexpr float kStepX = 124, kStepY = 132;
    for (int i = 0; i < 24; ++i) {
        int col = i % kColumns, row = i / kColumns;
        // Centres the grid on its parent: button 0 is at x = (0 - 3.5) * 124 = -434, y = 132, and
        // button 23 (column 7, row 2) is at x = 434, y = -132.
        Vec2 at{(col - (kColumns - 1) / 2.0f) * kStepX, (1 - row) * kStepY};
        SceneObject& b = engine::createUiObject(grid, "kilitli", kCentre, at, {112, 112});
        engine::addImage(b, kWhite, "Ui/levelkilitli");
        // Each button has the same name and the same call without a number, so the level cannot be
        // told from what is passed here.
        b.addComponent<engine::UiButton>().onClick.add([&ui] { ui.LevelOyna(); });
        SceneObject& number = engine::createStretched(b, "Text");
        number.getComponent<engine::RectTransform>()->setOffsets({8, 14}, {-8, -8});
        engine::UiText& t = engine::addText(number, "", 46, TextAlignment::MiddleCenter, kWhite);
        t.setBold(true);
        t.setWrap(false);
        t.setShadow(kShadow, {0, -3});
        // The index is the place in the grid, counted from 0; code that goes through levelObjeler
        // relies on this order.
        ui.levelObjeler[i] = b.handle();
    }
    grid.setActive(false);
    ui.Leveller = grid.handle();
}

void buildLevelWorlds(SceneObject& canvas, UiYonetimi& ui) {
    SceneObject& panel = listPanel(canvas, "SingleSelectPanel");
    // The cards get a parent of their own beside the level grid, so either can be shown or hidden
    // while the panel stays open.
    SceneObject& worlds = engine::createStretched(panel, "Dunyalar");
    struct Card {
        const char *button, *icon, *nameLabel, *progressLabel;
        float x;
    };
    // The name labels go by place, the buttons and progress labels by world: the third card is
    // world 4, yet its name label is Dunya3Adi.
    for (Card c : {Card{"Dunya1", "Ui/icon_level", "Dunya1Adi", "Dunya1LevelText", -kCardGap},
                   Card{"Dunya2", "Ui/icon_target", "Dunya2Adi", "Dunya2LevelText", 0},
                   Card{"Dunya4", "Ui/icon_cargo", "Dunya3Adi", "Dunya4LevelText", kCardGap}}) {
        SceneObject& card = worldCard(worlds, c.button, {c.x, -20}, kBigCard, c.icon, c.nameLabel,
                                      c.progressLabel, "Ui/icon_star");
        std::string button = c.button;
        // The button name is copied into the handler because the card entry is gone after this
        // pass of the loop. The controller is held by reference and must outlive the buttons.
        card.addComponent<engine::UiButton>().onClick.add([&ui, button] { ui.LevelSec(button); });
    }
    buildLevelGrid(panel, ui);
    backButton(panel, [&ui] { ui.CloseSinglePlayer(); });
    ui.singleSelectPanel = panel.handle();
    ui.Dunyalar = worlds.handle();
}

// The distance list: the stored roads on the top row, the worlds of the level runtime below.
void buildDistanceWorlds(SceneObject& canvas, UiYonetimi& ui) {
    SceneObject& panel = listPanel(canvas, "Single2SelectPanel");
    SceneObject& worlds = engine::createStretched(panel, "Dunyalar2");
    struct Card {
        const char *button, *icon, *nameLabel, *bestLabel, *bestIcon;
        int32_t price;  // 0: free
        Vec2 at;
        int road;  // -1: a world button
    };
    // The rows are 230 apart and a small card is 220 high, which leaves 10 between them.
    constexpr float kTop = 112, kBottom = -118;
    // A card's labels do not follow its button's number: Yol0 has the name label Dunya4Adi and the
    // best label Dunya0LevelText. Whoever fills them must use exactly these names.
    for (Card c : {Card{"Yol0",
                        "Ui/icon_level",
                        "Dunya4Adi",
                        "Dunya0LevelText",
                        "Ui/icon_distance",
                        0,
                        {-kCardGap, kTop},
                        0},
                   Card{"Yol1",
                        "Ui/icon_upgrade_engine",
                        "Dunya1Adi",
                        "Dunya1LevelText",
                        "Ui/icon_distance",
                        50000,
                        {0, kTop},
                        1},
                   Card{"Yol2",
                        "Ui/icon_upgrade_tire",
                        "Dunya2Adi",
                        "Dunya2LevelText",
                        "Ui/icon_distance",
                        175000,
                        {kCardGap, kTop},
                        2},
                   Card{"Dunya3",
                        "Ui/icon_lives",
                        "Dunya3Adi",
                        "Dunya3LevelText",
                        "Ui/icon_score",
                        25000,
                        {-kCardGap, kBottom},
                        -1},
                   Card{"Dunya5",
                        "Ui/icon_fuel",
                        "Dunya5Adi",
                        "Dunya5LevelText",
                        "Ui/icon_distance",
                        250000,
                        {0, kBottom},
                        -1},
                   Card{"Dunya6",
                        "Ui/icon_distance",
                        "Dunya6Adi",
                        "Dunya6LevelText",
                        "Ui/icon_distance",
                        100000,
                        {kCardGap, kBottom},
                        -1}}) {
        SceneObject& card = worldCard(worlds, c.button, c.at, kSmallCard, c.icon, c.nameLabel,
                                      c.bestLabel, c.bestIcon);
        // A free card gets no cover at all, so code that looks for "Kilit" must expect it to be
        // absent, as on Yol0.
        if (c.price) lockCover(card, "Kilit", c.price, kSmallCard.well, kSmallCard.wellSize);
        std::string button = c.button;
        int road = c.road;
        card.addComponent<engine::UiButton>().onClick.add([&ui, button, road] {
            // Road 0 is a real road, so the test is for a negative number and not for zero.
            if (road >= 0)
                ui.YolSec(road);
            else
                ui.LevelSec(button);
        });
    }
    backButton(panel, [&ui] { ui.CloseSingle2Player(); });
    ui.single2SelectPanel = panel.handle();
}

}  // namespace

// A full-screen list: dimmed road behind it, a title ribbon at the top and a back button.
SceneObject& listPanel(SceneObject& canvas, const char* name) {
    SceneObject& panel = engine::createStretched(canvas, name);
    engine::addImage(panel, kDim);
    SceneObject& top = engine::createUiObject(panel, "Baslik", {0.5f, 1}, {0, -70}, {600, 112});
    title(top, "WorldText")
        .getComponent<engine::RectTransform>()
        ->setAnchor(kCentre)
        .setAnchoredPosition({0, 0});
    // Lists are built hidden; the caller keeps the handle through which the panel is shown later.
    panel.setActive(false);
    return panel;
}

void backButton(SceneObject& panel, std::function<void()> onClick) {
    engine::UiButton& b =
        button(panel, "GeriButton", "GeriText", {}, {230, 76}, kBlue, "Ui/icon_back");
    // The empty position given above is replaced here: the button hangs from the panel's bottom
    // left corner, so it stays there whatever the screen's width.
    b.gameObject().getComponent<engine::RectTransform>()->setAnchor({0, 0}).setAnchoredPosition(
        {150, 64});
    b.onClick.add(std::move(onClick));
}

// Where a card's pieces sit: the big cards of the level worlds, the small ones of the distance
// list (the picture at its own size).
const CardLayout kBigCard{{360, 300}, {0, 43}, {328, 181}, 140, -70, -112, 34, 28};
// For the small card the well is centred at y = 32 and 124 high, so it spans -30 to 94 on a card
// reaching from -110 to 110. The name at -50 and the progress at -84 fall on the strip below it.
const CardLayout kSmallCard{{300, 220}, {0, 32}, {268, 124}, 96, -50, -84, 28, 24};

// A world card: the picture well shows the world's sign, the cream strip its name and progress.
SceneObject& worldCard(SceneObject& parent, const char* name, Vec2 at, const CardLayout& l,
                       const char* icon, const std::string& nameLabel,
                       const std::string& progressLabel, const char* progressIcon) {
    SceneObject& card = engine::createUiObject(parent, name, kCentre, at, l.size);
    engine::addImage(card, kWhite, "Ui/garage_entry").setSliceBorder(40);
    picture(card, "Resim", icon, l.well + Vec2{0, 8}, {l.icon, l.icon});
    text(card, nameLabel, {0, l.nameY}, {l.size.x - 40, l.nameSize + 10.0f}, l.nameSize, kInk,
         true);
    // The world-select screen finds this row and its icon by the names "Ilerleme" and "Ikon" to
    // fit in a caption. Under other names that caption would be left out without any error.
    SceneObject& row =
        engine::createUiObject(card, "Ilerleme", kCentre, {0, l.progressY}, {240, 40});
    picture(row, "Ikon", progressIcon, {-70, 0}, {l.progressSize + 8.0f, l.progressSize + 8.0f});
    text(row, progressLabel, {20, 0}, {150, 40}, l.progressSize, kValueInk, true)
        .setAlignment(TextAlignment::MiddleLeft);
    return card;
}

// Lays a dark plate with a lock and the price over the given area, which both lists set to the
// picture well, so the name and the best score stay readable. The price is written once, when the
// card is built.
SceneObject& lockCover(SceneObject& card, const char* name, int price, Vec2 at, Vec2 size) {
    SceneObject& cover = engine::createUiObject(card, name, kCentre, at, size);
    auto& image = engine::addImage(cover, {1, 1, 1, 0.9f}, "Ui/panel_dark");
    image.setSliceBorder(40);
    // The cover lets presses through, so a locked card's button still answers.
    image.setRaycastTarget(false);
    picture(cover, "Kilit", "Ui/lock", {0, 22}, {96, 96});
    SceneObject& tag = engine::createUiObject(cover, "Fiyat", {0.5f, 0}, {0, 32}, {240, 52});
    picture(tag, "Coin", "Ui/icon_coin", {-85, 0}, {44, 44});
    engine::UiText& t = text(tag, "FiyatYazi", {25, 0}, {170, 50}, 34, kWhite, true);
    t.setShadow(kShadow);
    t.setText(Ayarlar::MoneyFormat(price));
    return cover;
}

// Both lists hold labels with the same names, such as Dunya1LevelText, so a text must be looked
// for below its own panel.
void buildWorldLists(SceneObject& canvas, UiYonetimi& ui) {
    buildLevelWorlds(canvas, ui);
    buildDistanceWorlds(canvas, ui);
}

}  // namespace yokus::menu_parts
