/*
 * Sets up and adjusts the particle systems for wheel dust and for smoke. addDustEmitter creates an
 * emitter that waits; applyDustSettings then supplies its speed, direction, rate and limit and
 * starts or stops it, while setDustPicture swaps its sprite. The smoke gets its whole setup in one
 * call and starts by itself.
 */
#include "vehicle/dust_emitter.h"

#include "platform/core/engine.h"
#include "platform/render/particle_system.h"
#include "vehicle/arac_zemin_kontrol.h"

namespace yokus {

void applyDustSettings(engine::SceneObject& emitter, const DustSettings& dust) {
    auto* p = emitter.getComponent<engine::ParticleSystem>();
    if (!p) return;
    p->startSpeed = dust.startSpeed;
    p->shapeRotation = dust.shapeAngles;
    p->emissionRate = dust.rate;
    p->maxParticles = dust.maxParticles;
    // Play and stop are called only when the state has to change, so applying the same settings
    // again does not disturb a running emitter.
    if (dust.playing && !p->isPlaying()) p->play();
    if (!dust.playing && p->isPlaying()) p->stop();
}

void setDustPicture(engine::SceneObject& emitter, std::string_view picture) {
    auto* p = emitter.getComponent<engine::ParticleSystem>();
    if (!p || emitter.engine().resources().locate(picture, {".png"}).empty()) return;
    p->setSpriteFrame(0, engine::Sprite::load(emitter.engine().resources(), picture));
}

void addDustEmitter(engine::SceneObject& emitter) {
    auto& p = emitter.addComponent<engine::ParticleSystem>();
    p.playOnAwake = false;
    p.startSize = 0.7f;
    p.startLifetime = 0.6f;
    p.coneAngle = 20;
    p.gravity = 3;
    p.startColor = {1, 1, 1, 0.85f};
    p.sortingLayerName = "Vehicle";
    p.sortingOrder = 6;
}

void addSmokeEmitter(engine::SceneObject& emitter) {
    auto& p = emitter.addComponent<engine::ParticleSystem>();
    p.playOnAwake = true;
    p.startSpeed = 1.5f;
    p.startSize = 1.2f;
    p.startLifetime = 1.5f;
    p.emissionRate = 8;
    p.maxParticles = 20;
    p.shapeRotation = {-90, 90, 0};  // upwards
    p.coneAngle = 15;
    p.gravity = -0.5f;
    p.sortingLayerName = "Vehicle";
    // One above the dust's 6 in the same layer, so smoke draws over dust.
    p.sortingOrder = 7;
    p.setSpriteFrame(0, engine::Sprite::load(emitter.engine().resources(), "Effects/smoke"));
}

}  // namespace yokus
