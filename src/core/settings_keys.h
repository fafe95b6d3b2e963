#pragma once

// Every key the game keeps in the settings store, with its type and the defaults its readers
// pass. Code reads and writes the store only through these:
//
//     int world = keys::hangidunya().read(engine());              // usual default 0
//     keys::hangilevel(world).write(engine(), 3);                  // "hangilevel3"
//     keys::uyeses().read(engine(), keys::kUyesesFirstStart);      // a reader with its own default
//
// Keys built from numbers write them in decimal, negative ones with a minus ("hangilevel-1").

#include <optional>
#include <string>
#include <string_view>

#include "core/store_key.h"
#include "core/world.h"

namespace yokus {

// The words stored as flag values, compared exactly.
namespace values {
inline constexpr std::string_view evet = "evet";      // yes
inline constexpr std::string_view hayir = "hayir";    // no
inline constexpr std::string_view acik = "acik";      // on
inline constexpr std::string_view kapali = "kapali";  // off
inline constexpr std::string_view yok = "yok";        // never set yet ("uyeses" read default)
inline constexpr std::string_view aracicerde = "aracicerde";    // vehicle inside the finish
inline constexpr std::string_view aracdisarda = "aracdisarda";  // vehicle outside the finish
inline constexpr std::string_view toz = "toz";                  // dust skid particle
inline constexpr std::string_view tozkar = "tozkar";            // snowy dust skid particle
inline constexpr std::string_view Turkish = "Turkish";
inline constexpr std::string_view English = "English";
inline constexpr std::string_view SinglePlayer = "SinglePlayer";    // level runs / level worlds
inline constexpr std::string_view Single2Player = "Single2Player";  // distance runs
inline constexpr std::string_view SinglePlayer2 = "SinglePlayer2";  // the distance world list
inline constexpr std::string_view sonsuzbolum = "sonsuzbolum";      // "FinishType" of endless runs
}  // namespace values

namespace keys {

// ---- Run selection and progress ----

// "hangidunya": world of the run being started or driven (see `world`).
IntKey hangidunya();
inline constexpr int kHangiDunyaInVehicleAfterFrame = 2;  // the vehicle's after-frame read
// "hangilevel" + world: current level of that world. Usual default 1.
IntKey hangilevel(int world);
inline constexpr int kHangiLevelAtFinishArea = 0;  // finish areas and next-level steps read 0
// "HangiLeveldeyizDunya1/2/4": highest unlocked level of world 0, 1 and 3. Default 1.
IntKey HangiLeveldeyizDunya1();
IntKey HangiLeveldeyizDunya2();
IntKey HangiLeveldeyizDunya4();
// The unlock counter of a level world (0, 1, 3); none for other worlds.
std::optional<IntKey> HangiLeveldeyiz(int world);
// "GameType": "SinglePlayer" or "Single2Player". Usual default "SinglePlayer".
TextKey GameType();
inline constexpr std::string_view kGameTypeInMenus = "";  // the level menus read empty
// "_World": the world list of the current run ("SinglePlayer", "SinglePlayer2"). Default empty.
TextKey WorldList();
// list + "_Level": last world button chosen in that list ("Dunya1"). Default empty.
TextKey WorldLevel(std::string_view list);
// list + button + "_Best" ("SinglePlayer2Dunya3_Best"): best distance in metres. Default 0.
IntKey WorldBest(std::string_view list, std::string_view button);
// "Level" + n + "Best", n = 4, 5, 6: best score of a distance world; nothing writes it.
IntKey LevelBest(int n);
inline constexpr int kLevelBestOnWorldSelect = 1;  // the world-select scene reads 1
// "Single_Player2": the distance game type is unlocked (0, 1).
IntKey Single_Player2();
// "Multi_Player2": the third game type is unlocked (0, 1).
IntKey Multi_Player2();
// "Single_Player2_Dunya" + n + "_Active", n = 2..6: distance world or road n is unlocked.
IntKey Single_Player2_DunyaActive(int n);
// "Single2PlayerLevel": road of the distance mode last started. Default 0.
IntKey Single2PlayerLevel();
// "Anasayfami": "evet" while the first menu is the current screen. Default empty.
TextKey Anasayfami();
// "FuelActive": the run uses the fuel gauge (0, 1).
IntKey FuelActive();
// "PatinajName": skid particle picture, "toz" or "tozkar". Default "toz".
TextKey PatinajName();
// "bitisdurum": "aracicerde" / "aracdisarda" while the finish count-down runs. Default empty.
TextKey bitisdurum();
// "BitisAlani", "BitisAlani1": the vehicle is inside the first / second flag (0, 1).
IntKey BitisAlani();
IntKey BitisAlani1();
// "Level3Skor": distance shown on the cargo world's display.
IntKey Level3Skor();
// "SelectedCar": 1 in the cargo world, 0 elsewhere; picks the start point's vehicle template.
IntKey SelectedCar();

// ---- Economy and garage ----

// "Coin_Coin": the coin balance. Default 0.
IntKey Coin_Coin();
// "Vehicle_Selected", "Tire_Selected": selected vehicle and tire. Usual default 0.
IntKey Vehicle_Selected();
IntKey Tire_Selected();
inline constexpr int kSelectionUnset = -5000;  // the garage's load tells "never chosen" by it
// "Vehicle_Buy_" + v, "Tire_Buy_" + t: owned (0, 1).
IntKey Vehicle_Buy(int v);
IntKey Tire_Buy(int t);
// "Vehicle_Upgrade_Engine_" / "_Suspansion_" / "_Tire_" / "_Fuel_" + v: upgrade levels.
IntKey Vehicle_Upgrade_Engine(int v);
IntKey Vehicle_Upgrade_Suspansion(int v);
IntKey Vehicle_Upgrade_Tire(int v);
IntKey Vehicle_Upgrade_Fuel(int v);
// "Garage_Menu": garage tab last shown.
IntKey Garage_Menu();

// ---- Test tuning values of the level runtime ----

// "Engine" + n, "Speed" + n, "Suspension" + n of test vehicle n. Default 0.
IntKey TestEngine(int n);
IntKey TestSpeed(int n);
IntKey TestSuspension(int n);

// ---- Sound, language and device ----

// "uyeses": sound effects "acik" / "kapali". Most readers pass empty.
TextKey uyeses();
inline constexpr std::string_view kUyesesInSettingsPanel = "acik";
inline constexpr std::string_view kUyesesFirstStart = "yok";
// "uyemuzik": music "acik" / "kapali". Most readers pass empty.
TextKey uyemuzik();
inline constexpr std::string_view kUyemuzikInSettingsPanel = "acik";
// "Ayarlar_Dil": interface language "Turkish" / "English". Default "Turkish".
TextKey Ayarlar_Dil();
// "EngineVolume", "MusicVolume": 0.0 to 1.0; nothing writes them.
FloatKey EngineVolume();
FloatKey MusicVolume();
// "ShowDistance", "CoinAudio": 3 means on; "Resolution": 0, 1, 2; nothing writes them.
IntKey ShowDistance();
IntKey CoinAudio();
IntKey Resolution();
// "Loaded": the settings loader's reload marker (3, 7).
IntKey Loaded();

// ---- Ads, purchases and rating ----

// "reklamolacakmi": interstitials are shown, "evet" / "hayir". Default "evet".
TextKey reklamolacakmi();
// Whether ads are shown: "reklamolacakmi" reads "evet".
bool adsOn(engine::Engine& e);
// "RewardedOdul": coins granted by the next completed rewarded video.
IntKey RewardedOdul();
// "NoAdsFiyat": price text of the ad-removal panel; nothing writes it. Default empty.
TextKey NoAdsFiyat();
// "IsRateFirst": 1 once the first ad slot went to the review request; tested for presence.
IntKey IsRateFirst();
// "OylamaIcinSay": completed levels. "OylamaSayLimit": when the rating panel opens (15).
IntKey OylamaIcinSay();
IntKey OylamaSayLimit();

// ---- Level editor ----

// "YolVeri", "YolVeriGecici": saved road and road being composed. Default empty.
TextKey YolVeri();
TextKey YolVeriGecici();
// "YolVeriAktifParca": segment being placed; "AktifParca": selected segment tool.
TextKey YolVeriAktifParca();
TextKey AktifParca();
// "YolBitisX", "YolBitisY": finish position fields. Defaults "213" and "70".
TextKey YolBitisX();
TextKey YolBitisY();
// "KameraHareket": editor camera step; nothing writes it. Default 10.
IntKey KameraHareket();
// "SonX", "SonY": last ground point built. Defaults 0 and 100.
IntKey SonX();
IntKey SonY();
// "YolVeriAdi": the name the editor's work is kept under among the player's levels.
TextKey YolVeriAdi();
// "YolVeriGecmis": the editor's undo history (JSON), so undo works across a play-test.
TextKey YolVeriGecmis();

// ---- The player's own levels ----

// "OzelLevelSayisi": how many levels the player stored. Default 0.
IntKey OzelLevelSayisi();
// "OzelLevel" + n + "Ad" / "Yol" / "EnIyi", n = 1, 2, ...: a level's name, its whole road
// description (finish included) and its best time in hundredths of a second (0: never finished).
TextKey OzelLevelAd(int n);
TextKey OzelLevelYol(int n);
IntKey OzelLevelEnIyi(int n);

// ---- Run times, ghosts and local leaderboards ----

// "BestTime" + world + "_" + level: fastest completion in hundredths of a second; 0 none yet.
IntKey BestTime(int world, int level);
// "LevelStars" + world + "_" + level: the most stars (1 to 3) a completion of the level earned;
// 0 none yet.
IntKey LevelStars(int world, int level);
// "GhostShown": the best run drives along as a ghost, "acik" / "kapali". Default "acik".
TextKey GhostShown();
// "PlayerName": the name on the leaderboards; empty until the player gives one.
TextKey PlayerName();
// "LeaderBoard_" + board: the board's top ten as JSON ([{"name", "score"}], best first).
TextKey LeaderBoard(std::string_view board);

// ---- Controls and window ----

// "Tus_" + action ("Tus_Right", "Tus_Left", "Tus_Pause", "Tus_Back"): the player's binding of
// that action as engine::bindingText writes it. Absent until rebound.
TextKey TusAtamasi(std::string_view action);
// "PencereX", "PencereY", "PencereGenislik", "PencereYukseklik": the window's last place and
// size (absent until the window first changed); "PencereTamEkran": 1 while in full screen.
IntKey PencereX();
IntKey PencereY();
IntKey PencereGenislik();
IntKey PencereYukseklik();
IntKey PencereTamEkran();

// ---- Written, read by nothing ----

// "Level4Skor" (tire-rain score), "ReklamIcinSay", "FinishType" ("sonsuzbolum"),
// "LevelSectenmiGeliyor" ("evet").
IntKey Level4Skor();
IntKey ReklamIcinSay();
TextKey FinishType();
TextKey LevelSectenmiGeliyor();

}  // namespace keys
}  // namespace yokus
