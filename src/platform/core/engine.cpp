/*
 * Owns the scene objects and drives them one frame at a time. A new tree is built and linked
 * first, then registered as a whole, and only then told through awake and onEnable; start waits
 * for the next runStarts. Destruction has two stages: objects get their callbacks and move to a
 * graveyard at once, but their memory is freed in processDestruction. The name, tag, slot and
 * phase lists hold raw pointers, so they must be updated before that. Callbacks can change the
 * scene while it is being walked, which is why loops here use indexes, handles or batches moved
 * aside.
 */
#include "platform/core/engine.h"

#include <algorithm>
#include <utility>

#include "platform/core/clone_map.h"
#include "platform/core/names.h"

namespace engine {

Engine::Engine(EngineOptions options)
    : options_(std::move(options)),
      random_(options_.seed),
      resources_(*this, log_, options_.resourcesDir),
      routines_(time_, log_) {
    application_.setProgramStarting(!options_.headless);
}

Engine::~Engine() {
    // Every object goes: the name and tag lists go at once after them rather than one entry at a
    // time (lookups skip what is being destroyed in the meantime).
    tearingDown_ = true;
    // The loop relies on destroyImmediate taking the root out of roots_. Roots that an onDestroy
    // callback creates meanwhile are picked up by a later pass.
    while (!roots_.empty())
        destroyImmediate(*roots_.back());
    byName_.clear();
    byTag_.clear();
    graveyard_.clear();
    componentGraveyard_.clear();
    templates_.clear();
    systemIndex_.clear();
    // Systems go after the objects and components, the last one in the list first.
    while (!systems_.empty())
        systems_.pop_back();
}

// ---- creation ---------------------------------------------------------------------------------

SceneObject& Engine::createObject(std::string name, SceneObject* parent) {
    // A child of a template is itself a template: it is linked to its parent but not registered,
    // and none of its callbacks run.
    bool asTemplate = parent && parent->template_;
    std::unique_ptr<SceneObject> o(new SceneObject(*this, std::move(name), asTemplate));
    SceneObject& ref = *o;
    adopt(std::move(o), parent);
    if (!asTemplate) enterScene(ref);
    return ref;
}

SceneObject& Engine::createTemplate(std::string name) {
    std::unique_ptr<SceneObject> o(new SceneObject(*this, std::move(name), true));
    templates_.push_back(std::move(o));
    return *templates_.back();
}

// Copies the tree depth first and records each pair in the map. The result is detached and
// unregistered, and its handles still point at the originals until visitAll has run.
std::unique_ptr<SceneObject> Engine::cloneTree(const SceneObject& original, CloneMap& map) {
    std::unique_ptr<SceneObject> copy(new SceneObject(*this, original.name_, false));
    copy->tag_ = original.tag_;
    copy->activeSelf_ = original.activeSelf_;
    copy->localPosition_ = original.localPosition_;
    copy->localRotation_ = original.localRotation_;
    copy->localScale_ = original.localScale_;
    map.add(&original, copy.get());
    for (auto& c : original.components_) {
        if (c->destroyed()) continue;
        auto cc = c->clone();
        cc->object_ = copy.get();
        map.add(c.get(), cc.get());
        copy->components_.push_back(std::move(cc));
    }
    for (auto& ch : original.children_) {
        if (ch->destroyed()) continue;
        auto cc = cloneTree(*ch, map);
        cc->parent_ = copy.get();
        copy->children_.push_back(std::move(cc));
    }
    return copy;
}

// Must wait until the whole tree is cloned: a handle in the first child may point into the last
// one, whose copy would not be in the map yet.
static void visitAll(SceneObject& o, CloneMap& map) {
    for (auto& c : o.components())
        c->visitReferences(map);
    for (int i = 0; i < o.childCount(); ++i)
        visitAll(*o.child(i), map);
}

SceneObject& Engine::instantiate(const SceneObject& original, SceneObject* parent) {
    CloneMap map;
    auto copy = cloneTree(original, map);
    visitAll(*copy, map);
    // Only the root gets the suffix, and it must be there before enterScene files the object under
    // its name.
    copy->name_ += "(Clone)";
    SceneObject& ref = *copy;
    bool asTemplate = parent && parent->template_;
    adopt(std::move(copy), parent);
    // cloneTree makes plain objects, so a copy placed under a template needs the flag set on every
    // object below it as well.
    if (asTemplate) {
        std::vector<SceneObject*> stack{&ref};
        while (!stack.empty()) {
            SceneObject* o = stack.back();
            stack.pop_back();
            o->template_ = true;
            for (auto& ch : o->children_)
                stack.push_back(ch.get());
        }
    } else {
        enterScene(ref);
    }
    return ref;
}

SceneObject& Engine::instantiate(const SceneObject& original, Vec3 position, float rotation,
                                 SceneObject* parent) {
    CloneMap map;
    auto copy = cloneTree(original, map);
    visitAll(*copy, map);
    copy->name_ += "(Clone)";
    SceneObject& ref = *copy;
    adopt(std::move(copy), parent);
    // Placing the copy before enterScene means that awake and onEnable run with the position and
    // rotation already set.
    ref.setPosition(position);
    ref.setRotation(rotation);
    enterScene(ref);
    return ref;
}

void Engine::adopt(std::unique_ptr<SceneObject> child, SceneObject* parent, int index) {
    child->parent_ = parent;
    auto& list = parent ? parent->children_ : roots_;
    // An index outside the list appends: with three children, 3 and -1 both put the new one last,
    // while 0 puts it first.
    if (index < 0 || index > static_cast<int>(list.size()))
        list.push_back(std::move(child));
    else
        list.insert(list.begin() + index, std::move(child));
}

// Hands ownership of the object to the caller, or returns null when it is not in the list it
// should be in. An object without a parent is looked up in templates_ or roots_ according to its
// flag.
std::unique_ptr<SceneObject> Engine::detach(SceneObject& o) {
    auto& list =
        o.parent_ ? o.parent_->children_ : (o.template_ && !o.parent_ ? templates_ : roots_);
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &o) {
            // Ownership is taken before the erase, which would otherwise delete the object.
            auto self = std::move(*it);
            list.erase(it);
            o.parent_ = nullptr;
            return self;
        }
    }
    return nullptr;
}

