#pragma once

#include "platform/core/component.h"

namespace engine {

// Which of several live components of a class is the one `instance` points at.
enum class InstanceRule {
    Latest,  // each one that wakes takes over
    First,   // the first stays; a later one is never the instance (its class decides its fate)
};

// A component class with one instance the rest of the program reaches through `instance`. It is
// set just before the component's awake and cleared just after its onDestroy, but only while it
// still points at that component, so destroying a second one leaves the first in place.
template <class T, InstanceRule Rule = InstanceRule::Latest>
class SingleInstance : public Behaviour<T> {
  public:
    static inline T* instance = nullptr;

    bool isInstance() const { return instance == self(); }

  protected:
    void beforeAwake() override {
        if (Rule == InstanceRule::Latest || !instance) instance = self();
    }
    void afterDestroy() override {
        if (isInstance()) instance = nullptr;
    }

  private:
    T* self() const { return static_cast<T*>(const_cast<SingleInstance*>(this)); }
};

}  // namespace engine
