#pragma once

#include <functional>
#include <string>

#include "platform/core/math.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace yokus {

class UiYonetimi;

// The menus of the main scene, on the canvases "Menuler" (first menu, game-type panel, world
// lists with the level grid) and "MenuUyarilari" (the not-enough-money notice and the exit
// prompt, above every other panel), wired to the screen controller's operations and stored in
// its panel references:
// - first menu "IlkMenuPanel": "PlayButton", "GarageButton", "ShopButton", "SettingsButton",
//   "CarkButton", "SlotButton" (labels "PlayText", "GarageText", "ShopText", "SettingsText");
//   its decorations "IlkMenuObjeler";
// - "GameTypePanel": entries "SinglePlayerPanel", "SinglePlayer2Panel" (child 7 its lock cover),
//   "MultiPlayerPanel" (children 5 and 6 its lock cover and price), "GeriButton";
// - "SingleSelectPanel": the title "WorldText", "Dunyalar" with the level worlds "Dunya1",
//   "Dunya2", "Dunya4", "Leveller" with the 24 level buttons, "GeriButton";
// - "Single2SelectPanel": the distance worlds "Dunya3", "Dunya5", "Dunya6", each with its lock
//   cover "Kilit", "GeriButton";
// - "NotEnoughMoney" (the amount at child 0, 1, 3) and the exit prompt "UyariEkrani".
// The settings and shop buttons open nothing by themselves: the panels' owners add their
// handlers to them.
void buildMenus(engine::Engine& engine, UiYonetimi& ui);

// The "my levels" button on the level world list, the list "LevellerimPanel" with its rows
// ("OzelLevelSatir0".., each with "OzelLevelAdi", "OzelLevelSure" and a play button named
// "7|n"), "LevelTasarlaButton" into the editor and the page buttons.
void buildMyLevels(engine::SceneObject& canvas, UiYonetimi& ui);

// Parts shared by the menu builders.
namespace menu_parts {
inline constexpr engine::Color kWhite{1, 1, 1, 1};
inline constexpr engine::Color kShadow{0, 0, 0, 0.5f};
inline constexpr engine::Color kInk{0.22f, 0.17f, 0.12f, 1};
inline const engine::Vec2 kCentre{0.5f, 0.5f};
// The world lists and the level grid under `canvas`.
void buildWorldLists(engine::SceneObject& canvas, UiYonetimi& ui);
// A dark cover `name` with a padlock and the price over the picture well of a card (the
// rectangle at `at` of the given size), for a world or game type still for sale.
engine::SceneObject& lockCover(engine::SceneObject& card, const char* name, int price,
                               engine::Vec2 at, engine::Vec2 size);
// A full-screen list `name`, hidden: the road dimmed behind it, the title "WorldText" on a
// ribbon at the top.
engine::SceneObject& listPanel(engine::SceneObject& canvas, const char* name);
// The list's back button "GeriButton" (label "GeriText") in the lower left corner.
void backButton(engine::SceneObject& panel, std::function<void()> onClick);
// Where a world card's pieces sit.
struct CardLayout {
    engine::Vec2 size, well, wellSize;
    float icon, nameY, progressY;
    int nameSize, progressSize;
};
extern const CardLayout kBigCard, kSmallCard;
// A world card: the picture well shows the world's sign, the cream strip its name (label
// `nameLabel`) and its progress (label `progressLabel` beside `progressIcon`).
engine::SceneObject& worldCard(engine::SceneObject& parent, const char* name, engine::Vec2 at,
                               const CardLayout& layout, const char* icon,
                               const std::string& nameLabel, const std::string& progressLabel,
                               const char* progressIcon);
// The world-select scene's own screen "DunyaSecPanel": the six worlds and more to come.
void buildWorldSelect(engine::SceneObject& canvas, UiYonetimi& ui);
}  // namespace menu_parts

}  // namespace yokus
