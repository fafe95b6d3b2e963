#pragma once

#include <algorithm>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"

namespace engine {

// While a tree is copied, maps every original object and component to its copy, so handles that
// point inside the copied tree are moved to the copy. Handles that point elsewhere stay as they
// are. A copied tree is small and all of it is added before the first lookup, so the pairs live
// in two lists sorted once, at the first lookup after an addition.
class CloneMap {
  public:
    void add(const SceneObject* original, SceneObject* copy) {
        objects_.emplace_back(original, copy);
        sorted_ = false;
    }
    void add(const Component* original, Component* copy) {
        components_.emplace_back(dynamic_cast<const void*>(original), copy);
        sorted_ = false;
    }

    template <class T>
    void operator()(Handle<T>& h) const {
        T* target = h.get();
        if (!target) return;
        if constexpr (std::is_same_v<std::remove_cv_t<T>, SceneObject>) {
            if (SceneObject* copy = lookup(objects_, target)) h = copy->handle();
        } else {
            Component* copy = lookup(components_, dynamic_cast<const void*>(target));
            if (auto* typed = dynamic_cast<T*>(copy)) h = typed->template handle<T>();
        }
    }

    template <class T>
    void operator()(std::vector<Handle<T>>& handles) const {
        for (auto& h : handles)
            (*this)(h);
    }

    SceneObject* copyOf(const SceneObject* original) const { return lookup(objects_, original); }

  private:
    template <class Key, class Copy>
    using Pairs = std::vector<std::pair<const Key*, Copy*>>;

    template <class Key, class Copy>
    Copy* lookup(const Pairs<Key, Copy>& pairs, const Key* original) const {
        sortOnce();
        auto it =
            std::lower_bound(pairs.begin(), pairs.end(), original,
                             [](const auto& p, const Key* k) { return std::less<>()(p.first, k); });
        return it != pairs.end() && it->first == original ? it->second : nullptr;
    }

    void sortOnce() const {
        if (sorted_) return;
        auto byOriginal = [](const auto& a, const auto& b) {
            return std::less<>()(a.first, b.first);
        };
        std::sort(objects_.begin(), objects_.end(), byOriginal);
        std::sort(components_.begin(), components_.end(), byOriginal);
        sorted_ = true;
    }

    mutable Pairs<SceneObject, SceneObject> objects_;
    mutable Pairs<void, Component> components_;
    mutable bool sorted_ = true;
};

}  // namespace engine
