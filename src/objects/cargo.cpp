// The cargo world's trailer loading and the item remover shared with the endless fuel world's
// falling items.
#include "objects/cargo.h"

#include <algorithm>
#include <cmath>

#include "core/piece_names.h"
#include "core/run_events.h"
#include "core/run_state.h"
#include "core/settings_keys.h"
#include "objects/mode_templates.h"
#include "objects/score_item.h"
#include "platform/audio/audio_source.h"
#include "platform/core/clone_map.h"
#include "platform/core/engine.h"
#include "platform/core/event_channel.h"
#include "platform/core/names.h"
#include "platform/core/resources.h"
#include "platform/physics/physics.h"

namespace yokus {

using engine::SceneObject;

namespace {

constexpr float kLeaveDistance = 100;

}  // namespace

// The run state is held as a component handle, so the cast here goes from RunState to the
// component that implements it, and run() casts back. Without a run state the handle is left
// unset, and fill() then drops nothing.
void MalzemePoint::start() {
    if (auto* runtime = dynamic_cast<engine::Component*>(RunState::of(engine())))
        _yolciz = runtime->handle();
    source = addPickupSound(*this, sound);
}

void MalzemePoint::visitReferences(engine::CloneMap& map) {
    for (auto& t : malzemeler)
        map(t);
    map(_yolciz);
    map(source);
}

RunState* MalzemePoint::run() const {
    return dynamic_cast<RunState*>(_yolciz.get());
}

// The control is hidden before the filling_ test, so a repeated call still hides it without
// starting a second load. filling_ is never reset here: it means the load was started, not that it
// is still going on. The single finish flag looks for an active "FillTrailer" to tell an unfilled
// trailer, so hiding it also matters for the result of the level.
void MalzemePoint::Basla() {
    if (SceneObject* control = find("FillTrailer")) control->setActive(false);
    if (filling_) return;
    filling_ = true;
    engine::EventChannel::of(engine()).publish(TrailerFillStarted{});
    startRoutine(fill());
}

// A load fills about 60% of the walls' height, and an item is never more than 40% of it, so
// the walls stand well above the load and a careful drive over the hills keeps it in.
MalzemePoint::ItemFit MalzemePoint::fitFor(float templateSpan, int count) const {
    // The span at which count squares cover 60% of the box seen from the side. With the default
    // box and 20 items this is sqrt(2.4 * 0.6 * 0.8 / 20) = 0.24; with 10 items it is about 0.34,
    // so the 0.32 wall limit below takes over. A count of zero is treated as one to keep the
    // division finite.
    const float byArea =
        std::sqrt(bedLength * 0.6f * wallHeight / static_cast<float>(std::max(count, 1)));
    // The template's own span is among the limits, so items are only ever shrunk, never enlarged.
    const float span = std::min({templateSpan, 0.4f * wallHeight, byArea});
    // The whole load weighs about as much as the trailer (16) carries well.
    const float mass = std::clamp(6.0f / static_cast<float>(std::max(count, 1)), 0.2f, 1.2f);
    // The clamp keeps the total at 6 only for 5 to 30 items: 20 items weigh 0.3 each, fewer than 5
    // weigh 1.2 each, and more than 30 weigh 0.2 each and so exceed 6 together.
    return {span, mass};
}

engine::Vec2 MalzemePoint::dropPlace(int i, float span) const {
    // One slot fewer than fits is used, which leaves room for the shift of the odd rows. For a
    // span of 0.32 in a 2.4 bed, 7 would fit and 6 are used: even rows start at x = -0.96 and odd
    // rows at -0.8. Item 7 is row 1, slot 1, so x = -0.48. All items are let go at the same
    // height; a row only changes x, and the layers form as the items land.
    const int perRow = std::max(1, static_cast<int>(std::floor(bedLength / span)) - 1);
    const int row = i / perRow, slot = i % perRow;
    const float x = -bedLength / 2 + span * (row % 2 == 0 ? 0.75f : 1.25f) + slot * span;
    return {x, bedTop + wallHeight + span};
}

namespace {

// The span of a cargo template: its collider's width or diameter at the template's scale.
float templateSpan(SceneObject& t) {
    // Only the x scale is used, so a template is expected to be scaled evenly in x and y. A box
    // counts with its longer side, and a template with neither collider is taken as 0.5 across
    // before scaling.
    float scale = t.localScale().x;
    if (auto* c = t.getComponent<engine::CircleCollider>()) return 2 * c->radius() * scale;
    if (auto* b = t.getComponent<engine::BoxCollider>())
        return std::max(b->size().x, b->size().y) * scale;
    return 0.5f * scale;
}

}  // namespace

// The place is worked out in the trailer's frame and then turned into world coordinates, so it
// follows a trailer standing on a slope. A loading point without a parent drops every item at its
// own position.
SceneObject* MalzemePoint::dropOne(SceneObject& tpl, int i, const ItemFit& fit, float span) {
    SceneObject* trailer = gameObject().parent();
    engine::Vec2 local = dropPlace(i, fit.span);
    engine::Vec2 at = trailer ? trailer->transformPoint(local) : gameObject().position().xy();
    float turn = trailer ? trailer->rotation() : gameObject().rotation();
    SceneObject& item = engine().instantiate(tpl, engine::Vec3(at.x, at.y, 0), turn);
    // Ratio of the wanted span to the template's, applied on top of the template's scale: 0.32
    // wanted from a 0.5 template gives 0.64. The z scale stays as it is.
    float k = fit.span / span;
    engine::Vec3 scale = tpl.localScale();
    item.setLocalScale({scale.x * k, scale.y * k, scale.z});
    if (auto* body = item.getComponent<engine::RigidBody>()) body->setMass(fit.mass);
    // The chute swings over the place the item falls to.
    if (SceneObject* chute = find("MalzemeBorusu"))
        chute->setPosition(
            {chuteX_ + at.x - gameObject().position().x, chute->position().y, chute->position().z});
    return &item;
}

engine::Routine MalzemePoint::fill() {
    // The chute's resting x is read once, before the first drop. dropOne() moves the chute
    // relative to this value, so reading it again later would add the offsets up.
    if (SceneObject* chute = find("MalzemeBorusu")) chuteX_ = chute->position().x;
    // The run state and the item count are read again after each wait, because the level can
    // change while the routine sleeps. If the run state is gone, the loop simply ends.
    for (int i = 0; run() && i < run()->_malzemesayisi; ++i) {
        RunState& state = *run();
        if (source && soundEffectsOn(engine())) source->play();
        state._malzemesayisisabit += 1;
        const int kind = state._malzemetipi;
        // Stopping here leaves filled_ false and filling_ true, so a later Basla() does not try
        // again.
        if (kind < 0 || kind >= static_cast<int>(malzemeler.size()) || !malzemeler[kind]) {
            log().error("cargo: no item template for kind " + std::to_string(kind));
            co_return;
        }
        SceneObject& tpl = *malzemeler[kind];
        float span = templateSpan(tpl);
        ItemFit fit = fitFor(span, state._malzemesayisi);
        SceneObject* item = dropOne(tpl, i, fit, span);
        // Cleared with the level, and never a part of the trailer it lies in.
        if (SceneObject* parent = state.levelParent.get()) item->setParent(parent);
        co_await engine::WaitSeconds{0.5f};
    }
    // Reached half a second after the last item is let go, or straight away when there is nothing
    // to drop.
    filled_ = true;
}

MalzemePoint& addLoadingPoint(engine::Engine& e, SceneObject& point) {
    auto& loader = point.addComponent<MalzemePoint>();
    std::vector<std::string> paths;
    // The paths go in by ascending kind because fill() uses the kind as the index into malzemeler.
    for (int k = 0; k < kCargoKinds; ++k)
        paths.push_back(cargoItemPath(k));
    loader.malzemeler = loadTemplates(e, paths);
    return loader;
}

void fillTrailer(engine::Engine& e) {
    if (auto* point = e.findComponent<MalzemePoint>()) point->Basla();
}

void EsyaSil::start() {
    sound = addPickupSound(*this, clip);
    if (SceneObject* burst = resources().loadTemplate(kBurstPath)) _particle = burst->handle();
}

void EsyaSil::visitReferences(engine::CloneMap& map) {
    map(sound);
    map(_particle);
}

bool EsyaSil::isLifeItem() const {
    return engine::sameName(gameObject().name(), "can5level");
}

// An item that is breaking apart stays in the scene for another 0.3 s, so touches can still arrive
// after its fate is settled; gone_ drops them. Every world other than the fuel world follows the
// cargo rules.
void EsyaSil::onCollisionEnter(const engine::Contact& contact) {
    if (gone_ || !contact.other || !contact.other->object()) return;
    const std::string& other = contact.other->gameObject().name();
    if (keys::hangidunya().read(engine(), 0) == world::Fuel)
        fallingItemTouch(other);
    else
        cargoTouch(other);
}

// Items from Level5ParcaDus fall as triggers. The first solid thing they meet makes all their
// colliders solid, and that same touch is passed on so that it counts as the first hit. Meeting
// another trigger changes nothing.
void EsyaSil::onTriggerEnter(const engine::Contact& contact) {
    if (!contact.other || contact.other->isTrigger()) return;
    for (auto* c : gameObject().getComponents<engine::Collider>())
        c->setTrigger(false);
    onCollisionEnter(contact);
}

void EsyaSil::fallingItemTouch(std::string_view other) {
    RunState* run = RunState::of(engine());
    auto& channel = engine::EventChannel::of(engine());
    if (engine::sameName(other, "Collider")) {
        silmesay += 1;
        // The first body hit is only counted and the second starts the break. gone_ is set before
        // the routine's wait, so an item already breaking cannot cost a life as well.
        if (silmesay == 2 && !isLifeItem()) {
            gone_ = true;
            startRoutine(breakApart());
        }
    } else if (engine::sameName(other, "Kafa")) {
        if (!run) return;
        if (isLifeItem()) {
            run->can += 1;
            channel.publish(RunFiguresChanged{});
            return;
        }
        remove();
        run->can -= 1;
        // Shown before the run ends, so the last life lost reads 0.
        channel.publish(RunFiguresChanged{});
        // With one life left, the hit brings can to 0 and fails the level; with two left, it goes
        // to 1 and the driver is only dazed.
        if (run->can <= 0)
            channel.publish(LevelFailed{"esyasil"});
        else
            channel.publish(DriverDazed{});
    }
}

void EsyaSil::cargoTouch(std::string_view other) {
    auto& channel = engine::EventChannel::of(engine());
    if (engine::sameName(other, "Kafa")) {
        channel.publish(DriverDazed{});
    } else if (pieceName(other) == "MeshPieceFizikyakup") {
        remove();
        RunState* run = RunState::of(engine());
        if (!run) return;
        // The level fails only once the remaining cargo is below the target: with a target of 8,
        // going from 9 to 8 is still enough, while 7 fails.
        run->_gmalzemesayisi -= 1;
        if (run->_gmalzemesayisi < run->_hedef) channel.publish(LevelFailed{"esyasil"});
    }
}

void EsyaSil::remove() {
    gone_ = true;
    engine().destroy(gameObject());
}

engine::Routine EsyaSil::breakApart() {
    if (sound && soundEffectsOn(engine())) sound->play();
    co_await engine::WaitSeconds{0.3f};
    // The burst appears where the item is after the wait, not where it was hit. Without a burst
    // template the item just disappears.
    if (_particle)
        engine().instantiate(*_particle, gameObject().position(), gameObject().rotation());
    engine().destroy(gameObject());
}

void EsyaSil::lateUpdate() {
    // The vehicle is asked for again whenever the handle is empty. If no body comes back, the item
    // is removed in this same call. Otherwise only the x distance counts, ahead or behind,
    // whatever the height.
    if (!car_) car_ = engine::EventChannel::of(engine()).ask(VehicleAsked{}).body;
    if (!car_ || std::abs(gameObject().position().x - car_.get()->position().x) > kLeaveDistance) {
        gone_ = true;
        engine().destroy(gameObject());
    }
}

}  // namespace yokus
