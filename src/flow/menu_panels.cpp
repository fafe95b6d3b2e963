// The first menu, the game-type panel, the not-enough-money notice and the exit prompt.
#include "flow/menu_panels.h"

#include "economy/cark_controller.h"
#include "flow/ui_yonetimi.h"
#include "platform/core/engine.h"
#include "platform/ui/ui_builder.h"
#include "services/rating_panel.h"
#include "ui/ayarlar.h"
#include "ui/panel_parts.h"
#include "ui/sosyal.h"

namespace yokus {

using engine::SceneObject;
using engine::TextAlignment;
using engine::Vec2;
using namespace panel_parts;

namespace {

using menu_parts::kCentre;
using menu_parts::kInk;
using menu_parts::kShadow;
using menu_parts::kWhite;
// The picture well of a game-type card.
const Vec2 kCardWell{0, 55};
const Vec2 kCardWellSize{288, 238};

engine::UiText& whiteText(SceneObject& o, int size) {
    engine::UiText& t = engine::addText(o, "", size, TextAlignment::MiddleCenter, kWhite);
    t.setBold(true);
    t.setWrap(false);
    t.setBestFit(true, 14, size);
    t.setShadow(kShadow);
    return t;
}

void picture(SceneObject& parent, const char* name, const char* path, Vec2 at, Vec2 size) {
    SceneObject& o = engine::createUiObject(parent, name, kCentre, at, size);
    auto& image = engine::addImage(o, kWhite, path);
    image.setRaycastTarget(false);
    image.setPreserveAspect(true);
}

SceneObject& spacer(SceneObject& parent, const char* name) {
    return engine::createUiObject(parent, name, kCentre, {}, {1, 1});
}

// A button whose label is larger than the panels' usual one.
engine::UiButton& bigButton(SceneObject& parent, const char* name, const char* labelName, Vec2 at,
                            Vec2 size, const char* face, const char* icon, int textSize) {
    engine::UiButton& b = button(parent, name, labelName, at, size, face, icon);
    if (SceneObject* l = b.gameObject().findChild(labelName))
        if (auto* t = l->getComponent<engine::UiText>()) t->setBestFit(true, 14, textSize);
    return b;
}

SceneObject& roundButton(SceneObject& parent, const char* name, Vec2 anchor, Vec2 at, float size) {
    SceneObject& b = engine::createUiObject(parent, name, anchor, at, {size, size});
    engine::addImage(b, kWhite, "Ui/button_round");
    b.addComponent<engine::UiButton>();
    return b;
}

// Beside the coin games: the rating panel (a star) and the ad-removal offer.
void ratingAndAds(SceneObject& menu) {
    SceneObject& rate = roundButton(menu, "OyverButton", {0, 0}, {390, 100}, 120);
    picture(rate, "Ikon", "Ui/icon_star", {0, 4}, {76, 76});
    rate.getComponent<engine::UiButton>()->onClick.add([&menu] { OyverEkraniAc(menu.engine()); });
    SceneObject& ads = roundButton(menu, "ReklamYokButton", {0, 0}, {530, 100}, 120);
    picture(ads, "Ikon", "Ui/icon_close", {0, 22}, {44, 44});
    SceneObject& text = engine::createUiObject(ads, "ReklamYokText", kCentre, {0, -22}, {100, 34});
    whiteText(text, 24);
}

// Under the game's name: the share buttons of three social networks.
void shareRow(SceneObject& menu) {
    SceneObject& row = engine::createUiObject(menu, "PaylasSatir", {0, 1}, {290, -245}, {480, 70});
    SceneObject& caption = engine::createUiObject(row, "PaylasText", {0, 0.5f}, {80, 0}, {160, 60});
    whiteText(caption, 30).setAlignment(TextAlignment::MiddleLeft);
    struct Share {
        const char *name, *letter;
        void (Sosyal::*open)();
        float x;
    };
    for (Share sh : {Share{"FacebookButton", "f", &Sosyal::Facebook, 210},
                     Share{"TwitterButton", "t", &Sosyal::Twitter, 290},
                     Share{"GoogleButton", "G", &Sosyal::Google, 370}}) {
        SceneObject& b = roundButton(row, sh.name, {0, 0.5f}, {sh.x, 0}, 68);
        SceneObject& letter = engine::createStretched(b, "Harf");
        whiteText(letter, 36).setText(sh.letter);
        auto open = sh.open;
        b.getComponent<engine::UiButton>()->onClick.add([&menu, open] {
            if (Sosyal* social = menu.engine().findComponent<Sosyal>()) (social->*open)();
        });
    }
}

// The notice that the saved game is not being written: a dark plate on the left, between the share
// row and the round buttons, in the style of the coin counter; hidden while the save works.
void saveNotice(SceneObject& menu) {
    SceneObject& o = engine::createUiObject(menu, "KayitUyari", {0, 0.5f}, {330, -30}, {560, 100});
    auto& back = engine::addImage(o, kWhite, "Ui/panel_dark");
    back.setSliceBorder(40);
    back.setRaycastTarget(false);
    picture(o, "Ikon", "Ui/lock", {-232, 0}, {56, 56});
    SceneObject& text = engine::createUiObject(o, "KayitUyariText", kCentre, {32, 0}, {470, 84});
    engine::UiText& t = engine::addText(text, "", 26, TextAlignment::MiddleCenter, kWhite);
    t.setBold(true);
    t.setWrap(true);
    t.setBestFit(true, 14, 26);
    t.setShadow(kShadow);
    o.setActive(false);
}

void buildFirstMenu(SceneObject& canvas, UiYonetimi& ui) {
    SceneObject& menu = engine::createStretched(canvas, "IlkMenuPanel");
    // The game's name over the road, top left.
    SceneObject& name = engine::createUiObject(menu, "OyunAdi", {0, 1}, {290, -120}, {480, 150});
    whiteText(name, 110).setText("YOKUŞ");
    // The menu column on the right, below the coin counter.
    const float x = -230;
    bigButton(menu, "PlayButton", "PlayText", {0, 0}, {360, 120}, kGreen, "Ui/icon_play", 52)
        .onClick.add([&ui] { ui.OpenGameTypePanel(); });
    auto& play = *menu.findChild("PlayButton")->getComponent<engine::RectTransform>();
    play.setAnchor({1, 0.5f}).setAnchoredPosition({x, 110});
    struct Entry {
        const char *name, *label, *face, *icon;
        float y;
    };
    for (Entry en :
         {Entry{"GarageButton", "GarageText", kBlue, "Ui/icon_garage", -10},
          Entry{"ShopButton", "ShopText", kOrange, "Ui/icon_shop", -110},
          Entry{"SettingsButton", "SettingsText", "Ui/button_purple", "Ui/icon_settings", -210}}) {
        engine::UiButton& b = button(menu, en.name, en.label, {0, 0}, {320, 84}, en.face, en.icon);
        b.gameObject()
            .getComponent<engine::RectTransform>()
            ->setAnchor({1, 0.5f})
            .setAnchoredPosition({x, en.y});
    }
    menu.findChild("GarageButton")->getComponent<engine::UiButton>()->onClick.add([&ui] {
        ui.OpenGarage();
    });
    // Quitting asks first (the exit prompt); the back key on the first menu taps it too.
    SceneObject& quit = roundButton(menu, "OyunuKapatButton", {0, 0}, {670, 100}, 120);
    picture(quit, "Ikon", "Ui/icon_close", {0, 22}, {44, 44});
    whiteText(engine::createUiObject(quit, "CikisText", kCentre, {0, -22}, {100, 34}), 24);
    quit.getComponent<engine::UiButton>()->onClick.add([&ui] { ui.UyariEkraniAc(); });
    // The two mini-games, bottom left.
    for (auto [bname, pic, at] : {std::tuple{"CarkButton", "Ui/cark", Vec2{110, 100}},
                                  std::tuple{"SlotButton", "Ui/icon_slot", Vec2{250, 100}}}) {
        SceneObject& b = engine::createUiObject(menu, bname, {0, 0}, at, {120, 120});
        engine::addImage(b, kWhite, "Ui/button_round");
        b.addComponent<engine::UiButton>();
        picture(b, "Ikon", pic, {0, 4}, {84, 84});
    }
    menu.findChild("CarkButton")->getComponent<engine::UiButton>()->onClick.add([&ui] {
        ui.CarkAc();
    });
    menu.findChild("SlotButton")->getComponent<engine::UiButton>()->onClick.add([&ui] {
        ui.SlotAc();
    });
    // The menu's wheel sign swings on its own.
    menu.findChild("CarkButton")->findChild("Ikon")->addComponent<carkifeleksabit>();
    ratingAndAds(menu);
    shareRow(menu);
    saveNotice(menu);
    ui.ilkui = menu.handle();
    ui.ilkuiObjects = canvas.engine().createObject("IlkMenuObjeler").handle();
}

// One entry of the game-type panel: a card with its picture and labels; the entries address
// their lock covers by child index, so the children come in a fixed order.
SceneObject& gameTypeCard(SceneObject& window, const char* name, float x, const char* icon) {
    SceneObject& card = engine::createUiObject(window, name, kCentre, {x, -10}, {320, 380});
    engine::addImage(card, kWhite, "Ui/garage_entry").setSliceBorder(40);
    card.addComponent<engine::UiButton>();
    picture(card, "Resim", icon, {0, 60}, {140, 140});  // child 0
    return card;
}

void cardLabel(SceneObject& card, const char* name, float y, int size, bool bold) {
    SceneObject& o = engine::createUiObject(card, name, kCentre, {0, y}, {290, size + 12.0f});
    engine::UiText& t = engine::addText(o, "", size, TextAlignment::MiddleCenter, kInk);
    t.setBold(bold);
    t.setWrap(false);
    t.setBestFit(true, 12, size);
}

void buildGameTypePanel(SceneObject& canvas, UiYonetimi& ui) {
    SceneObject& panel = backdrop(canvas, "GameTypePanel", {1140, 600});
    SceneObject& w = *panel.child(0);
    title(w, "GameTypeText");

    SceneObject& single = gameTypeCard(w, "SinglePlayerPanel", -370, "Ui/icon_level");
    cardLabel(single, "SingleText", -88, 36, true);
    cardLabel(single, "SingleWorldText", -126, 26, false);
    cardLabel(single, "SingleLevelText", -156, 26, false);
    single.getComponent<engine::UiButton>()->onClick.add([&ui] { ui.SinglePlayer(); });

    SceneObject& distance = gameTypeCard(w, "SinglePlayer2Panel", 0, "Ui/icon_distance");
    cardLabel(distance, "Single2Text", -88, 36, true);
    cardLabel(distance, "Single2WorldText", -126, 26, false);
    cardLabel(distance, "Single2LevelText", -156, 26, false);
    for (const char* s : {"Ayrac", "Ayrac1", "Ayrac2"})
        spacer(distance, s);
    menu_parts::lockCover(distance, "Kilit", 5000, kCardWell, kCardWellSize);  // child 7
    distance.getComponent<engine::UiButton>()->onClick.add([&ui] { ui.SinglePlayer2(); });

    SceneObject& third = gameTypeCard(w, "MultiPlayerPanel", 370, "Ui/icon_star");
    cardLabel(third, "CokYakindaText", -95, 34, true);
    for (const char* s : {"Ayrac", "Ayrac1", "Ayrac2"})
        spacer(third, s);
    SceneObject& cover =
        menu_parts::lockCover(third, "Kilit", 10000, kCardWell, kCardWellSize);  // child 5
    // Child 6: the price, moved out of the cover onto the card; both hide once it is bought.
    SceneObject* tag = cover.findChild("Fiyat");
    tag->setParent(&third, false);
    tag->getComponent<engine::RectTransform>()->setAnchoredPosition({0, 42});
    if (SceneObject* amount = tag->findChild("FiyatYazi"))
        amount->getComponent<engine::UiText>()->setColor({0.13f, 0.2f, 0.42f, 1});
    // Coming soon: the card shows under its cover and takes no presses.
    third.getComponent<engine::UiButton>()->onClick.add([&ui] { ui.MultiPlayer(); });
    third.getComponent<engine::UiButton>()->setInteractable(false);

    button(w, "GeriButton", "GeriText", {0, -245}, {230, 76}, kBlue, "Ui/icon_back")
        .onClick.add([&ui] { ui.CloseGameTypePanel(); });
    ui.gameTypePanel = panel.handle();
    ui.singlePlayerPanel = single.handle();
    ui.singlePlayer2Panel = distance.handle();
    ui.multiPlayerPanel = third.handle();
}

void buildNotEnoughMoney(SceneObject& canvas, UiYonetimi& ui) {
    SceneObject& panel = backdrop(canvas, "NotEnoughMoney", {660, 440});
    SceneObject& w = *panel.child(0);
    title(w, "NotEnoughText");  // child 0
    SceneObject& body = engine::createUiObject(w, "Icerik", kCentre, {0, 20}, {600, 220});  // 1
    label(body, "NotEnoughPanelText", {0, 55}, 28);
    picture(body, "Coin", "Ui/icon_coin", {-60, -35}, {64, 64});
    spacer(body, "Ayrac");
    SceneObject& amount =
        engine::createUiObject(body, "EksikMiktar", kCentre, {60, -35}, {180, 64});
    engine::UiText& t =
        engine::addText(amount, "", 48, TextAlignment::MiddleLeft, {0.13f, 0.2f, 0.42f, 1});
    t.setBold(true);
    t.setWrap(false);
    button(w, "SatinAlButton", "SatinAlText", {-140, -150}, {240, 76}, kOrange, "Ui/icon_shop")
        .onClick.add([&ui] {
            // The shop takes over from the notice once the scene has one.
            if (!ui.shopPanel) return;
            ui.CloseNotEnoughPanel();
            ui.shopPanel->setActive(true);
        });
    button(w, "VazgecButton", "VazgecText", {140, -150}, {240, 76}, kRed, "Ui/icon_close")
        .onClick.add([&ui] { ui.CloseNotEnoughPanel(); });
    ui.notEnoughMoney = panel.handle();
}

void buildExitPrompt(SceneObject& canvas, UiYonetimi& ui) {
    SceneObject& panel = backdrop(canvas, "UyariEkrani", {640, 400});
    SceneObject& w = *panel.child(0);
    title(w, "AyarlarBaslik");
    label(w, "PanelText", {0, 30}, 32);
    button(w, "EvetButton", "SatinAlText", {-140, -120}, {230, 76}, kRed, "Ui/icon_close")
        .onClick.add([&ui] { ui.OyunuKapat(); });
    button(w, "HayirButton", "KapatText", {140, -120}, {230, 76}, kGreen, "Ui/icon_back")
        .onClick.add([&ui] { ui.UyariEkraniKapat(); });
    ui.UyariEkrani = panel.handle();
}

}  // namespace

void buildMenus(engine::Engine& e, UiYonetimi& ui) {
    if (!e.findComponent<Ayarlar>()) e.createObject("_Ayarlar").addComponent<Ayarlar>();
    // Above the pedals, under the shop and coin-game panels that open over the first menu and
    // under the in-level display, so the coin counter stays bright over the menus.
    SceneObject& canvas = engine::createCanvas(e, "Menuler", 12);
    buildFirstMenu(canvas, ui);
    buildGameTypePanel(canvas, ui);
    menu_parts::buildWorldLists(canvas, ui);
    buildMyLevels(canvas, ui);
    SceneObject& notices = engine::createCanvas(e, "MenuUyarilari", 60);
    buildNotEnoughMoney(notices, ui);
    buildExitPrompt(notices, ui);
}

}  // namespace yokus
