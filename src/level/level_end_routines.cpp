// The timed steps around a run's end (vehicle freeze, ad waits, panel close, dizzy stars), the
// rating panel, the endless result panel and the buttons that reload the scene.
#include "core/game_manager.h"
#include "core/settings_keys.h"
#include "level/level_end.h"
#include "level/level_end_ui.h"
#include "platform/audio/audio_source.h"
#include "platform/core/animation.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/event_channel.h"
#include "platform/physics/physics.h"
#include "services/ads.h"
#include "services/review_request.h"
#include "ui/ayarlar.h"
#include "ui/store_links.h"

namespace yokus {

using engine::SceneObject;

// In a scene with the menus the panel buttons start runs and return to the level grid in the
// same scene; elsewhere they reload scenes.
bool LevelEnd::menus() {
    // Sent as a question over the event channel, so this code needs no direct link to the menus.
    return engine::EventChannel::of(game()).ask(MenusAsked{}).present;
}

// True means the menus have handled the button, and the caller has to return without loading a
// scene.
bool LevelEnd::menusTake(ResultButtonAsked::Button button) {
    return engine::EventChannel::of(game()).ask(ResultButtonAsked{button}).taken;
}

// Makes the vehicle's body static, so forces and gravity no longer move it. The time scale is left
// alone here. "Body" is looked up after the wait, so no pointer is held across it.
engine::Routine LevelEnd::BirazBekleZamaniDurdur() {
    co_await engine::WaitSeconds{0.3f};
    if (SceneObject* body = game().find("Body"))
        if (auto* rb = body->getComponent<engine::RigidBody>())
            rb->setBodyType(engine::BodyType::Static);
}

void LevelEnd::startAdPreloadWait() {
    host().startRoutine(BirazBekleReklamYukle());
}

// One check decides for both kinds: unless an ad is already loaded, an interstitial and a rewarded
// video are requested together.
engine::Routine LevelEnd::BirazBekleReklamYukle() {
    co_await engine::WaitSeconds{0.3f};
    auto* ads = tamekranreklam::instante;
    if (keys::adsOn(game()) && ads && !ads->ReklamYuklenmismi()) {
        ads->RequestInterstitial();
        ads->RequestRewardBasedVideo();
    }
}

void LevelEnd::UzaktanReklamGoster() {
    host().startRoutine(BirazBekleReklamGetir());
}

// Shared by both run endings and UzaktanReklamGoster. The run endings check that ads are on before
// starting it; this routine does not check again.
engine::Routine LevelEnd::BirazBekleReklamGetir() {
    co_await engine::WaitSeconds{0.2f};
    engine::Engine& e = game();
    // Whether the key exists is what counts, not its value. It is written before the rating is
    // asked for, so the next occasion goes to the interstitial.
    if (keys::IsRateFirst().exists(e)) {
        if (tamekranreklam::instante) tamekranreklam::instante->ShowInterstitial();
    } else {
        // The first ad occasion of the installation asks for a rating instead, as the menus'
        // rate button does (the store's review page on iPhone). Over a result panel that is
        // still popping in, it waits until the player leaves the panel.
        keys::IsRateFirst().write(e, 1);
        // Relies on the run's end having set the state to Over before this wait ran out.
        if (menus() && GameMManager::state() == GameState::Over)
            reviewWaits = true;
        else
            rateGame(host());
    }
}

// The flag is cleared before asking, so a chain such as SkipLevel calling SonrakiLevel, where both
// come through here, asks once.
void LevelEnd::askReviewOnLeaving() {
    if (!reviewWaits) return;
    reviewWaits = false;
    rateGame(host());
}

// Serves opening and closing alike: it activates the panel in both cases, so a closing panel has
// to be hidden afterwards by panelCloseWait. A panel without children is animated itself.
void LevelEnd::playPanel(SceneObject* panel, const char* controller, const char* state) {
    if (!panel) return;
    panel->setActive(true);
    // The window inside the backdrop pops in (or out).
    SceneObject& window = panel->childCount() > 0 ? *panel->child(0) : *panel;
    // The animator is added on first use and kept; later calls just swap its controller, which has
    // to be set before the state is played.
    auto* animator = window.getComponent<engine::Animator>();
    if (!animator) animator = &window.addComponent<engine::Animator>();
    animator->setController(engine::AnimationController::load(game().resources(), controller));
    animator->play(state);
}

void LevelEnd::OyverEkraniAc() {
    engine::Engine& e = game();
    SceneObject* panel = oyver.get();
    playPanel(panel, "Animasyon/OyverEkrani", "Oyver");
    setPanelText(e, panel, "RateBaslik", "rate_baslik");
    setPanelText(e, panel, "OdulText", "rate_odul");
    setPanelText(e, panel, "SatinAlText", "rate_rate");
    setPanelText(e, panel, "KaybetText", "rate_kaybet");
}

void LevelEnd::Oyver() {
    auto& app = game().application();
    StoreLinks links = storeLinks(game());
    // Any platform other than "iPhone" gets the Android store page.
    app.openUrl(app.platform() == "iPhone" ? links.iosStorePage : links.androidStorePage);
}

void LevelEnd::OyverOdullu() {
    rateForReward(host());
    OyverEkraniKapat();
}

// The panel stays active while its closing animation plays; the routine hides it 0.3 seconds
// later.
void LevelEnd::OyverEkraniKapat() {
    if (oyver) playPanel(oyver.get(), "Animasyon/OyverEkraniKapat", "OyverKapat");
    host().startRoutine(panelCloseWait("oyver"));
}

// Takes the string by value because the routine outlives the call that started it. A kind other
// than "oyver" just waits and does nothing.
engine::Routine LevelEnd::panelCloseWait(std::string kind) {
    co_await engine::WaitSeconds{0.3f};
    if (kind == "oyver" && oyver) oyver->setActive(false);
}

// Does nothing when the vehicle or its "DonenYildizlar" child is missing. The sound on the stars
// follows the sound setting at that moment.
void LevelEnd::UzakYildizlariAc() {
    SceneObject* body = game().find("Body");
    SceneObject* stars = body ? body->findChild("DonenYildizlar") : nullptr;
    if (!stars) return;
    stars->setActive(true);
    if (auto* sound = stars->getComponent<engine::AudioSource>())
        sound->setEnabled(keys::uyeses().read(game()) == values::acik);
    host().startRoutine(dizzyStars(body->handle(), stars->handle()));
}

engine::Routine LevelEnd::dizzyStars(engine::Handle<SceneObject> body,
                                     engine::Handle<SceneObject> stars) {
    co_await engine::WaitSeconds{3};
    // Both handles are checked again, since the vehicle can be gone after three seconds.
    if (body && stars) stars->setActive(false);
}

// The unlock is stored before the menus are asked, so the next level is open whichever way the
// player gets there. Without menus, SonrakiLevel advances the stored level and reloads.
void LevelEnd::SkipLevel() {
    engine::Engine& e = game();
    askReviewOnLeaving();
    int world = keys::hangidunya().read(e);
    unlockAfter(e, world, keys::hangilevel(world).read(e, 1));
    if (levelfailed) levelfailed->setActive(false);
    if (menusTake(ResultButtonAsked::Button::NextLevel)) return;
    SonrakiLevel();
}

void LevelEnd::TekrarOyna() {
    engine::Engine& e = game();
    askReviewOnLeaving();
    // Cleared before the menus are asked, because they restart in the same scene, where this
    // runtime can live on with its old flag.
    oyundurdumu = false;
    e.time().setTimeScale(1);
    if (menusTake(ResultButtonAsked::Button::Retry)) return;
    // A retry in the tire-rain world goes back to level 1. The keys are written before the reload
    // so that they are in place when the scene starts again.
    if (keys::hangidunya().read(e) == world::TireRain) {
        keys::hangidunya().write(e, world::TireRain);
        keys::hangilevel(world::TireRain).write(e, 1);
        keys::Anasayfami().write(e, values::hayir);
    }
    e.loadScene(e.activeScene());
}

void LevelEnd::SonrakiLevel() {
    engine::Engine& e = game();
    askReviewOnLeaving();
    e.time().setTimeScale(1);
    if (menusTake(ResultButtonAsked::Button::NextLevel)) return;
    int world = keys::hangidunya().read(e);
    // The reload stays in the same scene, so the stored number is what moves the player on: 4
    // becomes 5. It has to be written before loadScene.
    keys::hangilevel(world).write(e, keys::hangilevel(world).read(e, 0) + 1);
    e.loadScene(e.activeScene());
}

void LevelEnd::GeriDon() {
    engine::Engine& e = game();
    askReviewOnLeaving();
    e.time().setTimeScale(1);
    using Button = ResultButtonAsked::Button;
    // An active completion panel is the sole sign of a completed level. Each other case, including
    // the distance results, reports FailedBack.
    Button back =
        levelbitti && levelbitti->activeSelf() ? Button::CompletedBack : Button::FailedBack;
    if (menusTake(back)) return;
    e.loadScene("DunyaSec");
}

// Hides the two level panels first. For a world that is not a distance world, the panel is still
// activated, but the function ends before filling or animating it.
void LevelEnd::LevelSonsuzGetir(int dunya) {
    engine::Engine& e = game();
    if (levelbitti) levelbitti->setActive(false);
    if (levelfailed) levelfailed->setActive(false);
    SceneObject* panel = LevelSonsuz.get();
    if (panel) panel->setActive(true);
    if (!world::isDistanceWorld(dunya)) return;
    // Without the settings object the best is shown as 0.
    int best = Ayarlar::instance ? Ayarlar::instance->GetBestDistance() : 0;
    setPanelLabel(e, panel, "SkorTXT", Ayarlar::MoneyFormat(runScore()));
    setPanelLabel(e, panel, "BestTXT", Ayarlar::MoneyFormat(best));
    playPanel(panel, "Animasyon/OyverEkrani", "Oyver");
    // The title key is built from the world number, so world 5 looks up "oyun_dunya5". Each
    // distance world needs a text under such a key.
    setPanelText(e, panel, "LostBaslik", "oyun_dunya" + std::to_string(dunya));
    setPanelText(e, panel, "SkorText", "oyun_skor");
    setPanelText(e, panel, "SkorBestText", "oyun_skorbest");
    setPanelText(e, panel, "KapatText", "pause_geri");
    setPanelText(e, panel, "RetryText", "pause_retry");
    setPanelText(e, panel, "ResumeText", "sonsuz_skor");
    setPanelText(e, panel, "TSkipText", "sonsuz_tumskor");
    // No leaderboard service is connected: "_LeaderBoard" never exists yet.
}

}  // namespace yokus
