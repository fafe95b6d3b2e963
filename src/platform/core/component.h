#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/phase_list.h"
#include "platform/core/routine.h"

namespace engine {

class Engine;
class SceneObject;
class Collider;
class CloneMap;
class Log;
class Random;
class Time;
class Resources;

// What a contact or trigger callback learns about the touch. `other` is the collider of the other
// object; `self` the collider of the receiving side.
struct Contact {
    Collider* self = nullptr;
    Collider* other = nullptr;
    Vec2 point;
    Vec2 normal;            // from self towards other
    Vec2 relativeVelocity;  // other's velocity minus self's, at the point
};

// A behaviour attached to a scene object. The engine calls the virtual callbacks in the frame
// order (see Engine::runFrame). Derive from Behaviour<T> rather than from Component directly so
// templates can be copied.
class Component {
  public:
    Component() = default;
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    // Once, when the object first becomes active in the scene.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    // Before the first per-frame call.
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void fixedUpdate() {}
    virtual void onCollisionEnter(const Contact&) {}
    virtual void onTriggerEnter(const Contact&) {}
    virtual void onDestroy() {}

    // Copying of templates. visitReferences hands every handle field to the map so references
    // into the copied tree point at the copy; components with handle fields override it.
    virtual std::unique_ptr<Component> clone() const = 0;
    virtual void visitReferences(CloneMap&) {}

    SceneObject& gameObject() const { return *object_; }
    SceneObject* object() const { return object_; }
    Engine& engine() const;
    Log& log() const;
    Random& random() const;
    const Time& time() const;
    Resources& resources() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled and on an object that is active in the scene (defined with SceneObject).
    inline bool isActiveAndEnabled() const;
    bool destroyed() const { return !life_; }

    template <class T = Component>
    Handle<T> handle() {
        return Handle<T>(static_cast<T*>(this), life_);
    }

    // Routines run as part of this component and stop when it is destroyed.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    // Convenience pass-throughs to the scene.
    SceneObject* find(std::string_view name) const;

  protected:
    // Just before awake and just after onDestroy, for bases that keep track of a component's
    // life (SingleInstance).
    virtual void beforeAwake() {}
    virtual void afterDestroy() {}

  private:
    friend class Engine;
    friend class SceneObject;

    SceneObject* object_ = nullptr;
    std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;   // onEnable delivered and not yet matched by onDisable
    int slot_ = -1;                // index in the engine's component list
    uint64_t seq_ = 0;             // creation order in the scene
    uint8_t phases_ = kAllPhases;  // per-frame calls the class overrides
    uint8_t listed_ = 0;           // the phase lists it is on
};

// The per-frame calls class T overrides (a callback declared anywhere between T and Component
// counts).
template <class T>
constexpr uint8_t phasesOf() {
    using Plain = void (Component::*)();
    uint8_t m = 0;
    if (!std::is_same_v<decltype(&T::update), Plain>) m |= kPhaseUpdate;
    if (!std::is_same_v<decltype(&T::lateUpdate), Plain>) m |= kPhaseLateUpdate;
    if (!std::is_same_v<decltype(&T::fixedUpdate), Plain>) m |= kPhaseFixedUpdate;
    return m;
}

// Base for game components: provides the copy used when a template is instantiated. Fields are
// copied with the component's copy constructor, so they keep the values they have at copy time.
template <class Derived>
class Behaviour : public Component {
  public:
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace engine

// The inline definition of Component::isActiveAndEnabled reads the object.
#include "platform/core/scene_object.h"  // IWYU pragma: export
