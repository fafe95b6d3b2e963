/*
 * Makes the objects and templates a level needs and hands them to YolCiz as handles. The coin,
 * fuel and "+1" templates are made once here, while the finish and cargo flags wait far away from
 * the road. buildLevelRuntime fills in the handles before it passes the runtime on to the run-flow
 * and special-mode builders.
 */
#include "level/level_scene.h"

#include "core/game_manager.h"
#include "level/finish_flag.h"
#include "level/level_objects.h"
#include "level/run_flow_scene.h"
#include "level/special_modes_scene.h"
#include "level/yol_ciz.h"
#include "objects/level_art.h"
#include "objects/level_object_helpers.h"
#include "platform/core/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/text_mesh.h"

namespace yokus {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// A coin: its picture, a trigger and the value written on it.
SceneObject& coinTemplate(engine::Engine& e) {
    SceneObject& coin = e.createTemplate("Coin");
    attachPicture(coin, "Items/coin", 5);
    coin.addComponent<ScoreItem>().type = ScoreType::Coin;
    coin.addComponent<engine::CircleCollider>(0.4f).setTrigger(true);
    // The child gets its text style here but no text.
    SceneObject& value = e.createObject("Value", &coin);
    auto& text = value.addComponent<engine::TextMesh>();
    text.characterSize = 0.05f;
    text.color = {0.45f, 0.3f, 0.05f, 1};
    text.sortingLayerName = "Floor";
    text.sortingOrder = 6;
    return coin;
}

// Like the coin it is a trigger with a ScoreItem, whose type tells the two apart, but it has a box
// shape and no value child.
SceneObject& fuelTemplate(engine::Engine& e) {
    SceneObject& can = e.createTemplate("Fuel");
    attachPicture(can, "Items/fuel", 5);
    can.addComponent<ScoreItem>().type = ScoreType::Fuel;
    can.addComponent<engine::BoxCollider>(Vec2(0.84f, 1.0f)).setTrigger(true);
    return can;
}

// A picture without a collider, so it takes no part in contacts.
SceneObject& plusOneTemplate(engine::Engine& e) {
    SceneObject& plus = e.createTemplate("ArtiBir");
    attachPicture(plus, "Items/plus_one", 20);
    return plus;
}

// The finish object; its first child is the flag the road moves to its finish point.
SceneObject& finishObject(engine::Engine& e) {
    SceneObject& finish = e.createObject("Finish");
    // Has to stay the first child of the finish object: dumpLevel reads the finish position from
    // child 0. The cargo flag below is made outside this parent.
    SceneObject& flag = e.createObject("bitisalani", &finish);
    flag.setPosition(Vec3(-5000, -5000, 0));
    attachPicture(flag, "Finish/flag", 4);
    SceneObject& pole = e.createObject(kFlagPoleName, &flag);
    attachPicture(pole, "Finish/pole", 3);
    pole.setActive(false);
    SceneObject& cargo = e.createObject("Bitis1");
    cargo.setPosition(Vec3(-5000, -5000, 0));
    attachPicture(cargo, "Finish/flag_cargo", 4);
    return finish;
}

}  // namespace

YolCiz& buildLevelRuntime(engine::Engine& e) {
    // A game manager already in the scene is kept, so there is no second one.
    if (!e.find("_GameMManager")) e.createObject("_GameMManager").addComponent<GameMManager>();
    SceneObject& parent = e.createObject("LevelParent");
    SceneObject& finish = finishObject(e);
    e.createObject("StartCollider");
    e.createObject("_Dunya3Gecici");
    e.createObject("_Yol");
    // Without these templates buildParkedVehicle returns null and no vehicle is placed.
    registerParkedVehicleTemplates(e.resources());
    SceneObject& o = e.createObject("_YolCiz");
    auto& yol = o.addComponent<YolCiz>();
    yol.levelParent = parent.handle();
    yol.finishOwner = finish.handle();
    yol.coins = {coinTemplate(e).handle()};
    yol.fuel = fuelTemplate(e).handle();
    yol._artibir = plusOneTemplate(e).handle();
    buildRunFlowObjects(e, yol);
    buildSpecialModeObjects(e, yol);
    return yol;
}

}  // namespace yokus
