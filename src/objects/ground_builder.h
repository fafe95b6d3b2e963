#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "objects/ground_mesh.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {
class EdgeCollider;
class Engine;
class Material;
class Mesh;
class PhysicsMaterial;
class SceneObject;
}  // namespace engine

namespace yokus::ground {

// The ground fields of a road builder: the look of its pieces and what the last build left
// behind. The level runtime and the distance mode each hold one set.
struct GroundFields {
    std::shared_ptr<engine::Material> zeminmetaryeli;      // surface (per world)
    std::shared_ptr<engine::Material> zeminmetaryeliters;  // surface of ceiling pieces
    std::shared_ptr<engine::Material> zeminaltimetaryeli;  // underground (per world)
    std::shared_ptr<engine::PhysicsMaterial> _ZeminFizikNesnesi;
    float ZeminYuksekligi = 0;    // pixels; the surface textures start right at the road
    float ZeminAltixTiling = 16;  // the 256-pixel underground repeats every 16 units
    float ZeminAltiyTiling = 16;

    // Set while building: the tiling of the last texture mapping and the object built last.
    float xTiling = 1, yTiling = 1;
    engine::Handle<engine::SceneObject> MeshObject;
};

// Where the two road builders differ.
struct GroundRules {
    // Materials loaded by path when unset, before a surface or an underground is drawn. Without
    // a ceiling path the ceiling material stays as it is, and a ceiling piece without one draws
    // with the surface material.
    const char* surfacePath = "Material/Grass";
    const char* undergroundPath = "Material/Rocks";
    const char* ceilingPath = nullptr;
    // A list of fewer than two points builds nothing, instead of objects with empty meshes.
    bool skipShortLists = false;
};

// Builds the three ground objects of a road piece (surface, underground, collider) under a
// parent object, on a set of ground fields. Keeps nothing between calls: every call creates one
// object, children of `parent` (the scene's root when null), and records it in `MeshObject`.
class GroundBuilder {
  public:
    GroundBuilder(engine::Engine& engine, GroundFields& fields, GroundRules rules)
        : engine_(engine), fields_(fields), rules_(rules) {}

    // Each returns the object built, or null when the rules skip the list.
    engine::SceneObject* surface(const std::vector<engine::Vec2>& points, bool tersmi,
                                 engine::SceneObject* parent);
    engine::SceneObject* underground(const std::vector<engine::Vec2>& points, bool tersmi,
                                     float altuzunluk, engine::SceneObject* parent);
    engine::SceneObject* collider(const std::vector<engine::Vec2>& points, bool tersmi,
                                  float fizikcizgifarki, std::string_view name,
                                  engine::SceneObject* parent);

    // Texture coordinates by `tip` ("Zemin", "ZeminAlti", "ZeminFizik"), with the texture sizes
    // of the fields' materials; stores the tiling used in `xTiling` and `yTiling`.
    std::vector<engine::Vec2> uvMapping(const std::vector<engine::Vec3>& vertices,
                                        std::string_view tip);

  private:
    bool skips(const std::vector<engine::Vec2>& points) const;
    void ensureMaterials();
    UvSettings uvSettings(UvKind kind) const;
    engine::SceneObject& object(std::string_view name, engine::Vec3 position,
                                engine::SceneObject* parent);
    std::shared_ptr<engine::Mesh> makeMesh(std::vector<engine::Vec3> vertices,
                                           std::string_view tip);
    void drawn(engine::SceneObject& o, int order, std::vector<engine::Vec3> vertices,
               std::string_view tip, const std::shared_ptr<engine::Material>& material,
               int renderQueue);

    engine::Engine& engine_;
    GroundFields& fields_;
    GroundRules rules_;
};

// Gives the edge collider the (x, y) of the mesh's vertices.
void AddCollider(engine::EdgeCollider& edge, const engine::Mesh& mesh);

}  // namespace yokus::ground