std::vector<SceneObject*> Engine::roots() const {
    std::vector<SceneObject*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_)
        if (!r->destroyed()) out.push_back(r.get());
    return out;
}

// ---- registration -----------------------------------------------------------------------------

void Engine::enterScene(SceneObject& root) {
    // The stack gives parents before children and siblings in order. For a root R with children A
    // and B, B is pushed before A, so the order is R, A, B. Components get their seq_ in that
    // order.
    std::vector<SceneObject*> stack{&root};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        o->inScene_ = true;
        o->template_ = false;
        registerObject(*o);
        for (auto& c : o->components_)
            registerComponent(*c);
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it)
            stack.push_back(it->get());
    }
    // Runs after the whole tree is registered, since listPhases needs the seq_ given there. Under
    // an inactive parent nothing is awoken yet; that happens when the parent becomes active.
    refreshActive(root, root.parent_ ? root.parent_->activeInHierarchy_ : true);
}

void Engine::registerObject(SceneObject& o) {
    o.slot_ = static_cast<int>(objects_.size());
    objects_.push_back(&o);
    ++liveObjects_;
    indexName(o);
    indexTag(o);
}

void Engine::unregisterObject(SceneObject& o) {
    // The slot is emptied rather than erased, so the slot_ of the other objects stays right until
    // processDestruction closes the gaps.
    if (o.slot_ >= 0 && o.slot_ < static_cast<int>(objects_.size()) && objects_[o.slot_] == &o) {
        objects_[o.slot_] = nullptr;
        compactNeeded_ = true;
        --liveObjects_;
    }
    o.slot_ = -1;
    // The destructor clears both indexes in one go.
    if (tearingDown_) return;
    unindexName(o);
    unindexTag(o);
}

template <class Index>
static void addTo(Index& index, std::string_view key, SceneObject* o) {
    auto it = index.find(key);
    if (it == index.end()) it = index.emplace(std::string(key), std::vector<SceneObject*>()).first;
    // Objects under one key stay in the order they were added, so find and findWithTag prefer the
    // earliest one that is active.
    it->second.push_back(o);
}

