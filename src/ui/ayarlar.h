#pragma once

#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/single_instance.h"

namespace yokus {

// Settings service of the interface: the money format every amount is shown in, and the world
// list, world button and best distance of the current run in the settings store.
class Ayarlar : public engine::SingleInstance<Ayarlar> {
  public:
    // Level counts of the worlds, set in the scene.
    int Dunya1LevelSayisi = 24;
    int Dunya2LevelSayisi = 24;
    int Dunya3LevelSayisi = 24;
    int Dunya4LevelSayisi = 24;

    // "0" for 0, plain digits below 10 (negative amounts included), otherwise digits grouped by
    // three with ",": 5 -> "5", -25 -> "-25", 25000 -> "25,000".
    static std::string MoneyFormat(int value);

    // "_World": the world list of the run ("SinglePlayer" or "SinglePlayer2").
    void SetWorld(std::string_view list);
    std::string GetWorld();
    // The world button last chosen in that list, under GetWorld() + "_Level".
    void SetLevel(std::string_view button);
    std::string GetLevel();
    // The best distance of that world, under GetWorld() + GetLevel() + "_Best".
    void SetBestDistance(int metres);
    int GetBestDistance();
};

}  // namespace yokus
