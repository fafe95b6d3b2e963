#pragma once

#include <vector>

namespace engine {

class Collider;

// Surface values shared by many colliders (held as std::shared_ptr<PhysicsMaterial>). Changing a
// value reaches every collider that uses the material at once, touches already in progress
// included.
class PhysicsMaterial {
  public:
    explicit PhysicsMaterial(float friction = 0.4f, float bounciness = 0.0f)
        : friction_(friction), bounciness_(bounciness) {}
    PhysicsMaterial(const PhysicsMaterial&) = delete;
    PhysicsMaterial& operator=(const PhysicsMaterial&) = delete;

    float friction() const { return friction_; }
    void setFriction(float friction);
    float bounciness() const { return bounciness_; }
    void setBounciness(float bounciness);

  private:
    friend class Collider;
    void changed();

    float friction_;
    float bounciness_;
    std::vector<Collider*> users_;  // colliders with live fixtures using this material
};

}  // namespace engine
