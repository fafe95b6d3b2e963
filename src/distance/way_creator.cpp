// The distance mode's road loader: unlocking a stored road and starting a run on it.
#include "distance/way_creator.h"
#include "core/panel_helpers.h"

#include <string>

#include "core/game_manager.h"
#include "core/settings_keys.h"
#include "distance/bezier_path.h"
#include "economy/coin_controller.h"
#include "economy/garage_scene.h"
#include "level/run_recorder.h"
#include "level/yol_ciz.h"
#include "platform/audio/audio_source.h"
#include "platform/core/clone_map.h"
#include "platform/core/engine.h"
#include "platform/render/material.h"
#include "services/analytics.h"
#include "ui/ayarlar.h"
#include "ui/dil_ayarla.h"
#include "ui/label.h"
#include "ui/purchase_confirm.h"
#include "vehicle/background_controller.h"
#include "vehicle/camera_controller.h"
#include "vehicle/smooth_follow_2d.h"
#include "vehicle/vehicle_scene.h"

namespace yokus {

using engine::SceneObject;
using engine::Vec3;

namespace {

// Where the vehicle is put at the start of a run. The wall's start at x = 16 leaves it 39.5 units
// behind.
constexpr Vec3 kStartPoint{55.5f, 10, 0};
constexpr Vec3 kBackWallStart{16, 0, 0};

// The look of each stored road: ground materials, skid dust and backdrop.
struct RoadLook {
    const char* surface;  // null: the materials stay as they are
    const char* underground;
    const char* patinaj;
    int background;
};

// A road without a case gets null names, which leave the materials and the skid dust alone, but
// its backdrop number 0 is still applied.
RoadLook roadLook(int road) {
    switch (road) {
        case 0:
            return {"Material/t1", "Material/tl2", "toz", 3};
        case 1:
            return {"Material/t2", "Material/KarZemin", "tozkar", 2};
        case 2:
            return {"Material/Grass", "Material/tl2", "toz", 4};
        default:
            return {nullptr, nullptr, nullptr, 0};
    }
}

// The unlock key of a road and its price; roads without one are free.
struct Unlock {
    int keyNumber = 0;
    int price = 0;
};

// Key number 0 stands for "no key needed", so road 0 is free. Road 2 answers {4, 175000}: the key
// number is not the road number.
Unlock roadUnlock(int road) {
    if (road == 1) return {2, WayCreator::kRoad1Price};
    if (road == 2) return {4, WayCreator::kRoad2Price};
    return {};
}

}  // namespace

void WayCreator::onDisable() {
    show(backWall, false);
    show(menu.distanceDisplay, false);
}

// Hands the object handles to the clone map one by one, the private currentPiece_ included. The
// menu handles are listed by name, so one added to MenuObjects must be added here as well.
void WayCreator::visitReferences(engine::CloneMap& map) {
    map(levelParent);
    map(MeshObject);
    map(pathCreator);
    map(vehicleTransform);
    map(mesafe);
    map(mesafeBest);
    map(backWall);
    for (auto* h : {&menu.distanceDisplay, &menu.fuelGauge, &menu.finishCounter, &menu.backdrop,
                    &menu.pauseButton, &menu.levelGrid, &menu.worldButtons, &menu.distanceWorldList,
                    &menu.levelWorldList})
        map(*h);
    map(currentPiece_);
}

// The attempt is reported before any check, so locked and unreadable roads are counted too. After
// the checks the order matters: resetRun stops piece building and clears the old run's state,
// loadPath replaces the points, and startRun allows building again.
void WayCreator::LoadLevel(int value) {
    engine::Engine& e = engine();
    const std::string number = std::to_string(value);
    Analystic::Log(e, "LoadLevel", number, "");
    reportProgression(e, ProgressionStatus::Start, "Start", "LOADLEVEL" + number, "");
    // The sign is tested before the cast, since -1 as size_t would be huge. With three slots, 3 is
    // refused by the size test, and an empty slot by the last one.
    if (value < 0 || static_cast<size_t>(value) >= roads.size() ||
        !roads[static_cast<size_t>(value)]) {
        log().error("distance road " + number + " cannot be started: it has no stored road");
        return;
    }
    if (!unlocked(value)) return;
    RunRecorder::of(e).beginRun(world::DistanceRoad, 1, {}, false, value);
    resetRun(value);
    loadPath(value);
    startRun(value);
}

// A locked road is bought when the balance can pay (and not started); otherwise the notice
// shows what is missing. False while the road stays locked or was just bought.
bool WayCreator::unlocked(int value) {
    const Unlock unlock = roadUnlock(value);
    if (unlock.keyNumber == 0) return true;
    engine::Engine& e = engine();
    auto key = keys::Single_Player2_DunyaActive(unlock.keyNumber);
    // Any nonzero value counts as unlocked; the purchase below writes 1.
    if (key.read(e) != 0) return true;
    CoinController* coins = CoinController::instace;
    if (!coins) {
        log().error("distance road " + std::to_string(value) +
                    " is locked and no coin balance "
                    "is there to buy it");
        return false;
    }
    if (!coins->CanBuy(unlock.price)) {
        log().info("distance road " + std::to_string(value) + " is locked: it costs " +
                   std::to_string(unlock.price) + " coins and the balance cannot pay");
        if (menuCalls.notEnoughMoney) menuCalls.notEnoughMoney(coins->NeedMoney(unlock.price));
        return false;
    }
    // The road's name as its card shows it: road 1 and 2 are the list's first two names.
    std::string item = DilAyarla::instace
                           ? DilAyarla::instace->g("dunyasec2_dunya" + std::to_string(value))
                           : "road " + std::to_string(value);
    // The callback may run after this call has returned, so it holds a handle instead of `this`
    // and checks again that the component, the coin controller and the balance are still there.
    // Only then are the coins taken and the key written.
    auto me = handle<WayCreator>();
    confirmCoinPurchase(e, item, unlock.price, [me, unlock] {
        CoinController* c = CoinController::instace;
        if (!me || !c || !c->CanBuy(unlock.price)) return;
        c->Purchase(unlock.price);
        keys::Single_Player2_DunyaActive(unlock.keyNumber).write(me->engine(), 1);
        if (me->menuCalls.reopenWorldList) me->menuCalls.reopenWorldList();
    });
    // False even when the purchase went through: the road starts with the next LoadLevel call,
    // which finds the key set.
    return false;
}

void WayCreator::resetRun(int value) {
    engine::Engine& e = engine();
    show(menu.fuelGauge, false);
    if (SceneObject* counter = menu.finishCounter.get()) SetLabelText(counter, "");
    if (LevelEnd* end = LevelEnd::of(e)) show(end->levelFailedEndless, false);
    if (CoinController::instace) CoinController::instace->tempCoin = 0;
    // The level runtime shares its counters and objects with this mode, so what a normal level
    // left in them is cleared here. This component's own saygenelparca is left alone, because it
    // names the piece groups and has to keep counting.
    if (YolCiz* yol = YolCiz::instance) {
        yol->saygenelparca = 0;
        yol->yolpozisyonsonx = yol->yolpozisyonsony = 0;
        yol->sonkaraparcasix = 130;
        yol->arabakonumx = yol->_yoluzunlugu = 0;
        yol->_malzemetipi = yol->_malzemesayisi = yol->_gmalzemesayisi = 0;
        yol->_malzemesayisisabit = yol->_hedef = 0;
        show(yol->_MalzemeBorusu, false);
        show(yol->_TekerOlustur, false);
        show(yol->_TekerOlusturSabit, false);
    }
    // The world key holds PreparingRoad until startRun writes DistanceRoad, so code that reads it
    // in between doesn't take the road for one being driven.
    keys::hangidunya().write(e, world::PreparingRoad);
    keys::hangilevel(world::PreparingRoad).write(e, world::PreparingRoad);
    keys::Anasayfami().write(e, values::hayir);
    keys::WorldList().write(e, values::SinglePlayer2);
    keys::WorldLevel(values::SinglePlayer2).write(e, "Dunya" + std::to_string(value));
    keys::FuelActive().write(e, 1);
    if (YolCiz* yol = YolCiz::instance) show(yol->_CanIcon, false);

    // Uses the same "Dunya" name as the WorldLevel key above, so road 1 reads the best stored
    // under "Dunya1". The label thus shows the record before the vehicle has moved.
    bestDistance = keys::WorldBest(values::SinglePlayer2, "Dunya" + std::to_string(value)).read(e);
    showDistance(mesafeBest.get(), bestDistance);
    if (SceneObject* wall = backWall.get()) {
        wall->setActive(true);
        wall->setPosition(kBackWallStart);
    }
    // Cutting begins again at x = 0: with both positions at 0, the first piece takes the points
    // from 0 up to, but not including, 120.
    lastPositionX = drawLastPositionX = drawLastPositionY = 0;
    // Kept false while loadPath swaps the points; startRun sets it again.
    readyForCreate = false;
    lastCoinPosition = lastFuelPosition = {0, 0};
    keys::Single2PlayerLevel().write(e, value);
    e.time().setTimeScale(1);
}

// The stored anchors and controls become the path as they are; `way` becomes its point line.
void WayCreator::loadPath(int value) {
    // Dereferenced without a check, so the caller must have ruled out a bad index and an empty
    // slot, as LoadLevel does. The copy leaves the stored road untouched.
    source = *roads[static_cast<size_t>(value)];
    way.clear();
    for (const Way_Transform& t : source.WayList)
        way.push_back(t.position);
    wayAngle = source.WayAngle;
    PathCreator* path = pathCreator.get();
    if (!path) {
        log().error("distance mode: \"WayCreator\" has no path component; the road stays empty");
        way.clear();
        return;
    }
    std::vector<engine::Vec2> points;
    points.reserve(way.size());
    for (const Vec3& p : way)
        points.push_back({p.x, p.y});
    // The constructor takes each point for an anchor and adds straight controls, so 7 stored
    // points become 1 + 6 * 3 = 19. SetPoints then puts the 7 back as two segments with their
    // stored controls; without it the road would run straight from point to point, controls
    // included.
    BezierPath bezier(points);
    bezier.SetPoints(points);
    bezier.SetAnchorNormalAngles(wayAngle);
    path->setBezierPath(std::move(bezier));
    // From here on `way` holds world coordinates, no longer anchors and controls.
    way = path->worldPoints();
}

void WayCreator::startRun(int value) {
    engine::Engine& e = engine();
    YolCiz* yol = YolCiz::instance;
    show(menu.levelGrid, false);
    show(menu.distanceDisplay, true);
    show(menu.fuelGauge, true);
    keys::hangidunya().write(e, world::DistanceRoad);
    keys::hangilevel(world::DistanceRoad).write(e, 1);
    keys::Anasayfami().write(e, values::hayir);
    if (GameMManager::instance) GameMManager::instance->gameState = GameState::Play;
    // The level objects of the previous run go at once.
    show(menu.pauseButton, false);
    if (yol) {
        show(yol->gazfiren, false);
        show(yol->_LevelIcon, false);
        if (SceneObject* parent = yol->levelParent.get())
            for (int i = parent->childCount() - 1; i >= 0; --i)
                e.destroyImmediate(*parent->child(i));
    }
    for (SceneObject* tire : e.findAllWithTag("AirTires"))
        e.destroyImmediate(*tire);
    SceneObject* startPoint = find("StartPoint");
    // Moved before the vehicle is loaded, and read again below to place the objects tagged
    // "TempVehicle". A scene without it falls back to the same constant.
    if (startPoint) startPoint->setPosition(kStartPoint);
    loadVehicleAt(e, kStartPoint, false);
    show(menu.backdrop, true);
    if (yol) show(yol->gazfiren, true);
    if (find("GazText")) {
        SetTranslatedLabel(e, "GazText", "oyun_gaz");
        SetTranslatedLabel(e, "BrakeText", "oyun_firen");
    }
    for (SceneObject* car : e.findAllWithTag("TempVehicle"))
        car->setPosition(startPoint ? startPoint->position() : kStartPoint);
    show(menu.pauseButton, true);
    show(menu.levelGrid, false);
    show(menu.distanceWorldList, false);
    applyRoadLook(value);
    if (CameraController* camera = CameraController::instance) {
        camera->camState = CamState::Fall;
        camera->initCamera();
        // "Body" is looked up after loadVehicleAt, so that the camera can follow the vehicle just
        // loaded. Without a body the old target stays.
        if (SceneObject* cam = camera->cam.get())
            if (auto* follow = cam->getComponent<SmoothFollow2D>())
                if (SceneObject* body = find("Body")) follow->target = body->handle();
    }
    keys::GameType().write(e, values::Single2Player);
    // Raised only now that the points, the vehicle and the ground materials are in place.
    readyForCreate = true;
    if (yol) {
        yol->startStep();
        // Comes after startStep, so the finish ends up inactive whatever that step did with it.
        if (SceneObject* finish = yol->finishOwner.get()) finish->setActive(false);
    }
    show(menu.worldButtons, false);
    show(menu.levelWorldList, false);
}

void WayCreator::applyRoadLook(int value) {
    const RoadLook look = roadLook(value);
    // One test covers all three names: a road look sets them together or not at all.
    if (look.surface) {
        zeminmetaryeli = engine::Material::load(resources(), look.surface);
        zeminaltimetaryeli = engine::Material::load(resources(), look.underground);
        keys::PatinajName().write(engine(), look.patinaj);
    }
    if (BackgroundController::instance) BackgroundController::instance->initBg(look.background);
}

void WayCreator::showDistance(SceneObject* label, int metres) {
    if (label) SetLabelText(label, Ayarlar::MoneyFormat(metres) + "m");
}

// Does nothing unless the vehicle's "Body" has the stars as a child. The sound follows the
// player's sound setting, read anew at each call.
void WayCreator::UzakYildizlariAc() {
    SceneObject* body = find("Body");
    SceneObject* stars = body ? body->findChild("DonenYildizlar") : nullptr;
    if (!stars) return;
    stars->setActive(true);
    if (auto* sound = stars->getComponent<engine::AudioSource>())
        sound->setEnabled(keys::uyeses().read(engine()) == values::acik);
    startRoutine(dizzyStars(body->handle(), stars->handle()));
}

engine::Routine WayCreator::dizzyStars(engine::Handle<SceneObject> body,
                                       engine::Handle<SceneObject> stars) {
    co_await engine::WaitSeconds{3};
    // Both handles are tested after the wait because a new run may have replaced the vehicle
    // within those three seconds.
    if (body && stars) stars->setActive(false);
}

}  // namespace yokus
