#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {

class Engine;

// An object of the scene: a name, a tag, an active flag, a place in the hierarchy, a transform
// (position with z, rotation in degrees about z, scale) and components. Created through the
// Engine; owned by its parent or, at the top, by the Engine.
class SceneObject final {
  public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    Engine& engine() const { return *engine_; }
    Handle<SceneObject> handle() { return Handle<SceneObject>(this, life_); }
    bool destroyed() const { return !life_; }
    // A template lives outside the scene: never updated, never found, only copied.
    bool isTemplate() const { return template_; }
    // Part of the running scene (not a template, not yet destroyed).
    bool inScene() const { return inScene_ && !dying_; }

    const std::string& name() const { return name_; }
    void setName(std::string name);
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    // Active itself and all its parents.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    // Objects marked so survive the loading of another scene (only top-level objects).
    void keepOnSceneLoad() { keepOnLoad_ = true; }
    bool keptOnSceneLoad() const { return keepOnLoad_; }

    // Hierarchy. Children are ordered and addressed by index.
    SceneObject* parent() const { return parent_; }
    void setParent(SceneObject* parent, bool keepWorldPose = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    SceneObject* child(int index) const;
    // A direct child by name ("a/b" walks down), compared by the name rules; includes inactive.
    SceneObject* findChild(std::string_view path) const;
    // The first object below this one (depth first) with the name; includes inactive.
    SceneObject* findDescendant(std::string_view name) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    bool isChildOf(const SceneObject& ancestor) const;

    // Transform. Rotation is in degrees about the z axis, counter-clockwise.
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p);
    float localRotation() const { return localRotation_; }
    void setLocalRotation(float degrees);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s);
    Vec3 position() const;
    void setPosition(Vec3 p);
    void setPosition(Vec2 p) { setPosition(Vec3(p, position().z)); }
    float rotation() const;
    void setRotation(float degrees);
    // The world scale, the product of the local scales up the hierarchy.
    Vec3 lossyScale() const;
    Vec2 transformPoint(Vec2 local) const;
    Vec2 inverseTransformPoint(Vec2 world) const;
    Vec2 transformDirection(Vec2 local) const { return local.rotated(rotation()); }
    void translate(Vec3 d) { setPosition(position() + d); }
    // Counts changes of this object's own transform; a change of a parent shows as changed
    // world values only.
    uint64_t transformVersion() const { return transformVersion_; }

    // Components.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        static_cast<Component&>(ref).phases_ = phasesOf<T>();
        attach(std::move(c));
        return ref;
    }
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) out.push_back(t);
        return out;
    }
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_ && !template_) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (auto& ch : children_)
            if (T* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* getComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (T* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  private:
    friend class Engine;
    friend class Component;
    SceneObject(Engine& engine, std::string name, bool isTemplate);

    void attach(std::unique_ptr<Component> c);
    void markTransformChanged() { ++transformVersion_; }
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_ && !template_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) out.push_back(t);
        for (auto& ch : children_)
            ch->collectInChildren<T>(out, includeInactive);
    }

    Engine* engine_;
    std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
    std::string name_;
    std::string tag_ = "Untagged";
    bool template_ = false;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool inScene_ = false;
    bool keepOnLoad_ = false;
    bool dying_ = false;
    int slot_ = -1;  // index in the engine's object list

    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 localPosition_;
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
    uint64_t transformVersion_ = 0;
};

inline bool Component::isActiveAndEnabled() const {
    return enabled_ && object_ && object_->inScene_ && object_->activeInHierarchy_ && life_;
}

}  // namespace engine
