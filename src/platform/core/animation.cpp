/*
 * Reads animation states from JSON and plays them on a scene object. parse() builds the states
 * with their curves sorted by time, and load() gets controllers through the resources. In
 * Animator, play() selects a state, update() adds to its time, and apply() evaluates the curves
 * and writes the results to the object. state_ points into a controller's map, so playing_ must
 * hold that controller as long as state_ is in use.
 */
#include "platform/core/animation.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/render/sprite.h"

namespace engine {

// Finds the first key at or after t and blends from the one before it. With keys (0, 0.3) and
// (0.2, 1.08), t = 0.1 is halfway and gives 0.69. Times before the first key give its value, and a
// curve without keys gives 0.
float AnimationCurve::evaluate(float t) const {
    if (keys.empty()) return 0;
    if (t <= keys.front().first) return keys.front().second;
    for (size_t i = 1; i < keys.size(); ++i) {
        const auto& [t1, v1] = keys[i];
        if (t <= t1) {
            const auto& [t0, v0] = keys[i - 1];
            float span = t1 - t0;
            return span > 0 ? lerp(v0, v1, (t - t0) / span) : v1;
        }
    }
    return keys.back().second;
}

std::shared_ptr<AnimationController> AnimationController::parse(std::string_view text,
                                                                std::string name,
                                                                std::string* error) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<AnimationController> {
        if (error) *error = why;
        return nullptr;
    };
    // With exceptions turned off, broken JSON comes back as a discarded value. The try block below
    // is for valid JSON whose entries have the wrong type or are missing.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return fail("not a JSON object");
    if (!j.contains("states") || !j["states"].is_object()) return fail("no \"states\" object");
    auto c = std::make_shared<AnimationController>();
    c->name = std::move(name);
    try {
        for (auto& [stateName, sj] : j["states"].items()) {
            AnimationState s;
            s.name = stateName;
            s.loop = sj.value("loop", false);
            if (sj.contains("curves"))
                for (auto& [prop, keys] : sj["curves"].items()) {
                    AnimationCurve curve;
                    for (auto& k : keys)
                        curve.keys.emplace_back(k.at(0).get<float>(), k.at(1).get<float>());
                    // evaluate() walks the keys in order and length() reads the last one, so both
                    // depend on this sort.
                    std::sort(curve.keys.begin(), curve.keys.end(),
                              [](const auto& a, const auto& b) { return a.first < b.first; });
                    s.length = std::max(s.length, curve.length());
                    s.curves[prop] = std::move(curve);
                }
            // A length in the file replaces the longest curve's. With curves of 0.3 s and a length
            // of 0.5, the last values are held for 0.2 s; a shorter length makes a looping state
            // wrap before its curves end.
            s.length = sj.value("length", s.length);
            c->states[stateName] = std::move(s);
        }
        c->defaultState = j.value("defaultState", std::string());
    } catch (const nlohmann::json::exception& e) {
        return fail(e.what());
    }
    return c;
}

std::shared_ptr<AnimationController> AnimationController::load(Resources& resources,
                                                               std::string_view path) {
    // The loader is registered on first use, so callers need no setup.
    if (!resources.hasLoader<AnimationController>()) {
        resources.registerLoader<AnimationController>(
            [](Resources& r, const std::string& p) -> std::shared_ptr<AnimationController> {
                auto text = r.readText(p, {".json"});
                if (!text) return nullptr;
                std::string why;
                auto c = parse(*text, p, &why);
                if (!c) r.reportMissing(p, "animation controller (" + why + ")");
                return c;
            });
    }
    return resources.load<AnimationController>(path);
}

const AnimationState* AnimationController::state(std::string_view stateName) const {
    auto it = states.find(stateName);
    return it == states.end() ? nullptr : &it->second;
}

void Animator::setController(std::shared_ptr<AnimationController> c) {
    controller = std::move(c);
    // Besides dropping the old state, this makes play() take a new base position from where the
    // object stands now.
    state_ = nullptr;
    if (controller && !controller->defaultState.empty()) play(controller->defaultState);
}

void Animator::play(std::string_view stateName) {
    const AnimationState* s = controller ? controller->state(stateName) : nullptr;
    if (!s) {
        log().warning("Animator on '" + gameObject().name() + "' has no state '" +
                      std::string(stateName) + "'");
        return;
    }
    // A new state starts from where the object stands now, minus what the old state added.
    if (!state_) basePosition_ = gameObject().localPosition().xy();
    state_ = s;
    // controller is public and may be replaced at any time; this second reference keeps state_
    // valid until the next play().
    playing_ = controller;
    stateName_ = s->name;
    time_ = 0;
    apply();
}

bool Animator::isPlaying() const {
    // state_ stays set after a state that does not loop has ended, so update() goes on writing its
    // final pose until stop() or another play().
    return state_ && (state_->loop || time_ < state_->length);
}

float Animator::normalizedTime() const {
    // A state without length counts as finished (1), and no state as 0. time_ is not wrapped, so a
    // looping state goes past 1: 0.45 s into 0.3 s gives 1.5.
    if (!state_ || state_->length <= 0) return state_ ? 1 : 0;
    return time_ / state_->length;
}

void Animator::update() {
    if (!state_) return;
    time_ += time().deltaTime();
    apply();
}

void Animator::apply() {
    float t = time_;
    // Looping wraps only the local time: 0.75 s in a 0.5 s state reads the curves at 0.25. Length
    // 0 is left out because fmod by zero gives NaN. Without looping, evaluate() holds the last
    // values.
    if (state_->loop && state_->length > 0) t = std::fmod(t, state_->length);
    SceneObject& o = gameObject();
    auto curve = [&](const char* name) -> const AnimationCurve* {
        auto it = state_->curves.find(name);
        return it == state_->curves.end() ? nullptr : &it->second;
    };
    Vec3 scale = o.localScale();
    // "scale" comes first so that "scaleX" or "scaleY" can override it on one axis. An axis with
    // no curve keeps the object's own scale.
    if (auto* c = curve("scale")) scale.x = scale.y = c->evaluate(t);
    if (auto* c = curve("scaleX")) scale.x = c->evaluate(t);
    if (auto* c = curve("scaleY")) scale.y = c->evaluate(t);
    if (scale != o.localScale()) o.setLocalScale(scale);
    auto* px = curve("positionX");
    auto* py = curve("positionY");
    if (px || py) {
        Vec3 p = o.localPosition();
        // Offsets are added to the stored base, not to the current position, so they do not pile
        // up: base 5 and offset 2 give 7 each frame. An axis without a curve stays free for other
        // code to move.
        if (px) p.x = basePosition_.x + px->evaluate(t);
        if (py) p.y = basePosition_.y + py->evaluate(t);
        o.setLocalPosition(p);
    }
    if (auto* c = curve("rotation")) o.setLocalRotation(c->evaluate(t));
    if (auto* c = curve("alpha")) {
        alpha_ = c->evaluate(t);
        // Looked up on each call, so a renderer added later is picked up too.
        if (auto* sr = o.getComponent<SpriteRenderer>()) sr->color.a = alpha_;
    }
}

}  // namespace engine
