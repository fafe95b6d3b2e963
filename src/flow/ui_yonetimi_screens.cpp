// The screen controller's screens: what the menus show when the scene starts, the exit prompt,
// labels, the panel pop-in, the not-enough-money notice.
#include <cctype>

#include "core/game_manager.h"
#include "core/settings_keys.h"
#include "flow/ui_yonetimi.h"
#include "platform/core/animation.h"
#include "platform/core/application.h"
#include "platform/core/clone_map.h"
#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/ui/ui_rect.h"
#include "ui/ayarlar.h"
#include "ui/dil_ayarla.h"
#include "ui/label.h"

namespace yokus {

namespace {

bool sceneIs(engine::Engine& e, std::string_view name) {
    const std::string& active = e.activeScene();
    if (active.size() != name.size()) return false;
    for (size_t i = 0; i < name.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(active[i])) !=
            std::tolower(static_cast<unsigned char>(name[i])))
            return false;
    return true;
}
}  // namespace

void UiYonetimi::startMenus() {
    engine::Engine& e = engine();
    e.application().setScreenNeverSleeps(true);
    GeriTusuSay = 0;
    firstMenuLabels();
    showPedals(false);
    if (sceneIs(e, "DunyaSec")) {
        // The world-select scene opens on the world list of the level game type.
        keys::hangidunya().write(e, world::FirstMenu);
        if (dunyaSec)
            OpenWorldSelect();
        else
            SinglePlayer();
        return;
    }
    // The first menu answers to its scene name in any case; the main scene opens on it too.
    if (sceneIs(e, "ilkmenu")) keys::hangidunya().write(e, world::FirstMenu);
}

void UiYonetimi::update() {
    // A run or the garage opened from outside the menus (the command line) puts the first menu
    // away as the menus' own buttons would.
    if (ilkui && ilkui->activeSelf()) {
        if (GameMManager::playing()) runStarted();
        if (garage && garage->activeSelf()) {
            ilkui->setActive(false);
            if (ilkuiObjects) ilkuiObjects->setActive(false);
        }
    }
    // The back key is the screens' back buttons' (the first menu's quit button asks first).
    pauseKeys();
}

void UiYonetimi::visitMenuReferences(engine::CloneMap& map) {
    for (ObjectRef* r : {&ilkui,
                         &ilkuiObjects,
                         &ayarlar,
                         &oyver,
                         &Oyla,
                         &reklamyok,
                         &UyariEkrani,
                         &garage,
                         &garageObjects,
                         &gameTypePanel,
                         &singleSelectPanel,
                         &single2SelectPanel,
                         &levellerim,
                         &multiSelectPanel,
                         &singlePlayerPanel,
                         &singlePlayer2Panel,
                         &multiPlayerPanel,
                         &shopPanel,
                         &notEnoughMoney,
                         &Leveller,
                         &Dunyalar,
                         &background,
                         &mesafe,
                         &bitisSay,
                         &finish,
                         &pauseButton,
                         &pausePanel,
                         &levelFailedEndless,
                         &slot,
                         &cark,
                         &dunyaSec,
                         &rewardButton1,
                         &rewardButton2,
                         &rewardButton3})
        map(*r);
    for (ObjectRef& b : levelObjeler)
        map(b);
}

// Labels are looked for below the panel first, so panels may share label names.
void UiYonetimi::setLabel(engine::SceneObject* panel, std::string_view name, std::string text) {
    engine::SceneObject* o = panel ? panel->findDescendant(name) : nullptr;
    if (!o) o = engine().find(name);
    SetLabelText(o, std::move(text));
}

void UiYonetimi::setKey(engine::SceneObject* panel, std::string_view name, std::string_view key) {
    setLabel(panel, name, DilAyarla::instace ? DilAyarla::instace->g(key) : std::string());
}

void UiYonetimi::firstMenuLabels() {
    engine::SceneObject* menu = ilkui.get();
    setKey(menu, "PlayText", "ilkmenu_play");
    setKey(menu, "GarageText", "ilkmenu_garage");
    setKey(menu, "ShopText", "ilkmenu_shop");
    setKey(menu, "SettingsText", "ayarlar_baslik");
    setKey(menu, "PaylasText", "ilkmenu_paylas");
    setKey(menu, "ReklamYokText", "ilkmenu_reklamyok");
    setKey(menu, "CikisText", "ilkmenu_cikis");
    saveNotice(menu);
    showBalance();
}

// While the saved game cannot be written the first menu says so, and why.
void UiYonetimi::saveNotice(engine::SceneObject* menu) {
    using Problem = engine::SettingsStore::SaveProblem;
    Problem problem = engine::SettingsStore::of(engine()).saveProblem();
    engine::SceneObject* notice = menu ? menu->findDescendant("KayitUyari") : nullptr;
    if (!notice) return;
    notice->setActive(problem != Problem::None);
    if (problem != Problem::None)
        setKey(menu, "KayitUyariText",
               problem == Problem::HeldByAnotherCopy ? "kayit_kilitli" : "kayit_saltokunur");
}

