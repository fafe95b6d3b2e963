#include "devtools/autopilot_cargo.h"

#include "objects/cargo.h"
#include "platform/core/engine.h"

namespace yokus {

bool CargoCare::readyToDrive(engine::Engine& e, float dt) {
    // The fill control is pressed like a player presses it: once it has been seen a moment.
    if (e.find("FillTrailer")) {
        shownFor_ += dt;
        if (shownFor_ > 0.3f) fillTrailer(e);
        return false;
    }
    auto* loader = e.findComponent<MalzemePoint>();
    if (!loader || !loader->filling()) return true;  // nothing to wait for
    if (!loader->filled()) return false;
    settled_ += dt;
    return settled_ >= settleSeconds;
}

}  // namespace yokus
