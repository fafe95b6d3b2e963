/*
 * Holds the active language with its string table and answers translation requests from the
 * interface. onEnable picks the language and loads the table; DilDegistir loads another one and
 * has the labels rewritten. The free functions go through the single component and also work when
 * there is none.
 */
#include "ui/dil_ayarla.h"

#include "core/settings_keys.h"
#include "platform/core/engine.h"
#include "ui/label.h"

namespace yokus {

std::filesystem::path DilAyarla::languageFile(engine::Engine& engine) {
    return engine.resources().root() / "CokluDil" / "DilDosyasi" / "lang.xml";
}

void DilAyarla::onEnable() {
    engine::Engine& e = engine();
    TextKey language = keys::Ayarlar_Dil();
    if (!language.exists(e))
        language.write(
            e, e.application().systemLanguage() == "tr" ? values::Turkish : values::English);
    std::string stored = language.read(e);
    // Stored text other than the English value counts as Turkish here, while the store keeps what
    // it had.
    currentLang =
        stored == values::English ? std::string(values::English) : std::string(values::Turkish);
    LMan = std::make_shared<Lang>(e, languageFile(e).string(), currentLang);
    tellPlatform();
}

// The services' own screens (ads, the store's confirmation, the review prompt) speak the
// language the player chose.
void DilAyarla::tellPlatform() {
    engine().application().setInterfaceLanguage(currentLang == values::English ? "en" : "tr");
}

std::string DilAyarla::g(std::string_view key) const {
    return LMan ? LMan->getString(key) : std::string();
}

void DilAyarla::DilDegistir(const std::string& language) {
    engine::Engine& e = engine();
    keys::Ayarlar_Dil().write(e, language);
    currentLang = language;
    LMan = std::make_shared<Lang>(e, languageFile(e).string(), currentLang);
    tellPlatform();
    // This comes last because relabelling translates through g(), which needs the new table in
    // LMan.
    RelabelTranslatedLabels(e);
}

std::string translate(std::string_view key) {
    return DilAyarla::instace ? DilAyarla::instace->g(key) : std::string();
}

std::string translateOrKey(std::string_view key) {
    return DilAyarla::instace ? DilAyarla::instace->g(key) : std::string(key);
}

}  // namespace yokus
