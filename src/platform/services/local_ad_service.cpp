/*
 * Plays the part of an ad network inside the desktop game. Loads and shows change slot and counter
 * state, while their callbacks are queued in calls_ and fire from processInput() once a latency
 * has run down. A unit goes from Empty through Loading to Ready, and show() empties it again, so
 * each showing needs a load of its own. The ad on screen lives in showing_: show() fills it,
 * openPanel() draws it, processInput() counts it down and close() clears it. Interstitial and
 * rewarded ads keep separate slots, counters and callbacks but share that one screen.
 */
#include "platform/services/local_ad_service.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/services/service_content.h"
#include "platform/services/service_overlay.h"
#include "platform/ui/ui_builder.h"

namespace engine {

namespace {

const char* formatName(AdFormat f) {
    return f == AdFormat::Interstitial ? "interstitial" : "rewarded";
}

// Calls a callback of the game if it set one; a copy, since the call may replace the set.
template <class F, class... Args>
void tell(const F& callback, Args&&... args) {
    if (!callback) return;
    F copy = callback;
    copy(std::forward<Args>(args)...);
}

}  // namespace

LocalAdService& LocalAdService::of(Engine& engine) {
    if (auto* s = engine.system<LocalAdService>()) return *s;
    return engine.addSystem<LocalAdService>(engine);
}

AdService& AdService::of(Engine& engine) {
    return LocalAdService::of(engine);
}

LocalAdService::~LocalAdService() = default;

// Sets the count rather than adding to it, so a count of 0 cancels failures still outstanding. A
// load already under way is affected too, because answerLoad() looks at the count when it answers.
void LocalAdService::failLoads(AdFormat f, int count, int error) {
    format(f).failLoads = count;
    format(f).failLoadError = error;
}

void LocalAdService::failNextShow(AdFormat f, int error) {
    format(f).failShowError = error;
}

int LocalAdService::shownCount(AdFormat f) const {
    return format(f).shown;
}
int LocalAdService::loadRequests(AdFormat f) const {
    return format(f).loads;
}

void LocalAdService::initialize(std::function<void()> done) {
    if (initialized_) {
        calls_.after(0, std::move(done));
        return;
    }
    initializing_ = true;
    calls_.after(settings.initLatency, [this, done = std::move(done)] {
        initialized_ = true;
        initializing_ = false;
        if (done) done();
    });
}

void LocalAdService::setCallbacks(AdFormat f, AdCallbacks callbacks) {
    format(f).callbacks = std::move(callbacks);
}

void LocalAdService::load(AdFormat f, const std::string& unit) {
    Format& fm = format(f);
    ++fm.loads;
    Slot& slot = fm.slots[unit];
    if (slot != Slot::Empty) return;  // already loading or loaded
    // The slot stays Empty here, so the same unit can be asked for again once the service has
    // started.
    if (!initialized_) {
        calls_.after(settings.loadLatency, [this, f, unit] {
            tell(format(f).callbacks.loadFailed, unit, ad_error::kNotInitialised);
        });
        return;
    }
    slot = Slot::Loading;
    calls_.after(settings.loadLatency, [this, f, unit] { answerLoad(f, unit); });
}

// Settles a load when its latency is over. The slot changes before the callback runs, so a game
// that calls load() or show() from inside it meets the new state. With failLoads at 2, two answers
// fail and the third makes its unit Ready.
void LocalAdService::answerLoad(AdFormat f, const std::string& unit) {
    Format& fm = format(f);
    if (fm.failLoads > 0) {
        --fm.failLoads;
        fm.slots[unit] = Slot::Empty;
        tell(fm.callbacks.loadFailed, unit, fm.failLoadError);
        return;
    }
    fm.slots[unit] = Slot::Ready;
    tell(fm.callbacks.loaded, unit);
}

bool LocalAdService::isReady(AdFormat f, const std::string& unit) const {
    const Format& fm = format(f);
    auto it = fm.slots.find(unit);
    return initialized_ && it != fm.slots.end() && it->second == Slot::Ready;
}

void LocalAdService::failDisplay(AdFormat f, const std::string& unit, int error) {
    // The callbacks are looked up when the answer fires, so a set installed in the meantime is the
    // one told.
    calls_.after(settings.answerLatency,
                 [this, f, unit, error] { tell(format(f).callbacks.displayFailed, unit, error); });
}

void LocalAdService::show(AdFormat f, const std::string& unit) {
    Format& fm = format(f);
    if (!initialized_) return failDisplay(f, unit, ad_error::kNotInitialised);
    if (showing_) return failDisplay(f, unit, ad_error::kAlreadyShowing);
    if (!isReady(f, unit)) return failDisplay(f, unit, ad_error::kNotReady);
    fm.slots[unit] = Slot::Empty;  // an ad is shown once
    // Checked after the slot was emptied, so an injected failure uses up the loaded ad as well.
    if (int error = fm.failShowError) {
        fm.failShowError = 0;
        return failDisplay(f, unit, error);
    }
    ++fm.shown;
    float seconds =
        f == AdFormat::Rewarded ? settings.rewardedSeconds : settings.interstitialSeconds;
    // openPanel() reads the format from showing_ and stores its panel handle there, so this has to
    // be filled first.
    showing_ = Showing{f, unit, seconds, {}};
    openPanel();
    engine_.log().info(std::string("ad service: showing ") + formatName(f) + " " + unit);
    calls_.after(settings.answerLatency, [this, f, unit] {
        tell(format(f).callbacks.displayed, unit);
        tell(format(f).callbacks.revenuePaid, unit);
    });
}

void LocalAdService::showDebugger() {
    engine_.log().info("ad service: key " + std::string(sdkKey_.empty() ? "missing" : "set") +
                       ", interstitials shown " + std::to_string(interstitial_.shown) +
                       ", rewarded shown " + std::to_string(rewarded_.shown));
}

void LocalAdService::openPanel() {
    AdFormat f = showing_->format;
    SceneObject& overlay = createServiceOverlay(engine_, "AdPanel", {0.07f, 0.09f, 0.13f, 1});
    SceneObject& poster = createUiObject(overlay, "AdPoster", {0.5f, 0.5f}, {0, -20}, {1000, 560});
    addImage(poster, {1, 1, 1, 1});
    poster.addComponent<UiButton>().onClick.add([this] {
        if (showing_) tell(format(showing_->format).callbacks.clicked, showing_->unit);
    });
    const ServiceContent& content = ServiceContent::of(engine_);
    if (content.adPoster) content.adPoster(poster, f);

    SceneObject& tag = createUiObject(overlay, "AdTag", {0, 1}, {80, -40}, {110, 40});
    addImage(tag, {0.98f, 0.8f, 0.2f, 1});
    overlayLabel(tag, "AdTagText", serviceText(engine_, "Reklam", "Ad"), {}, {110, 40}, 22,
                 {0.15f, 0.12f, 0.05f, 1});
    SceneObject& count = createUiObject(overlay, "AdCountdown", {1, 1}, {-130, -40}, {60, 60});
    addImage(count, {1, 1, 1, 1}, content.badgePicture);
    overlayLabel(count, "AdCountdownText", "", {}, {60, 60}, 28, {1, 1, 1, 1}).setBold(true);
    SceneObject& shut = createUiObject(overlay, "AdClose", {1, 1}, {-55, -40}, {56, 56});
    addImage(shut, {1, 1, 1, 1}, content.closePicture);
    shut.addComponent<UiButton>().onClick.add([this] {
        if (showing_) close(false);
    });
    overlayLabel(overlay, "AdCaption", "", {0, -328}, {900, 44}, 26, {0.9f, 0.92f, 0.95f, 1});
    // refreshCountdown() finds the two empty labels through this handle, so it is stored before
    // the first refresh fills them.
    showing_->panel = overlay.handle();
    refreshCountdown();
}

void LocalAdService::refreshCountdown() {
    SceneObject* panel = showing_->panel.get();
    if (!panel) return;
    // Rounds up, so 4.2 seconds left reads 5 and the last fraction of a second still reads 1; at 0
    // processInput() closes the ad instead of refreshing it.
    int left = static_cast<int>(std::ceil(showing_->left));
    if (SceneObject* text = panel->findChild("AdCountdown/AdCountdownText"))
        text->getComponent<UiText>()->setText(std::to_string(left));
    std::string n = std::to_string(left);
    std::string caption = showing_->format == AdFormat::Rewarded
                              ? serviceText(engine_, "Ödülün ", "Your reward in ") + n +
                                    serviceText(engine_, " saniye sonra", " s")
                              : serviceText(engine_, "Reklam ", "Closes in ") + n +
                                    serviceText(engine_, " saniye sonra kapanacak", " s");
    if (SceneObject* text = panel->findChild("AdCaption"))
        text->getComponent<UiText>()->setText(caption);
}

void LocalAdService::close(bool watched) {
    Showing done = std::move(*showing_);
    // Cleared before the answers go out, so the game may show the next ad from its hidden
    // callback.
    showing_.reset();
    if (SceneObject* panel = done.panel.get()) engine_.destroy(*panel);
    calls_.after(settings.answerLatency, [this, done, watched] {
        const AdCallbacks& cb = format(done.format).callbacks;
        // The reward comes before hidden, so a game that settles things on hidden already knows
        // whether it was earned.
        if (watched && done.format == AdFormat::Rewarded) tell(cb.rewardReceived, done.unit);
        tell(format(done.format).callbacks.hidden, done.unit);
    });
}

void LocalAdService::processInput() {
    float dt = engine_.time().unscaledDeltaTime();
    calls_.advance(dt);
    if (!showing_) return;
    if (!showing_->panel) return close(false);  // the panel went away under the ad
    showing_->left -= dt;
    // The one path that counts as watched. Returning matters, as refreshCountdown() reads
    // showing_, which close() has just emptied.
    if (showing_->left <= 0) return close(true);
    refreshCountdown();
}

}  // namespace engine
