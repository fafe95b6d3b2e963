/*
 * Keeps an object's place in the hierarchy and its transform, and tells the engine when a name,
 * tag, active state or component changes in the scene. Only local transform values are stored;
 * world values are worked out on each call by walking up through the parents. World setters
 * convert back to local values, and transform changes raise a version counter.
 */
#include "platform/core/scene_object.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/names.h"

namespace engine {

SceneObject::SceneObject(Engine& engine, std::string name, bool isTemplate)
    : engine_(&engine), name_(std::move(name)), template_(isTemplate) {}

SceneObject::~SceneObject() = default;

void SceneObject::setName(std::string name) {
    // Taken out while name_ still holds the old value, because the engine gets the object and not
    // the name it was filed under.
    if (inScene_ && !destroyed()) engine_->unindexName(*this);
    name_ = std::move(name);
    if (inScene_ && !destroyed()) engine_->indexName(*this);
}

void SceneObject::setTag(std::string tag) {
    if (inScene_ && !destroyed()) engine_->unindexTag(*this);
    tag_ = std::move(tag);
    if (inScene_ && !destroyed()) engine_->indexTag(*this);
}

void SceneObject::setActive(bool active) {
    if (activeSelf_ == active || destroyed()) return;
    activeSelf_ = active;
    // A root counts as having an active parent. Outside the scene just the flag changes.
    if (inScene_) engine_->refreshActive(*this, parent_ ? parent_->activeInHierarchy_ : true);
}

SceneObject* SceneObject::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[index].get();
}

SceneObject* SceneObject::findChild(std::string_view path) const {
    const SceneObject* at = this;
    while (!path.empty() && at) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        // Follows the first live match at each level and never backs up: with two children named
        // a, a/b looks below the first one alone.
        for (auto& c : at->children_)
            if (!c->destroyed() && sameName(c->name_, part)) {
                next = c.get();
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(at == this ? nullptr : at);
}

SceneObject* SceneObject::findDescendant(std::string_view name) const {
    for (auto& c : children_) {
        if (c->destroyed()) continue;
        if (sameName(c->name_, name)) return c.get();
        if (SceneObject* d = c->findDescendant(name)) return d;
    }
    return nullptr;
}

int SceneObject::siblingIndex() const {
    if (!parent_) {
        const auto r = engine_->roots();
        auto it = std::find(r.begin(), r.end(), this);
        return it == r.end() ? 0 : static_cast<int>(it - r.begin());
    }
    for (int i = 0; i < parent_->childCount(); ++i)
        if (parent_->children_[i].get() == this) return i;
    return 0;
}

void SceneObject::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& v = parent_->children_;
    int from = siblingIndex();
    index = std::clamp(index, 0, static_cast<int>(v.size()) - 1);
    auto self = std::move(v[from]);
    v.erase(v.begin() + from);
    // The index is the place in the finished list: moving A to 2 in A B C D leaves B C D, then
    // gives B C A D.
    v.insert(v.begin() + index, std::move(self));
}

bool SceneObject::isChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* p = parent_; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

void SceneObject::setParent(SceneObject* parent, bool keepWorldPose) {
    if (parent == parent_ || parent == this || destroyed()) return;
    if (parent && parent->isChildOf(*this)) return;  // would make a loop
    // Read before detach, since the world values depend on the old parent.
    Vec3 worldPos = position();
    float worldRot = rotation();
    Vec3 worldScale = lossyScale();
    auto self = engine_->detach(*this);
    engine_->adopt(std::move(self), parent);
    if (keepWorldPose) {
        setPosition(worldPos);
        setRotation(worldRot);
        Vec3 ps = parent ? parent->lossyScale() : Vec3{1, 1, 1};
        // A world scale of 6 under a parent scale of 2 becomes 3; under a parent scale of 0 it
        // stays 6.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    markTransformChanged();
    if (inScene_) engine_->refreshActive(*this, parent ? parent->activeInHierarchy_ : true);
}

void SceneObject::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    markTransformChanged();
}

void SceneObject::setLocalRotation(float degrees) {
    localRotation_ = degrees;
    markTransformChanged();
}

void SceneObject::setLocalScale(Vec3 s) {
    localScale_ = s;
    markTransformChanged();
}

Vec3 SceneObject::position() const {
    if (!parent_) return localPosition_;
    Vec2 w = parent_->transformPoint(localPosition_.xy());
    // Depth just adds up and ignores scale and rotation: parent z 5 and local z 2 give 7.
    return {w.x, w.y, parent_->position().z + localPosition_.z};
}

void SceneObject::setPosition(Vec3 p) {
    if (!parent_) {
        localPosition_ = p;
    } else {
        Vec2 l = parent_->inverseTransformPoint(p.xy());
        localPosition_ = {l.x, l.y, p.z - parent_->position().z};
    }
    markTransformChanged();
}

float SceneObject::rotation() const {
    // Angles are summed without wrapping, so 270 and 180 give 450.
    return parent_ ? parent_->rotation() + localRotation_ : localRotation_;
}

void SceneObject::setRotation(float degrees) {
    localRotation_ = parent_ ? degrees - parent_->rotation() : degrees;
    markTransformChanged();
}

Vec3 SceneObject::lossyScale() const {
    if (!parent_) return localScale_;
    Vec3 p = parent_->lossyScale();
    return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

// Scales, rotates, then moves: with position (10, 0), rotation 90 and scale 2, (1, 0) becomes (2,
// 0), (0, 2) and (10, 2).
Vec2 SceneObject::transformPoint(Vec2 local) const {
    Vec3 s = lossyScale();
    Vec2 scaled{local.x * s.x, local.y * s.y};
    return position().xy() + scaled.rotated(rotation());
}

// Undoes the steps of transformPoint in reverse. An axis of scale 0 has lost its value, so its
// division is skipped.
Vec2 SceneObject::inverseTransformPoint(Vec2 world) const {
    Vec3 s = lossyScale();
    Vec2 d = (world - position().xy()).rotated(-rotation());
    return {s.x != 0 ? d.x / s.x : d.x, s.y != 0 ? d.y / s.y : d.y};
}

void SceneObject::attach(std::unique_ptr<Component> c) {
    c->object_ = this;
    Component& ref = *c;
    components_.push_back(std::move(c));
    if (inScene_ && !destroyed()) {
        // Registered before it is made live, and after it is stored with object_ set, so the
        // engine can reach its object from either call.
        engine_->registerComponent(ref);
        if (activeInHierarchy_) engine_->componentBecameLive(ref);
    }
}

}  // namespace engine
