#pragma once
// Every generator job. Each writes a fixed set of resources; jobs share nothing but the Output.

#include "output.h"

namespace assetgen {

void drawGround(Output& out);                 // ground.cpp: surface and underground materials
void drawLevelObjects(Output& out);           // objects.cpp: blocks, chains, bridge, crates, signs
void drawParkedVehicles(Output& out);         // objects.cpp
void drawCargo(Output& out);                  // cargo.cpp: fruit cargo and dust puffs
void drawPickups(Output& out);                // pickups.cpp: coin, fuel, life, +1, falling items
void drawEffects(Output& out);                // effects.cpp: burst, smoke, stars, finish flags
void drawVehicles(Output& out);               // vehicles.cpp: bodies, trailers, driver
void drawTires(Output& out);                  // tires.cpp
void drawBackground(Output& out, int value);  // backgrounds.cpp: one of the eight sets
void drawMenuScenery(Output& out);            // backgrounds.cpp: the first menu's plane
void drawUiPieces(Output& out);               // ui.cpp: panels, buttons, pedals, bars
void drawUiIcons(Output& out);                // ui_icons.cpp
void drawMiniGames(Output& out);              // minigames.cpp: wheel of fortune, slot symbols
void drawDesktopArt(Output& out);             // desktop_art.cpp: "off" icons, slot icon, app icon
void drawEditorIcons(Output& out);            // editor_icons.cpp: the level editor's tools
void makeEffectSounds(Output& out);           // sound_effects.cpp
void makeEngineSound(Output& out);            // engine_sound.cpp
void makeMusic(Output& out, int tune);        // music.cpp: 0 menu, 1 levels, 2 endless worlds

}  // namespace assetgen
