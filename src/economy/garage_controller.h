#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/single_instance.h"
#include "vehicle/vehicle_data.h"

namespace yokus {

enum class ObjeType { Vehicles = 0, Tires = 1, Bodies = 2 };

// The garage: sells vehicles, tires and upgrade levels for coins, and is the loader that puts
// the selected vehicle into the scene for every run. What is owned, selected and upgraded lives
// in the settings store; prices, templates and the panel's objects are set in the scene.
//
// A vehicle entry holds its button at child 3 (label at its child 0), its price tag at child 4
// (label at its child 0) and its selected marker at child 5; a tire entry the same at children
// 1, 2 and 3. An upgrade row holds its price tag at child 1, its button at child 2, its level bar
// (an image filled from 0 to 1) at child 4 and its level label at child 6.
class GarageController : public engine::SingleInstance<GarageController> {
  public:
    engine::Handle<engine::SceneObject> vehiclesMenu, tiresMenu, bodiesMenu;     // tab buttons
    engine::Handle<engine::SceneObject> vehiclesAltMenu, tires, bodies;          // tab panels
    std::vector<engine::Handle<engine::SceneObject>> vehicles, vehiclesTrailer;  // templates
    std::vector<std::string> Tires;  // wheel picture of each tire
    engine::Handle<engine::SceneObject> selectedVehicle;
    engine::Handle<engine::SceneObject> vehicleSpawnPoint;  // where the vehicle is placed
    std::vector<engine::Handle<engine::SceneObject>> vehiclesUi, tiresUi, upgradesUi;
    std::string selectUi, buyUi;  // entry button pictures: offers selecting / buying
    std::vector<Vehicles> vehiclesMoney;
    std::vector<int> tiresMoney;
    ObjeType objeType = ObjeType::Vehicles;
    // Off when a run starts together with the scene and loads its own vehicle: the first-menu
    // vehicle would only be made to be thrown away, and it would leave its traces in the physics.
    bool loadOnStart = true;

    // Answers the vehicle's question for the tires' pictures.
    void awake() override;
    // Puts the selected vehicle in the scene (unless something loaded one before the first frame
    // or `loadOnStart` is off), then the tire selection's first-use default.
    void start() override;

    void LoadVehicle();
    void LoadTire();
    void SelectVehicle(int value);
    void SelectTire(int value);
    // 0 engine, 1 suspension, 2 tire grip, 3 fuel.
    void Upgrade(int value);
    // Shows vehicle VehicleId (never its trailer variant) in place of the placed one; stores
    // nothing.
    void ClickVehicleButton(int VehicleId);
    void ClickTireButton(int TireId);
    void ClickMenuButton(int MenuId);
    void initObjects();

    // The lists and rows as the store says.
    void RefreshVehicleList();
    void RefreshTireList();
    void RefreshUpgrades();

    // The upgrade table of kind 0..3 of vehicle v, null outside the data.
    const std::vector<int>* upgradeTable(int v, int kind) const;

  private:
    void placeVehicle(const engine::SceneObject& tpl);
    void startVehicle();
    // Pays the price, or shows what is missing; true when paid.
    bool pay(int price);
    // The selected or bought vehicle on the stand, and the lists as they now are.
    void vehicleChanged();
    // The selected or bought tire on the stand's vehicle, and the list as it now is.
    void tireChanged(int t);
    void refreshEntry(engine::SceneObject* entry, int first, bool owned, bool selected, int price);
};

// The price of the next level of an upgrade table at level L: entry L / 10; -1 when L is the
// last level or beyond.
int upgradePrice(const std::vector<int>& table, int level);

}  // namespace yokus
