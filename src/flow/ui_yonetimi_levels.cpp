// The screen controller's level selection: the world buttons fill the level grid or start a
// distance world, the level buttons start their level, and the result panels' buttons start
// the next level, retry, or come back to the grid.
#include <charconv>

#include "core/game_manager.h"
#include "core/panel_helpers.h"
#include "core/settings_keys.h"
#include "distance/distance_scene.h"
#include "economy/coin_controller.h"
#include "flow/ui_yonetimi.h"
#include "level/custom_run.h"
#include "level/level_end.h"
#include "level/level_scene.h"
#include "level/yol_ciz.h"
#include "platform/core/engine.h"
#include "platform/ui/ui.h"
#include "services/analytics.h"
#include "ui/ayarlar.h"
#include "ui/dil_ayarla.h"
#include "ui/label.h"
#include "ui/level_grid_stars.h"
#include "ui/level_grid_times.h"
#include "ui/purchase_confirm.h"
#include "vehicle/background_controller.h"
#include "vehicle/camera_controller.h"
#include "vehicle/smooth_follow_2d.h"

namespace yokus {

using engine::SceneObject;
using engine::Vec3;

namespace {

// Does nothing when the scene has no object of that name, so callers need no check of their own.
void moveTo(engine::Engine& e, const char* name, Vec3 at) {
    if (SceneObject* o = e.find(name)) o->setPosition(at);
}

void setTimeScale(engine::Engine& e) {
    e.time().setTimeScale(1);
}

// Sets the coins counted for the current run. The balance that CanBuy and Purchase work on is
// handled separately, through the controller's own calls.
void setRunCoins(int value) {
    if (CoinController::instace) CoinController::instace->tempCoin = value;
}

void initBg(int value) {
    if (BackgroundController::instance) BackgroundController::instance->initBg(value);
}

void setCamState(CamState state) {
    if (!CameraController::instance) return;
    // The state is stored before initCamera is called, the same order CloseGameTypePanel uses.
    CameraController::instance->camState = state;
    CameraController::instance->initCamera();
}

// Back in the menus the camera keeps its fixed focus instead of following the vehicle.
void fixedCamera(engine::Engine& e) {
    SceneObject* camera = e.find("Main Camera");
    if (!camera) return;
    // The follower is switched off before the fixed focus is switched on, so the two never both
    // drive the camera from here. A camera lacking either component just skips that half.
    if (auto* follow = camera->getComponent<SmoothFollow2D>()) follow->setEnabled(false);
    if (auto* fixed = camera->getComponent<SabitKameraOdakla>()) fixed->setEnabled(true);
}

// One world button: the scene object's name, the world it opens, and the price that also tells the
// two kinds of world apart.
struct WorldButton {
    const char* name;
    int world;
    int32_t price;  // distance worlds: their price; 0 for level worlds
};
// A price of 0 is what LevelSec, PlayLevel and PlayThroughButtons take as the mark of a level
// world, so a distance world added here needs a price above 0. Its name must also end in its own
// single digit, because unlockKey and the name shown in the purchase question are built from that
// last character.
constexpr WorldButton kWorldButtons[] = {
    {"Dunya1", world::Level1, 0},    {"Dunya2", world::Level2, 0},
    {"Dunya4", world::Cargo, 0},     {"Dunya3", world::TireRain, 25000},
    {"Dunya5", world::Fuel, 250000}, {"Dunya6", world::BlockPath, 100000}};

// Exact match on the button's name. The result points into the constant table, so it stays valid,
// and it is null for a name not listed there, such as "Dunya7".
const WorldButton* worldButton(std::string_view name) {
    for (const WorldButton& b : kWorldButtons)
        if (name == b.name) return &b;
    return nullptr;
}

// The unlock key of a distance world button ("Dunya3" -> "Single_Player2_Dunya3_Active").
IntKey unlockKey(std::string_view button) {
    // Only the last character counts: '6' - '0' gives 6 for "Dunya6". The name must not be empty,
    // since back() needs at least one character.
    return keys::Single_Player2_DunyaActive(button.back() - '0');
}

// Strict parse: the whole text must be one number that fits an int. "12" gives 12, while "", "12a"
// and a number too large for int give nullopt.
std::optional<int> parseInt(std::string_view s) {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // Checking the end pointer as well as the error is what rejects "12a", for which from_chars
    // reports success after reading the 12.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

}  // namespace

// Name of the object the UI has selected, or an empty string when there is none. LevelSec and
// LevelOyna learn from it which button was tapped.
std::string UiYonetimi::pressedName() {
    SceneObject* pressed = engine::UiSystem::of(engine()).selectedObject();
    if (!pressed) return {};
    std::string name = pressed->name();
    return name;
}

// What every world button does first, whatever it then opens or starts.
void UiYonetimi::worldButtonPressed(const std::string& value) {
    engine::Engine& e = engine();
    reportProgression(e, ProgressionStatus::Start, "Start", "LEVELSEC" + value, "");
    Analystic::Log(e, "LevelSec", value);
    // Shows this child again because startDistanceWorld hides it for its own run.
    showChild(finish.get(), 1, true);
    setRunCoins(0);
    moveTo(e, "BackWall", {-1000, 0, 0});
}

void UiYonetimi::LevelSec(std::string value) {
    engine::Engine& e = engine();
    worldButtonPressed(value);
    // "-1" means "the button just pressed". Callers such as RetryButton and PlayThroughButtons
    // pass the button's name instead, since no world button was tapped. The reports in
    // worldButtonPressed have already used the argument as it came in.
    if (value == "-1") value = pressedName();
    if (value == "Dunya7") return;
    // The grid replaces the world list first for every name. The distance branch further down
    // swaps them back, because those worlds have no grid.
    show(Dunyalar, false);
    show(Leveller, true);
    const WorldButton* b = worldButton(value);
    if (!b) {
        setTimeScale(e);
        return;
    }
    if (b->price == 0) {
        // With nothing stored the unlocked count reads as 1, so a new player finds the first level
        // open.
        fillLevelGrid(b->world, keys::HangiLeveldeyiz(b->world)->read(e, 1));
        if (value == "Dunya2")
            initBg(0);
        else
            keys::FuelActive().write(e, 0);
        // Remembers the list and the button, with or without the settings object. The result
        // panels' back buttons read both again to reopen a grid.
        if (Ayarlar* ayar = Ayarlar::instance) {
            ayar->SetWorld(values::SinglePlayer);
            ayar->SetLevel(value);
        } else {
            keys::WorldList().write(e, values::SinglePlayer);
            keys::WorldLevel(values::SinglePlayer).write(e, value);
        }
        // The grid's title names its world.
        static constexpr std::pair<int, const char*> titles[] = {
            {0, "dunyasec_dunya1"}, {1, "dunyasec_dunya2"}, {3, "dunyasec_dunya3"}};
        // A world without an entry in the table leaves the title text as it was.
        for (auto [world, key] : titles)
            if (world == b->world) setKey(singleSelectPanel.get(), "WorldText", key);
        setTimeScale(e);
        return;
    }
    show(Dunyalar, true);
    show(Leveller, false);
    // While the stored value is 0 the button leads to the purchase question and no run starts.
    // buyDistanceWorld writes 1 here once the purchase is confirmed.
    if (unlockKey(value).read(e) == 0) {
        buyDistanceWorld(value, b->price);
        setTimeScale(e);
        return;
    }
    startDistanceWorld(value);
}

// Reuses one set of buttons for every level world by renaming them. With unlocked = 3, the first
// three are named "<world>|1" to "<world>|3" and the rest "kilitli", and LevelOyna later reads the
// name to decide what to start. Renaming here and parsing there must therefore stay in step.
void UiYonetimi::fillLevelGrid(int world, int unlocked) {
    int shown = Ayarlar::instance ? Ayarlar::instance->Dunya1LevelSayisi : kLastLevel;
    for (int i = 0; i < static_cast<int>(levelObjeler.size()); ++i) {
        SceneObject* button = levelObjeler[i].get();
        if (!button) continue;
        // Slots past the shown count are hidden but still get a name and picture, so a later fill
        // with a larger count starts from a consistent state.
        button->setActive(i < shown);
        bool open = i < unlocked;
        button->setName(open ? std::to_string(world) + "|" + std::to_string(i + 1) : "kilitli");
        SetLabelText(button, open ? std::to_string(i + 1) : std::string());
        if (auto* image = button->getComponent<engine::UiImage>())
            image->setPicture(open ? "Ui/level" : "Ui/levelkilitli");
        showGridStars(*button, open, keys::LevelStars(world, i + 1).read(engine(), 0));
        showGridTime(*button, open, keys::BestTime(world, i + 1).read(engine(), 0));
    }
}

void UiYonetimi::buyDistanceWorld(const std::string& button, int32_t price) {
    CoinController* coins = CoinController::instace;
    if (!coins) return;
    // Too few coins leads to the panel naming the missing amount, and the purchase question is not
    // asked.
    if (!coins->CanBuy(price)) {
        NotEnoughMoney(coins->NeedMoney(price));
        return;
    }
    auto me = handle<UiYonetimi>();
    // The world's name as its card shows it on the distance list ("Dunya3" -> "dunyasec2_dunya3").
    std::string key = "dunyasec2_dunya" + std::string(1, button.back());
    std::string item = DilAyarla::instace ? DilAyarla::instace->g(key) : button;
    // The answer comes later, so the callback holds a handle instead of a bare this, fetches the
    // coin controller anew and checks the price again. Only then are the coins taken and the
    // unlock stored, in that order.
    confirmCoinPurchase(engine(), item, price, [me, button, price] {
        CoinController* c = CoinController::instace;
        if (!me || !c || !c->CanBuy(price)) return;
        c->Purchase(price);
        unlockKey(button).write(me->engine(), 1);
        // The list the button is on shows its cover gone.
        if (me->single2SelectPanel && me->single2SelectPanel->activeInHierarchy())
            me->ShowDistanceWorlds();
        else
            me->SinglePlayer();
    });
}

// Starts a distance world without looking at its lock; callers have dealt with that. The button
// must be listed in kWorldButtons, because the lookup result is used without a null check.
void UiYonetimi::startDistanceWorld(const std::string& button) {
    engine::Engine& e = engine();
    YolCiz* yol = YolCiz::instance;
    int world = worldButton(button)->world;
    PlayStart start;
    CamState camera = CamState::Fall;
    if (yol) yol->skor = 0;
    // The local variable named world does not hide the namespace here: a name in front of :: is
    // looked up among namespaces and types only.
    if (world == world::TireRain) {
        keys::FuelActive().write(e, 0);
        start = {Vec3{20, 73, 0}, 1};
        camera = CamState::ProtectHead;
    } else if (world == world::Fuel) {
        // Fuel is off while this world's road is built and is switched on after playLevel returns.
        // The last branch has it on from the start.
        keys::FuelActive().write(e, 0);
        if (yol) {
            yol->yolpozisyonsonx = yol->yolpozisyonsony = 0;
            yol->sonkaraparcasix = 130;
            yol->saygenelparca = 0;
            yol->lastFuelPosition = {0, 0};
            yol->DusenNesneSaniye = 0;
            yol->can = 10;
        }
        start = {Vec3{55.5f, 13, 0}, 7};
    } else {
        if (yol) yol->level6parcasayisi = 0;
        keys::FuelActive().write(e, 1);
        setRunCoins(0);
        start = {Vec3{55.5f, 73, 0}, 0};
    }
    // The world's list and button are known before the run starts, so its first best distance
    // goes under this world's own key.
    if (Ayarlar* ayar = Ayarlar::instance) {
        ayar->SetWorld(values::SinglePlayer2);
        ayar->SetLevel(button);
    } else {
        keys::WorldList().write(e, values::SinglePlayer2);
        keys::WorldLevel(values::SinglePlayer2).write(e, button);
    }
    // Clears the old road before playLevel builds the new one. ClearWay also hides the pause
    // button, which runStarted shows again, so the three calls must keep this order.
    ClearWay();
    show(background, true);
    playLevel(e, world, 1, start);
    if (world == world::Fuel) {
        if (yol) yol->arabakonumx = 55;
        keys::FuelActive().write(e, 1);
    }
    runStarted();
    showChild(finish.get(), 1, false);
    setCamState(camera);
    if (yol) yol->CanveSkorGuncelle();
    // RetryButton and LevelFailedBackButton branch on this stored type to decide how to restart
    // and which list to return to.
    keys::GameType().write(e, values::Single2Player);
    show(benzin, world != world::TireRain);
}

void UiYonetimi::YolSec(int road) {
    // A refused road changes nothing more here. Even an accepted one gets the run's display only
    // if the game is already playing when the call returns.
    if (!startDistanceRoad(engine(), road)) return;
    if (GameMManager::playing()) runStarted();
}

void UiYonetimi::LevelOyna() {
    std::string name = pressedName();
    Analystic::Log(engine(), "LevelOyna", name);
    // A locked button leaves everything as it is: the grid stays and so does the road behind it.
    if (name == "kilitli") return;
    // Splits the name written by fillLevelGrid: "3|12" gives world 3 and level 12. A name without
    // the bar, including the empty one when nothing is selected, or with a part that is not a
    // number, starts nothing.
    auto bar = name.find('|');
    if (bar == std::string::npos) return;
    auto world = parseInt(std::string_view(name).substr(0, bar));
    auto level = parseInt(std::string_view(name).substr(bar + 1));
    if (!world || !level) return;
    PlayLevel(*world, *level);
}

void UiYonetimi::PlayLevel(int world, int level, std::optional<Vec3> startPoint) {
    show(finish, true);
    ClearWay();
    playLevel(engine(), world, level, {startPoint, {}});
    if (world == yokus::world::Custom)
        if (CustomRun* run = CustomRun::of(engine())) run->begin();
    // The way back leads to this world's grid, also when the run did not start from it.
    for (const WorldButton& b : kWorldButtons)
        if (b.world == world && b.price == 0)
            keys::WorldLevel(values::SinglePlayer).write(engine(), b.name);
    runStarted();
}

// Starts a world by way of its button's own path. A level world first opens its grid and then
// starts the given level; a distance world ignores the level. A world not in the table goes
// straight to PlayLevel.
void UiYonetimi::PlayThroughButtons(int world, int level) {
    for (const WorldButton& b : kWorldButtons) {
        if (b.world != world) continue;
        if (b.price == 0) {
            LevelSec(b.name);  // the grid opens as its world button opens it
            // Leaves the loop to reach PlayLevel below, whereas the distance branch returns
            // because its run has already started.
            break;
        }
        // A distance world starts as its button starts it once bought; a world not bought yet
        // is started the same way, so nothing is charged.
        if (unlockKey(b.name).read(engine()) == 1) {
            LevelSec(b.name);
        } else {
            worldButtonPressed(b.name);
            show(Dunyalar, true);
            show(Leveller, false);
            startDistanceWorld(b.name);
        }
        return;
    }
    PlayLevel(world, level);
}

// What every run start shares once the level runtime has built the road.
void UiYonetimi::runStarted() {
    engine::Engine& e = engine();
    for (ObjectRef* o :
         {&ilkui, &ilkuiObjects, &gameTypePanel, &Leveller, &singleSelectPanel, &single2SelectPanel,
          &notEnoughMoney, &pausePanel, &levelFailedEndless, &levellerim})
        show(*o, false);
    if (LevelEnd* end = LevelEnd::of(e)) {
        // pauseKeys hides the pause button while this flag is set, so it must be cleared or the
        // button shown below would vanish again.
        end->oyundurdumu = false;
        show(end->levelbitti, false);
        show(end->levelfailed, false);
        show(end->LevelSonsuz, false);
    }
    show(pauseButton, true);
    showPedals(true);
    setTimeScale(e);
}

// Puts the road, vehicle position and run coins back to their starting values. NextLevel and
// RetryButton call it before starting a run, the back buttons before returning to a list.
void UiYonetimi::resetRunFields() {
    if (YolCiz* yol = YolCiz::instance) {
        yol->yolpozisyonsonx = yol->yolpozisyonsony = 0;
        yol->sonkaraparcasix = 130;
        yol->arabakonumx = 0;
    }
    setRunCoins(0);
    moveTo(engine(), "Bitis1", {-5000, -5000, 0});
}

void UiYonetimi::NextLevel() {
    engine::Engine& e = engine();
    resetRunFields();
    show(levelFailedEndless, false);
    show(benzin, false);
    int world = keys::hangidunya().read(e);
    // After the last level of a world comes that level again.
    int level = std::min(keys::hangilevel(world).read(e, 0) + 1, kLastLevel);
    PlayStart start;
    if (world == yokus::world::Cargo) start.startPoint = Vec3{60, 13, 0};
    show(finish, true);
    ClearWay();
    playLevel(e, world, level, start);
    runStarted();
}

void UiYonetimi::RetryButton() {
    engine::Engine& e = engine();
    YolCiz* yol = YolCiz::instance;
    if (yol) {
        yol->can = 10;
        yol->lastFuelPosition = {0, 0};
        yol->level6parcasayisi = yol->level6Coinparcasayisi = 0;
        yol->fxuhangidunya = -1;
    }
    show(benzin, false);
    show(levelFailedEndless, false);
    if (bitisSay) SetLabelText(bitisSay.get(), "");
    resetRunFields();
    // The type stored by the last run picks the restart. With any other type, such as the menu
    // default, only the fields above are reset and no run starts.
    std::string type = keys::GameType().read(e, keys::kGameTypeInMenus);
    int world = keys::hangidunya().read(e);
    if (type == values::SinglePlayer) {
        if (yol) show(yol->_MalzemeBorusu, false);
        ClearVehicle();
        PlayLevel(world, keys::hangilevel(world).read(e, 1));
    } else if (type == values::Single2Player) {
        // A distance world starts again through its button, already bought.
        static constexpr std::pair<int, const char*> buttons[] = {
            {4, "Dunya3"}, {5, "Dunya5"}, {6, "Dunya6"}};
        bool restarted = false;
        for (auto [w, button] : buttons)
            if (w == world) {
                LevelSec(button);
                restarted = true;
            }
        // None of the three worlds matched, so the run was on a stored road, which is started
        // again by its saved number.
        if (!restarted) YolSec(keys::Single2PlayerLevel().read(e));
        setTimeScale(e);
    }
}

// What both back buttons of the result panels share before the grid shows again.
void UiYonetimi::backToMenus() {
    // Hides the run's display and destroys its road and vehicle, but opens no list: each caller
    // shows its own afterwards.
    engine::Engine& e = engine();
    fixedCamera(e);
    if (GameMManager::instance) GameMManager::instance->gameState = GameState::FirstMenu;
    if (LevelEnd* end = LevelEnd::of(e)) {
        show(end->levelbitti, false);
        show(end->levelfailed, false);
        show(end->LevelSonsuz, false);
    }
    ClearWay();
    ClearVehicle();
    show(finish, false);
    showPedals(false);
    // Nothing of the run stays on the list: its distance display, fuel gauge and warning, and
    // no world is driven any more (a stored road's display follows the world being driven).
    for (ObjectRef* o : {&mesafe, &benzin, &fuelLow})
        show(*o, false);
    keys::hangidunya().write(e, world::FirstMenu);
}

// Returns true when the run was a custom one and has been dealt with, so callers must stop there.
// A test run goes back to the editor, and other custom runs go to the Levellerim list.
bool UiYonetimi::backFromCustomRun() {
    engine::Engine& e = engine();
    if (!CustomRun::custom(e)) return false;
    setTimeScale(e);
    if (CustomRun::playTesting(e)) {
        if (CustomRun* run = CustomRun::of(e)) run->BackToEditor();
        return true;
    }
    resetRunFields();
    backToMenus();
    show(pausePanel, false);
    keys::hangidunya().write(e, world::FirstMenu);
    Levellerim();
    return true;
}

void UiYonetimi::LevelFailedBackButton() {
    engine::Engine& e = engine();
    if (backFromCustomRun()) return;
    YolCiz* yol = YolCiz::instance;
    show(fuelLow, false);
    show(finish, true);
    showChild(finish.get(), 1, true);
    if (bitisSay) SetLabelText(bitisSay.get(), "");
    show(levelFailedEndless, false);
    if (yol) {
        yol->lastFuelPosition = {0, 0};
        yol->level6parcasayisi = yol->level6Coinparcasayisi = 0;
        yol->fxuhangidunya = -1;
    }
    show(benzin, false);
    moveTo(e, "Bitis1", {-5000, -5000, 0});
    initBg(0);
    std::string type = keys::GameType().read(e, keys::kGameTypeInMenus);
    if (type == values::SinglePlayer || type == values::Single2Player) {
        resetRunFields();
        backToMenus();
        if (yol)
            for (auto* icon : {&yol->_MalzemeIcon, &yol->_MesafeIcon, &yol->_HedefIcon,
                               &yol->_SkorIcon, &yol->_CanIcon})
                show(*icon, false);
        if (type == values::SinglePlayer) {
            // SinglePlayer must come first: it shows the world list and hides the grid, and
            // LevelSec then swaps them. With "Dunya2" stored, this refills that world's grid, so
            // newly opened levels and stars appear.
            SinglePlayer();
            LevelSec(keys::WorldLevel(keys::WorldList().read(e)).read(e));
        } else {
            ShowDistanceWorlds();
        }
    }
    show(pausePanel, false);
}

void UiYonetimi::LevelCompletedBackButton() {
    engine::Engine& e = engine();
    if (backFromCustomRun()) return;
    // Acts only for level worlds; with another stored type the button changes nothing.
    if (keys::GameType().read(e, keys::kGameTypeInMenus) != values::SinglePlayer) return;
    backToMenus();
    SinglePlayer();
    LevelSec(keys::WorldLevel(keys::WorldList().read(e)).read(e));
}

// The pause button is hidden even when there is no road object, so whoever starts a run afterwards
// must call runStarted to bring it back.
void UiYonetimi::ClearWay() {
    engine::Engine& e = engine();
    show(pauseButton, false);
    YolCiz* yol = YolCiz::instance;
    if (!yol) return;
    show(yol->gazfiren, false);
    show(yol->_LevelIcon, false);
    for (SceneObject* holder : {yol->levelParent.get(), e.find("_Dunya3Gecici")}) {
        if (!holder) continue;
        // Runs from the last child down because destroyImmediate removes a child at once. Counting
        // up would shift the remaining indexes and skip some.
        for (int i = holder->childCount() - 1; i >= 0; --i)
            e.destroyImmediate(*holder->child(i));
    }
}

void UiYonetimi::ClearVehicle() {
    engine::Engine& e = engine();
    // Goes by tag, so it removes every vehicle carrying it, however many there are.
    for (SceneObject* car : e.findAllWithTag("TempVehicle"))
        e.destroyImmediate(*car);
}

void UiYonetimi::OdulluButonlariPasifYap() {
    // The buttons stay visible but stop reacting. An unset one, or one without a button component,
    // is passed over.
    for (ObjectRef* b : {&rewardButton1, &rewardButton2, &rewardButton3})
        if (*b)
            if (auto* button = (*b)->getComponent<engine::UiButton>())
                button->setInteractable(false);
}

}  // namespace yokus
