/*
 * Runs a repeating cycle on `_timer`: rest, shake, start over. lateUpdate does the work and moves
 * the object through position and place, which pick the same coordinates, so a value read by one
 * can be handed to the other. For a button that is not fixed, awake has to come first, since
 * start_ is where lateUpdate keeps putting it.
 */
#include "ui/shake_button.h"

#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/ui/ui_rect.h"

namespace yokus {

using engine::Vec2;

namespace {

constexpr float kRest = 2, kShaking = 4, kShakeLength = 1;

}  // namespace

// Interface objects move by their anchored position, others by their local position.
Vec2 ShakeButton::position() const {
    if (auto* rect = gameObject().getComponent<engine::RectTransform>())
        return rect->anchoredPosition();
    return gameObject().localPosition().xy();
}

void ShakeButton::place(Vec2 p) {
    if (auto* rect = gameObject().getComponent<engine::RectTransform>()) {
        rect->setAnchoredPosition(p);
        return;
    }
    engine::Vec3 at = gameObject().localPosition();
    gameObject().setLocalPosition({p.x, p.y, at.z});
}

void ShakeButton::awake() {
    if (!isFixed) start_ = position();
}

void ShakeButton::lateUpdate() {
    float dt = time().deltaTime();
    _timer += dt;
    if (_timer < kRest) {
        if (!isFixed) place(start_);
    } else if (_timer < kShaking) {
        if (shakeLeft_ <= 0) {
            shakeLeft_ = kShakeLength;
            // A fixed button takes a new centre for each shake. It does not drift, because the
            // shake before ended on its own centre and not on a random offset.
            shakeCentre_ = isFixed ? position() : start_;
        }
        // The amount the button passes: 4 for a fixed one, 5 otherwise, fading over the shake.
        float amount = (isFixed ? 4.0f : 5.0f) * (shakeLeft_ / kShakeLength);
        // With shakeLeft_ at 0.5, a fixed button is at most 2 units off its centre on each axis.
        place(shakeCentre_ +
              Vec2{random().range(-amount, amount), random().range(-amount, amount)});
        shakeLeft_ -= dt;
        if (shakeLeft_ <= 0) place(shakeCentre_);
    } else {
        // A shake still running when `_timer` reaches 4 is cut short, so its last random offset
        // has to be undone here.
        if (shakeLeft_ > 0) place(shakeCentre_);
        if (!isFixed) place(start_);
        shakeLeft_ = 0;
        _timer = 0;
    }
}

}  // namespace yokus
