#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/single_instance.h"
#include "ui/lang.h"

namespace yokus {

// The interface language: loads the table of the chosen language from the language file and
// translates the keys every label is set from.
class DilAyarla : public engine::SingleInstance<DilAyarla> {
  public:
    static inline DilAyarla*& instace = instance;

    std::shared_ptr<Lang> LMan;
    std::string currentLang = "Turkish";

    // Picks the stored language (the system's on first start) and loads its table.
    void onEnable() override;

    // The translation of key in the active language; empty when there is none.
    std::string g(std::string_view key) const;
    // Switches to the language, stores the choice, loads its table and relabels the labels
    // set from language keys (see label.h).
    void DilDegistir(const std::string& language);

    // Tells the platform the interface's language, for the services' screens.
    void tellPlatform();

    // Resources/CokluDil/DilDosyasi/lang.xml of the running game.
    static std::filesystem::path languageFile(engine::Engine& engine);
};

// The translation of a language key in the active language; empty without a language component.
std::string translate(std::string_view key);
// The same, but the key itself without a language component.
std::string translateOrKey(std::string_view key);

}  // namespace yokus
