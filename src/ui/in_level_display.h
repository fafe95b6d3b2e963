#pragma once

namespace engine {
class Engine;
}

namespace yokus {

class UiYonetimi;

// The display during a run, on a canvas of its own ("OyunIciEkran"): the coin counter in the
// upper right corner (a dark plate with the coin picture and the label "CoinText"), and the
// screen controller "_UiYonetimi" that keeps it current.
UiYonetimi& buildInLevelDisplay(engine::Engine& engine);

}  // namespace yokus
