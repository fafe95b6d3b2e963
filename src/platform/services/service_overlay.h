#pragma once

#include <string>

#include "platform/core/math.h"

namespace engine {

class Engine;
class SceneObject;
class UiButton;
class UiText;

// The screens the local services put over the game (an ad, the store's confirmation, the review
// prompt): a canvas above every game panel that survives scene loads, with an opaque or dimmed
// backdrop that takes every press.
SceneObject& createServiceOverlay(Engine& engine, const std::string& name, Color backdrop);

struct ServiceText;

// Texts of the local services follow the system language: Turkish for "tr", else English.
const char* serviceText(Engine& engine, const char* turkish, const char* english);
const std::string& serviceText(Engine& engine, const ServiceText& text);

UiText& overlayLabel(SceneObject& parent, const std::string& name, const std::string& text, Vec2 at,
                     Vec2 size, int fontSize, Color color);
UiButton& overlayButton(SceneObject& parent, const std::string& name, const std::string& text,
                        Vec2 at, Vec2 size, const std::string& picture);

// A window of the store's and review service's dialogs: white with a thin shadow, centred.
SceneObject& overlayWindow(SceneObject& overlay, Vec2 size);

}  // namespace engine
