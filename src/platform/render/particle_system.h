#pragma once

#include <memory>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/render/world_render.h"

namespace engine {

// A particle emitter (dust behind a wheel, sparks at the finish). Particles are born at the
// object's position inside a cone around the emission direction, move in the world (they stay
// behind when the emitter moves on), and fade out over their lifetime. Simulated in update()
// with the game's scaled time and random source, so runs repeat.
//
// The emission direction is the shape's forward axis (+z) turned by `shapeRotation` (degrees
// about x, then y, then z as applied z, x, y), seen from the camera: (a, 90, 0) points along
// +x turned a degrees downwards.
class ParticleSystem : public RendererBehaviour<ParticleSystem> {
  public:
    struct Particle {
        Vec3 position;
        Vec2 velocity;
        float age = 0, lifetime = 1, size = 1, rotation = 0, spin = 0;
    };

    // Frames of the sprite sheet; particles use frame 0 (the dust picture is put there).
    std::vector<std::shared_ptr<Sprite>> frames;
    Color startColor{1, 1, 1, 1};
    float startSpeed = 5;
    float startSize = 1;      // world units
    float startLifetime = 1;  // seconds
    float emissionRate = 10;  // particles per second while playing
    int maxParticles = 1000;
    Vec3 shapeRotation{0, 0, 0};
    // The emitter's own turn in space (degrees, applied like `shapeRotation`), on top of the
    // shape's: an upright emitter turned to aim its cone without turning in the play plane.
    Vec3 emitterRotation{0, 0, 0};
    float coneAngle = 25;  // half angle of the emission cone, degrees
    float gravity = 0;     // world units per second squared, downwards
    bool fadeOut = true;
    bool playOnAwake = true;

    // Sets frame `index` of the sheet (the sheet grows as needed).
    void setSpriteFrame(int index, std::shared_ptr<Sprite> sprite);
    void play();
    // Stops emitting; live particles finish their lives.
    void stop();
    void clear() { particles_.clear(); }
    bool isPlaying() const { return playing_; }
    // Emits a burst at once.
    void emit(int count);
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // The direction particles leave in, in the play plane.
    Vec2 emissionDirection() const;

    void awake() override;
    void update() override;
    float sortDepth() const override;
    void draw(RenderContext& context) override;

  private:
    void spawn();

    std::vector<Particle> particles_;
    bool playing_ = false;
    float emitAccumulator_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
