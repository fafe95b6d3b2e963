#pragma once

#include <functional>
#include <string>

#include "platform/core/engine.h"
#include "platform/services/ad_service.h"

namespace engine {

class SceneObject;

// A text of the local services' screens, in Turkish and in English.
struct ServiceText {
    std::string turkish;
    std::string english;
};

// What the program that uses the local services gives them: the pictures and words of their
// screens, the poster of its house ad and the store's listing. Left as they are, the screens are
// plain (white buttons, no poster) and the store has nothing on sale.
class ServiceContent : public EngineSystem {
  public:
    static ServiceContent& of(Engine& engine);

    std::string confirmPicture;  // the buy and send buttons
    std::string declinePicture;  // the cancel and not-now buttons
    std::string closePicture;    // the ad's close button
    std::string badgePicture;    // behind the ad's countdown
    std::string starPicture;     // a star of the review prompt
    ServiceText reviewTitle{"Uygulamayı değerlendir", "Rate this app"};
    ServiceText reviewQuestion{"Nasıl buldun? Bir yıldıza dokun.",
                               "How do you like it? Tap a star."};
    // Fills the ad's poster, a picture area of 1000 x 560, for an ad of the format.
    std::function<void(SceneObject& poster, AdFormat format)> adPoster;
    // The resource (a JSON file) that lists the store's products: {"products": [{"id", "storeId",
    // "title", "price"}]}, titles and prices as a text or as {"tr", "en"}.
    std::string storeListing;
};

}  // namespace engine
