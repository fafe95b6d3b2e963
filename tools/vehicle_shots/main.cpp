// vehicle_shots OUTDIR: one picture per vehicle and background (vehicleV_backgroundB.png), a
// sheet of all of them (vehicle_shots.png), each vehicle standing on the road of world 0 level 1,
// and each vehicle's cargo variant (vehicleV_trailer.png).
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "core/game_manager.h"
#include "core/settings_keys.h"
#include "economy/garage_scene.h"
#include "level/yol_ciz.h"
#include "platform/core/engine.h"
#include "platform/render/video_system.h"
#include "scenes/scenes.h"
#include "vehicle/background_controller.h"
#include "vehicle/smooth_follow_2d.h"
#include "vehicle/vehicle_scene.h"

namespace {

// The sheet measures 8 * 320 by 4 * 180, that is 2560 by 720 pixels.
constexpr int kVehicles = 4, kBackgrounds = 8, kThumbW = 320, kThumbH = 180;

// Takes one picture with an engine of its own, so no scene or setting in memory passes from one
// picture to the next. The result is that of saving the screenshot.
bool shoot(int vehicle, int background, bool trailer, const std::filesystem::path& file,
           const std::filesystem::path& data) {
    engine::EngineOptions o;
    o.headless = true;
    o.resourcesDir = YOKUS_BUILD_RESOURCES;
    o.dataDir = data;
    engine::Engine e(o);
    e.log().setEchoLevel(engine::LogLevel::Error);
    engine::VideoSystem& video = engine::VideoSystem::of(e);
    yokus::registerScenes(e);
    e.loadSceneNow("Level0");
    e.runFrame(1.0f / 60);
    namespace keys = yokus::keys;
    // These choose the vehicle and world 0, level 1, and have to be written before the road and
    // the vehicle are made below.
    keys::Vehicle_Selected().write(e, vehicle);
    keys::hangidunya().write(e, 0);
    keys::hangilevel(0).write(e, 1);
    keys::GameType().write(e, yokus::values::SinglePlayer);
    if (yokus::GameMManager::instance)
        yokus::GameMManager::instance->gameState = yokus::GameState::Play;
    if (auto* bc = yokus::BackgroundController::instance) bc->initBg(background);
    if (yokus::YolCiz::instance) yokus::YolCiz::instance->startStep();
    // Written after startStep, so the road is started with world 0 and the vehicle load that
    // follows finds world 3.
    if (trailer) keys::hangidunya().write(e, 3);  // the cargo world's vehicles
    yokus::loadVehicleAt(e, engine::Vec3{55.5f, 73, 0});
    // The camera is handed to SmoothFollow2D, aimed at the vehicle's body, and SabitKameraOdakla
    // is switched off so that the two don't both act on it. This comes after the vehicle is loaded
    // because "Body" is looked up by name.
    if (engine::SceneObject* cam = e.find("Main Camera")) {
        if (auto* f = cam->getComponent<yokus::SmoothFollow2D>()) {
            f->setEnabled(true);
            if (engine::SceneObject* body = e.find("Body")) f->target = body->handle();
        }
        if (auto* s = cam->getComponent<yokus::SabitKameraOdakla>()) s->setEnabled(false);
    }
    // 90 frames are 1.5 seconds of game time, in which the vehicle drops onto the road and the
    // camera catches up with it.
    for (int i = 0; i < 90; ++i)
        e.runFrame(1.0f / 60);
    return video.saveScreenshot(file);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: vehicle_shots OUTDIR\n";
        return 2;
    }
    std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    // One data folder serves all pictures in turn. It is emptied before each, so that nothing
    // saved by one vehicle reaches the next.
    std::filesystem::path data = out / "data";
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(
        0, kThumbW * kBackgrounds, kThumbH * kVehicles, 32, SDL_PIXELFORMAT_RGBA32);
    int failures = 0;
    for (int v = 0; v < kVehicles; ++v)
        for (int b = 0; b < kBackgrounds; ++b) {
            std::filesystem::remove_all(data);
            auto file =
                out / ("vehicle" + std::to_string(v) + "_background" + std::to_string(b) + ".png");
            // A failed picture is counted and its place on the sheet left as it was; the remaining
            // ones are still taken.
            if (!shoot(v, b, false, file, data)) {
                ++failures;
                continue;
            }
            if (SDL_Surface* shot = IMG_Load(file.c_str())) {
                // Backgrounds run across and vehicles down: vehicle 2 with background 3 goes to x
                // = 960, y = 360.
                SDL_Rect to{b * kThumbW, v * kThumbH, kThumbW, kThumbH};
                SDL_BlitScaled(shot, nullptr, sheet, &to);
                SDL_FreeSurface(shot);
            }
        }
    for (int v = 0; v < kVehicles; ++v) {
        std::filesystem::remove_all(data);
        auto file = out / ("vehicle" + std::to_string(v) + "_trailer.png");
        // The cargo variants are all taken on background 6 and saved as single files, not put on
        // the sheet.
        if (!shoot(v, 6, true, file, data)) ++failures;
    }
    std::filesystem::remove_all(data);
    IMG_SavePNG(sheet, (out / "vehicle_shots.png").c_str());
    SDL_FreeSurface(sheet);
    // 8 backgrounds and one cargo picture for each of 4 vehicles make 36, less the failures. The
    // sheet itself isn't counted.
    std::cout << "wrote " << kVehicles * (kBackgrounds + 1) - failures << " pictures to " << out
              << "\n";
    // The exit code is 1 when at least one picture failed, while 2 is kept for wrong arguments.
    return failures ? 1 : 0;
}
