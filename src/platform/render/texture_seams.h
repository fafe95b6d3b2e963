#pragma once

#include <vector>

#include "platform/render/render_device.h"

namespace engine {

// Rewrites triangles whose texture coordinates leave 0..1 so that each piece lies inside one
// repetition of the picture: triangles crossing a whole-number u or v are cut along it, and
// every piece's coordinates are shifted into 0..1. Positions and colours are interpolated.
// Appends to `outVertices` / `outIndices`.
void splitAtTextureSeams(const Vertex* vertices, int vertexCount, const int* indices,
                         int indexCount, std::vector<Vertex>& outVertices,
                         std::vector<int>& outIndices);

}  // namespace engine
