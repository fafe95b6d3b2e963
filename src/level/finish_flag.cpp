#include "level/finish_flag.h"

#include <algorithm>

#include "platform/core/engine.h"

namespace yokus {

using engine::Vec2;
using engine::Vec3;

namespace {

// The flag's picture is 3 units tall around its position; its pole runs 0.48 left of the
// centre and ends 1.46 below it.
constexpr float kPoleX = -0.48f;
constexpr float kPoleFoot = -1.4f;
// The pole goes this far into the ground, and the flag may stand this far into it.
constexpr float kSink = 0.3f;
// Without ground under it (a flag past a road's last drop) the pole runs down as far as the
// finish area reaches.
constexpr float kPoleWithoutGround = 25;

std::optional<float> heightAt(const std::vector<Vec2>& points, float x) {
    for (size_t i = 1; i < points.size(); ++i) {
        Vec2 a = points[i - 1], b = points[i];
        if (a.x > b.x) std::swap(a, b);
        if (x < a.x || x > b.x) continue;
        float t = b.x > a.x ? (x - a.x) / (b.x - a.x) : 0;
        return a.y + t * (b.y - a.y);
    }
    return std::nullopt;
}

}  // namespace

std::optional<float> groundUnder(const std::vector<GroundLine>& lines, Vec2 at) {
    std::optional<float> best;
    for (const GroundLine& line : lines) {
        if (!line.points) continue;
        std::optional<float> h = heightAt(*line.points, at.x);
        if (!h) continue;
        float y = *h + line.lift;
        if (y <= at.y + 1.0f && (!best || y > *best)) best = y;
    }
    return best;
}

void standFlagOnGround(engine::SceneObject& flag, std::optional<float> ground) {
    engine::SceneObject* pole = flag.findChild(kFlagPoleName);
    if (!pole) return;
    float top = flag.position().y + kPoleFoot;
    float bottom = ground ? *ground - kSink : flag.position().y - kPoleWithoutGround;
    if (bottom >= top) {
        pole->setActive(false);
        return;
    }
    pole->setActive(true);
    pole->setLocalPosition(Vec3(kPoleX, (top + bottom) / 2 - flag.position().y, 0));
    pole->setLocalScale(Vec3(1, top - bottom, 1));
}

}  // namespace yokus
