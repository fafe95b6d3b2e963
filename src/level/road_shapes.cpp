/*
 * Makes the points of curve and circle records, thins point lists and derives object types. Curves
 * run from x0 towards x1 and carry the height on from record to record, while circles work from
 * their own centre and leave it alone. Both append to the caller's list and count down the same
 * budget, one for each step. They return an error at the first point they refuse, and points added
 * before it stay in the list.
 */
#include "level/road_shapes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "level/road_text.h"

namespace yokus::road {

using engine::Vec2;

namespace {

bool dividesByB(SegmentKind k) {
    return k == SegmentKind::RisingCurve || k == SegmentKind::FallingCurve ||
           k == SegmentKind::Wall;
}

float square(int i) {
    // Multiplied in 64 bits, because i may pass 46340, the last value whose square fits a 32-bit
    // int.
    return static_cast<float>(static_cast<long long>(i) * i);
}

// The running height after one more point of the record, at x, with point index i.
float nextHeight(const RoadRecord& r, float h, int i, float x) {
    const auto& f = r.f;
    switch (r.kind) {
        case SegmentKind::ConstantHeight:
            return f[4];
        case SegmentKind::RisingCurve:
            // The growth adds up from point to point: with b = 100, i = 0 adds nothing and i = 10
            // adds 1 to the height reached so far.
            return h + square(i) / r.b();
        case SegmentKind::FallingCurve:
            // Steep at first, then levelling: with b = 100 the first point drops 25 and the one at
            // i = 50 drops nothing. Past 50 the drops grow again.
            return h - square(50 - i) / r.b();
        case SegmentKind::Wall:
            // The sign of b is turned round, so the wall climbs only when b is negative.
            return h + square(i) / (-r.b());
        // The first four points drop by the roots of 10, 9, 6 and 1, about 9.6 in all.
        case SegmentKind::Root:
            // Defined while 10 - i² stays positive; the rest of the record stays level.
            return i <= 3 ? h - std::sqrt(10.0f - square(i)) : h;
        case SegmentKind::Sine:
            return h + std::sin(x);
        case SegmentKind::ScaledSine:
            return h + r.b() * std::sin(f[4] * x);
        case SegmentKind::TwoSines:
            return h + r.b() * std::sin(f[4] * x + f[8]) + f[7] * std::sin(f[6] * x + f[8]);
        default:
            return h;
    }
}

bool insideWorld(Vec2 p) {
    // A NaN fails both comparisons and so counts as outside.
    return std::fabs(p.x) <= kWorldLimit && std::fabs(p.y) <= kWorldLimit;
}

FieldError outsideWorld(int field, Vec2 p) {
    return {field, "makes the point (" + floatText(p.x) + ", " + floatText(p.y) +
                       "), outside the world (at most " + floatText(kWorldLimit) + " from 0)"};
}

FieldError overBudget(int field) {
    return {field, "makes more than " + std::to_string(kPointBudget) +
                       " points in one description (range too large or step too small)"};
}

// Room for about `count` more points (never beyond the budget), growing the list by at least
// half so that a piece of many records does not copy its points at every record.
void reserveFor(std::vector<Vec2>& points, float count, long long budget) {
    if (!(count > 0) || budget <= 0) return;
    // Cut to the budget while still a double, since count may be huge or infinite and converting
    // such a value to size_t is undefined.
    const size_t more =
        static_cast<size_t>(std::min<double>(count + 1, static_cast<double>(budget)));
    const size_t want = points.size() + more;
    if (want > points.capacity()) points.reserve(std::max(want, points.capacity() * 3 / 2));
}

}  // namespace

std::optional<FieldError> appendCurvePoints(const RoadRecord& r, float& height,
                                            std::vector<Vec2>& points, long long& budget) {
    const float x0 = r.f[0], x1 = r.f[1], step = r.step();
    // An empty or reversed range adds nothing and is no error, whatever its step or b.
    if (!(x0 < x1)) return std::nullopt;
    if (!(step > 0)) return FieldError{2, "step " + floatText(step) + " is not positive"};
    if (dividesByB(r.kind) && r.b() == 0) return FieldError{5, "b is 0 (it divides the height)"};
    reserveFor(points, (x1 - x0) / step, budget);
    float x = x0;
    int i = 0;
    // The first point lies at x0 and x1 itself is left out: 0 to 10 with step 4 gives x = 0, 4 and
    // 8. The index i starts at 0 again for each record.
    do {
        if (budget-- <= 0) return overBudget(1);
        // x is tested before the height is worked out, so the error names the range field at fault
        // and not the height.
        if (!insideWorld({x, 0})) return outsideWorld(x == x0 ? 0 : 1, {x, height});
        height = nextHeight(r, height, i, x);
        if (!std::isfinite(height) || !insideWorld({x, height}))
            return outsideWorld(r.kind == SegmentKind::ConstantHeight ? 4 : 5, {x, height});
        points.push_back({x, height});
        float next = x + step;
        // A float near 1000000 moves in steps of 0.0625, so adding 0.01 rounds back to x and would
        // repeat one place until the budget ran out.
        if (next == x)
            return FieldError{
                2, "step " + floatText(step) + " is too small to move on from x = " + floatText(x)};
        x = next;
        ++i;
    } while (x < x1);
    return std::nullopt;
}

std::optional<FieldError> appendCirclePoints(const RoadRecord& r, std::vector<Vec2>& points,
                                             long long& budget) {
    std::string text(r.field2Text);
    auto parts = split(r.field2Text, '*');
    if (parts.size() < 3)
        return FieldError{2, "circle text \"" + text +
                                 "\" needs three parts: squared radius*first offset*last offset"};
    std::optional<float> r2 = parseRoadFloat(parts[0]);
    if (!r2)
        return FieldError{2, "squared radius \"" + std::string(parts[0]) + "\" of circle text \"" +
                                 text + "\" is not a number"};
    std::optional<int> from = parseRoadInt(parts[1]), to = parseRoadInt(parts[2]);
    if (!from || !to)
        return FieldError{2, "offsets of circle text \"" + text + "\" are not whole numbers"};
    // The loop moves by 0.5, hence two steps per unit. 64 bits hold the difference even for
    // offsets at both ends of the int range; a reversed range turns negative and makes no points.
    long long halfSteps = 2 * (static_cast<long long>(*to) - *from);
    if (halfSteps > budget) return overBudget(2);
    const float cx = r.f[0], cy = r.f[1];
    const float side = r.kind == SegmentKind::LowerArc ? -1.0f : 1.0f;
    for (float l = static_cast<float>(*from); l < static_cast<float>(*to); l += 0.5f) {
        // Needed besides the check above: from 8388608 up, adding 0.5 can leave l unchanged, and
        // then only the budget ends the loop.
        if (budget-- <= 0) return overBudget(2);
        float h = std::sqrt(*r2 - l * l);
        // Skips offsets outside the circle, where the root is NaN, and those on its edge, where it
        // is 0. With "25*-5*5" around (0, 0), l = -5 is skipped and l = -3 gives h = 4. Skipped
        // steps still use up budget.
        if (!(h > 0)) continue;
        Vec2 p{cx + l, cy + side * h};
        if (!std::isfinite(p.y) || !insideWorld(p)) return outsideWorld(2, p);
        points.push_back(p);
    }
    return std::nullopt;
}

int objectType(const RoadRecord& r) {
    float t = std::trunc(r.f[2]);
    // Beyond this range the conversion to long long would be undefined.
    if (!(std::fabs(t) < 9.0e18f)) return 0;
    // 2.9 gives 2, 256 gives 0 and -1 gives 255. A field 2 that is no number left the default, so
    // its type is 2.
    return static_cast<int>(static_cast<long long>(t) & 0xFF);
}

std::vector<Vec2> thinPoints(const std::vector<Vec2>& points) {
    std::vector<Vec2> kept;
    kept.reserve(points.size() / 4 + 2);
    // Far below ordinary roads, so that their first point is kept.
    Vec2 reference{0, -1000};
    for (Vec2 p : points) {
        // Measured from the last kept point, not the previous one, so small changes add up. A
        // level road at x = 0, 2, 4, 6, 8, 10 keeps 0, 4 and 8; the last point can be lost.
        if (std::fabs(reference.y - p.y) > 0.2f || std::fabs(reference.x - p.x) > 3.0f) {
            kept.push_back(p);
            reference = p;
        }
    }
    return kept;
}

}  // namespace yokus::road
