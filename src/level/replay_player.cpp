#include "level/replay_player.h"

#include <cstdio>
#include <cstring>

#include "core/flow_requests.h"
#include "core/settings_keys.h"
#include "economy/garage_controller.h"
#include "level/level_scene.h"
#include "level/run_recorder.h"
#include "objects/cargo.h"
#include "platform/core/component.h"
#include "platform/core/event_channel.h"
#include "platform/core/printable.h"
#include "vehicle/car_input.h"

namespace yokus {

namespace {

// Starts the replayed run in the first update, as the command line's level start does.
class ReplayStart : public engine::Behaviour<ReplayStart> {
  public:
    std::function<void()> start;
    void update() override {
        if (start) start();
        engine().destroy(gameObject());
    }
};

// Presses the pedals inside a step where the driving bot pressed them, at the bot's place among
// the components (made right after the scene, as the bot is), and the other controls pressed
// inside a step or in a frame's update.
class ReplayDriver : public engine::Behaviour<ReplayDriver> {
  public:
    std::function<int()> botPress;  // the recorded press of the current step, -1 none
    std::function<void(RunRecording::Control::When)> controls;
    void fixedUpdate() override {
        if (controls) controls(RunRecording::Control::When::InStep);
        int bits = botPress ? botPress() : -1;
        if (bits < 0 || !CarInput::instance) return;
        CarInput::instance->take(
            {(bits & 1) != 0, (bits & 2) != 0, CarInput::instance->stepAxis()});
    }
    void update() override {
        if (controls) controls(RunRecording::Control::When::AfterSteps);
    }
};

const char* distanceButton(int world) {
    switch (world) {
        case world::TireRain:
            return "Dunya3";
        case world::Fuel:
            return "Dunya5";
        case world::BlockPath:
            return "Dunya6";
        default:
            return nullptr;
    }
}

bool samePose(const RunRecording::Pose& a, const RunRecording::Pose& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

ReplayPlayer& ReplayPlayer::of(engine::Engine& engine) {
    if (auto* p = engine.system<ReplayPlayer>()) return *p;
    RunRecorder::of(engine);  // its frame end comes first, so the replayed run is complete
    return engine.addSystem<ReplayPlayer>(engine);
}

std::string ReplayPlayer::refusal(engine::Engine& engine, const RunRecording& r) {
    if (r.version != kGameVersion)
        return "this replay was recorded by version " + engine::printable(r.version) +
               " of the game; this is " + kGameVersion + ", which would drive it differently";
    if (r.vehicle < 0 || r.vehicle > 99) return "the replay names no vehicle of this game";
    if (tuningFingerprint(engine, r) != r.tuning)
        return "this replay was recorded with another tuning of vehicle " +
               std::to_string(r.vehicle) + "; this game would drive it differently";
    return {};
}

bool ReplayPlayer::begin(RunRecording recording, std::string* why) {
    std::string no = refusal(engine_, recording);
    if (!no.empty()) {
        engine_.log().error("replay: " + no);
        if (why) *why = no;
        return false;
    }
    recording_ = std::move(recording);
    auto& store = engine::SettingsStore::of(engine_);
    keys::Vehicle_Buy(recording_.vehicle).write(store, 1);
    keys::Vehicle_Selected().write(store, recording_.vehicle);
    keys::Tire_Buy(recording_.tire).write(store, 1);
    keys::Tire_Selected().write(store, recording_.tire);
    keys::Vehicle_Upgrade_Engine(recording_.vehicle).write(store, recording_.upgrades[0]);
    keys::Vehicle_Upgrade_Suspansion(recording_.vehicle).write(store, recording_.upgrades[1]);
    keys::Vehicle_Upgrade_Tire(recording_.vehicle).write(store, recording_.upgrades[2]);
    keys::Vehicle_Upgrade_Fuel(recording_.vehicle).write(store, recording_.upgrades[3]);
    begun_ = true;
    engine_.loadSceneNow("Level0");
    if (GarageController::instance) GarageController::instance->loadOnStart = false;
    engine::SceneObject* driverObject = nullptr;
    if (recording_.phase == RunRecording::StartPhase::Update) {
        auto& starter = engine_.createObject("_ReplayStart").addComponent<ReplayStart>();
        starter.start = [this] { startRun(); };
        planNext();
    } else {
        startAtInput_ = true;  // after one frame of the scene, at the next frame's start
    }
    driverObject = &engine_.createObject("_ReplayDriver");
    driverObject->keepOnSceneLoad();
    auto& driver = driverObject->addComponent<ReplayDriver>();
    driver.botPress = [this]() -> int {
        if (step_ == 0 || step_ > recording_.steps.size() || !RunRecorder::of(engine_).recording())
            return -1;
        return recording_.steps[step_ - 1].bot;
    };
    driver.controls = [this](RunRecording::Control::When when) { pressControls(when); };
    return true;
}

void ReplayPlayer::startRun() {
    started_ = true;
    RunRecorder::of(engine_).replayNext(recording_.random, recording_.freshPhysics);
    DriveInputs::of(engine_).source = [this] {
        if (!RunRecorder::of(engine_).recording() || step_ >= recording_.steps.size())
            return DriveInput{};
        return recording_.steps[step_++].input;
    };
    const RunRecording& r = recording_;
    std::optional<engine::Vec3> start;
    if (r.hasStart) start = engine::Vec3{r.startX, r.startY, r.startZ};
    using Way = RunStartAsked::Way;
    auto& channel = engine::EventChannel::of(engine_);
    if (r.world == world::DistanceRoad) {
        // The distance mode says itself why it cannot start the road; a scene without it says
        // nothing, so the replay does.
        if (channel.ask(RunStartAsked{.way = Way::Road, .road = r.road}).started) return;
        if (channel.listenerCount<RoadStartAsked>() > 0)
            (void)channel.ask(RoadStartAsked{.road = r.road});
        else
            engine_.log().error(noDistanceModeError(r.road));
    } else {
        const char* button = distanceButton(r.world);
        RunStartAsked asked{.world = r.world, .level = r.level, .start = start};
        if (button && r.entry == RunRecording::Entry::WorldButton)
            asked = {.way = Way::DistanceWorld, .button = button};
        if (!channel.ask(asked).started) playLevel(engine_, r.world, r.level, {start, {}});
    }
}

// The controls recorded at this moment of the replayed run: in the current step, or before or
// after the current frame's steps.
void ReplayPlayer::pressControls(RunRecording::Control::When when) {
    const RunRecording* now = RunRecorder::of(engine_).current();
    if (!now) return;
    using When = RunRecording::Control::When;
    size_t at = now->frames.size();
    if (when == When::InStep) {
        if (now->steps.empty()) return;
        at = now->steps.size() - 1;
    }
    for (const RunRecording::Control& c : recording_.fills)
        if (c.when == when && c.at == at) fillTrailer(engine_);
}

void ReplayPlayer::planNext() {
    if (next_ >= frameCount()) return;
    const RunRecording::Frame& f = recording_.frames[next_++];
    engine_.planNextFrame(f.deltaTime, f.steps);
}

void ReplayPlayer::processInput() {
    // The run starts with the first recorded frame, after one frame of the scene.
    if (startAtInput_ && begun_ && !started_ && next_ > 0) startRun();
    if (started_ && !ended_) pressControls(RunRecording::Control::When::BeforeSteps);
}

void ReplayPlayer::stop(std::string why) {
    if (ended_) return;
    ended_ = true;
    DriveInputs::of(engine_).source = nullptr;
    if (!why.empty()) {
        divergence_ = std::move(why);
        engine_.log().error("replay: " + divergence_);
    }
    if (onEnd) onEnd();
}

void ReplayPlayer::checkPoses() {
    RunRecorder& rec = RunRecorder::of(engine_);
    const RunRecording* now = rec.current() ? rec.current() : rec.last();
    if (!now) return;
    for (; checked_ < now->poses.size() && checked_ < recording_.poses.size(); ++checked_) {
        if (samePose(now->poses[checked_], recording_.poses[checked_])) continue;
        char text[160];
        std::snprintf(text, sizeof text,
                      "the run went another way than recorded after %.2f s; this game does not "
                      "drive it as the recording did",
                      checked_ * RunRecording::kPoseEvery * engine::Time::kFixedStep);
        stop(text);
        return;
    }
}

void ReplayPlayer::endFrame() {
    if (!begun_ || ended_) return;
    // A run started by a button was started in a scene well past its first moments (its
    // start-up waits over): the replay lets the scene run that long before starting it.
    if (startAtInput_ && !started_ && next_ == 0) {
        if (++settleFrames_ >= kSettleFrames) planNext();
        return;
    }
    if (!started_) return;
    checkPoses();
    if (ended_) return;
    if (next_ < frameCount()) {
        planNext();
        return;
    }
    RunRecorder& rec = RunRecorder::of(engine_);
    const RunRecording* done = rec.recording() ? nullptr : rec.last();
    if (!done)
        stop("the run had not ended when the recording did");
    else if (done->result != recording_.result || !samePose(done->end, recording_.end))
        stop("the run ended otherwise than recorded: " + done->result);
    else
        stop({});
}

}  // namespace yokus
