#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/resources.h"
#include "platform/core/routine.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"

namespace engine {

// A service of the engine that takes part in the frame: physics, rendering, input, audio.
// Systems are created by whoever needs them and live as long as the Engine.
class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    virtual void processInput() {}
    // At the start of each fixed step, before any component's fixedUpdate.
    virtual void beginPhysicsStep() {}
    // One fixed step of the given length: simulate, then deliver contact callbacks.
    virtual void physicsStep(float /*dt*/) {}
    virtual void render() {}
    virtual void endFrame() {}
};

struct EngineOptions {
    uint64_t seed = 1;
    std::filesystem::path resourcesDir;
    std::filesystem::path dataDir;
    bool headless = true;
    std::string windowTitle;  // the caption of the window, when there is one
};

using SceneBuilder = std::function<void(class Engine&)>;

// The scene and its services. Owns every scene object and runs the frame.
class Engine {
  public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    const EngineOptions& options() const { return options_; }
    Log& log() { return log_; }
    Random& random() { return random_; }
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Resources& resources() { return resources_; }
    RoutineScheduler& routines() { return routines_; }
    Application& application() { return application_; }

    // Objects.
    SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
    // A template: a tree outside the scene that is only ever copied.
    SceneObject& createTemplate(std::string name);
    // Copies a template or a live object with its current field values; the copy is named
    // name + "(Clone)" and references inside the copied tree point at the copy. Its local
    // transform is kept, relative to the new parent.
    SceneObject& instantiate(const SceneObject& original, SceneObject* parent = nullptr);
    SceneObject& instantiate(const SceneObject& original, Vec3 position, float rotation,
                             SceneObject* parent = nullptr);

    // Destroy now: callbacks run, handles read empty, the memory goes at the end of the frame.
    void destroyImmediate(SceneObject& object);
    void destroyImmediate(Component& component);
    // Destroy at the end of this frame, or after a delay in scaled seconds.
    void destroy(SceneObject& object, float delay = 0);
    void destroy(Component& component, float delay = 0);

