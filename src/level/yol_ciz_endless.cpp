// The endless road of `YolCiz`: pieces of the cargo and fuel worlds built from the pattern table
// ahead of the vehicle, and the floating block path of world 6.
#include "core/settings_keys.h"
#include "level/endless_road.h"
#include "level/yol_ciz.h"
#include "objects/level_art.h"
#include "objects/motion_helpers.h"
#include "objects/score_item.h"
#include "platform/core/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite.h"

namespace yokus {

using engine::SceneObject;
using engine::Vec3;

namespace {

endless::PatternTable tableOf(const std::array<std::string, 15>& desen,
                              const std::array<int, 15>& mesafe) {
    endless::PatternTable t;
    t.desen = desen;
    t.mesafe = mesafe;
    return t;
}

}  // namespace

float YolCiz::SonsuzYolFormul(float x, const std::array<std::string, 15>& desen,
                              const std::array<int, 15>& mesafe) {
    endless::RoadEnd end{yolpozisyonsonx, yolpozisyonsony, birkezbirlestir};
    float h = endless::roadHeight(end, x, tableOf(desen, mesafe), arabakonumx);
    yolpozisyonsony = end.yolpozisyonsony;
    birkezbirlestir = end.birkezbirlestir;
    return h;
}

void YolCiz::SonsuzYolParcaOlustur(const std::array<std::string, 15>& desen,
                                   const std::array<int, 15>& mesafe) {
    endless::RoadEnd end{yolpozisyonsonx, yolpozisyonsony, birkezbirlestir};
    std::vector<engine::Vec2> points =
        endless::filterPoints(endless::piecePoints(end, tableOf(desen, mesafe), arabakonumx));
    yolpozisyonsonx = end.yolpozisyonsonx;
    yolpozisyonsony = end.yolpozisyonsony;
    birkezbirlestir = end.birkezbirlestir;
    AnaParcaOlustur();
    CoinRows(points, true);
    ZeminCiz(points, false);
    ZeminAltiCiz(points, false, 50);
    ZeminFizikCiz(points, false, 1.25f, "MeshPieceFizikyakup");
    if (keys::hangidunya().read(engine(), 0) == world::Cargo) CheckPointOlustur(points);
}

namespace {

// The block turning in its slot of the block path spans the slot the still blocks beside it
// leave (19 units where they stand 20 apart), with room to turn: lying flat it closes the slot,
// and a vehicle that waits for that drives across. (At its picture's length it left gaps on both
// sides too wide to jump at a starter's speed.)
constexpr float kTurningLength = 18;
// Its spin speeds up to 0.2 degrees a sixtieth of a second (12 a second) and no further: a block
// that spun ever faster the longer it stood could no longer be crossed by a driver who waited
// for it to lie flat.
constexpr float kTurningMost = 0.2f;

// The block keeps its even scale (a collider stretched by its object's scale would have to be
// built anew at every turn); its box and a picture on a child of its own are made longer.
void spanSlot(engine::Engine& e, SceneObject& block) {
    if (auto* spin = block.getComponent<Dondur>()) spin->most = kTurningMost;
    const engine::Vec2 picture = levelPictureSize("beton");
    const float stretch = kTurningLength / (picture.x * block.localScale().x);
    if (auto* box = block.getComponent<engine::BoxCollider>())
        box->setSize({picture.x * stretch, picture.y});
    auto* drawn = block.getComponent<engine::SpriteRenderer>();
    if (!drawn) return;
    SceneObject& stretched = e.createObject("Resim", &block);
    stretched.setLocalScale(Vec3(stretch, 1, 1));
    attachPicture(stretched, "beton", drawn->sortingOrder);
    drawn->setEnabled(false);
}

}  // namespace

void YolCiz::Level6SonsuzYol() {
    SceneObject* coin = coins.empty() ? nullptr : coins.front().get();
    bool coinsUsable = coin && coin->childCount() > 0 && hasWorldText(*coin->child(0));
    endless::BlockPath path{sonlevel6x,        sonlevel6y,
                            level6parcasayisi, level6Coinparcasayisi,
                            oncekikututipi,    lastFuelPosition};
    if (level6parcasayisi == 0) blockRandom.seed(static_cast<uint64_t>(random().range(0, 1 << 30)));
    endless::BlockBatch batch = endless::nextBlocks(path, blockRandom, coinsUsable);
    sonlevel6x = path.sonlevel6x;
    sonlevel6y = path.sonlevel6y;
    level6parcasayisi = path.level6parcasayisi;
    level6Coinparcasayisi = path.level6Coinparcasayisi;
    oncekikututipi = static_cast<uint8_t>(path.oncekikututipi);
    lastFuelPosition = path.lastFuelPosition;
    engine::Engine& e = engine();
    for (const auto& b : batch.blocks) {
        SceneObject& block = KutuOlustur(b.type, b.position, b.index);
        if (b.type == 2) spanSlot(e, block);
    }
    if (SceneObject* can = fuel.get())
        for (const auto& f : batch.fuel) {
            SceneObject& copy = e.instantiate(*can, f.position, 0, levelParent.get());
            copy.setLocalScale(Vec3(1.2f, 1.2f, 1.2f));
            if (auto* item = copy.getComponent<ScoreItem>()) item->type = ScoreType::Fuel;
        }
    for (const auto& row : batch.coins) {
        if (auto* item = coin->getComponent<ScoreItem>()) item->Score = row.value;
        setWorldText(*coin->child(0), std::to_string(row.value));
        for (const Vec3& at : row.positions)
            e.instantiate(*coin, at, 0, levelParent.get());
    }
}

void YolCiz::buildNextEndlessPiece() {
    SonsuzYolParcaOlustur(_desen, _mesafe);
}

void YolCiz::extendBlockPath() {
    Level6SonsuzYol();
}

void YolCiz::addLife() {
    can += 1;
    CanveSkorGuncelle();
}

}  // namespace yokus
