/*
 * Loads the strings of one language from an XML file into a map and looks them up by key.
 * setLanguage parses the file, picks the element named after the language and fills Strings
 * through readLanguageTable. Failures are logged and leave the table empty, so getString then logs
 * each request and returns an empty text.
 */
#include "ui/lang.h"

#include <pugixml.hpp>

#include "platform/core/engine.h"
#include "platform/core/printable.h"

namespace yokus {

namespace {

// The text of an entry with everything below it, as the entry shows it. Walked without recursion,
// so an entry nested however deep in a damaged file cannot exhaust the stack.
void appendInnerText(const pugi::xml_node& entry, std::string& out) {
    // Texts are taken in document order: an entry with "a", an element holding "c" and then "d"
    // gives "acd".
    pugi::xml_node c = entry.first_child();
    while (c) {
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) out += c.value();
        if (c.type() == pugi::node_element && c.first_child()) {
            c = c.first_child();
            continue;
        }
        // Climbs from the last node of a level to the nearest one with a next sibling. Stopping at
        // `entry` keeps the walk out of the following entries.
        while (c && c != entry && !c.next_sibling())
            c = c.parent();
        if (!c || c == entry) break;
        c = c.next_sibling();
    }
}

}  // namespace

Lang::Lang(engine::Engine& engine, const std::string& path, const std::string& language)
    : engine_(&engine) {
    setLanguage(path, language);
}

bool Lang::parse(const std::string& path, pugi::xml_document& doc) const {
    pugi::xml_parse_result result;
    std::string source = path;
    const std::string& platform = engine_->application().platform();
    if (platform == "Android" || platform == "iPhone") {
        // On phones the file ships as a text resource.
        source = "CokluDil/DilDosyasi/lang";
        auto text = engine_->resources().readText(source, {".xml", ".txt", ""});
        if (!text) {
            engine_->log().error("The language file cannot be read: " + source);
            return false;
        }
        result = doc.load_buffer(text->data(), text->size());
    } else {
        result = doc.load_file(path.c_str());
    }
    // Tested before the general failure below, which would report an unreadable file as malformed.
    if (result.status == pugi::status_file_not_found || result.status == pugi::status_io_error) {
        engine_->log().error("The language file cannot be read: " + source);
        return false;
    }
    if (!result) {
        engine_->log().error("The language file is malformed: " + source + ": " +
                             result.description() + " at offset " + std::to_string(result.offset));
        return false;
    }
    return true;
}

void Lang::setLanguage(const std::string& path, const std::string& language) {
    // Cleared first, so a failed load does not leave the former language's strings under the new
    // choice.
    Strings.clear();
    pugi::xml_document doc;
    if (!parse(path, doc)) return;
    // A document without a root element gives an empty node here too, and ends in the same error.
    pugi::xml_node table = doc.document_element().child(language.c_str());
    if (!table) {
        engine_->log().error("The specified language does not exist: " + language);
        return;
    }
    std::vector<std::string> twice;
    Strings = readLanguageTable(table, &twice);
    for (const std::string& key : twice)
        engine_->log().warning("The language " + language + " lists the string " +
                               engine::printable(key) + " twice; the first one is used");
}

std::map<std::string, std::string, std::less<>> readLanguageTable(const pugi::xml_node& table,
                                                                  std::vector<std::string>* twice) {
    std::map<std::string, std::string, std::less<>> strings;
    for (pugi::xml_node entry : table.children()) {
        // Comments and loose text between the entries are no strings.
        if (entry.type() != pugi::node_element) continue;
        std::string text;
        appendInnerText(entry, text);
        // emplace leaves an existing key alone, so the first entry wins. A key listed three times
        // lands in `twice` two times, and entries without a name share the empty key.
        auto [it, added] = strings.emplace(entry.attribute("name").value(), std::move(text));
        if (!added && twice) twice->push_back(it->first);
    }
    return strings;
}

std::string Lang::getString(std::string_view key) const {
    auto it = Strings.find(key);
    if (it != Strings.end()) return it->second;
    engine_->log().error("The specified string does not exist: " + std::string(key));
    return {};
}

}  // namespace yokus