    // Lookup over active objects of the scene, by the name rules ("Body" finds "Body(Clone)").
    // A path "a/b" finds the active top-level object a, then its child b.
    SceneObject* find(std::string_view name) const;
    std::vector<SceneObject*> findAll(std::string_view name) const;
    SceneObject* findWithTag(std::string_view tag) const;
    std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
    template <class T>
    T* findComponent() const {
        for (Component* c : components_)
            if (c && c->isActiveAndEnabled())
                if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> findComponents() const {
        std::vector<T*> out;
        for (Component* c : components_)
            if (c && c->isActiveAndEnabled())
                if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return out;
    }
    std::vector<SceneObject*> roots() const;
    size_t objectCount() const { return liveObjects_; }

    // Scenes.
    void registerScene(std::string name, SceneBuilder builder);
    bool hasScene(std::string_view name) const;
    // Loads at the end of the current frame: every top-level object not kept on load goes. A
    // name with no registered builder logs an error and leaves the current scene as it is.
    void loadScene(std::string name);
    void loadSceneNow(const std::string& name);
    const std::string& activeScene() const { return activeScene_; }

    // Systems.
    template <class S, class... Args>
    S& addSystem(Args&&... args) {
        auto s = std::make_unique<S>(std::forward<Args>(args)...);
        S& ref = *s;
        indexSystem(typeid(S), s.get());
        systems_.push_back(std::move(s));
        return ref;
    }
    template <class S>
    S* system() const {
        return static_cast<S*>(findSystem(typeid(S)));
    }

    // One frame of the given real length (clamped, then scaled by the time scale).
    void runFrame(float unscaledDeltaTime);
    // The next frame runs as planned instead: exactly this scaled frame time and this many
    // physics steps, whatever the time scale and the step clock say (a replay repeats the frames
    // of a recorded run this way).
    void planNextFrame(float deltaTime, int steps);

  private:
    friend class SceneObject;
    friend class Component;

    void registerObject(SceneObject& o);
    void unregisterObject(SceneObject& o);
    void indexName(SceneObject& o);
    void unindexName(SceneObject& o);
    void indexTag(SceneObject& o);
    void unindexTag(SceneObject& o);
    void registerComponent(Component& c);
    void enterScene(SceneObject& root);
    void refreshActive(SceneObject& o, bool parentActive);
    void componentBecameLive(Component& c);
    void componentLeftLive(Component& c);
    void listPhases(Component& c);
    void unlistPhases(Component& c);
    void markDestroyed(SceneObject& o);
    void retireComponent(Component& c);
    std::unique_ptr<SceneObject> detach(SceneObject& o);
    void adopt(std::unique_ptr<SceneObject> child, SceneObject* parent, int index = -1);
    std::unique_ptr<SceneObject> cloneTree(const SceneObject& original, CloneMap& map);
    void runStarts();
    void runPhysics();
    void processDestruction();
    void doSceneLoad(const std::string& name);
    void reportUnknownScene(const std::string& name);

    EngineOptions options_;
    Log log_;
    Random random_;
    Time time_;
    struct FramePlan {
        float deltaTime = 0;
        int steps = 0;
    };
    std::optional<FramePlan> plan_, framePlan_;  // the next frame's, this frame's
    Resources resources_;
    RoutineScheduler routines_;
    Application application_;

    std::vector<std::unique_ptr<EngineSystem>> systems_;
    // Systems by type: a short list looked through by the type's identity first (asked for on
    // every ray cast and every frame, so no type names are hashed or compared on the way).
    struct SystemEntry {
        const std::type_info* type;
        EngineSystem* system;
    };
    std::vector<SystemEntry> systemIndex_;
    EngineSystem* findSystem(const std::type_info& type) const {
        for (const SystemEntry& e : systemIndex_)
            if (e.type == &type) return e.system;
        for (const SystemEntry& e : systemIndex_)
            if (*e.type == type) return e.system;
        return nullptr;
    }
    void indexSystem(const std::type_info& type, EngineSystem* s) {
        for (SystemEntry& e : systemIndex_)
            if (*e.type == type) {
                e.system = s;
                return;
            }
        systemIndex_.push_back({&type, s});
    }

    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::vector<std::unique_ptr<SceneObject>> templates_;
    std::vector<SceneObject*> objects_;  // every live object of the scene, by creation
    size_t liveObjects_ = 0;
    // Names and tags to their objects, looked up by a view of the text without copying it.
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const noexcept {
            return std::hash<std::string_view>{}(s);
        }
    };
    using ObjectIndex =
        std::unordered_map<std::string, std::vector<SceneObject*>, TextHash, std::equal_to<>>;
    ObjectIndex byName_;
    ObjectIndex byTag_;
    std::vector<Component*> components_;  // every live component of the scene, by creation
    uint64_t nextComponentSeq_ = 1;
    // The enabled components on active objects that take each per-frame call.
    PhaseList updates_, lateUpdates_, fixedUpdates_;
    std::vector<Handle<Component>> pendingStart_;
    std::vector<std::unique_ptr<SceneObject>> graveyard_;
    std::vector<std::unique_ptr<Component>> componentGraveyard_;
    struct Timed {
        Handle<SceneObject> object;
        Handle<Component> component;
        double due;
    };
    std::vector<Timed> timedDestroy_;
    std::vector<Handle<SceneObject>> endOfFrameDestroy_;
    std::vector<Handle<Component>> endOfFrameComponentDestroy_;

    std::map<std::string, SceneBuilder, std::less<>> scenes_;
    std::string activeScene_;
    std::string pendingScene_;
    bool compactNeeded_ = false;
    bool tearingDown_ = false;  // the engine is being destroyed
};

}  // namespace engine
