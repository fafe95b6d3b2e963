#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace yokus {

// Opens a service screen of the main scene as soon as its service is ready (for looking at it
// and for designers): "shop", "noads", "interstitial", "rewarded", "purchase" (the store's
// confirmation of the 300,000-coin pack), "review" (the review prompt) or "rating" (the menus'
// rating panel).
void showServiceScreen(engine::Engine& engine, const std::string& screen);

}  // namespace yokus
