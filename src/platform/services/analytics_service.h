#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine.h"

namespace engine {

enum class ProgressionStatus { Start, Fail, Complete };

// Progression events for the analytics service.
class AnalyticsService {
  public:
    virtual ~AnalyticsService() = default;

    // The service of this game (a local one on the desktop).
    static AnalyticsService& of(Engine& engine);

    virtual void initialize() = 0;
    virtual bool initialized() const = 0;
    virtual void progressionEvent(ProgressionStatus status, std::string_view first,
                                  std::string_view second, std::string_view third) = 0;
};

// The analytics service of the desktop build: every event becomes one JSON line in
// "analytics.jsonl" in the data folder ({"event":"progression","status":"complete",
// "progression":[...],"session_time":s}). Events sent before initialize() wait for it, as an
// outside service keeps them until it has started. Without a data folder, or when the file
// cannot be written, events are counted but not kept (the reason is logged once).
class LocalAnalytics : public EngineSystem, public AnalyticsService {
  public:
    static LocalAnalytics& of(Engine& engine);
    explicit LocalAnalytics(Engine& engine);

    static constexpr const char* kFileName = "analytics.jsonl";
    const std::filesystem::path& file() const { return file_; }
    int eventsSent() const { return sent_; }

    void initialize() override;
    bool initialized() const override { return initialized_; }
    void progressionEvent(ProgressionStatus status, std::string_view first, std::string_view second,
                          std::string_view third) override;

  private:
    void write(const std::string& line);

    Engine& engine_;
    std::filesystem::path file_;
    std::vector<std::string> waiting_;
    bool initialized_ = false;
    bool warned_ = false;
    int sent_ = 0;
};

const char* progressionStatusName(ProgressionStatus status);

}  // namespace engine
