#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
}
namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

namespace yokus {

// One language's table of the language file: key text to translated text.
//
// The file holds every language: the document element's children are named after the languages
// ("Turkish", "English") and each holds one entry per text, its attribute "name" the key and its
// inner text the translation. A file that cannot be read or parsed, or a language it lacks, is
// logged and leaves the table empty, so every lookup gives empty text.
class Lang {
  public:
    Lang(engine::Engine& engine, const std::string& path, const std::string& language);

    void setLanguage(const std::string& path, const std::string& language);
    // The translation, or empty text (logged) when the key is absent.
    std::string getString(std::string_view key) const;

    std::map<std::string, std::string, std::less<>> Strings;

  private:
    bool parse(const std::string& path, pugi::xml_document& doc) const;
    engine::Engine* engine_;
};

// One language's table of a parsed file: each entry's "name" and its inner text. A name listed
// twice keeps its first text and is added to `twice`.
std::map<std::string, std::string, std::less<>> readLanguageTable(const pugi::xml_node& table,
                                                                  std::vector<std::string>* twice);

}  // namespace yokus
