#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "vehicle/drive_input.h"

namespace yokus {

// The game version written into every recording; a recording of another version is refused.
inline constexpr const char* kGameVersion = "1.3";

// One recorded run: what it started from, every frame's time and physics steps, every step's
// command, the vehicle's pose a few times a second (for the ghost and for checking a replay as it
// goes) and how it ended.
struct RunRecording {
    static constexpr uint32_t kFormat = 3;
    static constexpr int kPoseEvery = 5;  // physics steps between two kept poses

    enum class StartPhase : uint8_t { Input = 0, Update = 1 };
    // How the run was started: as a level button starts it, or by a distance world's button.
    enum class Entry : uint8_t { Level = 0, WorldButton = 1 };

    // A step's command, and the pedals as the driving bot left them inside the step (-1: as
    // the step began; else bit 0 the gas, bit 1 the brake).
    struct Step {
        DriveInput input;
        int8_t bot = -1;
    };
    // A control of the run other than the pedals (the cargo world's fill control), pressed
    // before a frame's physics steps (a tap on the screen), inside a step (the driving bot) or
    // after the frame's steps (a tool's press in the frame's update). `at` counts frames from the
    // run's start, or steps for a press inside one.
    struct Control {
        enum class When : uint8_t { BeforeSteps = 0, InStep = 1, AfterSteps = 2 };
        uint32_t at = 0;
        When when = When::BeforeSteps;
    };
    struct Frame {
        float deltaTime = 0;
        uint8_t steps = 0;
    };
    // The body and the two wheels (rear, front): position and rotation in degrees.
    struct Pose {
        float x = 0, y = 0, angle = 0;
        float rearX = 0, rearY = 0, rearAngle = 0;
        float frontX = 0, frontY = 0, frontAngle = 0;
    };

    std::string version = kGameVersion;
    uint64_t tuning = 0;  // fingerprint of the vehicle, its tuning and the physics
    std::string random;   // the random source's state at the run's start
    int world = 0, level = 1, vehicle = 0;
    int road = -1;  // a stored road of the distance mode (world 50), else -1
    // The garage's choices for the vehicle: tire and upgrade levels (engine, suspension, tire,
    // fuel), so a replay drives the same vehicle.
    int tire = 0;
    int upgrades[4] = {0, 0, 0, 0};
    // The start point the run was given instead of its world's (the cargo world's next level).
    bool hasStart = false;
    float startX = 0, startY = 0, startZ = 0;
    StartPhase phase = StartPhase::Update;
    Entry entry = Entry::Level;
    // The run stepped in a physics world made afresh at its start (every run but the command
    // line's run at a game's first frame, which steps in the world as the scene built it).
    bool freshPhysics = true;
    std::vector<Frame> frames;
    std::vector<Step> steps;
    std::vector<Control> fills;
    std::vector<Pose> poses;
    // How it ended: the run's line, the body's pose, the run's time and score.
    std::string result;
    Pose end;
    float seconds = 0;
    int distance = 0;  // distance worlds: the score the run reached
    bool completed = false;

    std::vector<uint8_t> encode() const;
};

// Why a recording could not be read, in words for the player; empty when it was read.
struct RecordingRead {
    std::optional<RunRecording> recording;
    std::string error;
};

RecordingRead decodeRecording(const std::vector<uint8_t>& bytes);
RecordingRead readRecording(const std::filesystem::path& file);
// Writes to a temporary file beside it and renames it over the old one, so a crash never leaves
// half a recording. False (with the reason) when it could not be written.
bool writeRecording(const std::filesystem::path& file, const RunRecording& recording,
                    std::string* error = nullptr);

uint32_t crc32(const uint8_t* data, size_t size);

}  // namespace yokus
