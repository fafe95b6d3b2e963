/*
 * Builds the typed keys of the settings store: each key function assembles a text and pairs it
 * with the default its usual readers get. Apart from adsOn nothing here touches the store; the key
 * is returned by value, and the caller's read() or write() does the access. The texts are the
 * stored form, so after a change to one, values saved under the old text are no longer found.
 */
#include "core/settings_keys.h"

namespace yokus::keys {

namespace {
std::string n(int number) {
    return std::to_string(number);
}
// A key made without a second argument has the default 0.
IntKey i(std::string text, int usual = 0) {
    return {std::move(text), usual};
}
TextKey t(std::string text, std::string usual = {}) {
    return {std::move(text), std::move(usual)};
}
}  // namespace

IntKey hangidunya() {
    return i("hangidunya");
}
// The number goes in unchanged, so world::Custom gives "hangilevel7" and world::Editor
// "hangilevel-1000".
IntKey hangilevel(int world) {
    return i("hangilevel" + n(world), 1);
}
IntKey HangiLeveldeyizDunya1() {
    return i("HangiLeveldeyizDunya1", 1);
}
IntKey HangiLeveldeyizDunya2() {
    return i("HangiLeveldeyizDunya2", 1);
}
IntKey HangiLeveldeyizDunya4() {
    return i("HangiLeveldeyizDunya4", 1);
}
// The texts count from 1 and the worlds from 0: Cargo, world 3, gets the key ending in "Dunya4".
// World 2 has no counter, so a caller must check the optional before reading.
std::optional<IntKey> HangiLeveldeyiz(int w) {
    switch (w) {
        case world::Level1:
            return HangiLeveldeyizDunya1();
        case world::Level2:
            return HangiLeveldeyizDunya2();
        case world::Cargo:
            return HangiLeveldeyizDunya4();
        default:
            return std::nullopt;
    }
}
TextKey GameType() {
    return t("GameType", std::string(values::SinglePlayer));
}
TextKey WorldList() {
    return t("_World");
}
// `list` is the word kept under "_World": "SinglePlayer2" gives "SinglePlayer2_Level".
TextKey WorldLevel(std::string_view list) {
    return t(std::string(list) + "_Level");
}
// Both parts are views joined without a separator, so swapped arguments still compile but name a
// different key.
IntKey WorldBest(std::string_view list, std::string_view button) {
    return i(std::string(list) + std::string(button) + "_Best");
}
IntKey LevelBest(int number) {
    return i("Level" + n(number) + "Best");
}
IntKey Single_Player2() {
    return i("Single_Player2");
}
IntKey Multi_Player2() {
    return i("Multi_Player2");
}
IntKey Single_Player2_DunyaActive(int number) {
    return i("Single_Player2_Dunya" + n(number) + "_Active");
}
IntKey Single2PlayerLevel() {
    return i("Single2PlayerLevel");
}
TextKey Anasayfami() {
    return t("Anasayfami");
}
IntKey FuelActive() {
    return i("FuelActive");
}
TextKey PatinajName() {
    return t("PatinajName", std::string(values::toz));
}
TextKey bitisdurum() {
    return t("bitisdurum");
}
IntKey BitisAlani() {
    return i("BitisAlani");
}
IntKey BitisAlani1() {
    return i("BitisAlani1");
}
IntKey Level3Skor() {
    return i("Level3Skor");
}
IntKey SelectedCar() {
    return i("SelectedCar");
}

IntKey Coin_Coin() {
    return i("Coin_Coin");
}
IntKey Vehicle_Selected() {
    return i("Vehicle_Selected");
}
IntKey Tire_Selected() {
    return i("Tire_Selected");
}
IntKey Vehicle_Buy(int v) {
    return i("Vehicle_Buy_" + n(v));
}
IntKey Tire_Buy(int tire) {
    return i("Tire_Buy_" + n(tire));
}
IntKey Vehicle_Upgrade_Engine(int v) {
    return i("Vehicle_Upgrade_Engine_" + n(v));
}
IntKey Vehicle_Upgrade_Suspansion(int v) {
    return i("Vehicle_Upgrade_Suspansion_" + n(v));
}
IntKey Vehicle_Upgrade_Tire(int v) {
    return i("Vehicle_Upgrade_Tire_" + n(v));
}
IntKey Vehicle_Upgrade_Fuel(int v) {
    return i("Vehicle_Upgrade_Fuel_" + n(v));
}
IntKey Garage_Menu() {
    return i("Garage_Menu");
}

IntKey TestEngine(int number) {
    return i("Engine" + n(number));
}
IntKey TestSpeed(int number) {
    return i("Speed" + n(number));
}
IntKey TestSuspension(int number) {
    return i("Suspension" + n(number));
}

TextKey uyeses() {
    return t("uyeses");
}
TextKey uyemuzik() {
    return t("uyemuzik");
}
TextKey Ayarlar_Dil() {
    return t("Ayarlar_Dil", std::string(values::Turkish));
}
// Built directly, since the helpers above make only int and text keys. StoreKey reads floats
// without passing on the key's default, so changing 0.0f here would not change what read()
// returns.
FloatKey EngineVolume() {
    return {"EngineVolume", 0.0f};
}
FloatKey MusicVolume() {
    return {"MusicVolume", 0.0f};
}
IntKey ShowDistance() {
    return i("ShowDistance");
}
IntKey CoinAudio() {
    return i("CoinAudio");
}
IntKey Resolution() {
    return i("Resolution");
}
IntKey Loaded() {
    return i("Loaded");
}

TextKey TusAtamasi(std::string_view action) {
    return t("Tus_" + std::string(action));
}
IntKey PencereX() {
    return i("PencereX");
}
IntKey PencereY() {
    return i("PencereY");
}
IntKey PencereGenislik() {
    return i("PencereGenislik");
}
IntKey PencereYukseklik() {
    return i("PencereYukseklik");
}
IntKey PencereTamEkran() {
    return i("PencereTamEkran");
}

TextKey reklamolacakmi() {
    return t("reklamolacakmi", std::string(values::evet));
}

// The comparison is exact: an unset key reads as "evet" and gives true, while any other stored
// word gives false.
bool adsOn(engine::Engine& e) {
    return reklamolacakmi().read(e) == values::evet;
}
IntKey RewardedOdul() {
    return i("RewardedOdul");
}
TextKey NoAdsFiyat() {
    return t("NoAdsFiyat");
}
IntKey IsRateFirst() {
    return i("IsRateFirst");
}
IntKey OylamaIcinSay() {
    return i("OylamaIcinSay");
}
IntKey OylamaSayLimit() {
    return i("OylamaSayLimit", 15);
}

TextKey YolVeri() {
    return t("YolVeri");
}
TextKey YolVeriGecici() {
    return t("YolVeriGecici");
}
TextKey YolVeriAktifParca() {
    return t("YolVeriAktifParca");
}
TextKey AktifParca() {
    return t("AktifParca");
}
// Kept as text, so the default is the digits "213" and a caller that needs a number must convert
// it.
TextKey YolBitisX() {
    return t("YolBitisX", "213");
}
TextKey YolBitisY() {
    return t("YolBitisY", "70");
}
IntKey KameraHareket() {
    return i("KameraHareket", 10);
}
IntKey SonX() {
    return i("SonX");
}
IntKey SonY() {
    return i("SonY", 100);
}
TextKey YolVeriAdi() {
    return t("YolVeriAdi");
}
TextKey YolVeriGecmis() {
    return t("YolVeriGecmis");
}
IntKey OzelLevelSayisi() {
    return i("OzelLevelSayisi");
}
// The number sits inside the text: level 2 has "OzelLevel2Ad", "OzelLevel2Yol" and
// "OzelLevel2EnIyi". Pass the same number to all three functions to reach one level's data.
TextKey OzelLevelAd(int number) {
    return t("OzelLevel" + n(number) + "Ad");
}
TextKey OzelLevelYol(int number) {
    return t("OzelLevel" + n(number) + "Yol");
}
IntKey OzelLevelEnIyi(int number) {
    return i("OzelLevel" + n(number) + "EnIyi");
}

IntKey Level4Skor() {
    return i("Level4Skor");
}
IntKey ReklamIcinSay() {
    return i("ReklamIcinSay");
}
TextKey FinishType() {
    return t("FinishType");
}
TextKey LevelSectenmiGeliyor() {
    return t("LevelSectenmiGeliyor");
}

// The underscore keeps the two numbers apart: world 1, level 12 gives "BestTime1_12" and world 11,
// level 2 gives "BestTime11_2", where plain joining would make both "BestTime112".
IntKey BestTime(int world, int level) {
    return i("BestTime" + std::to_string(world) + "_" + std::to_string(level));
}
IntKey LevelStars(int world, int level) {
    return i("LevelStars" + std::to_string(world) + "_" + std::to_string(level));
}
// The default must stay the same word as values::acik, because flag words are compared exactly.
TextKey GhostShown() {
    return t("GhostShown", "acik");
}
TextKey PlayerName() {
    return t("PlayerName");
}
TextKey LeaderBoard(std::string_view board) {
    return t("LeaderBoard_" + std::string(board));
}

}  // namespace yokus::keys
