// The tire rain: three spawners sharing one routine, and the falling tire's scoring, removal and
// hit on the driver.
#include "objects/tire_rain.h"

#include <array>

#include "core/flow_requests.h"
#include "core/game_manager.h"
#include "core/run_events.h"
#include "core/run_state.h"
#include "core/settings_keys.h"
#include "objects/level_art.h"
#include "objects/score_item.h"
#include "platform/core/clone_map.h"
#include "platform/core/engine.h"
#include "platform/core/event_channel.h"
#include "platform/core/names.h"
#include "platform/core/random.h"
#include "platform/physics/physics.h"
#include "ui/ayarlar.h"

namespace yokus {

using engine::SceneObject;
using engine::Vec3;

namespace {

// The two names differ only by the leading underscore and are compared whole: the first selects
// the fixed drop point in spawnOne, the second the long waits in waitSeconds.
constexpr const char* kFixedSpawnerName = "TekerSabitDusus";
constexpr const char* kSlowSpawnerName = "_TekerSabitDusus";
constexpr Vec3 kFixedDrop{38.2f, 113.5f, 0};
// The draw in spawnOne uses the literal bounds 0 and 6, so adding or removing a point here means
// changing them there too.
constexpr std::array<Vec3, 6> kDrops{{{96.2f, 100, 0},
                                      {99.9f, 113.5f, 0},
                                      {99.9f, 123.5f, 0},
                                      {99.9f, 133.5f, 0},
                                      {99.9f, 143.5f, 0},
                                      {99.9f, 153.5f, 0}}};
// Both ends are coins, and the numbers are positions in Prefabs, so reordering that list means
// changing this range.
constexpr int kFirstCoin = 8, kLastCoin = 12;
constexpr float kRainScale = 0.7f;

int currentWorld(engine::Engine& e) {
    return keys::hangidunya().read(e, 0);
}

// Only one spawner of each kind: a second one switches itself off and goes.
template <class T>
void claimInstance(T& self) {
    if (self.isInstance()) return;
    self.setEnabled(false);
    self.engine().destroy(self);
}

// A coin of the rain is worth ten times the score, or 5 at no score.
void setCoinValue(SceneObject& item, int skor) {
    auto* coin = item.getComponent<ScoreItem>();
    if (!coin) return;
    // Without the special case a coin at score 0 would be worth nothing; a score of 7 gives 70.
    coin->Score = skor == 0 ? 5 : skor * 10;
    if (item.childCount() > 0) setWorldText(*item.child(0), std::to_string(coin->Score));
}

// A template that waits still in the air comes alive when it falls.
void release(SceneObject& item) {
    auto* body = item.getComponent<engine::RigidBody>();
    // An item without a body, or whose body already moves freely, keeps its trigger setting and
    // its scale.
    if (!body || !body->isKinematic()) return;
    body->setBodyType(engine::BodyType::Dynamic);
    body->setSimulated(true);
    if (auto* circle = item.getComponent<engine::CircleCollider>()) circle->setTrigger(false);
    item.setLocalScale({kRainScale, kRainScale, kRainScale});
}

}  // namespace

bool firstMenuShown(engine::Engine& e) {
    return engine::EventChannel::of(e).ask(MenusAsked{}).firstMenuShown;
}

void restartFirstMenuTires(bool setUp) {
    TekerOlustur* menu = TekerOlustur::instance;
    // Tires fall behind the first menu only.
    if (!menu || !firstMenuShown(menu->engine())) return;
    // rain() leaves its loop at once on an inactive object, so the spawner has to be switched on
    // before the routine starts.
    menu->gameObject().setActive(true);
    if (setUp)
        menu->Restart();
    else
        menu->TekerYap();
}

void stopFirstMenuTires() {
    if (TekerOlustur* menu = TekerOlustur::instance) menu->StopRain();
}

// TekerSpawner is not a component itself, so this casts across to the component half of the
// concrete class. A subclass that is not also a component would make the cast throw std::bad_cast.
engine::Component& TekerSpawner::self() {
    return dynamic_cast<engine::Component&>(*this);
}

// Lets the clone map visit every object handle of the spawner; a new handle field has to be added
// here as well.
void TekerSpawner::visitSpawnerReferences(engine::CloneMap& map) {
    for (auto& p : Prefabs)
        map(p);
    map(can);
}

// The value written here is what TekerSil::update checks before it removes tires below y 22, so
// the rain and that clean-up go together.
void TekerSpawner::firstFrame() {
    keys::Anasayfami().write(self().engine(), values::evet);
    TekerYap();
}

// Stopping the old routine first keeps one spawner from running two loops and dropping twice as
// much. A rain_ of 0 means that no routine is known to run.
void TekerSpawner::TekerYap() {
    engine::Component& c = self();
    if (rain_) c.stopRoutine(rain_);
    rain_ = c.startRoutine(rain());
}

void TekerSpawner::StopRain() {
    if (rain_) self().stopRoutine(rain_);
    rain_ = 0;
}

// Picks a template, copies it at the drop point, prices it if it is a coin, puts it under the
// level parent and lets it fall.
SceneObject* TekerSpawner::spawnOne() {
    engine::Component& c = self();
    engine::Engine& e = c.engine();
    SceneObject& me = c.gameObject();
    const int count = static_cast<int>(Prefabs.size());
    SceneObject* tpl = nullptr;
    if (currentWorld(e) == world::TireRain) {
        if (me.name() == kFixedSpawnerName)
            me.setPosition(kFixedDrop);
        else
            me.setPosition(kDrops[static_cast<size_t>(c.random().range(0, 6))]);
        // An index past the end of the list means the life item: with 13 prefabs, a draw of 13
        // gives `can`. Widening the range beyond count therefore makes lives more frequent.
        const int drawn = c.random().range(0, count + 2);
        rand1 = drawn;
        tpl = drawn < count ? Prefabs[static_cast<size_t>(drawn)].get() : can.get();
    } else {
        // Here a draw past the end of the list gives no template, and the cycle drops nothing.
        // rand1 keeps its old value, which does no harm below because setCoinValue ignores items
        // without a ScoreItem.
        const int k = c.random().range(0, 8);
        if (k < count) tpl = Prefabs[static_cast<size_t>(k)].get();
    }
    if (!tpl) return nullptr;
    // The position comes from whichever object the engine finds under this name, and from the
    // spawner itself only when none is found.
    SceneObject* named = e.find(me.name());
    Vec3 at = named ? named->position() : me.position();
    SceneObject& item = e.instantiate(*tpl, at, 0);
    RunState* run = RunState::of(e);
    if (rand1 >= kFirstCoin && rand1 <= kLastCoin) setCoinValue(item, run ? run->skor : 0);
    if (kind() != Kind::FirstMenu) {
        if (run && run->levelParent) item.setParent(run->levelParent.get());
    } else {
        c.startRoutine(adoptLater(item.handle()));
    }
    release(item);
    return &item;
}

// The first menu's items go under the level parent only once they have a parent of their own;
// each missing piece is waited for one frame.
engine::Routine TekerSpawner::adoptLater(engine::Handle<SceneObject> item) {
    // Each check waits one frame at most and never loops. The item may be destroyed and the run
    // state replaced during a wait, so both are tested again before use. An item still without a
    // parent afterwards stays where it is.
    if (!item) co_await engine::WaitFrame{};
    if (item && !item->parent()) co_await engine::WaitFrame{};
    engine::Engine& e = self().engine();
    if (!RunState::of(e)) co_await engine::WaitFrame{};
    if (RunState* run = RunState::of(e); run && !run->levelParent) co_await engine::WaitFrame{};
    if (RunState* run = RunState::of(e); item && item->parent() && run && run->levelParent)
        item->setParent(run->levelParent.get());
}

int TekerSpawner::waitSeconds() {
    engine::Component& c = self();
    // The world is tested before the name, so the slow spawner's longer range counts in the tire
    // world only.
    if (currentWorld(c.engine()) != world::TireRain) return c.random().range(2, 7);
    if (c.gameObject().name() == kSlowSpawnerName) return c.random().range(3, 10);
    return c.random().range(1, 3);
}

// Asked after each wait. The first menu's spawner needs its menu on screen even in the Play state,
// while the others ask during Play whether the rain is on. A false answer ends the routine, and
// only TekerYap starts a new one.
bool TekerSpawner::repeats() {
    engine::Engine& e = self().engine();
    const GameState state = GameMManager::state();
    if (kind() == Kind::FirstMenu)
        return (state == GameState::FirstMenu || state == GameState::Play) && firstMenuShown(e);
    if (state == GameState::FirstMenu) return true;
    if (state != GameState::Play) return false;
    return engine::EventChannel::of(e).ask(TireRainAsked{}).on;
}

// The loop tests at its end, so an active spawner drops its first item whatever the game state. A
// change of state during a wait takes effect only when that wait is over.
engine::Routine TekerSpawner::rain() {
    do {
        // A switched-off spawner rains no more.
        if (!self().gameObject().activeInHierarchy()) break;
        spawnOne();
        co_await engine::WaitSeconds{static_cast<float>(waitSeconds())};
    } while (repeats());
    // Cleared so that a later TekerYap or StopRain does not try to stop a routine that has already
    // ended.
    rain_ = 0;
}

void TekerOlustur::awake() {
    claimInstance(*this);
}
void TekerOlusturLevel::awake() {
    claimInstance(*this);
}
void TekerOlusturSabit::awake() {
    claimInstance(*this);
}

void TekerSil::onCollisionEnter(const engine::Contact& contact) {
    const int world = currentWorld(engine());
    const Vec3 at = gameObject().position();
    // Contacts remove the tire only at x 61 or more and y 75 or less, and not in these two worlds.
    // These removals bypass Sil, so they score nothing.
    if (world == world::FirstMenu || world == world::Fuel || at.x < 61 || at.y > 75) return;
    if (!contact.other || !contact.other->object()) return;
    const std::string& other = contact.other->gameObject().name();
    if (engine::sameName(other, "Can")) {
        engine().destroy(gameObject());
        return;
    }
    // Compares what stands before the first 'r': "teker3" is cut to "teke" and matches, while
    // "Teker3" does not because of its capital.
    if (std::string_view(other).substr(0, other.find('r')) == "teke") {
        engine().destroy(gameObject());
        return;
    }
    if (other.find("Coin") != std::string::npos) engine().destroy(gameObject());
}

void TekerSil::update() {
    engine::Engine& e = engine();
    const Vec3 at = gameObject().position();
    if (currentWorld(e) == world::TireRain) {
        // A tire stays past the edge while it waits for removal, so Sil is called again each frame
        // and has to tolerate that. The left edge is tested first, so a tire past both limits
        // counts as "x".
        if (at.x < -7.6f)
            Sil("x");
        else if (at.y < 42.1f)
            Sil("y");
        engine::EventChannel::of(e).publish(RunFiguresChanged{});
    }
    // The empty tip shows no sign. In the tire world a tire this low has already gone through Sil
    // above in the same frame.
    if (keys::Anasayfami().read(e) == values::evet && at.y < 22) Sil("");
}

void TekerSil::Sil(std::string_view tip) {
    engine::Engine& e = engine();
    // Once the run has ended its result shows the tires it counted: none count behind it.
    const bool counting = !GameMManager::instance || GameMManager::playing();
    if (yanlizcabirkez && counting) {
        const Vec3 at = gameObject().position();
        RunState* run = RunState::of(e);
        auto& channel = engine::EventChannel::of(e);
        // The offsets move the sign back towards the field: a tire at x -8 shows it at x -5, and
        // one below the floor shows it 3 higher.
        if (run && tip == "x") channel.publish(PlusOneShown{at + Vec3(3, 0, 0)});
        if (run && tip == "y") channel.publish(PlusOneShown{at + Vec3(0, 3, 0)});
        if (run && currentWorld(e) == world::TireRain) {
            run->skor += 1;
            // The best value is raised as soon as the score passes it, not at the end of the run.
            if (Ayarlar::instance && Ayarlar::instance->GetBestDistance() < run->skor)
                Ayarlar::instance->SetBestDistance(run->skor);
            channel.publish(RunFiguresChanged{});
        }
    }
    // Cleared even when nothing was counted, so a tire that left after the run ended cannot score
    // later.
    yanlizcabirkez = false;
    // Every later call would only wait for the same removal.
    if (removing_) return;
    removing_ = true;
    startRoutine(removeLater(std::string(tip)));
}

engine::Routine TekerSil::removeLater(std::string) {
    co_await engine::WaitSeconds{2};
    engine().destroy(gameObject());
}

void TekerOyunuBitir::onCollisionEnter(const engine::Contact& contact) {
    if (!birkez || !enabled() || !contact.other || !contact.other->object()) return;
    const std::string& other = contact.other->gameObject().name();
    // Other contacts return before birkez is cleared, so a tire that first strikes something else
    // can still hurt the driver.
    if (!engine::sameName(other, "Vucut") && !engine::sameName(other, "Kafa")) return;
    RunState* run = RunState::of(engine());
    // Spent before the run is checked: a hit without a run state also uses up the tire.
    birkez = false;
    if (!run) return;
    auto& channel = engine::EventChannel::of(engine());
    run->can -= 1;
    channel.publish(RunFiguresChanged{});
    // With 1 life left the hit gives 0 and the level fails; with 3 it leaves 2, the tire goes and
    // the driver is dazed. The Over state also makes repeats() end the rain after its current
    // wait.
    if (run->can <= 0) {
        channel.publish(LevelFailed{""});
        if (GameMManager::instance) GameMManager::instance->gameState = GameState::Over;
    } else {
        engine().destroy(gameObject());
        channel.publish(DriverDazed{});
    }
}

}  // namespace yokus