template <class Index>
static void removeFrom(Index& index, std::string_view key, SceneObject* o) {
    auto it = index.find(key);
    if (it == index.end()) return;
    std::erase(it->second, o);
    // Dropping empty entries keeps names that are no longer used from piling up.
    if (it->second.empty()) index.erase(it);
}

void Engine::indexName(SceneObject& o) {
    addTo(byName_, baseName(o.name_), &o);
}
void Engine::unindexName(SceneObject& o) {
    // Looks the entry up by the current name_, so a rename must call this before changing the name
    // and indexName afterwards.
    removeFrom(byName_, baseName(o.name_), &o);
}
void Engine::indexTag(SceneObject& o) {
    addTo(byTag_, o.tag_, &o);
}
void Engine::unindexTag(SceneObject& o) {
    removeFrom(byTag_, o.tag_, &o);
}

void Engine::registerComponent(Component& c) {
    c.slot_ = static_cast<int>(components_.size());
    c.seq_ = nextComponentSeq_++;
    components_.push_back(&c);
}

void Engine::listPhases(Component& c) {
    // Only phases not yet listed are added, so a repeated call does not enter a component twice.
    uint8_t add = c.phases_ & ~c.listed_;
    if (add & kPhaseUpdate) updates_.add(&c, c.seq_);
    if (add & kPhaseLateUpdate) lateUpdates_.add(&c, c.seq_);
    if (add & kPhaseFixedUpdate) fixedUpdates_.add(&c, c.seq_);
    c.listed_ |= add;
}

void Engine::unlistPhases(Component& c) {
    if (c.listed_ & kPhaseUpdate) updates_.remove(c.seq_);
    if (c.listed_ & kPhaseLateUpdate) lateUpdates_.remove(c.seq_);
    if (c.listed_ & kPhaseFixedUpdate) fixedUpdates_.remove(c.seq_);
    c.listed_ = 0;
}

void Engine::refreshActive(SceneObject& o, bool parentActive) {
    bool now = parentActive && o.activeSelf_ && !o.dying_;
    // Children depend on this object only through this value, so when it stays the same nothing
    // below can change and the walk stops.
    if (now == o.activeInHierarchy_) return;
    o.activeInHierarchy_ = now;
    // Counts by index because a callback may add a component and make the vector reallocate.
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (c.destroyed()) continue;
        if (now)
            componentBecameLive(c);
        else
            componentLeftLive(c);
        // The nested call that changed the state has already informed the components and children,
        // so carrying on would deliver outdated news.
        if (o.dying_ || o.activeInHierarchy_ != now) return;  // a callback changed the object
    }
    for (size_t i = 0; i < o.children_.size(); ++i)
        refreshActive(*o.children_[i], o.activeInHierarchy_);
}

void Engine::componentBecameLive(Component& c) {
    // Being listed before start is harmless: the frame walks skip components whose started_ is
    // false.
    if (c.enabled_) listPhases(c);
    // awake runs even on a disabled component, as long as its object is active; onEnable and start
    // wait until it is enabled.
    if (!c.awoken_) {
        c.awoken_ = true;
        c.beforeAwake();
        c.awake();
        if (c.destroyed() || !c.object_->activeInHierarchy_) return;
    }
    // If awake itself enabled the component, the nested call has already delivered onEnable, and
    // the flag prevents a second one.
    if (c.enabled_ && !c.enabledCalled_) {
        c.enabledCalled_ = true;
        c.onEnable();
    }
    // A component switched off and on before its start is queued twice; runStarts drops the second
    // entry because started_ is set by then.
    if (c.enabled_ && !c.started_ && !c.destroyed()) pendingStart_.push_back(c.handle());
}

void Engine::componentLeftLive(Component& c) {
    unlistPhases(c);
    if (c.enabledCalled_) {
        // Cleared before the callback, so a nested call from onDisable does not deliver it again.
        c.enabledCalled_ = false;
        c.onDisable();
    }
}

// ---- destruction ------------------------------------------------------------------------------

