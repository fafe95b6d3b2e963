/*
 * Turns progression events into JSON lines and appends them to a local file. Events sent before
 * initialize are held in memory and written in their original order once it runs. The engine holds
 * the single instance, which both of() methods return.
 */
#include "platform/services/analytics_service.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"

namespace engine {

const char* progressionStatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start:
            return "start";
        case ProgressionStatus::Fail:
            return "fail";
        case ProgressionStatus::Complete:
            return "complete";
    }
    // Reached only by a value outside the listed enumerators, which is reported as a start.
    return "start";
}

AnalyticsService& AnalyticsService::of(Engine& engine) {
    return LocalAnalytics::of(engine);
}

LocalAnalytics& LocalAnalytics::of(Engine& engine) {
    if (auto* s = engine.system<LocalAnalytics>()) return *s;
    return engine.addSystem<LocalAnalytics>(engine);
}

LocalAnalytics::LocalAnalytics(Engine& engine) : engine_(engine) {
    // Without a data directory file_ stays empty, and write then drops the lines quietly; events
    // are still logged and counted.
    if (!engine.options().dataDir.empty()) file_ = engine.options().dataDir / kFileName;
}

void LocalAnalytics::initialize() {
    if (initialized_) return;
    initialized_ = true;
    engine_.log().info("analytics: started");
    for (const std::string& line : waiting_)
        write(line);
    waiting_.clear();
}

void LocalAnalytics::progressionEvent(ProgressionStatus status, std::string_view first,
                                      std::string_view second, std::string_view third) {
    ++sent_;
    engine_.log().info("analytics: progression " + std::string(progressionStatusName(status)) +
                       " " + std::string(first) + " | " + std::string(second) + " | " +
                       std::string(third));
    // Texts that are not valid UTF-8 are kept with replacement characters, never dropped.
    nlohmann::json event = {
        {"event", "progression"},
        {"status", progressionStatusName(status)},
        {"progression", {std::string(first), std::string(second), std::string(third)}},
        {"session_time", engine_.time().unscaledTime()},
    };
    // Indent -1 puts the object on one line and JSON escapes line breaks in texts, so each line of
    // the file is one event. The session time is that of the event, even if the line waits.
    std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (initialized_)
        write(line);
    else
        waiting_.push_back(std::move(line));
}

void LocalAnalytics::write(const std::string& line) {
    if (file_.empty()) return;
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    out << line << '\n';
    out.flush();
    // Checked after the flush because buffered output may fail only then. The warning appears
    // once, while later events still try the file again.
    if (out) return;
    if (!warned_)
        engine_.log().warning("analytics: cannot write " + file_.string() +
                              "; events are not kept");
    warned_ = true;
}

}  // namespace engine