void UiYonetimi::levelWorldCounters(engine::SceneObject* panel) {
    engine::Engine& e = engine();
    setLabel(panel, "Dunya1LevelText",
             std::to_string(keys::HangiLeveldeyizDunya1().read(e, 1)) + " / 24");
    setLabel(panel, "Dunya2LevelText",
             std::to_string(keys::HangiLeveldeyizDunya2().read(e, 1)) + " / 24");
    setLabel(panel, "Dunya4LevelText",
             std::to_string(keys::HangiLeveldeyizDunya4().read(e, 1)) + " / 24");
}

// The pedals stay in the scene (their input keeps running) but neither show nor take presses
// while a menu is the screen.
void UiYonetimi::showPedals(bool on) {
    engine::SceneObject* pedals = engine().find("_GazFiren");
    if (!pedals) return;
    auto* group = pedals->getComponent<engine::UiGroup>();
    if (!group) group = &pedals->addComponent<engine::UiGroup>();
    group->alpha = on ? 1.0f : 0.0f;
    group->blocksPointer = on;
}

void UiYonetimi::openPanel(engine::SceneObject* panel) {
    if (!panel) return;
    panel->setActive(true);
    engine::SceneObject& window = panel->childCount() > 0 ? *panel->child(0) : *panel;
    auto* animator = window.getComponent<engine::Animator>();
    if (!animator) animator = &window.addComponent<engine::Animator>();
    animator->setController(
        engine::AnimationController::load(resources(), "Animasyon/OyverEkrani"));
    animator->play("Oyver");
}

void UiYonetimi::OpenWorldSelect() {
    engine::Engine& e = engine();
    engine::SceneObject* panel = dunyaSec.get();
    if (!panel) return;
    for (ObjectRef* o :
         {&ilkui, &ilkuiObjects, &gameTypePanel, &singleSelectPanel, &single2SelectPanel})
        if (*o) (*o)->setActive(false);
    panel->setActive(true);
    setKey(panel, "WorldText", "dunyasec_dunyasec");
    // The names go by place on the screen: the cargo world second, the tire world last.
    static constexpr const char* names[] = {"dunyasec_dunya1", "dunyasec_dunya3",
                                            "dunyasec_dunya2", "dunyasec_dunya5",
                                            "dunyasec_dunya6", "dunyasec_dunya4"};
    for (int n = 1; n <= 6; ++n)
        setKey(panel, "Dunya" + std::to_string(n) + "Adi", names[n - 1]);
    levelWorldCounters(panel);
    // The tire world's button is "Dunya3"; its best is that of world 4.
    for (auto [button, best] :
         {std::pair{"Dunya3", world::TireRain}, std::pair{"Dunya5", world::Fuel},
          std::pair{"Dunya6", world::BlockPath}}) {
        std::string world = button;
        setLabel(panel, world + "BestLevelText",
                 std::to_string(keys::LevelBest(best).read(e, keys::kLevelBestOnWorldSelect)));
        setKey(panel, world + "BestLevelSkorText", "dunyasec_skor");
    }
    setKey(panel, "DahaFazlaText", "dahafazla_baslik");
    setKey(panel, "GeriText", "pause_geri");
    distanceLocks(panel);
}

void UiYonetimi::UyariEkraniAc() {
    engine::SceneObject* prompt = UyariEkrani.get();
    if (!prompt) return;
    openPanel(prompt);
    setKey(prompt, "AyarlarBaslik", "cik_baslik");
    setKey(prompt, "PanelText", "cik_panel");
    setKey(prompt, "SatinAlText", "cik_evet");
    setKey(prompt, "KapatText", "cik_hayir");
}

void UiYonetimi::UyariEkraniKapat() {
    if (UyariEkrani) UyariEkrani->setActive(false);
}

void UiYonetimi::OyunuKapat() {
    engine().application().quit();
}

void UiYonetimi::NotEnoughMoney(int32_t missing) {
    engine::SceneObject* panel = notEnoughMoney.get();
    if (!panel) return;
    openPanel(panel);
    // The amount sits at child 0, 1, 3 of the notice.
    engine::SceneObject* o = panel;
    for (int i : {0, 1, 3})
        o = o && i < o->childCount() ? o->child(i) : nullptr;
    SetLabelText(o, Ayarlar::MoneyFormat(missing));
    NotEnoughMoneTextLoad();
}

void UiYonetimi::NotEnoughMoneTextLoad() {
    engine::SceneObject* panel = notEnoughMoney.get();
    setKey(panel, "NotEnoughText", "garage_notenoughmoney");
    setKey(panel, "NotEnoughPanelText", "garage_notenoughmoneycontent");
    setKey(panel, "SatinAlText", "garage_buy");
    setKey(panel, "VazgecText", "garage_cancel");
}

void UiYonetimi::CloseNotEnoughPanel() {
    if (notEnoughMoney) notEnoughMoney->setActive(false);
}

}  // namespace yokus
