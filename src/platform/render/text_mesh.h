#pragma once

#include <string>

#include "platform/render/text_anchor.h"
#include "platform/render/world_render.h"

namespace engine {

// Text standing in the world (a score, a sign), drawn in DejaVu Sans. A line is
// characterSize x fontSize / 10 world units high (1 unit by default), times the object's scale;
// the anchor says which point of the text sits on the object's position.
class TextMesh : public RendererBehaviour<TextMesh> {
  public:
    std::string text;
    float characterSize = 1;
    int fontSize = 0;  // 0: 10
    TextAnchor anchor = TextAnchor::MiddleCenter;
    Color color{1, 1, 1, 1};
    bool bold = false;

    // Height of one line in world units, scale included.
    float lineHeight() const;
    void draw(RenderContext& context) override;
};

}  // namespace engine
