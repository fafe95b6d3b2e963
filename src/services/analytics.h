#pragma once

#include <string_view>

#include "platform/core/component.h"
#include "platform/services/analytics_service.h"

namespace engine {
class Engine;
}

namespace yokus {

using ProgressionStatus = engine::ProgressionStatus;

// A progression event to the analytics service (a JSON line in the data folder's
// "analytics.jsonl" on the desktop).
void reportProgression(engine::Engine& engine, ProgressionStatus status, std::string_view first,
                       std::string_view second, std::string_view third);

// Starts the analytics service when it is created.
class SdkManager : public engine::Behaviour<SdkManager> {
  public:
    void awake() override;
};

// The event-log hook: the game calls it at its milestones; nothing is sent or kept (it leaves
// a line in the game's log).
class Analystic {
  public:
    static void Log(engine::Engine& engine, std::string_view eventName,
                    std::string_view value1 = {}, std::string_view value2 = {});
};

}  // namespace yokus