void Engine::retireComponent(Component& c) {
    if (c.destroyed()) return;
    componentLeftLive(c);
    // A component that was never awoken leaves without onDestroy.
    if (c.awoken_) {
        c.onDestroy();
        c.afterDestroy();
    }
    routines_.stopAll(&c);
    // onDestroy may have switched the component off and on, which lists it again, so the phase
    // lists are cleaned a second time.
    unlistPhases(c);
    // destroyed() becomes true only here, after the callbacks have run.
    c.life_.reset();
    if (c.slot_ >= 0 && c.slot_ < static_cast<int>(components_.size()) &&
        components_[c.slot_] == &c) {
        components_[c.slot_] = nullptr;
        compactNeeded_ = true;
    }
    c.slot_ = -1;
}

void Engine::markDestroyed(SceneObject& o) {
    // Stops recursion when a callback destroys an object that is already on its way out.
    if (o.dying_) return;
    o.dying_ = true;
    for (size_t i = 0; i < o.components_.size(); ++i)
        retireComponent(*o.components_[i]);
    for (size_t i = 0; i < o.children_.size(); ++i)
        markDestroyed(*o.children_[i]);
    // Cleared after the callbacks, for this object's components and for its children.
    o.activeInHierarchy_ = false;
    if (o.inScene_) unregisterObject(o);
    o.life_.reset();
}

void Engine::destroyImmediate(SceneObject& o) {
    if (o.dying_) return;
    // Only the root of a template is refused; an object inside a template can be destroyed.
    if (o.template_ && !o.parent_) {
        log_.warning("Not destroying template '" + o.name_ + "'");
        return;
    }
    markDestroyed(o);
    // The object is kept in the graveyard because one of its own methods may still be running
    // further up the call stack.
    if (auto self = detach(o)) graveyard_.push_back(std::move(self));
}

void Engine::destroyImmediate(Component& c) {
    if (c.destroyed()) return;
    retireComponent(c);
    SceneObject* o = c.object_;
    if (!o) return;
    for (auto it = o->components_.begin(); it != o->components_.end(); ++it) {
        if (it->get() == &c) {
            componentGraveyard_.push_back(std::move(*it));
            o->components_.erase(it);
            break;
        }
    }
}

void Engine::destroy(SceneObject& o, float delay) {
    if (o.dying_) return;
    // Without a delay the object lives on until the end of the frame. Otherwise the due time is on
    // the time_.time() clock: a delay of 2 requested at 10 falls due at 12.
    if (delay <= 0)
        endOfFrameDestroy_.push_back(o.handle());
    else
        timedDestroy_.push_back({o.handle(), {}, time_.time() + delay});
}

void Engine::destroy(Component& c, float delay) {
    if (c.destroyed()) return;
    if (delay <= 0)
        endOfFrameComponentDestroy_.push_back(c.handle());
    else
        timedDestroy_.push_back({{}, c.handle(), time_.time() + delay});
}

void Engine::processDestruction() {
    if (!timedDestroy_.empty()) {
        // Due entries are collected first and destroyed afterwards, since a callback may add to
        // timedDestroy_, which must not change during erase_if. Entries whose target is already
        // gone are dropped.
        std::vector<Timed> due;
        std::erase_if(timedDestroy_, [&](const Timed& t) {
            if (!t.object && !t.component) return true;
            if (t.due > time_.time()) return false;
            due.push_back(t);
            return true;
        });
        for (auto& t : due) {
            if (auto* o = t.object.get()) destroyImmediate(*o);
            if (auto* c = t.component.get()) destroyImmediate(*c);
        }
    }
    // Destruction callbacks may queue more; drain until nothing is left.
    for (int round = 0;
         round < 16 && !(endOfFrameDestroy_.empty() && endOfFrameComponentDestroy_.empty());
         ++round) {
        // Each round works on lists moved aside, so requests made by callbacks land in the emptied
        // members and are handled in the next round. After 16 rounds the rest waits for the next
        // call.
        auto objects = std::move(endOfFrameDestroy_);
        endOfFrameDestroy_.clear();
        auto comps = std::move(endOfFrameComponentDestroy_);
        endOfFrameComponentDestroy_.clear();
        for (auto& h : comps)
            if (auto* c = h.get()) destroyImmediate(*c);
        for (auto& h : objects)
            if (auto* o = h.get()) destroyImmediate(*o);
    }
    // Memory is released here, so raw pointers to destroyed objects must not be kept past this
    // point.
    graveyard_.clear();
    componentGraveyard_.clear();
    if (compactNeeded_) {
        // Closes the gaps and renumbers: in [A, null, C], C moves from slot 2 to slot 1. Order is
        // kept.
        std::erase(objects_, nullptr);
        for (size_t i = 0; i < objects_.size(); ++i)
            objects_[i]->slot_ = static_cast<int>(i);
        std::erase(components_, nullptr);
        for (size_t i = 0; i < components_.size(); ++i)
            components_[i]->slot_ = static_cast<int>(i);
        compactNeeded_ = false;
    }
}

