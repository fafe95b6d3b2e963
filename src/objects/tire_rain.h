#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"
#include "platform/core/single_instance.h"

namespace engine {
class SceneObject;
}

namespace yokus {

// What the three tire spawners share: the items that can fall, the life item, and one spawn
// routine. Indices 8 to 12 of `Prefabs` are coins.
class TekerSpawner {
  public:
    TekerSpawner() = default;
    // A copy does not take over the original's running rain.
    TekerSpawner(const TekerSpawner& o) : Prefabs(o.Prefabs), can(o.can), rand1(o.rand1) {}
    TekerSpawner& operator=(const TekerSpawner&) = delete;
    virtual ~TekerSpawner() = default;

    std::vector<engine::Handle<engine::SceneObject>> Prefabs;
    engine::Handle<engine::SceneObject> can;  // the life item
    int rand1 = 0;                            // the last index drawn in the tire world

    // Starts the rain (TekerYap), replacing a rain this spawner already runs.
    void TekerYap();
    // The spawner's set-up again, then its rain: what the menus do when the first menu comes
    // back over a panel that had put the rain away.
    void Restart() { firstFrame(); }
    // Ends the rain; the items already falling go on.
    void StopRain();
    // One cycle's item, created and prepared; null when there is no template for the draw.
    engine::SceneObject* spawnOne();

  protected:
    enum class Kind { FirstMenu, Level, Fixed };
    virtual Kind kind() const = 0;
    engine::Component& self();
    void visitSpawnerReferences(engine::CloneMap& map);
    void firstFrame();

  private:
    engine::Routine rain();
    engine::Routine adoptLater(engine::Handle<engine::SceneObject> item);
    bool repeats();
    int waitSeconds();
    engine::RoutineId rain_ = 0;
};

// The first menu's spawner ("_TekerOlusturIlkMenu").
class TekerOlustur : public engine::SingleInstance<TekerOlustur, engine::InstanceRule::First>,
                     public TekerSpawner {
  public:
    void awake() override;
    void start() override { firstFrame(); }
    void visitReferences(engine::CloneMap& map) override { visitSpawnerReferences(map); }

  protected:
    Kind kind() const override { return Kind::FirstMenu; }
};

// The tire world's spawner over the hill ("_TekerOlusturLevel").
class TekerOlusturLevel
    : public engine::SingleInstance<TekerOlusturLevel, engine::InstanceRule::First>,
      public TekerSpawner {
  public:
    void awake() override;
    void start() override { firstFrame(); }
    void visitReferences(engine::CloneMap& map) override { visitSpawnerReferences(map); }

  protected:
    Kind kind() const override { return Kind::Level; }
};

// The tire world's slow spawner ("_TekerSabitDusus").
class TekerOlusturSabit
    : public engine::SingleInstance<TekerOlusturSabit, engine::InstanceRule::First>,
      public TekerSpawner {
  public:
    void awake() override;
    void start() override { firstFrame(); }
    void visitReferences(engine::CloneMap& map) override { visitSpawnerReferences(map); }

  protected:
    Kind kind() const override { return Kind::Fixed; }
};

// A falling tire's scoring and removal: in the tire world a tire that leaves the field past the
// left edge or below the floor scores once and goes 2 s later.
class TekerSil : public engine::Behaviour<TekerSil> {
  public:
    bool yanlizcabirkez = true;  // the tire may still score

    void update() override;
    void onCollisionEnter(const engine::Contact& contact) override;
    // The removal routine: "x" (left edge), "y" (below the floor) or empty.
    void Sil(std::string_view tip);

  private:
    engine::Routine removeLater(std::string tip);
    bool removing_ = false;
};

// A falling tire hitting the driver costs a life, once.
class TekerOyunuBitir : public engine::Behaviour<TekerOyunuBitir> {
  public:
    bool birkez = true;  // the tire may still hurt

    void onCollisionEnter(const engine::Contact& contact) override;
};

// Whether the first menu's screen is showing (the screen controller's first-menu panel; false
// without it).
bool firstMenuShown(engine::Engine& engine);
// Starts the first menu's tire rain again (with the spawner's set-up when `setUp`) when the
// scene has its spawner and the first menu is showing.
void restartFirstMenuTires(bool setUp);
// Ends the first menu's tire rain (a panel that puts the menu's decorations away).
void stopFirstMenuTires();

}  // namespace yokus
