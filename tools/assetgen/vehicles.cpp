// Vehicle bodies (without wheels: the wheels show tire pictures), their cargo trailers, the
// driver and the garage thumbnails. The layouts below (in README.md) are at
// 100 pixels per unit; the pictures on the road are drawn twice that size.

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "generators.h"
#include "parts.h"
#include "shapes.h"

namespace assetgen {

namespace {

// 0 light starter buggy, 1 heavier climbing pickup, 2 fast low racer, 3 monster jeep.
const VehicleLayout kLayouts[kVehicleCount] = {
    {320, 150, 58, 262, 122, 45, 136, 62, 10, 104},
    {360, 180, 66, 294, 146, 55, 168, 70, 8, 126},
    {380, 140, 74, 306, 112, 42, 160, 54, 8, 98},
    {400, 230, 80, 320, 176, 78, 166, 70, 14, 140},
};

// All vehicles pull a trailer of this one shape; paintTrailer and paintTrailerFront change nothing
// but its colours from vehicle to vehicle.
const TrailerLayout kTrailer = {300, 150, 130, 120, 40, 292, 104};

// The body colour also supplies the darker and lighter tones for wells, slats and door lines. The
// accent goes to stripes and the flame decal, and trim is read only by paintRacer.
struct Paint {
    Rgb body, accent, trim;
};

// Indexed by vehicle number in the same order as kLayouts. A trailer takes the row of the vehicle
// it belongs to, so the two match.
const Paint kPaints[kVehicleCount] = {
    {pal::yellow, pal::red, pal::white},
    {pal::green, pal::lime, pal::white},
    {pal::red, pal::white, pal::yellow},
    {pal::blue, pal::orange, pal::yellow},
};

// Fills the closed polygon with a pale, slightly see-through gradient, then strokes its edge. It
// reads pts[0] without a check, so the list must hold at least one point.
void glass(cairo_t* cr, const std::vector<Pt>& pts, double line) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (size_t i = 1; i < pts.size(); ++i)
        cairo_line_to(cr, pts[i].x, pts[i].y);
    cairo_close_path(cr);
    double x0, y0, x1, y1;
    // The gradient runs corner to corner over the pane's own bounding box, so the extents must be
    // read while the path is still current, before the fill and stroke.
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.85, 0.96, 1, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.45, 0.72, 0.9, 0.9);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    // The context keeps its own reference to the pattern, so this releases only the one created
    // here.
    cairo_pattern_destroy(g);
    setColor(cr, pal::ink, 0.85);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
}

// Strokes one curve three times, each narrower than the last: a dark rim, the colour, then a light
// streak. With width 7 the strokes are 10, 7 and 2.1 wide, which leaves a rim of 1.5 on each side.
void tube(cairo_t* cr, const std::vector<Pt>& pts, double width, Rgb c) {
    smoothOpen(cr, pts, true, 0.3);
    setColor(cr, mix(darker(c, 0.5), pal::ink, 0.5));
    cairo_set_line_width(cr, width + 3);
    cairo_stroke_preserve(cr);
    setColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
    setColor(cr, lighter(c, 0.5), 0.7);
    cairo_set_line_width(cr, width * 0.3);
    cairo_save(cr);
    cairo_translate(cr, -width * 0.15, -width * 0.15);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
}

// The white glint sits up and to the left of the centre. For r = 10 it is 3 off on both axes with
// radius 3.5, reaching about 7.7 from the centre, so it stays within the lamp.
void lamp(cairo_t* cr, double x, double y, double r, Rgb c) {
    circle(cr, x, y, r);
    shade(cr, c, 2, 0.4);
    circle(cr, x - r * 0.3, y - r * 0.3, r * 0.35);
    setColor(cr, pal::white, 0.8);
    cairo_fill(cr);
}

// A corner radius of half the height makes the ends half circles: a bar 10 high gets corners of 5.
void bumper(cairo_t* cr, double x, double y, double w, double h) {
    roundedRect(cr, x, y, w, h, h / 2);
    shade(cr, pal::metal, 2.5, 0.35);
}

// Clip to the current path, run the paint function, restore.
template <typename F>
void inside(cairo_t* cr, F paint) {
    // A clip can only be narrowed, so the save is what lets the full drawing area come back
    // afterwards. The colours and line widths set by the paint function are undone along with it.
    cairo_save(cr);
    // Clipping also clears the current path, so the paint function starts with an empty one.
    cairo_clip(cr);
    paint();
    cairo_restore(cr);
}

