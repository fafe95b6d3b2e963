/*
 * Reads the store and share links from a JSON resource into a StoreLinks, turning failures into
 * one logged error instead of an exception for the caller. Nothing is kept between calls, so each
 * call reads the resource again.
 */
#include "ui/store_links.h"

#include <nlohmann/json.hpp>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"

namespace yokus {

StoreLinks storeLinks(engine::Engine& engine) {
    StoreLinks links;
    auto text = engine.resources().readText("Data/links", {".json"});
    try {
        // Thrown to share the catch below with parse errors, so a missing file is logged the same
        // way.
        if (!text) throw std::runtime_error("missing");
        auto j = nlohmann::json::parse(*text);
        // An absent key gives an empty string without an error; a value that is not a string
        // throws and ends the reading there.
        links.androidStorePage = j.value("androidStorePage", "");
        links.iosStorePage = j.value("iosStorePage", "");
        links.iosStoreDeepLink = j.value("iosStoreDeepLink", "");
        links.facebookShare = j.value("facebookShare", "");
        links.twitterShare = j.value("twitterShare", "");
        links.googleShare = j.value("googleShare", "");
    } catch (const std::exception& ex) {
        engine.log().error(std::string("Store links (Data/links.json) unusable: ") + ex.what());
    }
    return links;
}

}  // namespace yokus
