#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace yokus {

// The game's pages in the two stores and the social networks' share pages: settings of the store
// listings, read from "Data/links" (JSON).
struct StoreLinks {
    std::string androidStorePage;                          // the app link of the Android store
    std::string iosStorePage;                              // the App Store page
    std::string iosStoreDeepLink;                          // the App Store's review link
    std::string facebookShare, twitterShare, googleShare;  // share endpoints, ending in "/"
};

// The links of the running game; a missing or damaged file is logged and leaves them empty
// (opening an empty link does nothing).
StoreLinks storeLinks(engine::Engine& engine);

}  // namespace yokus
