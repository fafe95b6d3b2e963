#pragma once

#include <string>

#include "platform/core/math.h"

namespace engine {
class Engine;
class Resources;
class SceneObject;
}  // namespace engine

namespace yokus {

// Level objects named by road records and by the block-path builder: blocks, crates, hanging
// slabs on chains and rope bridges. Index -1 (road records) names the objects "..._-1" and adds
// no clean-up; any other index adds `SabitKutulariSil` where the object type wants it.
// Returns the object made first (the block, or the anchor of a chain or bridge).
engine::SceneObject& buildLevelObject(engine::Engine& engine, engine::SceneObject* levelParent,
                                      int kututipi, engine::Vec3 kutukonumu, int kutuname);

// The name of the object a level object record makes first ("TestKutu_-1", "SabitParca_-1").
std::string levelObjectName(int kututipi, int kutuname = -1);

// A parked vehicle of type 1 (loose) or 2 (held in place) under "_Dunya3Gecici"; nothing for
// other types (or when its template is missing).
engine::SceneObject* buildParkedVehicle(engine::Engine& engine, int kututipi,
                                        engine::Vec3 kutukonumu);

inline constexpr const char* kParkedCarTemplate = "SabitArabalar/Car1";
inline constexpr const char* kParkedCarFixedTemplate = "SabitArabalar/Car1Sabit";

// Registers the two parked-vehicle templates with the resources.
void registerParkedVehicleTemplates(engine::Resources& resources);

}  // namespace yokus
