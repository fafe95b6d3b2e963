/*
 * Drives one vehicle over one track in a headless engine that the Trial owns. The constructor does
 * the whole setup in a fixed order: engine, scene, settings, road, vehicle, then a short rest.
 * After that the caller sets the pedals, advances time with frame or run, and reads speed, tilt
 * and position between frames. Pedals and readings go through the game's static instances, not
 * through members of the Trial.
 */
#include "trial.h"

#include <unistd.h>

#include "core/game_manager.h"
#include "core/settings_keys.h"
#include "economy/garage_scene.h"
#include "flow/ui_yonetimi.h"
#include "level/level_end.h"
#include "level/yol_ciz.h"
#include "objects/score_item.h"
#include "scenes/scenes.h"
#include "tracks.h"
#include "vehicle/car_controller.h"
#include "vehicle/car_input.h"

namespace vehicle_report {

namespace keys = yokus::keys;
constexpr float kFrame = 1.0f / 60;

Trial::Trial(const std::string& resources, int vehicle, const Tuning& tuning,
             const std::string& track) {
    engine::EngineOptions o;
    o.headless = true;
    o.resourcesDir = resources;
    // The process id and this counter together give each trial a data folder of its own, even when
    // several reports run at once.
    static int count = 0;
    data_ = std::filesystem::temp_directory_path() /
            ("yokus-vehicle-report-" + std::to_string(getpid()) + "-" + std::to_string(++count));
    o.dataDir = data_;
    e_ = std::make_unique<engine::Engine>(o);
    engine::Engine& e = *e_;
    e.log().setEchoLevel(engine::LogLevel::Error);
    yokus::registerScenes(e);
    e.loadSceneNow("Level0");
    e.runFrame(kFrame);
    keys::Vehicle_Buy(vehicle).write(e, 1);
    keys::Vehicle_Selected().write(e, vehicle);
    keys::hangidunya().write(e, 0);
    keys::hangilevel(0).write(e, 1);
    keys::FuelActive().write(e, 0);
    keys::GameType().write(
        e, tuning.levelMode ? yokus::values::SinglePlayer : yokus::values::Single2Player);
    // One number sets all four upgrades of the vehicle.
    for (auto key : {keys::Vehicle_Upgrade_Engine, keys::Vehicle_Upgrade_Suspansion,
                     keys::Vehicle_Upgrade_Tire, keys::Vehicle_Upgrade_Fuel})
        key(vehicle).write(e, tuning.upgrades);
    if (auto* ui = yokus::UiYonetimi::instance) ui->ClearWay();
    // over() takes every state but Play as the end of the run, so this has to be set before any
    // driving.
    if (auto* gm = yokus::GameMManager::instance) gm->gameState = yokus::GameState::Play;
    if (auto* road = yokus::YolCiz::instance)
        road->LevelOlustur(track, false, 0, 50, 1.34f, "MeshPieceFizikyakup");
    // The road is built first, so that there is ground under the vehicle, which starts 8 units
    // above it.
    yokus::loadVehicleAt(e, engine::Vec3{kPlaceX, kRoadY + 8, 0});
    run(1.5);  // the pedals take the vehicle and it comes to rest on its wheels
    startX_ = position().x;
    // The x is stored beside the handle because a coin that has been picked up may no longer exist
    // when coinsBehind asks for it.
    for (auto* item : e.findComponents<yokus::ScoreItem>())
        if (item->type == yokus::ScoreType::Coin)
            coins_.push_back({item->gameObject().position().x, item->gameObject().handle()});
    // The rest above went through frame and moved the clock, so times are counted from here.
    time_ = 0;
}

Trial::~Trial() {
    // The engine has to go before the data folder it was given. The error code keeps a failed
    // removal from throwing out of the destructor.
    e_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(data_, ignored);
}

void Trial::gas(bool on) {
    auto* input = yokus::CarInput::instance;
    // Only a change of the pedal is passed on. Without an input nothing is remembered, so a later
    // call tries again.
    if (!input || on == gas_) return;
    on ? input->Gas() : input->GasUp();
    gas_ = on;
}

void Trial::brake(bool on) {
    auto* input = yokus::CarInput::instance;
    if (!input || on == brake_) return;
    on ? input->Brake() : input->BrakeUp();
    brake_ = on;
}

void Trial::frame() {
    e_->runFrame(kFrame);
    time_ += kFrame;
}

void Trial::run(double seconds) {
    for (double t = 0; t < seconds; t += kFrame)
        frame();
}

bool Trial::over() const {
    return yokus::GameMManager::state() != yokus::GameState::Play;
}

std::string Trial::reason() const {
    auto* end = yokus::LevelEnd::of(*e_);
    return end ? end->endReason : std::string();
}

float Trial::speed() const {
    auto* car = yokus::CarController::instance;
    if (!car || !car->body()) return 0;
    auto* rb = car->body();
    // Turning the velocity back by the body's rotation gives it along the body's own axes. On a
    // slope x is therefore the speed along the slope, and it is negative in reverse.
    return rb->velocity().rotated(-rb->rotation()).x;
}

float Trial::tilt() const {
    auto* car = yokus::CarController::instance;
    return car && car->body() ? engine::wrapAngle(car->body()->rotation()) : 0;
}

engine::Vec2 Trial::position() const {
    auto* car = yokus::CarController::instance;
    return car && car->body() ? car->body()->position() : engine::Vec2{};
}

bool Trial::grounded() const {
    auto* car = yokus::CarController::instance;
    return car && car->isGrounded;
}

void Trial::coinsBehind(float x, int& placed, int& picked) const {
    placed = picked = 0;
    for (const auto& [at, coin] : coins_) {
        // With a start at 1020, coins before 1024 are left out, as are those beyond x.
        if (at > x || at < startX_ + 4) continue;  // only those the vehicle drove over
        ++placed;
        auto* item = coin ? coin->getComponent<yokus::ScoreItem>() : nullptr;
        // A coin counts as picked when its object is gone or it is already fading.
        if (!item || item->Fade) ++picked;
    }
}

}  // namespace vehicle_report
