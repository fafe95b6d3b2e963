#pragma once

#include <string>
#include <string_view>

#include "platform/core/component.h"

namespace yokus {

// The share buttons: each opens a social network's share page with the game's store page as
// the shared link.
class Sosyal : public engine::Behaviour<Sosyal> {
  public:
    // The link shared: the store page of the running platform.
    std::string uygulamamiz;

    void awake() override;
    void start() override;

    void Facebook();
    void Twitter();
    void Google();

    // The address that shares `link` through the endpoint: the link goes in as one query value,
    // percent-encoded, so its own "?", "&" and "#" stay part of it.
    static std::string shareAddress(std::string_view endpoint, std::string_view pathAndQuery,
                                    std::string_view link);
};

// Receives the push service's ids; nothing connects a push service yet.
class Bildirimler : public engine::Behaviour<Bildirimler> {
  public:
    // Logs the user id; the push token is never logged.
    void IdsAvailable(std::string_view userId, std::string_view pushToken);
};

}  // namespace yokus
