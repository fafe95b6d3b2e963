#pragma once

#include <SDL.h>

#include "platform/render/render_device.h"

namespace engine {

// Draws triangles straight into a 32-bit ARGB image, much faster than SDL's own software
// triangles (which divide twice per pixel and visit the whole bounding box): scanline spans
// with the pixel-centre rule, texture coordinates (0..1) and colours interpolated linearly,
// nearest texel, the picture multiplied by the colour, alpha blending as SDL blends when
// `blend` is set. `texture` may be null (colour only); it must be ARGB8888 as well.
// A `scissor` limits the pixels written without changing any of them: inside it they are
// exactly those the drawing without it gives (which `clip` does not promise), so a part of the
// image can be drawn again alone. `lines`, when given, holds the texture's `Texture::lineReach`:
// blending then passes over the clear texels at the ends of a line without reading them.
void rasterizeTriangles(SDL_Surface* target, const SDL_Rect& clip, const SDL_Surface* texture,
                        const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                        bool blend, const SDL_Rect* scissor = nullptr,
                        const TexelReach* lines = nullptr);

}  // namespace engine