// ---- lookup -----------------------------------------------------------------------------------

SceneObject* Engine::find(std::string_view name) const {
    // Accepts a name or a path: "Car/Wheel" looks up "Car" and passes "Wheel" to findChild. If the
    // first active Car has no active Wheel, the next Car is tried.
    size_t slash = name.find('/');
    auto it = byName_.find(baseName(name.substr(0, slash)));
    if (it == byName_.end()) return nullptr;
    for (SceneObject* o : it->second) {
        if (!o->activeInHierarchy_) continue;
        if (slash == std::string_view::npos) return o;
        SceneObject* c = o->findChild(name.substr(slash + 1));
        if (c && c->activeInHierarchy_) return c;
    }
    return nullptr;
}

std::vector<SceneObject*> Engine::findAll(std::string_view name) const {
    std::vector<SceneObject*> out;
    auto it = byName_.find(baseName(name));
    if (it != byName_.end())
        for (SceneObject* o : it->second)
            if (o->activeInHierarchy_) out.push_back(o);
    return out;
}

SceneObject* Engine::findWithTag(std::string_view tag) const {
    auto it = byTag_.find(tag);
    if (it == byTag_.end()) return nullptr;
    for (SceneObject* o : it->second)
        if (o->activeInHierarchy_) return o;
    return nullptr;
}

std::vector<SceneObject*> Engine::findAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    auto it = byTag_.find(tag);
    if (it != byTag_.end())
        for (SceneObject* o : it->second)
            if (o->activeInHierarchy_) out.push_back(o);
    return out;
}

// ---- scenes -----------------------------------------------------------------------------------

void Engine::registerScene(std::string name, SceneBuilder builder) {
    // Registering a name again replaces its builder.
    scenes_[std::move(name)] = std::move(builder);
}

bool Engine::hasScene(std::string_view name) const {
    return scenes_.find(name) != scenes_.end();
}

// A scene that no builder is registered for is not loaded: the current scene keeps running
// untouched, and the log says so once per request.
void Engine::reportUnknownScene(const std::string& name) {
    std::string staying = activeScene_.empty() ? std::string("nothing is loaded")
                                               : "the scene '" + activeScene_ + "' keeps running";
    log_.error("Unknown scene '" + name + "': no scene of that name is registered; " + staying);
}

void Engine::loadScene(std::string name) {
    if (!hasScene(name)) {
        reportUnknownScene(name);
        return;
    }
    // The load waits for the end of the frame; if several are requested in one frame, the last one
    // wins.
    pendingScene_ = std::move(name);
}

void Engine::loadSceneNow(const std::string& name) {
    if (!hasScene(name)) {
        reportUnknownScene(name);
        return;
    }
    // Destroys and frees the old scene before returning, so a component on an object that will not
    // survive must use loadScene instead.
    doSceneLoad(name);
}

void Engine::doSceneLoad(const std::string& name) {
    // Collected first because destroyImmediate removes entries from roots_. A root with
    // keepOnLoad_ stays, along with its children.
    std::vector<SceneObject*> doomed;
    for (auto& r : roots_)
        if (!r->keepOnLoad_ && !r->dying_) doomed.push_back(r.get());
    for (SceneObject* o : doomed)
        destroyImmediate(*o);
    // The old objects are freed before the builder runs, so it starts with only the kept ones.
    processDestruction();
    activeScene_ = name;
    auto it = scenes_.find(name);
    it->second(*this);
}

