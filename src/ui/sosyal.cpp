/*
 * Opens share pages whose address carries the store link, and logs the user id a push service
 * reports. awake and start settle which store page is shared, and each button then joins its
 * network's endpoint, a fixed path and the encoded link into one address. The endpoints are
 * fetched through storeLinks at each press, while the shared link is the one kept in uygulamamiz.
 */
#include "ui/sosyal.h"

#include <cstdio>

#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "ui/store_links.h"

namespace yokus {

namespace {

std::string percentEncoded(std::string_view text) {
    std::string out;
    // The bytes are taken as unsigned: where char is signed, a byte above 0x7F would reach "%02X"
    // as a negative int and print more than two digits.
    for (unsigned char c : text) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                     c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            // Room for "%", two digits and the closing zero; "?" becomes "%3F".
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

}  // namespace

std::string Sosyal::shareAddress(std::string_view endpoint, std::string_view pathAndQuery,
                                 std::string_view link) {
    return std::string(endpoint) + std::string(pathAndQuery) + percentEncoded(link);
}

void Sosyal::awake() {
    uygulamamiz = storeLinks(engine()).androidStorePage;
}

// On a platform that is neither "Android" nor "iPhone", the Android page set by awake stays.
void Sosyal::start() {
    StoreLinks links = storeLinks(engine());
    const std::string& platform = engine().application().platform();
    if (platform == "Android") uygulamamiz = links.androidStorePage;
    if (platform == "iPhone") uygulamamiz = links.iosStorePage;
}

void Sosyal::Facebook() {
    engine().application().openUrl(
        shareAddress(storeLinks(engine()).facebookShare, "sharer/sharer.php?u=", uygulamamiz));
}

void Sosyal::Twitter() {
    engine().application().openUrl(
        shareAddress(storeLinks(engine()).twitterShare, "share?url=", uygulamamiz));
}

void Sosyal::Google() {
    engine().application().openUrl(
        shareAddress(storeLinks(engine()).googleShare, "share?url=", uygulamamiz));
}

void Bildirimler::IdsAvailable(std::string_view userId, std::string_view) {
    log().info("UserID:" + std::string(userId));
}

}  // namespace yokus
