/*
 * Follows a run from its start to its end and keeps what a replay needs. beginRun makes the
 * recording in active_ and, when recording is enabled, hooks into DriveInputs; from then on the
 * hooks add steps and poses, while endFrame adds frames and watches the game state. Game over
 * leads to finish, which works out the result, hands the recording to the writing thread and
 * updates best times and boards; any state other than play or over drops the run. replayNext and
 * keepPhysicsForNextRun leave values that the next beginRun uses up, so they must be called before
 * it.
 */
#include "level/run_recorder.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

#include "core/game_manager.h"
#include "core/run_events.h"
#include "core/run_state.h"
#include "core/settings_keys.h"
#include "economy/coin_controller.h"
#include "level/distance_figures.h"
#include "level/level_end.h"
#include "level/road_distance.h"
#include "level/yol_ciz.h"
#include "objects/score_item.h"
#include "platform/core/settings_store.h"
#include "platform/physics/physics.h"
#include "ui/yuksek_skor.h"
#include "vehicle/car_controller.h"
#include "vehicle/car_input.h"
#include "vehicle/vehicle_settings.h"

namespace yokus {

namespace {

// FNV-1a: the byte is mixed in before the multiplication, so the order of the bytes counts.
// Reading them as unsigned keeps a byte above 127 from being sign-extended into the upper bits.
void fnv(uint64_t& h, std::string_view bytes) {
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
}

// The ";" keeps neighbouring numbers apart: 1 then 23 hashes "1;23;", while 12 then 3 hashes
// "12;3;".
void fnvInt(uint64_t& h, int v) {
    fnv(h, std::to_string(v) + ";");
}

bool distanceWorld(int world) {
    return world::isDistanceRun(world);
}

}  // namespace

RunRecorder::RunRecorder(engine::Engine& engine) : engine_(engine) {
    fillStarted_ = engine::EventChannel::of(engine).subscribe<TrailerFillStarted>(
        [this](const TrailerFillStarted&) { noteFill(); });
}

// The wait comes before the members are destroyed, so errors of the last writes still reach the
// engine's log.
RunRecorder::~RunRecorder() {
    waitForFiles();
}

// Errors are taken after the wait; the other way round, those of writes still under way would be
// missed.
void RunRecorder::waitForFiles() {
    files_.wait();
    logFileErrors();
}

// Failures on the writing thread are collected by the writer and logged here, from endFrame or
// waitForFiles.
void RunRecorder::logFileErrors() {
    for (const std::string& error : files_.takeErrors())
        engine_.log().error("replay: " + error);
}

// Adds the recorder to the engine on first use, so callers need no set-up step.
RunRecorder& RunRecorder::of(engine::Engine& engine) {
    if (auto* r = engine.system<RunRecorder>()) return *r;
    return engine.addSystem<RunRecorder>(engine);
}

namespace {

// Gives an empty handle when the part or its body is missing; pose() then tries again at its next
// call.
engine::Handle<engine::RigidBody> wheelBody(engine::SceneObject& root, const char* name) {
    engine::SceneObject* w = root.findDescendant(name);
    auto* rb = w ? w->getComponent<engine::RigidBody>() : nullptr;
    return rb ? rb->handle<engine::RigidBody>() : nullptr;
}

}  // namespace

// Gives nothing while there is no car or the car has no body; callers put a default pose in its
// place.
std::optional<RunRecording::Pose> VehicleBodies::pose() {
    CarController* car = CarController::instance;
    engine::RigidBody* now = car ? car->body() : nullptr;
    if (!now) return std::nullopt;
    // Another body means another vehicle, so the wheels found for the old one are dropped and
    // looked up again below.
    if (body.get() != now) {
        body = now->handle<engine::RigidBody>();
        rear = front = nullptr;
    }
    // A wheel gone (torn off) is looked for again, in case another took its place.
    if (!rear) rear = wheelBody(car->vehicleRoot(), "Drive_Wheel");
    if (!front) front = wheelBody(car->vehicleRoot(), "Wheel_1");
    RunRecording::Pose p;
    engine::Vec2 at = now->position();
    p.x = at.x;
    p.y = at.y;
    p.angle = now->rotation();
    // A missing wheel is given the body's place and no rotation. The lambda reads p.x and p.y, so
    // they must be set before it is called.
    auto wheel = [&](engine::RigidBody* rb, float& x, float& y, float& angle) {
        if (!rb) {
            x = p.x, y = p.y, angle = 0;
            return;
        }
        engine::Vec2 wp = rb->position();
        x = wp.x, y = wp.y, angle = rb->rotation();
    };
    wheel(rear.get(), p.rearX, p.rearY, p.rearAngle);
    wheel(front.get(), p.frontX, p.frontY, p.frontAngle);
    return p;
}

// Hashes its inputs in a fixed order: changing the order, or adding an input, changes the
// fingerprint of an unchanged vehicle.
uint64_t tuningFingerprint(engine::Engine& e, const RunRecording& r) {
    uint64_t h = 1469598103934665603ull;
    std::string n = std::to_string(r.vehicle);
    // A file that cannot be read adds "missing " and its path to the hash, so its absence counts
    // as a difference too.
    for (const std::string& path : {"VehicleData/" + n, "VehicleTemplates/" + n})
        fnv(h, e.resources().readText(path, {".json"}).value_or("missing " + path));
    for (int u : r.upgrades)
        fnvInt(h, u);
    fnvInt(h, r.tire);
    // The step goes in as whole microseconds: 0.02 s would count as 20000.
    fnvInt(h, static_cast<int>(engine::Time::kFixedStep * 1e6f));
    fnvInt(h, engine::PhysicsWorld::kVelocityIterations);
    fnvInt(h, engine::PhysicsWorld::kPositionIterations);
    return h;
}

// Reads the world and level from the settings rather than from a recording, so it must run before
// the selection changes.
std::string runResultLine(engine::Engine& e, double seconds, int fuelCansAtStart,
                          const std::string& failReason) {
    LevelEnd* end = LevelEnd::of(e);
    int world = keys::hangidunya().read(e);
    int level = keys::hangilevel(world).read(e);
    char text[200];
    // A given fail reason rules out the completed line even when the run's end says "completed".
    if (failReason.empty() && end && end->endReason == "completed") {
        int coins = CoinController::instace ? CoinController::instace->tempCoin : 0;
        std::snprintf(text, sizeof text, "run: completed world=%d level=%d seconds=%.2f coins=%d",
                      world, level, seconds, coins);
    } else {
        // The given reason comes first, then the one the run's end holds, then "none".
        std::string reason = !failReason.empty()              ? failReason
                             : end && !end->endReason.empty() ? end->endReason
                                                              : "none";
        std::snprintf(text, sizeof text, "run: failed world=%d level=%d reason=%s seconds=%.2f",
                      world, level, reason.c_str(), seconds);
    }
    const CoinTally& tally = CoinTally::of(e);
    return text + distanceRunFigures(e, world, fuelCansAtStart) +
           " pickups=" + std::to_string(tally.picked) + "/" + std::to_string(tally.placed);
}

std::filesystem::path RunRecorder::folder() const {
    return engine_.options().dataDir / "replays";
}

// The road case is tested first, so that each road has a file of its own. Other distance worlds
// have one file per world and ignore the level; the remaining worlds have one per level, as
// "level-2-7.yrun" for level 7 of world 2.
std::filesystem::path RunRecorder::bestFile(int world, int level, int road) const {
    if (world == world::DistanceRoad) return folder() / ("road-" + std::to_string(road) + ".yrun");
    if (distanceWorld(world)) return folder() / ("world-" + std::to_string(world) + ".yrun");
    return folder() / ("level-" + std::to_string(world) + "-" + std::to_string(level) + ".yrun");
}

std::filesystem::path RunRecorder::lastFile() const {
    return folder() / "last.yrun";
}

void RunRecorder::beginRun(int world, int level, const std::optional<engine::Vec3>& start,
                           bool byWorldButton, int road) {
    // A run still being recorded is dropped first, so its steps and hooks cannot carry over into
    // the new one.
    abandon();
    // Every other run steps in a physics world of its own, so that it plays the same whatever
    // ran before it in the game, and its replay in a new game plays it the same again.
    bool fresh = replayFresh_.value_or(!keepPhysics_);
    // Both settings hold for one run only. A replay's own choice wins over keepPhysics_, and
    // without either the physics world is renewed.
    replayFresh_.reset();
    keepPhysics_ = false;
    if (fresh) engine::PhysicsWorld::of(engine_).renewBeforeNextStep();
    RunRecording r;
    r.freshPhysics = fresh;
    // Must be read before replaySeed_ is reset below; finish uses it to keep a replay out of the
    // files, best times and boards.
    replaying_ = replaySeed_.has_value();
    if (replaySeed_ && !engine_.random().setState(*replaySeed_))
        engine_.log().error("replay: the recording's random state cannot be read");
    // Taken after a replay's seed is set, so the recording holds the state this run really starts
    // from. If the seed was refused, that is the state the game already had.
    r.random = engine_.random().state();
    replaySeed_.reset();
    r.world = world;
    r.level = level;
    r.road = road;
    r.vehicle = vehicle_settings::selectedVehicle(engine_);
    r.tire = keys::Tire_Selected().read(engine_, 0);
    namespace vs = vehicle_settings;
    // The list's order fixes the slots: 0 engine, 1 suspension, 2 tire, 3 fuel. The file stores
    // them by slot.
    int i = 0;
    for (vs::Upgrade u :
         {vs::Upgrade::Engine, vs::Upgrade::Suspension, vs::Upgrade::Tire, vs::Upgrade::Fuel})
        r.upgrades[i++] = vs::upgradeLevel(engine_, u, r.vehicle);
    // Needs the vehicle, tire and upgrades filled in above. It reads data files, so a run that is
    // not recorded skips it.
    if (enabled) r.tuning = tuningFingerprint(engine_, r);
    if (start) {
        r.hasStart = true;
        r.startX = start->x, r.startY = start->y, r.startZ = start->z;
    }
    r.entry = byWorldButton ? RunRecording::Entry::WorldButton : RunRecording::Entry::Level;
    r.phase = engine_.time().pastPhysics() ? RunRecording::StartPhase::Update
                                           : RunRecording::StartPhase::Input;
    if (enabled) {  // a minute of play without growing
        // 3600 frames are a minute at 60 a second, and 3000 steps a minute at 50 a second.
        r.frames.reserve(3600);
        r.steps.reserve(3000);
        r.poses.reserve(3000 / RunRecording::kPoseEvery);
    }
    // Set even when recording is off: endFrame and finish still need it to time the run and enter
    // it on the boards.
    active_ = std::move(r);
    // Forgets the last run's handles, so that the first pose looks up the vehicle anew.
    bodies_ = {};
    ++runsBegun_;
    step_ = 0;
    playSeconds_ = 0;
    // -1 means not noted yet; endFrame fills it in at the first frame of play.
    cansAtStart_ = -1;
    if (!enabled) return;
    // Both hooks capture this recorder and stay in place until abandon clears them. The sink adds
    // a step, and afterStep then amends that same step.
    DriveInputs& inputs = DriveInputs::of(engine_);
    inputs.sink = [this](const DriveInput& in) { onStep(in); };
    inputs.afterStep = [this](const DriveInput& left) { noteBotPress(left); };
}

// finish calls this as well, after moving the recording out: the optional still counts as filled
// then, so the hooks are removed in that case too.
void RunRecorder::abandon() {
    if (!active_) return;
    active_.reset();
    DriveInputs::of(engine_).sink = nullptr;
    DriveInputs::of(engine_).afterStep = nullptr;
}

// What the driving bot pressed inside the last step shows in the pedals it left.
void RunRecorder::noteBotPress(const DriveInput& left) {
    // The bot value is a pair of bits, gas 1 and brake 2: both pedals give 3, and letting go of
    // both gives 0. Unchanged pedals leave the step's value as it was.
    if (!active_ || active_->steps.empty()) return;
    RunRecording::Step& last = active_->steps.back();
    if (left.gas != last.input.gas || left.brake != last.input.brake)
        last.bot = static_cast<int8_t>((left.gas ? 1 : 0) | (left.brake ? 2 : 0));
}

// The cargo world's fill control, pressed at some moment of a frame: the replay presses it at
// the same moment of the same frame, since the loading's waits count from the press.
void RunRecorder::noteFill() {
    if (!active_ || !enabled) return;
    using When = RunRecording::Control::When;
    const engine::Time& time = engine_.time();
    // endFrame adds a frame only at its end, so the number of frames so far is the index of the
    // current one. A press inside a step is stored with the index of the step instead.
    RunRecording::Control c{static_cast<uint32_t>(active_->frames.size()), When::BeforeSteps};
    if (time.inFixedStep() && !active_->steps.empty())
        c = {static_cast<uint32_t>(active_->steps.size() - 1), When::InStep};
    else if (time.pastPhysics())
        c.when = When::AfterSteps;
    active_->fills.push_back(c);
}

void RunRecorder::onStep(const DriveInput& in) {
    if (!active_) return;
    // The pose is taken before the step is added, at steps 0, kPoseEvery, 2 * kPoseEvery and so
    // on. A default pose fills in when there is no vehicle, so pose n still belongs to step n *
    // kPoseEvery.
    if (step_ % RunRecording::kPoseEvery == 0)
        active_->poses.push_back(bodies_.pose().value_or(RunRecording::Pose{}));
    active_->steps.push_back({in});
    ++step_;
}

void RunRecorder::endFrame() {
    logFileErrors();
    if (!active_) return;
    // The start frame counts all its steps: a run started before them drove in them, and a
    // replay of a run started after them runs them before starting, as the run did.
    int steps = engine_.time().stepsThisFrame();
    // Added before the state is looked at, so the frame in which the run ends is part of the
    // recording.
    if (enabled)
        active_->frames.push_back({engine_.time().deltaTime(), static_cast<uint8_t>(steps)});
    // A run must be in play by the end of the frame it began in, or it is abandoned below.
    GameState state = GameMManager::state();
    if (state == GameState::Play) {
        if (cansAtStart_ < 0) cansAtStart_ = FuelGauge::of(engine_).cansPicked;
        // Only frames that end in play count, so the frame that ends the run adds nothing to its
        // time.
        playSeconds_ += engine_.time().deltaTime();
        return;
    }
    if (state == GameState::Over)
        finish();
    else
        abandon();
}

// A kept best that cannot be read is moved aside (never deleted) and counts as none.
const std::optional<RunRecorder::KeptBest>& RunRecorder::keptBest(
    const std::filesystem::path& file) {
    // An empty entry counts as known too, so a missing or damaged file is not looked at again.
    auto known = bests_.find(file);
    if (known != bests_.end()) return known->second;
    std::optional<KeptBest>& best = bests_[file];
    RecordingRead kept = readRecording(file);
    std::error_code ec;
    if (kept.recording) {
        best =
            KeptBest{kept.recording->completed, kept.recording->seconds, kept.recording->distance};
    } else if (std::filesystem::exists(file, ec)) {
        // Reached only when the file is there but unreadable; a missing one is the normal case
        // before a first best. The ending is added to the full name, as in
        // "level-2-7.yrun.damaged".
        std::filesystem::path aside = file;
        aside += ".damaged";
        std::filesystem::rename(file, aside, ec);
        engine_.log().warning("replay: " + kept.error + "; kept as " + aside.filename().string());
    }
    return best;
}

bool RunRecorder::beats(const RunRecording& r) {
    const std::optional<KeptBest>& kept = keptBest(bestFile(r.world, r.level, r.road));
    // With nothing kept, a distance run needs more than 0 and a level run must be completed.
    if (!kept) return distanceWorld(r.world) ? r.distance > 0 : r.completed;
    // A tie keeps the older run, here and below: against a kept 61.5 seconds, 61.2 wins and
    // another 61.5 does not.
    if (distanceWorld(r.world)) return r.distance > kept->distance;
    return r.completed && (!kept->completed || r.seconds < kept->seconds);
}

void RunRecorder::finish() {
    // Moved out before abandon clears active_. The play time, can count and body handles are
    // members of their own and stay readable below.
    RunRecording r = std::move(*active_);
    abandon();
    r.seconds = static_cast<float>(playSeconds_);
    // The can count is still -1 if the run ended without a frame of play, hence the lower limit of
    // 0.
    r.result = runResultLine(engine_, playSeconds_, std::max(cansAtStart_, 0));
    r.end = bodies_.pose().value_or(RunRecording::Pose{});
    LevelEnd* end = LevelEnd::of(engine_);
    r.completed = end && end->endReason == "completed";
    if (r.world == world::DistanceRoad)
        r.distance = RoadDistance::read(engine_).value_or(0);
    else if (distanceWorld(r.world))
        r.distance = YolCiz::instance ? YolCiz::instance->skor : 0;
    lastWasBest_ = false;
    // Shared between last_ and the writing job, so the recording lives until both are done with
    // it, even if another run ends first.
    auto kept = std::make_shared<const RunRecording>(std::move(r));
    if (!replaying_ && enabled) {
        lastWasBest_ = beats(*kept);
        std::vector<std::filesystem::path> files{lastFile()};
        if (lastWasBest_) {
            files.push_back(bestFile(kept->world, kept->level, kept->road));
            // The known best is updated at once, so the next comparison does not depend on the
            // file being written yet.
            bests_[files.back()] = KeptBest{kept->completed, kept->seconds, kept->distance};
        }
        // Encoded on the writing thread too: nothing changes a kept recording.
        files_.write(std::move(files), [kept] { return kept->encode(); });
    }
    // Outside the enabled check: times and boards also count for runs that are not recorded.
    if (!replaying_) keepTimes(*kept);
    replaying_ = false;
    last_ = std::move(kept);
    ++runsEnded_;
}

// The best time of a level, and the local leaderboards: a level's times, a distance world's
// distances.
void RunRecorder::keepTimes(const RunRecording& r) {
    // Cleared first, so after a failed run or a distance run both read 0.
    lastTime_ = previousBest_ = 0;
    YuksekSkor* boards = YuksekSkor::of(engine_);
    if (r.completed && !distanceWorld(r.world)) {
        // Hundredths of a second, rounded to the nearest: 61.234 s becomes 6123.
        lastTime_ = static_cast<int>(std::lround(r.seconds * 100));
        IntKey best = keys::BestTime(r.world, r.level);
        previousBest_ = best.read(engine_);
        // A stored time of 0 or less means there is none yet, so the first completion is written
        // whatever its time.
        if (previousBest_ <= 0 || lastTime_ < previousBest_) best.write(engine_, lastTime_);
        if (boards) boards->skoryolla(lastTime_, levelBoard(r.world, r.level));
    } else if (world::isDistanceWorld(r.world) && !r.completed && boards) {
        // A completed distance run is entered by its result panel.
        boards->skoryolla(r.distance, distanceBoard(r.world));
    }
}

}  // namespace yokus
