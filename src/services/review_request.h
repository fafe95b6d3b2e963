#pragma once

#include "platform/core/routine.h"

namespace engine {
class Component;
class Engine;
}  // namespace engine

namespace yokus {

// The review request: a new review manager asks the in-app review service for a review flow
// and launches it. A refused request logs "Ilkhata=" and the error's name, a failed launch
// "ikinciHata=" and its name; the game learns nothing else. Each request is a routine of its own
// with its own manager, run on the given component.
void GetReview(engine::Component& host);
engine::Routine reviewRequestRoutine(engine::Engine& engine);

// Rating from the menus: the review request everywhere but on iPhone, where the App Store's
// review link opens instead.
void rateGame(engine::Component& host);

// The rewarded rating: the review request on Android, the review link on iPhone, neither
// elsewhere; then 100,000 coins whatever the player does.
void rateForReward(engine::Component& host);
inline constexpr int kRatingReward = 100000;

}  // namespace yokus