// ---- the frame --------------------------------------------------------------------------------

void Engine::runStarts() {
    // Components created by a start() are started in the same frame, up to eight rounds deep; any
    // left over wait for the next frame.
    for (int round = 0; round < 8 && !pendingStart_.empty(); ++round) {
        auto batch = std::move(pendingStart_);
        pendingStart_.clear();
        for (auto& h : batch) {
            Component* c = h.get();
            // Dropping an inactive component loses nothing, because componentBecameLive queues it
            // again when it comes back.
            if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
            c->started_ = true;
            c->start();
        }
    }
}

void Engine::runPhysics() {
    const double step = Time::kFixedStep;
    // A value of -1 means no plan: the accumulator then decides the number of steps. From zero, a
    // frame lasting 2.5 steps runs two and carries half a step over. A planned frame leaves the
    // accumulator alone.
    int planned = framePlan_ ? framePlan_->steps : -1;
    if (!framePlan_) time_.fixedAccumulator_ += time_.deltaTime_;
    time_.stepsThisFrame_ = 0;
    time_.pastPhysics_ = false;
    while (planned >= 0 ? time_.stepsThisFrame_ < planned
                        : time_.fixedAccumulator_ + 1e-9 >= step) {
        if (planned < 0) time_.fixedAccumulator_ -= step;
        ++time_.stepsThisFrame_;
        time_.inFixedStep_ = true;
        for (size_t i = 0; i < systems_.size(); ++i)
            systems_[i]->beginPhysicsStep();
        // Runs between beginPhysicsStep and physicsStep, so what a component sets here is in place
        // when the systems step.
        fixedUpdates_.walk([](Component* c) {
            if (c->started_ && c->isActiveAndEnabled()) c->fixedUpdate();
        });
        for (size_t i = 0; i < systems_.size(); ++i)
            systems_[i]->physicsStep(Time::kFixedStep);
        time_.inFixedStep_ = false;
    }
    time_.pastPhysics_ = true;
}

void Engine::planNextFrame(float deltaTime, int steps) {
    // Negative values become zero, so steps cannot be mistaken for the -1 that means no plan.
    plan_ = FramePlan{std::max(deltaTime, 0.0f), std::max(steps, 0)};
}

void Engine::runFrame(float unscaledDeltaTime) {
    // Limits the effect of a stall: with a maximum of 0.1, a frame of 5 seconds counts as 0.1.
    float dt = std::clamp(unscaledDeltaTime, 0.0f, time_.maximumDeltaTime_);
    ++time_.frameCount_;
    time_.unscaledDeltaTime_ = dt;
    time_.unscaledTime_ += dt;
    // A plan serves one frame. Taking it here lets a planNextFrame call made during this frame
    // apply to the next.
    framePlan_ = std::exchange(plan_, std::nullopt);
    time_.pastPhysics_ = false;
    // A plan overrides both pause and time scale. Without one, a dt of 0.02 at scale 0.5 gives
    // 0.01.
    time_.deltaTime_ = framePlan_       ? framePlan_->deltaTime
                       : time_.paused() ? 0.0f
                                        : dt * time_.timeScale_;
    time_.time_ += time_.deltaTime_;

    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->processInput();
    // Comes before physics and updates, so start precedes a component's first per-frame call. One
    // created during update has its start in the next frame.
    runStarts();
    runPhysics();
    updates_.walk([](Component* c) {
        if (c->started_ && c->isActiveAndEnabled()) c->update();
    });
    routines_.resumeWaiting();
    lateUpdates_.walk([](Component* c) {
        if (c->started_ && c->isActiveAndEnabled()) c->lateUpdate();
    });
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->render();
    routines_.resumeEndOfFrame();
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->endFrame();
    time_.pastPhysics_ = false;  // between frames counts as before the next frame's steps
    // Objects destroyed without a delay during the frame are still there for lateUpdate and
    // render.
    processDestruction();
    if (!pendingScene_.empty()) {
        // The name is moved out and cleared before loading, so a loadScene call from the builder
        // is kept for the end of the next frame.
        std::string name = std::move(pendingScene_);
        pendingScene_.clear();
        doSceneLoad(name);
    }
}

}  // namespace engine
