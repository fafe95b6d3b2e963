#pragma once

#include <type_traits>
#include <unordered_map>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"

namespace engine {

// While a tree is copied, maps every original object and component to its copy, so handles that
// point inside the copied tree are moved to the copy. Handles that point elsewhere stay as they
// are.
class CloneMap {
  public:
    void add(const SceneObject* original, SceneObject* copy) { objects_[original] = copy; }
    void add(const Component* original, Component* copy) {
        components_[dynamic_cast<const void*>(original)] = copy;
    }

    template <class T>
    void operator()(Handle<T>& h) const {
        T* target = h.get();
        if (!target) return;
        if constexpr (std::is_same_v<std::remove_cv_t<T>, SceneObject>) {
            auto it = objects_.find(target);
            if (it != objects_.end()) h = it->second->handle();
        } else {
            auto it = components_.find(dynamic_cast<const void*>(target));
            if (it == components_.end()) return;
            if (auto* copy = dynamic_cast<T*>(it->second)) h = copy->template handle<T>();
        }
    }

    template <class T>
    void operator()(std::vector<Handle<T>>& handles) const {
        for (auto& h : handles)
            (*this)(h);
    }

    SceneObject* copyOf(const SceneObject* original) const {
        auto it = objects_.find(original);
        return it == objects_.end() ? nullptr : it->second;
    }

  private:
    std::unordered_map<const SceneObject*, SceneObject*> objects_;
    std::unordered_map<const void*, Component*> components_;
};

}  // namespace engine
