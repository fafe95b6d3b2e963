/*
 * Formats amounts of money and keeps the player's current world list, level button and best
 * distances in the settings. The level is saved per world, and the best per world and level, so
 * SetWorld has to come before SetLevel, and both before a best is written or read.
 */
#include "ui/ayarlar.h"

#include "core/settings_keys.h"

namespace yokus {

std::string Ayarlar::MoneyFormat(int value) {
    std::string digits = std::to_string(value);
    // Negative numbers also leave here ungrouped, which keeps the minus sign out of the digit
    // count below.
    if (value < 10) return digits;
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever a multiple of three digits is left: 1500000 gets one at i = 1
        // and one at i = 4, giving "1,500,000".
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

void Ayarlar::SetWorld(std::string_view list) {
    keys::WorldList().write(engine(), list);
}

std::string Ayarlar::GetWorld() {
    return keys::WorldList().read(engine());
}

void Ayarlar::SetLevel(std::string_view button) {
    keys::WorldLevel(GetWorld()).write(engine(), button);
}

std::string Ayarlar::GetLevel() {
    return keys::WorldLevel(GetWorld()).read(engine());
}

void Ayarlar::SetBestDistance(int metres) {
    // The distance is stored without comparing it to the old one, so the caller must pass a real
    // best.
    keys::WorldBest(GetWorld(), GetLevel()).write(engine(), metres);
    // The world-select screen shows the bests of the distance worlds 4 to 6 under their own keys.
    if (GetWorld() != values::SinglePlayer2) return;
    std::string button = GetLevel();
    for (auto [name, world] :
         {std::pair{"Dunya3", world::TireRain}, std::pair{"Dunya5", world::Fuel},
          std::pair{"Dunya6", world::BlockPath}})
        if (button == name) keys::LevelBest(world).write(engine(), metres);
}

int Ayarlar::GetBestDistance() {
    return keys::WorldBest(GetWorld(), GetLevel()).read(engine());
}

}  // namespace yokus
