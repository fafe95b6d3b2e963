// What the road builder places besides ground: level objects, parked vehicles, coin rows and
// fuel cans, the cargo finish flag and the "+1" marker.
#include "core/game_manager.h"
#include "core/settings_keys.h"
#include "level/coin_rows.h"
#include "level/level_objects.h"
#include "level/yol_ciz.h"
#include "objects/finish_areas.h"
#include "objects/level_object_helpers.h"
#include "platform/audio/audio_source.h"
#include "platform/core/clone_map.h"
#include "platform/core/engine.h"

namespace yokus {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

// Returns the new object so that the caller can go on adjusting it, as the block path does when it
// lengthens its turning blocks.
SceneObject& YolCiz::KutuOlustur(int kututipi, Vec3 kutukonumu, int kutuname) {
    return buildLevelObject(engine(), levelParent.get(), kututipi, kutukonumu, kutuname);
}

void YolCiz::ArabaOlustur(int kututipi, Vec3 kutukonumu) {
    registerParkedVehicleTemplates(resources());
    buildParkedVehicle(engine(), kututipi, kutukonumu);
}

// Lays coins along the points and returns how many were placed. The same number is added to
// coinsPlaced, from which payLevelCoins later works out the worth of a coin. Only the endless
// setup has a fuel template, so fixed roads get none from here.
int YolCiz::CoinRows(const std::vector<Vec2>& points, bool endless) {
    // The player's own roads carry no coins: a road drawn for them would print money.
    if (!endless && keys::hangidunya().read(engine()) == world::Custom) return 0;
    CoinRowSetup setup;
    setup.coinTemplate = coins.empty() ? nullptr : coins.front().get();
    setup.levelParent = levelParent.get();
    if (endless) {
        setup.coinValue = endlessCoinValue;
        setup.fuelTemplate = fuel.get();
        // Passed by address so that the spacing of the cans can carry on from one piece to the
        // next; the block path keeps its last can in the same field.
        setup.lastFuelPosition = &lastFuelPosition;
        setup.fuelSpacing = fuelSpacing;
    } else {
        // The level is read again at every pair, as a run may have changed it.
        setup.coinValue = [this](float) {
            int world = keys::hangidunya().read(engine());
            return levelCoinValue(keys::hangilevel(world).read(engine()));
        };
    }
    int placed = yokus::placeCoinRows(engine(), setup, points);
    coinsPlaced += placed;
    return placed;
}

// Moves the cargo finish flag onto the road when the piece holding the target point is built.
// Called for each cargo piece, it changes nothing for the others.
void YolCiz::CheckPointOlustur(const std::vector<Vec2>& gelen) {
    if (!GameMManager::playing()) return;
    const float target = _yoluzunlugu + 56;
    for (Vec2 p : gelen) {
        // The match is exact: a length of 1000 needs a point at x = 1056, and one at 1055.5 does
        // not count. Changes to lengths or point spacing must keep a point there.
        if (p.x != target) continue;
        SceneObject* flag = find("Bitis1");
        if (!flag) continue;
        flag->setPosition(Vec3(p.x, p.y + 6, flag->position().z));
        if (auto* finish = flag->getComponentInChildren<BitisAlaniTekBayrak>(true))
            finish->birkez = true;
    }
}

// The sound needs the setting "acik", a clip loaded by startStep and an audio source. The marker
// appears whether or not the sound plays.
void YolCiz::ArtiBirOlustur(Vec3 konum) {
    if (keys::uyeses().read(engine()) == "acik" && artibirclip)
        if (auto* source = gameObject().getComponent<engine::AudioSource>())
            source->playOneShot(artibirclip);
    if (SceneObject* marker = _artibir.get()) engine().instantiate(*marker, konum, 0);
}

// Only empties "_Yol"; nothing is built here. Going from the last child to the first keeps the
// remaining indexes valid while children are removed.
void YolCiz::yololustur() {
    SceneObject* road = find("_Yol");
    if (!road) return;
    for (int i = road->childCount() - 1; i >= 0; --i)
        engine().destroy(*road->child(i));
}

// Hands the object handles to the clone map by reference. A new handle used during the run has to
// be added here, or the map will not see it.
void YolCiz::visitRunReferences(engine::CloneMap& map) {
    for (auto* h : {&gazfiren, &yolcizbuton, &kargodoldur, &fuel, &_MesafeIcon, &_MalzemeIcon,
                    &_HedefIcon, &_LevelIcon, &_SkorIcon, &_CanIcon, &_MalzemeBorusu,
                    &_TekerOlustur, &_TekerOlusturSabit, &_level5Parcadus, &_artibir, &D3})
        map(*h);
    for (auto& c : coins)
        map(c);
    visitEndReferences(map);
}

}  // namespace yokus
