// The level run of `YolCiz`: the level start step, the work of every physics step, the lives
// and score display and the tuning-screen test buttons.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/flow_requests.h"
#include "core/game_manager.h"
#include "core/panel_helpers.h"
#include "core/settings_keys.h"
#include "level/yol_ciz.h"
#include "objects/falling_items.h"
#include "objects/level_art.h"
#include "objects/score_item.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/event_channel.h"
#include "ui/ayarlar.h"
#include "ui/dil_ayarla.h"
#include "ui/label.h"
#include "vehicle/car_controller.h"
#include "vehicle/smooth_follow_2d.h"

namespace yokus {

using engine::SceneObject;
using engine::Vec3;

namespace {

// Digits in groups of three separated by a space, no leading zeros (0 gives no digits).
std::string spacedGroups(int value) {
    if (value == 0) return "";
    // Widened before taking the absolute value, because the lowest int has no positive counterpart
    // in int.
    std::string digits = std::to_string(std::abs(static_cast<long long>(value)));
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A space goes in wherever the digits left are a multiple of three: for 12345, at i = 2
        // three digits remain, which gives "12 345".
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ' ';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

// Without an Ayarlar instance the best reads as 0 and setBestDistance drops what it is given, so
// callers need no check of their own.
int bestDistance() {
    return Ayarlar::instance ? Ayarlar::instance->GetBestDistance() : 0;
}
void setBestDistance(int metres) {
    if (Ayarlar::instance) Ayarlar::instance->SetBestDistance(metres);
}

}  // namespace

// Prepares sound, stored choices and display, builds the level, then sets the buttons and tuning.
// The world and level keys are written first because the later steps read them back.
void YolCiz::startStep() {
    engine::Engine& e = engine();
    e.application().setTargetFrameRate(60);
    startAdPreloadWait();
    if (e.activeScene() == "DunyaSec" && keys::adsOn(e)) UzaktanReklamGoster();
    e.application().setScreenNeverSleeps(true);
    if (SceneObject* sound = find("_SesYoneticisi"))
        if (auto* source = sound->getComponent<engine::AudioSource>()) source->setMute(false);
    levelbitticlip = engine::AudioClip::load(resources(), "Muzik/levelbitti");
    levelfailclip = engine::AudioClip::load(resources(), "Muzik/levelfail");
    artibirclip = engine::AudioClip::load(resources(), "Muzik/tekerartibir");
    // ArtiBirOlustur plays its sound through this object's source, so one is added if the scene
    // has none.
    if (!gameObject().getComponent<engine::AudioSource>())
        gameObject().addComponent<engine::AudioSource>().playOnAwake = false;
    if (e.activeScene() == "LevelOlusturucu") keys::hangidunya().write(e, world::Editor);
    if (GameMManager::state() == GameState::FirstMenu) {
        keys::hangidunya().write(e, world::FirstMenu);
        keys::hangilevel(world::FirstMenu).write(e, -1);
        keys::Anasayfami().write(e, "evet");
    }
    keys::bitisdurum().write(e, "aracdisarda");
    showDisplayGroups(keys::hangidunya().read(e, 0));

    const bool playing = GameMManager::playing();
    // Outside play LevelSec gets -1 for both, so the stored world and level are not built behind a
    // menu.
    int world = -1, level = -1;
    if (playing) {
        world = keys::hangidunya().read(e, 0);
        level = keys::hangilevel(world).read(e, 1);
    }
    CoinTally::of(e) = {};
    LevelSec(level, world);
    // Selects the test keys, so it must be set before applyTestTuning and before the tuning
    // buttons are used.
    hangiarabahizguc = 1;
    if (playing) {
        show(yolcizbuton, false);
        if (world == world::Cargo) {
            show(kargodoldur, true);
        } else if (world == world::Unselected) {
            // The drive buttons stay hidden while the road is still to be drawn; YolCizimBitir
            // swaps the two groups back.
            show(gazfiren, false);
            show(yolcizbuton, true);
            SetTranslatedLabel(e, "YolCizText", "oyun_yolacik");
        } else {
            show(gazfiren, true);
            show(kargodoldur, false);
        }
    }
    if (find("GazText")) {
        SetTranslatedLabel(e, "GazText", "oyun_gaz");
        SetTranslatedLabel(e, "BrakeText", "oyun_firen");
    }
    applyTestTuning();
    // The physics steps go by this copy rather than reading the setting each time, so a change to
    // the stored world does not reach them until it is taken again.
    fxuhangidunya = keys::hangidunya().read(e, 0);
    if (SceneObject* text = find("AraciDurdurText")) {
        int current = keys::hangilevel(fxuhangidunya).read(e, 1);
        // The text appears on level 1 only; on other levels it is blanked, not hidden.
        setWorldText(*text, current == 1 ? translateOrKey("oyun_aracidurdur") : std::string());
    }
}

// Shows and hides the display groups for a world. A group named in neither list keeps its state,
// as _LevelIcon does in the fuel world, and a world without a case changes nothing.
void YolCiz::showDisplayGroups(int world) {
    using List = std::initializer_list<engine::Handle<SceneObject>*>;
    auto set = [](List shown, List hidden) {
        for (auto* h : shown)
            show(*h, true);
        for (auto* h : hidden)
            show(*h, false);
    };
    switch (world) {
        case world::Level1:
        case world::Level2:
        case world::Unselected:
        case world::Custom:
            set({&_LevelIcon}, {&_MalzemeIcon, &_MesafeIcon, &_HedefIcon, &_SkorIcon, &_CanIcon,
                                &_MalzemeBorusu, &_TekerOlustur, &_TekerOlusturSabit});
            break;
        case world::Cargo:
            set({&_MalzemeIcon, &_MesafeIcon, &_HedefIcon, &_MalzemeBorusu, &_LevelIcon, &gazfiren,
                 &kargodoldur},
                {&_SkorIcon, &_CanIcon, &_TekerOlustur, &_TekerOlusturSabit});
            SetTranslatedLabel(engine(), "TrailerText", "oyun_konteyniridoldur");
            break;
        case world::TireRain:
            set({&_SkorIcon, &_CanIcon, &_TekerOlustur, &_TekerOlusturSabit, &D3},
                {&_MalzemeIcon, &_MesafeIcon, &_HedefIcon, &_LevelIcon});
            if (SceneObject* camera = find("Main Camera"))
                if (auto* focus = camera->getComponent<SabitKameraOdakla>())
                    focus->setEnabled(true);
            CanveSkorGuncelle();
            break;
        case world::Fuel:
            engine::EventChannel::of(engine()).publish(FuelGaugeShown{});
            set({&_SkorIcon, &_CanIcon}, {&_MalzemeIcon, &_MesafeIcon, &_HedefIcon, &_MalzemeBorusu,
                                          &_TekerOlustur, &_TekerOlusturSabit});
            CanveSkorGuncelle();
            break;
        case world::BlockPath:
            engine::EventChannel::of(engine()).publish(FuelGaugeShown{});
            set({&_SkorIcon}, {&_MalzemeIcon, &_MesafeIcon, &_HedefIcon, &_CanIcon, &_MalzemeBorusu,
                               &_TekerOlustur, &_TekerOlusturSabit});
            break;
        default:
            break;
    }
}

// Raises both engine values to 1001 if they are below 1000, then sets the selected one to 8011 and
// its speed to 300. What the tuning buttons store is therefore overwritten at the next level
// start.
void YolCiz::applyTestTuning() {
    engine::Engine& e = engine();
    for (int n : {1, 2})
        if (keys::TestEngine(n).read(e) < 1000) keys::TestEngine(n).write(e, 1001);
    keys::TestEngine(hangiarabahizguc).write(e, 8011);
    keys::TestSpeed(hangiarabahizguc).write(e, 300);
    if (find("TextArabaHiz"))
        SetLabelText(e, "TextArabaHiz",
                     "HIz:" + std::to_string(keys::TestSpeed(hangiarabahizguc).read(e)));
    if (find("TextArabaMotor"))
        SetLabelText(e, "TextArabaMotor",
                     "Güç:" + std::to_string(keys::TestEngine(hangiarabahizguc).read(e)));
}

void YolCiz::fixedUpdate() {
    distanceStep();
    fallingPartsStep();
}

// Turns the vehicle's x into a distance, updates score and labels, and keeps the road built ahead.
// Cargo stops entirely when play ends, while the fuel and block worlds still extend their road but
// no longer record a score.
void YolCiz::distanceStep() {
    const bool playing = GameMManager::playing();
    const int w = fxuhangidunya;
    if (!((playing && w == world::Cargo) || w == world::Fuel || w == world::BlockPath)) return;
    CarController* car = CarController::instance;
    if (!car) return;
    engine::Engine& e = engine();
    arabakonumx = car->gameObject().position().x;
    const int whole = static_cast<int>(std::trunc(_yoluzunlugu));
    // The count starts 55 units along the road. With a length of 1000 and the vehicle at 100.5,
    // 1000 - 899 - 55 gives 46; before the start the result is negative and becomes 0.
    const int c = whole - static_cast<int>(std::trunc(_yoluzunlugu - arabakonumx)) - 55;
    const int d = std::max(c, 0);
    // Driving more than 40 on while the "FillTrailer" object is still in the scene fails the run.
    if (w == world::Cargo && d > 40 && find("FillTrailer")) failRun("trailer");
    // The run's figure is the farthest it got (a vehicle rolling back at the end keeps it), and
    // it and the best stop with the run, so the result shows what was stored.
    if ((w == world::BlockPath || w == world::Fuel) && playing) {
        skor = std::max(skor, d);
        if (d >= bestDistance()) setBestDistance(d);
        const std::string unit = w == world::BlockPath ? "m" : "";
        SetLabelText(e, "SkorTXT", Ayarlar::MoneyFormat(skor) + unit);
        SetLabelText(e, "BestTXT", Ayarlar::MoneyFormat(bestDistance()) + unit);
    }
    if (w == world::Cargo) {
        // Kept at 1 or more because spacedGroups returns no digits for 0, which would leave the
        // label with a bare " m".
        keys::Level3Skor().write(e, d > 1 ? d : 1);
        SetLabelText(
            e, "MesafeTXT",
            spacedGroups(keys::Level3Skor().read(e)) + " m / " + spacedGroups(whole) + "m");
        SetLabelText(e, "MalzemeTXT",
                     std::to_string(_gmalzemesayisi) + " / " + std::to_string(_malzemesayisisabit));
        SetLabelText(e, "MalzemeHedef",
                     translateOrKey("oyun_hedef") + ": " + std::to_string(_hedef));
    }
    if (w != world::BlockPath) {
        // Below 120 units of road ahead, the next piece is built. With the end at 200 and the
        // vehicle at 81 the gap is 119; the end moves to 302 and the gap becomes 221.
        const float gap = sonkaraparcasix - arabakonumx;
        if (gap < 120) {
            sonkaraparcasix += 102;
            saygenelparca += 1;
            buildNextEndlessPiece();
        } else if (gap < 140) {
            // Between 120 and 140, shortly before the next build, the piece two numbers back goes:
            // with saygenelparca at 5 that is "AnaParca3". Once it is gone find returns null, so
            // the pickups are swept only along with a piece.
            if (SceneObject* old = find("AnaParca" + std::to_string(saygenelparca - 2))) {
                e.destroy(*old);
                if (w == world::Fuel) removePickupsBehind(arabakonumx - kPickupsKeptBehind);
            }
        }
    } else if (static_cast<float>(sonlevel6x) - arabakonumx < 120) {
        // This moves sonlevel6x forward, which is what ends the condition until the vehicle comes
        // near again.
        extendBlockPath();
    }
}

// The coins and fuel cans that the vehicle left behind go with the road pieces under them, so an
// endless run keeps a bounded number of objects and bodies however long it lasts.
void YolCiz::removePickupsBehind(float x) {
    SceneObject* parent = levelParent.get();
    if (!parent) return;
    for (int i = 0; i < parent->childCount(); ++i) {
        SceneObject* o = parent->child(i);
        // Blocks share this parent, so the ScoreItem check limits the sweep to pickups.
        if (o->inScene() && o->position().x < x && o->getComponent<ScoreItem>())
            engine().destroy(*o);
    }
}

// Places the spawner ahead of and above the vehicle, then has it drop a part. It acts only in the
// fuel world during play.
void YolCiz::fallingPartsStep() {
    if (fxuhangidunya != world::Fuel || !GameMManager::playing()) return;
    show(_level5Parcadus, true);
    SceneObject* body = find("Body");
    CarController* car = body ? body->getComponent<CarController>() : nullptr;
    SceneObject* spawner = find("_Level5ParcaDus");
    if (!car || !spawner) return;
    Vec3 at = body->position();
    // Above speed 10 the spot is drawn 30 to 150 units ahead, so it varies along the road. A
    // slower vehicle past x = 100 gets it 5 ahead and higher up; one still near the start gets
    // none.
    if (car->speed > 10) {
        spawner->setPosition(Vec3(at.x + static_cast<float>(random().range(30, 150)),
                                  at.y + static_cast<float>(random().range(10, 30)), 0));
    } else if (at.x > 100) {
        spawner->setPosition(Vec3(at.x + 5, at.y + static_cast<float>(random().range(20, 30)), 0));
    } else {
        return;
    }
    dropFallingPart(*spawner);
}

// Refreshes lives, score and best, and raises the best if the score has reached it.
void YolCiz::CanveSkorGuncelle() {
    if (!GameMManager::playing()) return;
    engine::Engine& e = engine();
    SetLabelText(e, "CanTXT", std::to_string(can));
    // In the fuel world distanceStep writes the score and best labels, so only the lives are
    // refreshed here.
    if (keys::hangidunya().read(e, 0) == world::Fuel) return;
    if (skor >= bestDistance()) setBestDistance(skor);
    SetLabelText(e, "SkorTXT", Ayarlar::MoneyFormat(skor));
    SetLabelText(e, "BestTXT", Ayarlar::MoneyFormat(bestDistance()));
}

// Ends road drawing: the draw and fill buttons go and the drive buttons come.
void YolCiz::YolCizimBitir() {
    show(yolcizbuton, false);
    show(kargodoldur, false);
    show(gazfiren, true);
}

void YolCiz::Hizartir() {
    changeTestSpeed(+1);
}
void YolCiz::Hizazalt() {
    changeTestSpeed(-1);
}
void YolCiz::Motorartir() {
    changeTestEngine(+100);
}
void YolCiz::Motorazalt() {
    changeTestEngine(-100);
}

// The label is filled from the key after the write, so it shows what was stored. No limit is
// applied to the value.
void YolCiz::changeTestSpeed(int by) {
    auto key = keys::TestSpeed(hangiarabahizguc);
    key.write(engine(), key.read(engine()) + by);
    SetLabelText(engine(), "TextArabaHiz", "Hız:" + std::to_string(key.read(engine())));
}

// Works like changeTestSpeed on the engine key: one press of Motorartir after a level start takes
// 8011 to 8111.
void YolCiz::changeTestEngine(int by) {
    auto key = keys::TestEngine(hangiarabahizguc);
    key.write(engine(), key.read(engine()) + by);
    SetLabelText(engine(), "TextArabaMotor", "Güç:" + std::to_string(key.read(engine())));
}

// The level end's failure, and the falling-part spawner of the endless fuel world.
void YolCiz::failRun(std::string_view reason) {
    // A run that is no longer in play cannot fail, so a repeated call then neither logs nor opens
    // the failure step.
    if (!GameMManager::playing()) return;
    log().info("level failed (" + std::string(reason) + ")");
    levelfailedgetir(reason);
}

void YolCiz::dropFallingPart(SceneObject& spawner) {
    if (auto* dropper = spawner.getComponent<Level5ParcaDus>()) dropper->Olustur();
}

}  // namespace yokus
