#pragma once

#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace yokus {

enum class ProgressionStatus { Start, Fail, Complete };

// The analytics service is not connected: progression events and log events go to the game's
// log as "analytics: ..." lines only.
void reportProgression(engine::Engine& engine, ProgressionStatus status, std::string_view first,
                       std::string_view second, std::string_view third);

// The event-log hook.
class Analystic {
  public:
    static void Log(engine::Engine& engine, std::string_view eventName,
                    std::string_view value1 = {}, std::string_view value2 = {});
};

}  // namespace yokus
