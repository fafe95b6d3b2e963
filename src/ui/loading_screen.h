#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace engine {
class Engine;
}

namespace yokus {

class DilAyarla;

// The start scene's loader: at its first frame it sets "YukleniyorText" to the loading text of
// the active language and loads the main scene "Level0".
class Yukleniyor : public engine::Behaviour<Yukleniyor> {
  public:
    engine::Handle<DilAyarla> dil;

    void start() override;
};

// The animated picture of the loading screen: shows the pictures "0", "1", "2" in turn on
// "ResimObjesi", a little over a frame each.
class oynat : public engine::Behaviour<oynat> {
  public:
    int resimadi = 0;
    float timeLeft = 0.3f;

    void update() override;
};

// The start scene "LoadFirst": the language component, the sound manager, and a screen with the
// animated vehicle above the loading text.
void buildLoadingScene(engine::Engine& engine);

}  // namespace yokus
