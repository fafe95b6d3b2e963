// The world-select scene's own screen: the three level worlds over the three distance worlds,
// each with its progress or best score, and the card of the worlds still to come.
#include <string>

#include "core/game_manager.h"
#include "flow/menu_panels.h"
#include "flow/ui_yonetimi.h"
#include "platform/core/engine.h"
#include "platform/ui/ui_builder.h"
#include "services/rating_panel.h"
#include "ui/panel_parts.h"
#include "ui/shake_button.h"

namespace yokus::menu_parts {

using engine::SceneObject;
using engine::TextAlignment;
using engine::Vec2;

namespace {

constexpr float kGap = 390, kTop = 112, kBottom = -118;
constexpr engine::Color kShade{0, 0, 0, 0.6f};

struct Card {
    const char* button;
    const char* icon;
    const char* nameLabel;  // the screen numbers its names by place
    Vec2 at;
    int price;  // a distance world's price while it is for sale; 0 for a level world
};

// A card's button: a level world opens its level grid, a distance world starts (or is bought)
// as on the distance list; the screen steps aside for what follows.
void bind(SceneObject& card, UiYonetimi& ui, SceneObject& screen, std::string button,
          bool levelWorld) {
    auto back = screen.handle();
    card.addComponent<engine::UiButton>().onClick.add([&ui, back, button, levelWorld] {
        if (levelWorld) {
            if (back) back->setActive(false);
            ui.SinglePlayer();
            ui.LevelSec(button);
            return;
        }
        ui.LevelSec(button);
        if (GameMManager::playing()) {
            if (back) back->setActive(false);
        } else {
            ui.OpenWorldSelect();  // bought, or still for sale: the screen stays
        }
    });
}

// The best score of a distance world on the card's strip: its caption, then the value.
void bestCaption(SceneObject& card, const std::string& name, const std::string& value) {
    SceneObject* row = card.findChild("Ilerleme");
    if (!row) return;
    if (SceneObject* icon = row->findChild("Ikon")) icon->setActive(false);
    if (SceneObject* v = row->findChild(value))
        v->getComponent<engine::RectTransform>()->setAnchoredPosition({84, 0}).setSize({100, 40});
    SceneObject& o = engine::createUiObject(*row, name, kCentre, {-58, 0}, {150, 36});
    auto& t = engine::addText(o, "", 20, TextAlignment::MiddleRight, kInk);
    t.setWrap(false);
    t.setBestFit(true, 12, 20);
}

// The worlds to come, in the lower right corner opposite the back button: the rating panel
// tells of them (in this scene it asks for a rating while the player waits).
void moreWorlds(SceneObject& panel) {
    SceneObject& b = engine::createUiObject(panel, "Dunya7", {1, 0}, {-150, 70}, {230, 84});
    engine::addImage(b, kWhite, "Ui/button_purple").setSliceBorder(30);
    b.addComponent<engine::UiButton>().onClick.add([&panel] { OyverEkraniAc(panel.engine()); });
    SceneObject& icon = engine::createUiObject(b, "Ikon", {0, 0.5f}, {38, 2}, {48, 48});
    engine::addImage(icon, kWhite, "Ui/icon_star").setRaycastTarget(false);
    SceneObject& label = engine::createUiObject(b, "DahaFazlaText", kCentre, {26, 2}, {150, 60});
    auto& t = engine::addText(label, "", 24, TextAlignment::MiddleCenter, kWhite);
    t.setBold(true);
    t.setBestFit(true, 12, 24);
    t.setShadow(kShade);
    b.addComponent<ShakeButton>();
}

}  // namespace

void buildWorldSelect(SceneObject& canvas, UiYonetimi& ui) {
    SceneObject& panel = listPanel(canvas, "DunyaSecPanel");
    SceneObject& worlds = engine::createStretched(panel, "DunyaSecKartlari");
    for (Card c : {Card{"Dunya1", "Ui/icon_level", "Dunya1Adi", {-kGap, kTop}, 0},
                   Card{"Dunya4", "Ui/icon_cargo", "Dunya2Adi", {0, kTop}, 0},
                   Card{"Dunya2", "Ui/icon_target", "Dunya3Adi", {kGap, kTop}, 0},
                   Card{"Dunya5", "Ui/icon_fuel", "Dunya4Adi", {-kGap, kBottom}, 250000},
                   Card{"Dunya6", "Ui/icon_distance", "Dunya5Adi", {0, kBottom}, 100000},
                   Card{"Dunya3", "Ui/icon_lives", "Dunya6Adi", {kGap, kBottom}, 25000}}) {
        bool levelWorld = c.price == 0;
        std::string button = c.button;
        std::string progress = levelWorld ? button + "LevelText" : button + "BestLevelText";
        SceneObject& card = worldCard(worlds, c.button, c.at, kSmallCard, c.icon, c.nameLabel,
                                      progress, levelWorld ? "Ui/icon_star" : "Ui/icon_score");
        if (!levelWorld) {
            bestCaption(card, button + "BestLevelSkorText", progress);
            lockCover(card, "Kilit", c.price, kSmallCard.well, kSmallCard.wellSize);
        }
        bind(card, ui, panel, button, levelWorld);
    }
    moreWorlds(panel);
    backButton(panel, [&ui] { ui.IlkMenu(); });
    ui.dunyaSec = panel.handle();
}

}  // namespace yokus::menu_parts
