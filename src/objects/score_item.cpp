/*
 * Runs the pickups from touch to disappearance. A contact with a vehicle part publishes an event
 * for the rest of the game, then begin() hands the item to RiseAndFade, whose step() is called
 * from update() each frame until it destroys the object. Fade is the shared state: it drives the
 * animation and also blocks a second pickup. Coins and lives are settled before they rise, while
 * fuel goes straight to the fade.
 */
#include "objects/score_item.h"

#include <string_view>

#include "core/game_manager.h"
#include "core/run_events.h"
#include "core/run_state.h"
#include "core/settings_keys.h"
#include "platform/audio/audio_source.h"
#include "platform/core/clone_map.h"
#include "platform/core/engine.h"
#include "platform/core/event_channel.h"
#include "platform/core/names.h"
#include "platform/core/time.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite.h"
#include "ui/game_settings.h"

namespace yokus {

using engine::Contact;

// Does nothing until both Fade and canCompute are set. Returns true on the single call that
// destroys the item, since Fade is cleared there, and false otherwise.
bool RiseAndFade::step(engine::Component& self) {
    if (!Fade || !canCompute) return false;
    float dt = self.time().deltaTime();
    self.gameObject().setPosition(
        self.gameObject().position() +
        engine::Vec3(
            self.gameObject().transformDirection({Up__Vector3.x, Up__Vector3.y}) * (dt * speed),
            0));
    // Opacity is read back from the sprite, so the fade starts from what the picture shows.
    // Without a sprite the alpha field alone counts down and still ends the item.
    if (auto* picture = self.gameObject().getComponent<engine::SpriteRenderer>())
        alpha = picture->color.a;
    // Tested before the subtraction, so the object goes one frame after its alpha has reached zero
    // or less.
    if (alpha <= 0) {
        self.engine().destroy(self.gameObject());
        Fade = false;
        return true;
    }
    alpha -= FadeSpeed * dt;
    if (auto* picture = self.gameObject().getComponent<engine::SpriteRenderer>())
        picture->color = {1, 1, 1, alpha};
    return false;
}

bool isVehiclePart(const engine::Collider* collider) {
    if (!collider || !collider->object()) return false;
    std::string_view name = engine::baseName(collider->gameObject().name());
    for (std::string_view part :
         {"Vucut", "Kafa", "Collider", "Drive_Wheel", "Wheel_1", kShellName})
        if (name == part) return true;
    return false;
}

void refillFuel(engine::Engine& engine) {
    engine.log().info("fuel refilled");
    // Only the count is kept here; filling the tank is left to whoever receives the event.
    FuelGauge::of(engine).cansPicked += 1;
    engine::EventChannel::of(engine).publish(FuelRefilled{});
}

bool soundEffectsOn(engine::Engine& engine) {
    return keys::uyeses().read(engine) == values::acik;
}

engine::Handle<engine::AudioSource> addPickupSound(engine::Component& self, std::string_view clip) {
    auto& source = self.gameObject().addComponent<engine::AudioSource>();
    // Keeps the sound silent until a pickup or hit handler plays it.
    source.playOnAwake = false;
    if (!clip.empty()) source.setClip(clip);
    return source.handle<engine::AudioSource>();
}

namespace {

// The item stops where it is: a static body, its round collider off, no turn.
void settle(engine::Component& self) {
    // A static body no longer falls, which leaves the movement to step().
    if (auto* body = self.gameObject().getComponent<engine::RigidBody>())
        body->setBodyType(engine::BodyType::Static);
    if (auto* circle = self.gameObject().getComponent<engine::CircleCollider>())
        circle->setEnabled(false);
    // step() moves the item along its own axes, so a coin that had rolled would otherwise rise
    // sideways.
    self.gameObject().setRotation(0);
}

void playIfOn(engine::Component& self, engine::Handle<engine::AudioSource>& sound) {
    if (sound && soundEffectsOn(self.engine())) sound->play();
}

}  // namespace

void ScoreItem::start() {
    sound = addPickupSound(*this, "Muzik/bitis");
    // Coins are tallied as they start, so `placed` grows while a run keeps spawning them. Fuel is
    // not counted.
    if (type == ScoreType::Coin) CoinTally::of(engine()).placed += 1;
}

void ScoreItem::update() {
    step(*this);
}

void ScoreItem::visitReferences(engine::CloneMap& map) {
    map(sound);
}

void ScoreItem::pickUp() {
    if (Fade) return;  // an item counts once, whichever parts of the vehicle touch it
    if (type == ScoreType::Fuel) {
        refillFuel(engine());
    } else {
        // Once the run has ended its result counts the coins: none are added behind it.
        if (GameMManager::instance && !GameMManager::playing()) return;
        // The tally goes up by one per item, while the event carries its worth in Score.
        CoinTally::of(engine()).picked += 1;
        engine::EventChannel::of(engine()).publish(CoinsEarned{Score});
        // The coin's ring follows the player's coin-sound choice.
        if (sound) sound->setVolume(game_settings::coinSoundOn(engine()) ? 1.0f : 0.0f);
        playIfOn(*this, sound);
        settle(*this);
    }
    begin();
}

void ScoreItem::onTriggerEnter(const Contact& contact) {
    if (isVehiclePart(contact.other)) pickUp();
}

void ScoreItem::onCollisionEnter(const Contact& contact) {
    if (isVehiclePart(contact.other)) {
        pickUp();
        return;
    }
    // Coins that landed on each other out on the road clear each other away.
    engine::SceneObject& other = contact.other->gameObject();
    engine::Vec3 at = gameObject().position();
    // The name need only contain "Coin", as "RainCoin" does. This coin's own position decides: at
    // x 70, y 2 both go, at x 40 both stay.
    if (other.name().find("Coin") != std::string::npos && at.x >= 61 && at.y <= 75) {
        engine().destroy(other);
        engine().destroy(gameObject());
    }
}

void CanAl::start() {
    sound = addPickupSound(*this, "Muzik/bitis");
}

void CanAl::update() {
    step(*this);
}

void CanAl::visitReferences(engine::CloneMap& map) {
    map(sound);
}

void CanAl::onCollisionEnter(const Contact& contact) {
    // Fade is tested here because several vehicle parts can hit the item, and each would otherwise
    // add a life.
    if (!isVehiclePart(contact.other) || Fade) return;
    engine::EventChannel::of(engine()).publish(LifeAdded{});
    playIfOn(*this, sound);
    settle(*this);
    begin();
}

}  // namespace yokus
