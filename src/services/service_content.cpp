/*
 * Fills the engine's service content with the game's pictures, texts and store listing path, and
 * hands it drawPoster as the function that paints the house ad. Nothing is drawn at that moment;
 * the poster's objects are created only when that function is called with a poster to fill. The
 * texts come as pairs, Turkish first and English second.
 */
#include "services/service_content.h"

#include "platform/services/service_content.h"
#include "platform/services/service_overlay.h"
#include "platform/ui/ui_builder.h"

namespace yokus {

namespace {

using engine::AdFormat;
using engine::SceneObject;

// The pictures are added from back to front: the sky is stretched over the whole poster and would
// cover the others if it lay on top.
void drawPoster(SceneObject& poster, AdFormat format) {
    engine::Engine& e = poster.engine();
    using engine::addImage;
    using engine::createUiObject;
    addImage(engine::createStretched(poster, "Sky"), {1, 1, 1, 1}, "Backgrounds/0/sky");
    // The sun's anchor is a fraction of the poster's size, which keeps it at the upper right; the
    // pictures after it are placed from the middle of the bottom edge.
    addImage(createUiObject(poster, "Sun", {0.84f, 0.78f}, {}, {150, 150}), {1, 1, 1, 1},
             "Backgrounds/0/sun");
    addImage(createUiObject(poster, "Far", {0.5f, 0}, {0, 150}, {1000, 300}), {1, 1, 1, 1},
             "Backgrounds/0/far");
    addImage(createUiObject(poster, "Near", {0.5f, 0}, {0, 110}, {1000, 250}), {1, 1, 1, 1},
             "Backgrounds/0/near");
    addImage(createUiObject(poster, "Vehicle", {0.5f, 0}, {-170, 170}, {420, 280}), {1, 1, 1, 1},
             "Garage/vehicle3");
    // Each coin sits 95 further right and 35 higher than the one before: (150, 200), (245, 235),
    // (340, 270).
    for (int i = 0; i < 3; ++i)
        addImage(
            createUiObject(poster, "Coin", {0.5f, 0}, {150.0f + 95 * i, 200.0f + 35 * i}, {80, 80}),
            {1, 1, 1, 1}, "Items/coin");
    engine::overlayLabel(poster, "AdHeadline", "YOKUŞ", {0, 205}, {900, 90}, 72,
                         {0.55f, 0.2f, 0.1f, 1})
        .setBold(true);
    // Only the rewarded format speaks of coins; any other format gets the line about new vehicles.
    const char* line = format == AdFormat::Rewarded
                           ? engine::serviceText(e, "Tepeleri aş, altınları topla!",
                                                 "Climb the hills, grab the coins!")
                           : engine::serviceText(e, "Yeni araçlar garajda seni bekliyor!",
                                                 "New vehicles are waiting in the garage!");
    engine::overlayLabel(poster, "AdLine", line, {0, 135}, {900, 50}, 34, {0.2f, 0.2f, 0.25f, 1});
}

}  // namespace

void giveServiceContent(engine::Engine& e) {
    engine::ServiceContent& c = engine::ServiceContent::of(e);
    c.confirmPicture = "Ui/button_green";
    c.declinePicture = "Ui/button_grey";
    c.closePicture = "Ui/icon_close";
    c.badgePicture = "Ui/button_round";
    c.starPicture = "Ui/icon_star";
    c.reviewTitle = {"Yokuş'u değerlendir", "Rate Yokuş"};
    c.reviewQuestion = {"Oyunu nasıl buldun? Bir yıldıza dokun.",
                        "How do you like the game? Tap a star."};
    c.adPoster = drawPoster;
    c.storeListing = "Data/store_account";
}

}  // namespace yokus
