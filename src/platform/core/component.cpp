/*
 * Connects a component to the engine through the object it sits on. The accessors and find
 * dereference object_ without a check, so they need an attached component; setEnabled and the
 * routine calls test for one themselves.
 */
#include "platform/core/component.h"

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"

namespace engine {

// A copy starts a life of its own: new identity, not yet awoken or started.
Component::Component(const Component& other) : enabled_(other.enabled_), phases_(other.phases_) {}

Component::~Component() = default;

Engine& Component::engine() const {
    return object_->engine();
}
Log& Component::log() const {
    return engine().log();
}
Random& Component::random() const {
    return engine().random();
}
const Time& Component::time() const {
    return engine().time();
}
Resources& Component::resources() const {
    return engine().resources();
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Outside the scene only the flag changes; componentBecameLive reads it once the object
    // becomes active.
    if (!object_ || !object_->inScene_ || destroyed()) return;
    if (on && object_->activeInHierarchy())
        engine().componentBecameLive(*this);
    else if (!on)
        engine().componentLeftLive(*this);
}

RoutineId Component::startRoutine(Routine routine) {
    // Without a live place in the scene the routine is dropped and 0 is returned.
    if (destroyed() || !object_ || !object_->inScene_) return 0;
    return engine().routines().start(this, std::move(routine));
}

void Component::stopRoutine(RoutineId id) {
    if (object_) engine().routines().stop(id);
}

void Component::stopAllRoutines() {
    if (object_) engine().routines().stopAll(this);
}

SceneObject* Component::find(std::string_view name) const {
    return engine().find(name);
}

}  // namespace engine
