#pragma once
// Drawing functions shared between picture groups (the garage thumbnails put vehicles, drivers
// and tires together; the falling items reuse tires).

#include <cairo.h>

namespace assetgen {

constexpr int kTireCount = 8;
constexpr int kVehicleCount = 4;

// Tire `style` (0..7) centred at (cx, cy) with outer radius r.
void paintTire(cairo_t* cr, int style, double cx, double cy, double r);

// Vehicle body v (0..3) in its own pixel frame (origin at the picture's top left).
// cage: the layer behind the driver (roll bar or cage); otherwise the body in front of it.
void paintBody(cairo_t* cr, int v, bool cage);
void paintTrailer(cairo_t* cr, int v);
// The trailer's front wall alone (the same pixels as in the whole trailer).
void paintTrailerFront(cairo_t* cr, int v);
void paintDriverBody(cairo_t* cr);  // in a 90x84 frame
void paintDriverHead(cairo_t* cr);  // in a 72x72 frame
// The head picture's centre relative to the driver body picture's centre, pixels.
constexpr double kHeadX = 0, kHeadY = -48;

struct VehicleLayout {
    int width, height;        // body picture size in pixels
    double rearX, frontX, y;  // wheel centres, pixels in the body picture
    double wheelRadius;       // pixels
    double seatX, seatY;      // where the driver's body picture centre goes, pixels
    double hitchX, hitchY;    // where a trailer's bar hooks on, pixels
};
const VehicleLayout& vehicleLayout(int v);

struct TrailerLayout {
    int width, height;
    double wheelX, wheelY, wheelRadius, barX, barY;
};
const TrailerLayout& trailerLayout();

}  // namespace assetgen
