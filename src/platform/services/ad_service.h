#pragma once

#include <functional>
#include <string>

namespace engine {

class Engine;

enum class AdFormat { Interstitial, Rewarded };

// Error codes an ad service reports with a failed load or show.
namespace ad_error {
inline constexpr int kNoFill = 204;          // no ad to show right now
inline constexpr int kNetwork = -1009;       // no connection
inline constexpr int kNotReady = -24;        // show asked for an ad that has not loaded
inline constexpr int kAlreadyShowing = -23;  // another ad covers the screen
inline constexpr int kNotInitialised = -1;   // load or show before the service is ready
}  // namespace ad_error

// What the ad service tells the game about one format, each with the ad unit it concerns. The
// game sets the ones it needs; empty ones are skipped. Every call comes later, on the main
// thread, between frames; never inside the request that caused it.
struct AdCallbacks {
    std::function<void(const std::string& unit)> loaded;
    std::function<void(const std::string& unit, int error)> loadFailed;
    std::function<void(const std::string& unit)> displayed;
    std::function<void(const std::string& unit, int error)> displayFailed;
    std::function<void(const std::string& unit)> clicked;
    std::function<void(const std::string& unit)> hidden;
    std::function<void(const std::string& unit)> revenuePaid;
    // Rewarded videos only: the player watched to the end.
    std::function<void(const std::string& unit)> rewardReceived;
};

// Interstitial and rewarded video ads. One ad per unit is kept loaded at a time; showing it
// uses it up, so the game loads the next one.
class AdService {
  public:
    virtual ~AdService() = default;

    // The service of this game (a local one on the desktop).
    static AdService& of(Engine& engine);

    virtual void setSdkKey(std::string key) = 0;
    // Starts the service; `done` is called once it is ready.
    virtual void initialize(std::function<void()> done) = 0;
    virtual bool initialized() const = 0;
    virtual void setCallbacks(AdFormat format, AdCallbacks callbacks) = 0;
    virtual void load(AdFormat format, const std::string& unit) = 0;
    virtual bool isReady(AdFormat format, const std::string& unit) const = 0;
    virtual void show(AdFormat format, const std::string& unit) = 0;
    // The service's own screen for checking the account's setup.
    virtual void showDebugger() = 0;
};

}  // namespace engine
