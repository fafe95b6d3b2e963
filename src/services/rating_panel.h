#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace yokus {

// The menus' rating panel ("OyverMenu": title "AyarlarBaslik", text "PanelText", the rate
// button "SatinAlButton" with "SatinAlText", the close button "KapatButton" with "KapatText"),
// hidden, on the canvas "OyverEkrani", with the screen controller's rating operations.
class OyverPaneli : public engine::Behaviour<OyverPaneli> {
  public:
    engine::Handle<engine::SceneObject> oyver;

    void OyverEkraniAc();
    void OyverEkraniKapat();
    // Rate: the review request, or the App Store's review link on iPhone.
    void Oyver();
    // Rate for a reward: 100,000 coins whether or not the player rates; the panel closes.
    void OyverOdullu();
};

OyverPaneli& buildRatingPanel(engine::Engine& engine);

// The same operations on the scene's rating panel (nothing when there is none).
void OyverEkraniAc(engine::Engine& engine);
void OyverEkraniKapat(engine::Engine& engine);
void OyverOdullu(engine::Engine& engine);

}  // namespace yokus
