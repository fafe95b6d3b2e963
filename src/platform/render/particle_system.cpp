/*
 * Simulates and draws a particle emitter. Each update ages and moves the live particles, removes
 * the finished ones, then turns elapsed time into new births while playing; emit adds a burst
 * whether playing or not. Draw builds one quad per particle and sends them as a single batch,
 * reusing its buffers between frames.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/random.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"

namespace engine {

void ParticleSystem::setSpriteFrame(int index, std::shared_ptr<Sprite> sprite) {
    if (index < 0) return;
    // Growing the sheet leaves null sprites in the skipped frames; draw copes with a null frame 0
    // by drawing untextured.
    if (static_cast<int>(frames.size()) <= index) frames.resize(index + 1);
    frames[index] = std::move(sprite);
}

void ParticleSystem::awake() {
    if (playOnAwake) play();
}

void ParticleSystem::play() {
    playing_ = true;
}

void ParticleSystem::stop() {
    playing_ = false;
    // Dropping the leftover fraction keeps a later play from giving birth early.
    emitAccumulator_ = 0;
}

namespace {

// A turn by angles (degrees) applied about z, then x, then y.
Vec3 turned(Vec3 v, Vec3 angles) {
    float cz = std::cos(angles.z * kDegToRad), sz = std::sin(angles.z * kDegToRad);
    v = {v.x * cz - v.y * sz, v.x * sz + v.y * cz, v.z};
    float cx = std::cos(angles.x * kDegToRad), sx = std::sin(angles.x * kDegToRad);
    v = {v.x, v.y * cx - v.z * sx, v.y * sx + v.z * cx};
    float cy = std::cos(angles.y * kDegToRad), sy = std::sin(angles.y * kDegToRad);
    return {v.x * cy + v.z * sy, v.y, -v.x * sy + v.z * cy};
}

}  // namespace

Vec2 ParticleSystem::emissionDirection() const {
    // The forward axis through the shape's turn, then the emitter's, seen from the camera.
    Vec3 forward = turned(turned({0, 0, 1}, shapeRotation), emitterRotation);
    Vec2 d{forward.x, forward.y};
    if (d.length() < 1e-4f) d = {0, 1};  // pointing at the camera: straight up instead
    return d.normalized().rotated(gameObject().rotation());
}

void ParticleSystem::spawn() {
    // The draws from the random source come in a fixed order (spread, rotation, spin); changing it
    // changes runs that are meant to repeat.
    Random& rnd = random();
    Particle p;
    p.position = gameObject().position();
    float spread = (rnd.value() * 2 - 1) * coneAngle;
    p.velocity = emissionDirection().rotated(spread) * startSpeed;
    // The floor keeps the lifetime above zero, because draw divides by it.
    p.lifetime = std::max(startLifetime, 0.01f);
    p.size = startSize;
    p.rotation = rnd.value() * 360;
    p.spin = (rnd.value() * 2 - 1) * 90;
    particles_.push_back(p);
}

void ParticleSystem::emit(int count) {
    for (int i = 0; i < count && particleCount() < maxParticles; ++i)
        spawn();
}

void ParticleSystem::update() {
    float dt = time().deltaTime();
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += Vec3(p.velocity * dt, 0);
        p.rotation += p.spin * dt;
    }
    // The dead go before new ones are born, so their places count as free under maxParticles.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_ || emissionRate <= 0) return;
    // Fractions of a particle carry over: a rate of 10 with a step of 0.25 s gives 2.5, so two are
    // born and 0.5 waits.
    emitAccumulator_ += emissionRate * dt;
    while (emitAccumulator_ >= 1) {
        // The unit is spent even when the emitter is full, so no backlog bursts out once places
        // free up.
        emitAccumulator_ -= 1;
        if (particleCount() < maxParticles) spawn();
    }
}

float ParticleSystem::sortDepth() const {
    return gameObject().position().z;
}

void ParticleSystem::draw(RenderContext& ctx) {
    if (particles_.empty()) return;
    const Sprite* sprite = frames.empty() ? nullptr : frames[0].get();
    const Texture* tex = sprite && sprite->texture ? sprite->texture.get() : nullptr;
    // Corners start at the bottom left with y up, while v runs down the picture, so the first
    // corner takes v = 1.
    Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    if (sprite) sprite->uvs(uv);
    vertices_.clear();
    indices_.clear();
    for (const Particle& p : particles_) {
        float fade = fadeOut ? 1 - p.age / p.lifetime : 1;
        Color c = startColor;
        c.a *= fade;
        float h = p.size / 2;
        int base = static_cast<int>(vertices_.size());
        Vec2 corners[4] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
        for (int i = 0; i < 4; ++i) {
            Vec2 w = p.position.xy() + corners[i].rotated(p.rotation);
            vertices_.push_back(makeVertex(ctx.view.toPixel(Vec3(w, p.position.z)), c, uv[i]));
        }
        indices_.insert(indices_.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
    }
    ctx.device.drawTrianglesDirect(tex, vertices_.data(), static_cast<int>(vertices_.size()),
                                   indices_.data(), static_cast<int>(indices_.size()));
}

}  // namespace engine
