/*
 * Passes progression events on to the engine's analytics service, which a component starts when it
 * awakes, and writes milestone events to the game's log only.
 */
#include "services/analytics.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace yokus {

void reportProgression(engine::Engine& engine, ProgressionStatus status, std::string_view first,
                       std::string_view second, std::string_view third) {
    engine::AnalyticsService::of(engine).progressionEvent(status, first, second, third);
}

// reportProgression does not start the service itself; that happens here.
void SdkManager::awake() {
    engine::AnalyticsService::of(engine()).initialize();
}

void Analystic::Log(engine::Engine& engine, std::string_view eventName, std::string_view value1,
                    std::string_view value2) {
    // Not sent anywhere; the line only helps reading a run's log.
    engine.log().info("analytics: " + std::string(eventName) + " " + std::string(value1) + " " +
                      std::string(value2));
}

}  // namespace yokus
