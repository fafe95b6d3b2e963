// The level catalogue of `YolCiz`: which roads a (level, world) builds and which settings it sets.
#include <string>

#include "core/settings_keys.h"
#include "level/custom_levels.h"
#include "level/finish_flag.h"
#include "level/level_catalogue.h"
#include "level/level_design.h"
#include "level/yol_ciz.h"
#include "objects/level_art.h"
#include "objects/score_item.h"
#include "platform/core/engine.h"
#include "platform/ui/ui_graphics.h"
#include "ui/label.h"

namespace yokus {

namespace {

// Loads one endless level's settings into the builder. It has to run before buildNextEndlessPiece,
// which builds from _desen and _mesafe as they stand at that moment.
void applyEndlessSettings(YolCiz& y, const EndlessSettings& s) {
    y._yoluzunlugu = s.yoluzunlugu;
    y._hedef = s.hedef;
    y.startCargo(s.malzemetipi, s.malzemesayisi);
    y.fuelSpacing = s.fuelSpacing;
    // Only the level's own entries are written: later ones keep what an earlier level left.
    for (size_t i = 0; i < y._desen.size() && i < s.pattern.size(); ++i) {
        y._desen[i] = std::string(s.pattern[i].desen);
        y._mesafe[i] = s.pattern[i].mesafe;
    }
}

}  // namespace

// Puts the finish flag on the ground once all roads of the level stand. The lines hold pointers to
// the points inside builtRoads, so that list must not change until groundUnder has returned.
void YolCiz::standFinishFlag() {
    engine::SceneObject* owner = finishOwner.get();
    engine::SceneObject* flag = owner && owner->childCount() > 0 ? owner->child(0) : nullptr;
    if (!flag) return;
    std::vector<GroundLine> lines;
    bool moved = false;
    for (const BuiltRoad& road : builtRoads) {
        moved = moved || road.result.finish.has_value();
        // A tersmi road is a ceiling, so its points are no ground for the flag. Its finish still
        // counts, because moved is updated before this skip.
        if (road.params.tersmi) continue;
        for (const RoadBuildResult::Piece& piece : road.result.pieces)
            lines.push_back({&piece.points, road.params.fizikcizgifarki});
    }
    // With no finish in any built road the flag keeps its place. Endless pieces are not added to
    // builtRoads, so those levels end here too.
    if (!moved) return;
    engine::Vec3 at = flag->position();
    standFlagOnGround(*flag, groundUnder(lines, {at.x, at.y}));
}

// Gives each placed coin its final value and its number. The worth depends on coinsPlaced, so this
// can run only after the last road has added its coins.
void YolCiz::payLevelCoins(int world, int level) {
    engine::SceneObject* parent = levelParent.get();
    int worth = levelCoinWorth(world, level, coinsPlaced);
    if (!parent || worth <= 0) return;
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::SceneObject* coin = parent->child(i);
        auto* item = coin->getComponent<ScoreItem>();
        // Fuel cans hang under the same parent and carry a ScoreItem too; the type check keeps
        // them from being given a coin's value.
        if (!item || item->type != ScoreType::Coin) continue;
        item->Score = worth;
        if (coin->childCount() > 0) setWorldText(*coin->child(0), std::to_string(worth));
    }
}

bool YolCiz::buildCatalogueRoad(const CatalogueRoad& road) {
    RoadBuildParams p = road.tersmi ? RoadBuildParams{true, 0, road.altuzunluk,
                                                      road.fizikcizgifarki, kCeilingColliderName}
                                    : RoadBuildParams{false, 0, road.altuzunluk,
                                                      road.fizikcizgifarki, "MeshPieceFizikyakup"};
    RoadBuildResult result = LevelOlustur(road.text, p);
    // The outcome is read before the next line moves the result away. A failed road is recorded as
    // well.
    bool ok = result.ok();
    builtRoads.push_back({std::move(result), std::move(p), yolyuksekligi, saygenelparca});
    return ok;
}

// Builds one level of one world. Clearing the road list and the coin count first keeps the flag
// and coin steps at the end from working with an earlier level's roads.
void YolCiz::LevelSec(int level, int dunya) {
    builtRoads.clear();
    coinsPlaced = 0;
    if (level == -1 && dunya == world::FirstMenu) {
        buildCatalogueRoad(firstMenuRoad());
        return;
    }
    if (dunya == world::Cargo) {
        if (const EndlessSettings* cargo = cargoLevel(level)) {
            applyEndlessSettings(*this, *cargo);
            buildNextEndlessPiece();
        }
        showCargoIcon();
    } else if (dunya == world::Fuel) {
        if (level == 1) {
            applyEndlessSettings(*this, fuelWorldSettings());
            buildNextEndlessPiece();
        }
    } else if (dunya == world::BlockPath) {
        if (level == 1) {
            // The start point must be set before extendBlockPath, which continues from it and
            // stores the new end back in the same two fields.
            sonlevel6x = 50;
            sonlevel6y = 60;
            extendBlockPath();
        }
    } else if (dunya == world::Custom) {
        // The player's own road; one that cannot be found builds nothing.
        if (auto own = custom::find(engine(), level)) buildCatalogueRoad({own->road});
    } else {
        // A road that does not read ends the level's build there: no further roads, no label.
        for (const CatalogueRoad& road : fixedRoads(dunya, level))
            if (!buildCatalogueRoad(road)) return;
    }
    standFinishFlag();
    payLevelCoins(dunya, level);
    if (dunya == world::Custom) {
        // Level 0 of the custom world is labelled "T" instead of a number.
        if (find("LevelTXT"))
            SetLabelText(engine(), "LevelTXT", level == 0 ? "T" : std::to_string(level));
    } else if (level != -1 && find("LevelTXT"))
        SetLabelText(engine(), "LevelTXT", std::to_string(level));
}

void YolCiz::showCargoIcon() {
    engine::SceneObject* icon = find("MalzemeIcon");
    if (!icon) return;
    auto* image = icon->getComponent<engine::UiImage>();
    if (!image) return;
    image->setPicture(std::string(cargoIcon(_malzemetipi)));
}

}  // namespace yokus
