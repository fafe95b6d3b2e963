#pragma once

#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace engine {
class SceneObject;
}

namespace yokus {

// Pictures of the level objects: size in world units at scale 1 (their colliders take it).
engine::Vec2 levelPictureSize(std::string_view picture);

// Gives the object its picture on the sorting layer "Floor" (or the default layer) with the
// order. Without the picture the object simply draws nothing.
void attachPicture(engine::SceneObject& object, std::string_view picture, int sortingOrder = 0,
                   bool floorLayer = true);

// The text of a world text on the object, if it carries one.
bool hasWorldText(const engine::SceneObject& object);
void setWorldText(engine::SceneObject& object, const std::string& text);

}  // namespace yokus
