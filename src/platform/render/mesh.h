#pragma once

#include <memory>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/world_render.h"

namespace engine {

// Triangles in an object's local space. Texture coordinates run with v up (v = 0 is the
// bottom row of the picture) and may leave 0..1: the texture repeats.
class Mesh {
  public:
    std::vector<Vec3> vertices;
    std::vector<int> triangles;  // three vertex indices per triangle
    std::vector<Vec2> uv;        // one per vertex, or empty
    std::vector<Color> colors;   // one per vertex, or empty (white)

    void clear();
    // Bounds of the vertices (min, max); kept until the next recalculation.
    void recalculateBounds();
    // Flat meshes facing the camera need no normals; kept so builders read like the game's.
    void recalculateNormals() {}
    Vec3 boundsMin() const { return boundsMin_; }
    Vec3 boundsMax() const { return boundsMax_; }

  private:
    Vec3 boundsMin_, boundsMax_;
};

// Holds the mesh of its object.
class MeshFilter : public Behaviour<MeshFilter> {
  public:
    std::shared_ptr<Mesh> mesh;
};

// Draws the MeshFilter's mesh of its object with a material. Its render queue is the
// material's. A copy (template instance) shares mesh and material.
class MeshRenderer : public RendererBehaviour<MeshRenderer> {
  public:
    std::shared_ptr<Material> material;

    int renderQueue() const override;
    void draw(RenderContext& context) override;

  private:
    std::vector<Vertex> vertices_;
};

}  // namespace engine
