#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/routine.h"
#include "platform/core/single_instance.h"

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

namespace yokus {

// The screen controller: switches the menu panels on and off, turns a choice on the world list
// into a running level and brings the player back afterwards, and keeps the in-level display
// current: "CoinText" shows the coin balance in the money format and pulses when it changes; the
// fuel bar shows the tank and the distance to the next fuel can; the low-fuel warning blinks. Its
// public operations are bound to buttons of the scenes. Which panels are active is the state of the
// menus. Every panel reference is optional: an operation skips what the scene does not hold.
class UiYonetimi : public engine::SingleInstance<UiYonetimi> {
  public:
    using ObjectRef = engine::Handle<engine::SceneObject>;

    // Panels and objects, set by the scene.
    ObjectRef ilkui, ilkuiObjects;                           // first menu and its decorations
    ObjectRef ayarlar, oyver, Oyla, reklamyok, UyariEkrani;  // small panels, exit prompt
    ObjectRef garage, garageObjects;
    ObjectRef gameTypePanel;
    ObjectRef singleSelectPanel, single2SelectPanel, multiSelectPanel;  // world lists
    ObjectRef singlePlayerPanel, singlePlayer2Panel, multiPlayerPanel;  // game-type entries
    ObjectRef shopPanel, notEnoughMoney;
    std::array<ObjectRef, 24> levelObjeler;  // the level grid's buttons
    ObjectRef Leveller, Dunyalar;            // level grid, world buttons
    ObjectRef background, mesafe, bitisSay, finish, pauseButton;
    ObjectRef pausePanel, levelFailedEndless;
    ObjectRef benzin;                            // the fuel gauge (shown in worlds 5 and 6)
    engine::Handle<engine::UiImage> fuelBar;     // filled by the tank
    engine::Handle<engine::UiText> fuelText;     // metres to the next can, or nothing
    ObjectRef fuelLow;                           // the low-fuel warning
    engine::Handle<engine::UiText> bestCaption;  // beside the best score of the run's world
    ObjectRef slot, cark;
    ObjectRef levellerim;  // the "my levels" list
    int levellerimSayfa = 0;
    ObjectRef dunyaSec;  // the world-select scene's own screen
    ObjectRef rewardButton1, rewardButton2, rewardButton3;
    uint8_t GeriTusuSay = 0;  // back-key counter, not consulted

    // Listens to the run (coin changes, the fuel bar and the low-fuel warning) and answers what
    // the game below it asks.
    void awake() override;
    // The counter starts out showing the balance, without a pulse; the best score's caption is
    // labelled; the menus show the screen the scene opens on.
    void start() override;
    // The exit prompt: the back key in the first menu.
    void update() override;
    void visitReferences(engine::CloneMap& map) override;

    // The balance changed: "CoinText" shows it and pulses once.
    void UpdateCoinText();
    // The tank's fill (0..1) and the distance to the next can of the distance-mode road, or
    // (`SetFuelBarOld`, worlds 5 and 6) of the level runtime's endless road. `count` is not
    // shown.
    void SetFuelBar(float fill, const std::string& count);
    void SetFuelBarOld(float fill, const std::string& count);
    void ShowFuelLow(bool on);

    // The first menu, the game-type panel and the world lists.
    void IlkMenu();
    // The world-select scene's screen, labelled: the worlds' names, the level worlds' progress,
    // the distance worlds' best scores and the covers of those still for sale.
    void OpenWorldSelect();
    void OpenGameTypePanel();
    void CloseGameTypePanel();
    void SinglePlayer();
    // The distance game type's world list, bought first while it is locked.
    void SinglePlayer2();
    // The distance world list itself, never a purchase (after a world or road is bought, or a
    // distance run is left).
    void ShowDistanceWorlds();
    void MultiPlayer();
    void CloseSinglePlayer();
    void CloseSingle2Player();
    void OpenGarage();
    void CloseGarage();
    void SlotAc();
    void SlotKapat();
    void CarkAc();
    void CarkKapat();
    // The not-enough-money notice with the amount still needed, and its labels.
    void NotEnoughMoney(int32_t missing);
    void NotEnoughMoneTextLoad();
    void CloseNotEnoughPanel();
    void UyariEkraniAc();
    void UyariEkraniKapat();
    void OyunuKapat();

    // The pause panel of a run.
    void OpenPausePanel();
    void Resume();
    void Retry();
    void Exit();

    // Level selection, start and return.
    // A world button: fills the level grid, or starts or buys a distance world. "-1" stands for
    // the pressed button.
    void LevelSec(std::string value);
    // A stored road of the distance list: bought, or started by the distance mode.
    void YolSec(int road);
    // A level button (the pressed one): starts its level; a locked one does nothing more.
    void LevelOyna();
    // Starts level `level` of world `world` as its level button would (at the given start point
    // instead of the world's, when one is given).
    void PlayLevel(int world, int level, std::optional<engine::Vec3> startPoint = {});
    // Starts a run the way a player reaches it: a level world's button opens its grid and the
    // level's button starts the level; a distance world's button (already bought) starts that
    // world, whatever `level`. Worlds without a button start as a level button would.
    void PlayThroughButtons(int world, int level);
    // Starts a distance world by its button ("Dunya3", "Dunya5", "Dunya6"), already bought.
    void startDistanceWorld(const std::string& button);
    void NextLevel();
    void RetryButton();
    void LevelFailedBackButton();
    void LevelCompletedBackButton();
    void ClearWay();
    void ClearVehicle();
    // The player's own levels: the list (a page of it at a time), and the editor.
    void Levellerim();
    void CloseLevellerim();
    void LevellerimOnceki();
    void LevellerimSonraki();
    void LevelTasarla();
    void OdulluButonlariPasifYap();
    void RewardedSkip() {}
    void CoinSkip() {}

    // True when the scene holds the menus (its level end buttons come back here).
    bool hasMenus() const { return static_cast<bool>(Leveller); }

    // Shows the first menu's notice while the saved game cannot be written, in the language of
    // the moment (hidden otherwise).
    void saveNotice(engine::SceneObject* menu);

    // The last level of a world; what follows it is itself.
    static constexpr int kLastLevel = 24;

  private:
    // Answers the requests of the game below it on the event channel.
    void answerRequests();
    void worldButtonPressed(const std::string& value);
    void showBalance();
    void showFuel(float fill, bool hasNextCan, float nextCanX);
    engine::Routine CoinPulse();
    void startMenus();
    void visitMenuReferences(engine::CloneMap& map);
    void setLabel(engine::SceneObject* panel, std::string_view name, std::string text);
    void setKey(engine::SceneObject* panel, std::string_view name, std::string_view key);
    void firstMenuLabels();
    void openCoinGame(ObjectRef& panel, const char* titleKey);
    void levelWorldCounters(engine::SceneObject* panel);
    void distanceBests(engine::SceneObject* panel, bool levelList);
    void distanceLocks(engine::SceneObject* panel);
    void fillLevelGrid(int world, int unlocked);
    void fillMyLevels();
    // After a run on one of the player's own roads: the editor for a play-test, else the list.
    bool backFromCustomRun();
    void buyDistanceWorld(const std::string& button, int32_t price);
    void runStarted();
    void resetRunFields();
    void backToMenus();
    void openPanel(engine::SceneObject* panel);
    void showPedals(bool on);
    std::string pressedName();
    bool inLevelList() const;
    void pauseKeys();

    engine::RoutineId pauseFreeze_ = 0;  // the pending freeze of a panel just opened
};

}  // namespace yokus
