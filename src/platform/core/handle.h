#pragma once

#include <memory>
#include <type_traits>

namespace engine {

// Shared by an object and every handle to it; cleared when the object is destroyed.
struct LifeToken {};

// A weak reference to a scene object or component: reads as empty once the target is destroyed.
// Keep handles, never raw pointers, in fields that outlive a frame.
template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target, const std::shared_ptr<LifeToken>& life) : ptr_(target), life_(life) {
        if (!target) life_.reset();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : ptr_(other.rawPointer()), life_(other.lifeToken()) {}

    T* get() const { return life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }

    bool operator==(const Handle& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    // For the copying of templates: the target as stored, even if it has died.
    T* rawPointer() const { return ptr_; }
    const std::weak_ptr<LifeToken>& lifeToken() const { return life_; }

  private:
    T* ptr_ = nullptr;
    std::weak_ptr<LifeToken> life_;
};

}  // namespace engine
