#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/core/engine.h"
#include "platform/core/handle.h"
#include "platform/core/pending_calls.h"
#include "platform/services/ad_service.h"

namespace engine {

class SceneObject;

// How the local ad service behaves; tests set these before the game asks for anything.
struct LocalAdSettings {
    float initLatency = 0.5f;       // seconds until initialize() reports ready
    float loadLatency = 1.5f;       // seconds until a load answers
    float answerLatency = 0.05f;    // seconds until display, hide and reward callbacks arrive
    float interstitialSeconds = 5;  // countdown of an interstitial
    float rewardedSeconds = 10;     // countdown of a rewarded video
};

// The ad service of the desktop build. It behaves like an outside network seen from the game:
// loads take time and may fail, every answer arrives later on the main thread, and an ad is a
// full-screen panel of the game ("AdPanel") over everything else that closes itself when its
// countdown runs out. Its close button ("AdClose") ends it early, which forfeits a rewarded
// video's reward; pressing the poster ("AdPoster") reports a click. Every ad is a house ad whose
// poster the game draws (its service content), so nothing is fetched.
class LocalAdService : public EngineSystem, public AdService {
  public:
    static LocalAdService& of(Engine& engine);
    explicit LocalAdService(Engine& engine) : engine_(engine) {}
    ~LocalAdService() override;

    LocalAdSettings settings;

    // Injected failures: the next `count` loads of the format fail with the error; the next
    // show of the format fails to display with the error.
    void failLoads(AdFormat format, int count, int error = ad_error::kNoFill);
    void failNextShow(AdFormat format, int error);

    bool showing() const { return showing_.has_value(); }
    int shownCount(AdFormat format) const;
    int loadRequests(AdFormat format) const;
    const std::string& sdkKey() const { return sdkKey_; }

    // AdService
    void setSdkKey(std::string key) override { sdkKey_ = std::move(key); }
    void initialize(std::function<void()> done) override;
    bool initialized() const override { return initialized_; }
    void setCallbacks(AdFormat format, AdCallbacks callbacks) override;
    void load(AdFormat format, const std::string& unit) override;
    bool isReady(AdFormat format, const std::string& unit) const override;
    void show(AdFormat format, const std::string& unit) override;
    void showDebugger() override;

    // EngineSystem: the clock of the answers and of the countdown.
    void processInput() override;

  private:
    enum class Slot { Empty, Loading, Ready };
    struct Showing {
        AdFormat format;
        std::string unit;
        float left;
        Handle<SceneObject> panel;
    };
    struct Format {
        AdCallbacks callbacks;
        std::map<std::string, Slot> slots;
        int failLoads = 0;
        int failLoadError = ad_error::kNoFill;
        int failShowError = 0;
        int shown = 0;
        int loads = 0;
    };

    Format& format(AdFormat f) { return f == AdFormat::Interstitial ? interstitial_ : rewarded_; }
    const Format& format(AdFormat f) const {
        return f == AdFormat::Interstitial ? interstitial_ : rewarded_;
    }
    void answerLoad(AdFormat f, const std::string& unit);
    void failDisplay(AdFormat f, const std::string& unit, int error);
    void openPanel();
    void refreshCountdown();
    void close(bool watched);

    Engine& engine_;
    PendingCalls calls_;
    std::string sdkKey_;
    bool initialized_ = false;
    bool initializing_ = false;
    Format interstitial_, rewarded_;
    std::optional<Showing> showing_;
};

}  // namespace engine
