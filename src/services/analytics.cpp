#include "services/analytics.h"

#include "platform/engine.h"
#include "platform/log.h"

namespace yokus {

void reportProgression(engine::Engine& engine, ProgressionStatus status, std::string_view first,
                       std::string_view second, std::string_view third) {
    const char* word = status == ProgressionStatus::Start  ? "start"
                       : status == ProgressionStatus::Fail ? "fail"
                                                           : "complete";
    engine.log().info("analytics: progression " + std::string(word) + " " + std::string(first) +
                      " | " + std::string(second) + " | " + std::string(third));
}

void Analystic::Log(engine::Engine& engine, std::string_view eventName, std::string_view value1,
                    std::string_view value2) {
    engine.log().info("analytics: " + std::string(eventName) + " " + std::string(value1) + " " +
                      std::string(value2));
}

}  // namespace yokus
