// Fuzz target of the vehicle descriptions: an accepted description has only sizes, masses and
// places the physics can hold; a refused one says why in printable text.
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "vehicle/vehicle_templates.h"

using fuzz_check::inside;
using fuzz_check::require;

// Passes the raw bytes to parseVehicleBuild and checks whichever outcome it gets. A refusal has to
// carry a printable error and ends the run there, because no build exists to look at. An accepted
// build has its sizes, places, masses, radii and spring values held against fixed ranges through
// require. Both paths return 0, the value libFuzzer expects for an input that was processed
// normally.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Named so that it lives until the function returns; an unnamed temporary would be gone before
    // the parse starts.
    [[maybe_unused]] const fuzz_check::CpuLimit limit;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto b = yokus::parseVehicleBuild(text, error, "VehicleTemplates/0.json");
    if (!b) {
        require(fuzz_check::printableText(error), "printable refusal");
        return 0;
    }
    for (engine::Vec2 size : {b->bodyPictureSize, b->colliderSize, b->driverBodySize})
        require(inside(size.x, 0.01, 100) && inside(size.y, 0.01, 100), "sizes positive");
    for (engine::Vec2 at : {b->centerOfMass, b->colliderOffset, b->seat, b->headOffset,
                            b->rearWheel, b->frontWheel, b->hitch})
        require(inside(at.x, -100, 100) && inside(at.y, -100, 100), "places near the body");
    for (float m : {b->bodyMass, b->wheelMass, b->trailerMass})
        require(inside(m, 1e-3, 1e5), "masses positive");
    require(inside(b->wheelRadius, 0.01, 50) && inside(b->headRadius, 0.01, 50), "radii positive");
    require(inside(b->angularDrag, 0, 1000) && inside(b->chassisFriction, 0, 100) &&
                inside(b->suspensionFrequency, 0, 1000) && inside(b->mountDepth, 0, 100),
            "damping, friction and spring inside their ranges");
    return 0;
}