// The body outline (the wheels are drawn over it) and the dark wheel wells inside it.
void bodyShape(cairo_t* cr, const VehicleLayout& l, const std::vector<Pt>& top, double bottomY,
               double wellExtra) {
    bodyPath(cr, top, bottomY, l.y, {});
    (void)wellExtra;
}

// Draws whole circles, so it has to run within inside(), where the clip keeps the parts below the
// body from showing. Callers pass the wheel radius plus a margin, which leaves a dark gap around
// the tire.
void wells(cairo_t* cr, double y, double r, std::initializer_list<double> xs, Rgb body) {
    for (double x : xs) {
        circle(cr, x, y, r);
        setColor(cr, mix(darker(body, 0.6), pal::ink, 0.4));
        cairo_fill(cr);
        cairo_new_sub_path(cr);
        // Cairo's y axis points down, so angles from pi to 2 pi run over the top of the circle.
        // This arc goes from 189 to 351 degrees, a light rim that stops 9 degrees short of the
        // horizontal on both sides.
        cairo_arc(cr, x, y, r, M_PI * 1.05, M_PI * 1.95);
        setColor(cr, lighter(body, 0.35), 0.8);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

// Like the other three vehicle painters, it has two passes: with cage set it draws only what lies
// behind the driver and returns, otherwise all the rest. The caller can thus put the driver
// between them. Within a pass, later shapes cover earlier ones.
void paintBuggy(cairo_t* cr, bool cage) {
    const VehicleLayout& l = kLayouts[0];
    const Paint& p = kPaints[0];
    if (cage) {  // roll bar behind the driver
        tube(cr, {{104, 72}, {106, 24}, {126, 16}, {150, 24}}, 7, pal::metal);
        return;
    }
    glass(cr, {{190, 74}, {206, 30}, {214, 30}, {202, 74}}, 2.5);
    // The upper edge from rear to front, with the car facing right. The first and last points lie
    // at y 104, the same bottom line that is passed to bodyShape, so move them together. The dip
    // to y 76 between x 108 and 178 is the open cockpit.
    std::vector<Pt> top = {{14, 104}, {10, 84},  {20, 66},  {50, 60},  {98, 60},  {108, 76},
                           {178, 76}, {194, 64}, {252, 64}, {296, 70}, {312, 86}, {312, 104}};
    const double wellExtra = 7;
    bodyShape(cr, l, top, 104, 7);
    // The outline is needed twice, once to shade the body and once as the clip for its details, so
    // it is copied before shade gets it.
    cairo_path_t* path = cairo_copy_path(cr);
    shade(cr, p.body, 3.5);
    cairo_append_path(cr, path);
    inside(cr, [&] {
        wells(cr, l.y, l.wheelRadius + wellExtra, {l.rearX, l.frontX}, p.body);
        // Stripes span the full picture width and rely on the clip to end at the body's edge. They
        // come after the wells and so lie over them where the two overlap.
        cairo_rectangle(cr, 0, 88, 320, 6);  // side stripe
        setColor(cr, p.accent);
        cairo_fill(cr);
        cairo_rectangle(cr, 0, 98, 320, 10);
        setColor(cr, darker(p.body, 0.25), 0.5);
        cairo_fill(cr);
    });
    // cairo_copy_path allocates, and the caller has to free the copy once it has been appended.
    cairo_path_destroy(path);
    cairo_move_to(cr, 176, 80);  // door line
    cairo_curve_to(cr, 180, 92, 178, 98, 172, 102);
    setColor(cr, darker(p.body, 0.45), 0.7);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    lamp(cr, 300, 78, 7, pal::white);
    roundedRect(cr, 10, 72, 8, 12, 3);
    shade(cr, pal::red, 2);
    bumper(cr, 288, 96, 30, 10);
    bumper(cr, 4, 96, 24, 10);
    tube(cr, {{14, 102}, {0, 106}}, 5, pal::darkStone);  // exhaust
}

// The same two passes and the same copy, shade and clip sequence as the buggy, with a flat load
// bed behind the cockpit.
void paintPickup(cairo_t* cr, bool cage) {
    const VehicleLayout& l = kLayouts[1];
    const Paint& p = kPaints[1];
    if (cage) {
        tube(cr, {{140, 84}, {144, 28}, {160, 20}, {226, 22}, {244, 34}}, 8, pal::darkStone);
        return;
    }
    glass(cr, {{236, 84}, {254, 34}, {264, 34}, {250, 84}}, 2.5);
    std::vector<Pt> top = {{10, 128}, {8, 86},   {16, 78},  {126, 78},  {134, 92}, {212, 92},
                           {224, 82}, {282, 82}, {332, 88}, {350, 100}, {352, 128}};
    const double wellExtra = 8;
    bodyShape(cr, l, top, 128, 8);
    cairo_path_t* path = cairo_copy_path(cr);
    shade(cr, p.body, 3.5);
    cairo_append_path(cr, path);
    inside(cr, [&] {
        wells(cr, l.y, l.wheelRadius + wellExtra, {l.rearX, l.frontX}, p.body);
        // The slats start at x 24, 50, 76 and 102. The last one ends at 108, short of x 126 where
        // the bed's edge drops to the cockpit. The accent stripe drawn next crosses them.
        for (int i = 0; i < 4; ++i) {  // slats of the bed
            cairo_rectangle(cr, 24 + i * 26, 84, 6, 30);
            setColor(cr, darker(p.body, 0.2), 0.6);
            cairo_fill(cr);
        }
        cairo_rectangle(cr, 0, 102, 360, 7);
        setColor(cr, p.accent);
        cairo_fill(cr);
        cairo_rectangle(cr, 0, 120, 360, 12);
        setColor(cr, darker(p.body, 0.3), 0.5);
        cairo_fill(cr);
    });
    cairo_path_destroy(path);
    cairo_move_to(cr, 210, 96);
    cairo_curve_to(cr, 214, 108, 212, 118, 206, 124);
    setColor(cr, darker(p.body, 0.45), 0.7);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    lamp(cr, 340, 100, 8, pal::yellow);
    roundedRect(cr, 6, 88, 8, 14, 3);
    shade(cr, pal::red, 2);
    // Push bar at the front.
    tube(cr, {{344, 108}, {358, 112}, {358, 128}, {346, 132}}, 6, pal::darkStone);
    bumper(cr, 2, 120, 26, 11);
}

// The wing and its struts come before the body, so the body covers the struts' feet, while the
// wing itself covers their upper ends at y 40.
void paintRacer(cairo_t* cr, bool cage) {
    const VehicleLayout& l = kLayouts[2];
    const Paint& p = kPaints[2];
    if (cage) {
        tube(cr, {{118, 66}, {120, 34}, {134, 26}, {148, 32}}, 6, pal::darkStone);
        return;
    }
    // Rear wing on two struts.
    tube(cr, {{34, 64}, {30, 40}}, 5, pal::darkStone);
    tube(cr, {{60, 62}, {56, 40}}, 5, pal::darkStone);
    roundedRect(cr, 6, 30, 76, 12, 6);
    shade(cr, p.body, 3);
    glass(cr, {{196, 72}, {222, 40}, {232, 42}, {214, 72}}, 2.5);
    std::vector<Pt> top = {{12, 96},  {8, 76},   {24, 62},  {110, 60}, {124, 72}, {192, 72},
                           {212, 62}, {280, 62}, {340, 70}, {372, 84}, {374, 96}};
    const double wellExtra = 6;
    bodyShape(cr, l, top, 96, 6);
    cairo_path_t* path = cairo_copy_path(cr);
    shade(cr, p.body, 3.5);
    cairo_append_path(cr, path);
    inside(cr, [&] {
        wells(cr, l.y, l.wheelRadius + wellExtra, {l.rearX, l.frontX}, p.body);
        cairo_rectangle(cr, 0, 78, 380, 5);
        setColor(cr, p.accent);
        cairo_fill(cr);
        cairo_rectangle(cr, 0, 86, 380, 3);
        setColor(cr, p.trim);
        cairo_fill(cr);
    });
    cairo_path_destroy(path);
    // The disc and its digit share the centre 250, 82, so move both together.
    circle(cr, 250, 82, 11);  // race number disc
    shade(cr, pal::white, 2);
    outlinedText(cr, "1", 250, 82, 14, pal::red, 0);
    lamp(cr, 362, 80, 6, pal::white);
    roundedRect(cr, 8, 68, 10, 8, 3);
    shade(cr, pal::orange, 2);
    tube(cr, {{16, 92}, {0, 96}}, 5, pal::darkStone);
}

// The roof lamps belong to the cage pass and so end up behind the driver. The struts open the body
// pass, which lets the body hide their upper ends.
void paintMonster(cairo_t* cr, bool cage) {
    const VehicleLayout& l = kLayouts[3];
    const Paint& p = kPaints[3];
    if (cage) {
        tube(cr, {{130, 86}, {134, 34}, {150, 24}, {222, 24}, {238, 32}}, 9, pal::darkStone);
        lamp(cr, 174, 18, 8, pal::yellow);
        lamp(cr, 200, 18, 8, pal::yellow);
        return;
    }
    // Suspension struts down to the wheel hubs (behind the tires).
    for (double x : {l.rearX, l.frontX}) {
        tube(cr, {{x - 18, 136}, {x, l.y}}, 9, pal::metal);
        for (int k = 0; k < 4; ++k) {
            // Four slanted coil lines at 0.2, 0.38, 0.56 and 0.74 of the way down the strut. Each
            // is centred on the strut's line, 16 wide, with its right end 3 higher: the first has
            // its middle 14.4 left of the hub.
            double t = 0.2 + k * 0.18;
            cairo_move_to(cr, x - 18 + 18 * t - 8, 136 + (l.y - 136) * t);
            cairo_line_to(cr, x - 18 + 18 * t + 8, 136 + (l.y - 136) * t - 3);
            setColor(cr, pal::yellow);
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
        }
    }
    glass(cr, {{230, 86}, {240, 34}, {250, 34}, {244, 86}}, 2.5);
    std::vector<Pt> top = {{22, 140}, {18, 84},  {28, 74},  {120, 74}, {128, 92}, {214, 92},
                           {222, 76}, {318, 76}, {372, 82}, {386, 98}, {386, 140}};
    const double wellExtra = 8;
    bodyShape(cr, l, top, 140, 8);
    cairo_path_t* path = cairo_copy_path(cr);
    shade(cr, p.body, 3.5);
    cairo_append_path(cr, path);
    inside(cr, [&] {
        wells(cr, l.y, l.wheelRadius + wellExtra, {l.rearX, l.frontX}, p.body);
        // Flame decal.
        cairo_move_to(cr, 240, 128);
        // Each turn draws one flame: up to a tip at x + 22, then down to x + 24 on the base line y
        // 128, where the next one starts. Tips alternate between y 98 and 106. The fifth flame
        // ends at x 370, and closing the path runs back along the base to 240.
        for (int i = 0; i < 5; ++i) {
            double x = 250 + i * 24;
            cairo_curve_to(cr, x, 110, x + 10, 100, x + 22, 98 + (i % 2) * 8);
            cairo_curve_to(cr, x + 12, 110, x + 16, 118, x + 24, 128);
        }
        cairo_close_path(cr);
        setColor(cr, p.accent);
        cairo_fill_preserve(cr);
        setColor(cr, pal::yellow, 0.9);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_rectangle(cr, 0, 130, 400, 14);
        setColor(cr, darker(p.body, 0.3), 0.5);
        cairo_fill(cr);
    });
    cairo_path_destroy(path);
    cairo_move_to(cr, 212, 96);
    cairo_curve_to(cr, 216, 112, 214, 126, 208, 134);
    setColor(cr, darker(p.body, 0.45), 0.7);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    roundedRect(cr, 14, 90, 9, 16, 3);
    shade(cr, pal::red, 2);
    lamp(cr, 378, 100, 9, pal::white);
    bumper(cr, 366, 128, 30, 12);
    bumper(cr, 10, 128, 26, 12);
}

}  // namespace

// Numbers past the last vehicle wrap around: with four vehicles, 5 gives layout 1. The number must
// not be negative, since the remainder would then be negative too.
const VehicleLayout& vehicleLayout(int v) {
    return kLayouts[v % kVehicleCount];
}
const TrailerLayout& trailerLayout() {
    return kTrailer;
}

// Picks the painter by number without wrapping: whatever is not 0, 1 or 2 gets the monster.
void paintBody(cairo_t* cr, int v, bool cage) {
    switch (v) {
        case 0:
            paintBuggy(cr, cage);
            break;
        case 1:
            paintPickup(cr, cage);
            break;
        case 2:
            paintRacer(cr, cage);
            break;
        default:
            paintMonster(cr, cage);
            break;
    }
}

// Paints from back to front and ends with the front wall, so this picture is complete for an empty
// trailer. For a loaded one, the front is painted once more over the cargo.
void paintTrailer(cairo_t* cr, int v) {
    const Paint& p = kPaints[v % kVehicleCount];
    const TrailerLayout& t = kTrailer;
    // Tow bar first, so the box covers its end.
    tube(cr, {{230, 100}, {t.barX - 8, t.barY}}, 7, pal::darkStone);
    circle(cr, t.barX - 4, t.barY, 6);
    shade(cr, pal::metal, 2);
    // The open box: back wall, inside, front wall.
    roundedRect(cr, 14, 44, 232, 70, 10);
    shade(cr, darker(p.body, 0.35), 3);
    roundedRect(cr, 22, 50, 216, 30, 6);
    setColor(cr, darker(p.body, 0.55), 0.8);
    cairo_fill(cr);
    paintTrailerFront(cr, v);
}

// The front wall, the mudguard and the light: drawn again over the cargo lying in the box.
void paintTrailerFront(cairo_t* cr, int v) {
    const Paint& p = kPaints[v % kVehicleCount];
    const TrailerLayout& t = kTrailer;
    roundedRect(cr, 10, 70, 240, 48, 10);
    cairo_path_t* path = cairo_copy_path(cr);
    shade(cr, p.body, 3.5);
    cairo_append_path(cr, path);
    inside(cr, [&] {
        wells(cr, t.wheelY, t.wheelRadius + 6, {t.wheelX}, p.body);
        // Six slats 36 apart, from x 30 to 215, inside the wall that spans 10 to 250.
        for (int i = 0; i < 6; ++i) {
            cairo_rectangle(cr, 30 + i * 36, 70, 5, 48);
            setColor(cr, darker(p.body, 0.2), 0.6);
            cairo_fill(cr);
        }
        cairo_rectangle(cr, 0, 84, 300, 6);
        setColor(cr, p.accent);
        cairo_fill(cr);
    });
    cairo_path_destroy(path);
    // Mudguard over the wheel.
    cairo_new_sub_path(cr);
    // The outer arc runs forward and the inner one backward, so cairo joins their ends into one
    // closed band. It is 6 thick and starts 3 outside the tire.
    cairo_arc(cr, t.wheelX, t.wheelY, t.wheelRadius + 9, M_PI * 1.05, M_PI * 1.95);
    cairo_arc_negative(cr, t.wheelX, t.wheelY, t.wheelRadius + 3, M_PI * 1.95, M_PI * 1.05);
    cairo_close_path(cr);
    shade(cr, pal::darkStone, 2);
    roundedRect(cr, 10, 92, 8, 12, 3);
    shade(cr, pal::red, 2);
}

// The arm is drawn before the torso, which hides its shoulder end; the hand covers the other end.
// The picture is 90 by 84, and its centre is the point placed on the seat.
void paintDriverBody(cairo_t* cr) {
    // Arms reach forward to a steering wheel; the seat of the car hides the legs.
    tube(cr, {{40, 40}, {58, 58}, {76, 52}}, 11, pal::teal);
    circle(cr, 78, 50, 7);
    shade(cr, pal::skin, 2);
    smoothClosed(cr, {{22, 30}, {46, 22}, {58, 40}, {56, 80}, {20, 80}, {14, 58}});
    shade(cr, pal::teal, 3);
    cairo_move_to(cr, 30, 30);  // collar
    cairo_curve_to(cr, 38, 40, 46, 38, 50, 26);
    setColor(cr, pal::white);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    tube(cr, {{84, 30}, {74, 70}}, 5, pal::ink);  // steering column
    ellipse(cr, 82, 36, 5, 14);
    setColor(cr, pal::ink);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

// The face is finished first, then the helmet covers its upper part. The picture is 72 by 72 and
// is placed by its centre.
void paintDriverHead(cairo_t* cr) {
    // Side view looking right: round face, big nose, helmet with a stripe and goggles.
    circle(cr, 34, 40, 26);
    shade(cr, pal::skin, 3);
    circle(cr, 24, 44, 6);  // ear
    shade(cr, darker(pal::skin, 0.08), 2);
    circle(cr, 60, 44, 8);  // nose
    shade(cr, lighter(pal::pink, 0.2), 2.5);
    circle(cr, 50, 38, 4.2);
    setColor(cr, pal::ink);
    cairo_fill(cr);
    circle(cr, 51.2, 36.8, 1.4);
    setColor(cr, pal::white);
    cairo_fill(cr);
    cairo_move_to(cr, 44, 54);
    cairo_curve_to(cr, 48, 60, 54, 60, 57, 55);
    setColor(cr, pal::ink);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    circle(cr, 40, 50, 5);
    setColor(cr, pal::pink, 0.5);
    cairo_fill(cr);
    // Helmet.
    cairo_new_sub_path(cr);
    // Slightly more than a half circle, ending about 2 below its centre. The two curves then lead
    // back along the brim at y 30 to the arc's start, leaving eye, nose and mouth uncovered.
    cairo_arc(cr, 34, 38, 29, M_PI * 0.98, M_PI * 2.02);
    cairo_curve_to(cr, 62, 30, 50, 30, 34, 30);
    cairo_curve_to(cr, 20, 30, 8, 34, 5, 40);
    cairo_close_path(cr);
    shade(cr, pal::orange, 3);
    cairo_move_to(cr, 14, 18);
    cairo_curve_to(cr, 26, 8, 44, 8, 56, 16);
    setColor(cr, pal::white);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    roundedRect(cr, 36, 22, 24, 11, 5);  // goggles pushed up
    shade(cr, pal::sky, 2.5);
}

// The pictures on the vehicles are drawn at twice the layouts' pixel sizes (the layouts stay the
// garage thumbnails' scale): a vehicle is about 6.4 units long, as the roads' coins and cans ask.
constexpr int kOnRoad = 2;

template <typename F>
void onRoadPicture(Output& out, const std::string& path, int width, int height, F paint) {
    // Canvas and drawing scale grow by the same factor, so the painters keep working in layout
    // units: a picture of 320 by 150 becomes 640 by 300, and line widths double as well.
    Canvas c(width * kOnRoad, height * kOnRoad);
    cairo_scale(c.cr(), kOnRoad, kOnRoad);
    paint(c.cr());
    out.picture(path, c);
}

void drawVehicles(Output& out) {
    for (int v = 0; v < kVehicleCount; ++v) {
        const VehicleLayout& l = kLayouts[v];
        std::string dir = "Vehicles/" + std::to_string(v) + "/";
        // Cage and body become separate pictures of equal size, so they line up when laid over
        // each other with the driver in between.
        for (bool cage : {false, true})
            onRoadPicture(out, dir + (cage ? "cage" : "body"), l.width, l.height,
                          [&](cairo_t* cr) { paintBody(cr, v, cage); });
        onRoadPicture(out, dir + "trailer", kTrailer.width, kTrailer.height,
                      [&](cairo_t* cr) { paintTrailer(cr, v); });
        onRoadPicture(out, dir + "trailer_front", kTrailer.width, kTrailer.height,
                      [&](cairo_t* cr) { paintTrailerFront(cr, v); });
        // Garage thumbnail: the whole vehicle with the driver and tire 0.
        Canvas c(420, 280);
        cairo_t* cr = c.cr();
        // Centres the vehicle and puts the bottom of its wheels at y 276, 4 above the lower edge.
        // Nothing is scaled, so a layout wider than 420 would be cut off.
        cairo_translate(cr, (420 - l.width) / 2.0, 276 - l.y - l.wheelRadius);
        softShadow(cr, l.width / 2.0, l.y + l.wheelRadius, l.width * 0.5, 8);
        // The order gives the depth: cage, driver's body, vehicle body, head, wheels. The vehicle
        // body hides the driver's lower half, and the head comes after it to stay in full view.
        paintBody(cr, v, true);
        cairo_save(cr);
        // 45 and 42 are half the size of the driver's body picture, so its centre lands on the
        // seat. The head below uses 36 in the same way.
        cairo_translate(cr, l.seatX - 45, l.seatY - 42);
        paintDriverBody(cr);
        cairo_restore(cr);
        paintBody(cr, v, false);
        cairo_save(cr);
        cairo_translate(cr, l.seatX + kHeadX - 36, l.seatY + kHeadY - 36);
        paintDriverHead(cr);
        cairo_restore(cr);
        // Vehicle 3 gets tire 4, vehicle 1 gets tire 1, and 0 and 2 get tire 0. The front wheel
        // repeats the choice, so change both lines together.
        paintTire(cr, v == 3 ? 4 : v == 1 ? 1 : 0, l.rearX, l.y, l.wheelRadius);
        paintTire(cr, v == 3 ? 4 : v == 1 ? 1 : 0, l.frontX, l.y, l.wheelRadius);
        out.picture("Garage/vehicle" + std::to_string(v), c);
    }
    // The driver looks the same in every vehicle, so his two pictures are written once, outside
    // the loop.
    onRoadPicture(out, "Vehicles/driver_body", 90, 84, paintDriverBody);
    onRoadPicture(out, "Vehicles/driver_head", 72, 72, paintDriverHead);
}

}  // namespace assetgen
