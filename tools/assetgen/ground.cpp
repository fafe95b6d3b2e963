// Ground materials. A surface texture is a profile across the 2-unit band along the top of the
// road: the renderer repeats it once every W world units along x (one texel per unit), so it
// varies only gently along x and carries its detail across the band. Its top edge (the line the
// wheels roll on, 1.3 units above the road points) sits at row 45 of 128. Underground textures
// tile in both directions.

#include <algorithm>
#include <cmath>

#include "generators.h"
#include "noise.h"

namespace assetgen {

namespace {

constexpr int kSurfaceW = 256, kSurfaceH = 128;
// Measured from the top of the picture: over the 2-unit band, row 45 of 128 lies at 2 * (1 - 45 /
// 128), about 1.3 units up. Changing it moves the drawn ground against the line the wheels roll
// on.
constexpr double kEdgeRow = 45.0;
constexpr int kUnderSize = 256;

// Colours run from the top edge downwards: rim, then top fading into topDeep, then the thin lip,
// then soil fading into soilDeep. drawGround fills the struct by position, and six members share
// one type, so a changed order still compiles but gives wrong colours.
struct SurfaceStyle {
    Rgb rim, top, topDeep, lip, soil, soilDeep;
    double topRows;  // thickness of the top layer (grass, sand, snow) in rows
    double wobble;   // how much the lower edge of the top layer waves, in rows
    uint32_t seed;
};

Rgba blend(Rgb c, double a) {
    return {c.r, c.g, c.b, a};
}

// Works column by column. Noise of x alone fixes the edge height, layer depth and tint of a
// column, and the distance r below that edge then chooses the layer for each pixel.
void drawSurface(Canvas& canvas, const SurfaceStyle& s) {
    PixelWriter px(canvas);
    for (int x = 0; x < kSurfaceW; ++x) {
        double u = (x + 0.5) / kSurfaceW;
        double edge = kEdgeRow + (fractal1(u, 8, 2, s.seed) - 0.5) * 1.6;
        double depth = s.topRows + (fractal1(u, 16, 2, s.seed + 7) - 0.5) * 2 * s.wobble;
        double tint = (fractal1(u, 32, 3, s.seed + 13) - 0.5) * 0.12;
        for (int y = 0; y < kSurfaceH; ++y) {
            double r = y + 0.5 - edge;  // rows below the top edge
            // Softens the edge over one row: r of -0.5 gives 0, r of 0 gives 0.5 and r of 0.5
            // gives 1.
            double cover = std::clamp(r + 0.5, 0.0, 1.0);
            if (cover <= 0) {
                px.set(x, y, {});
                continue;
            }
            Rgb c;
            if (r < 2.5) {
                c = s.rim;
            } else if (r < depth) {
                // The divisor stays at least 1 should a layer be hardly thicker than the rim.
                // Squaring t below holds the upper colour longer: halfway down only a quarter of
                // topDeep is mixed in.
                double t = (r - 2.5) / std::max(1.0, depth - 2.5);
                c = mix(s.top, s.topDeep, t * t);
            } else if (r < depth + 2.5) {
                c = s.lip;
            } else {
                double t = std::clamp((r - depth) / (kSurfaceH - edge - depth), 0.0, 1.0);
                c = mix(s.soil, s.soilDeep, t);
                double shadow = std::exp(-(r - depth - 2.5) / 5.0) * 0.25;
                c = darker(c, shadow);
                // x * 0.5 spans exactly the kSurfaceW / 2 units passed as the period, so the
                // specks join where the texture repeats along the road. y * 0.35 stays under 45
                // and does not reach 64.
                double speck = noise2(x * 0.5, y * 0.35, kSurfaceW / 2, 64, s.seed + 3);
                c = mix(c, darker(s.soilDeep, 0.2), speck > 0.8 ? 0.35 : 0.0);
            }
            c = tint > 0 ? lighter(c, tint) : darker(c, -tint);
            // Lets the underground show through at the bottom: opaque down to row 86, half at row
            // 104 and nothing from row 122 on. Without it the surface would end in a hard line.
            double fade = std::clamp((kSurfaceH - 6.0 - y) / 36.0, 0.0, 1.0);
            px.set(x, y, blend(c, cover * fade));
        }
    }
}

struct UnderStyle {
    Rgb base, dark, light;
    int strata;  // horizontal layers per tile (0: none)
    int stones;  // embedded stones per tile
    Rgb stone;
    double stoneSize;  // radius in pixels
    int specks;        // bright specks (snow, crystals) per tile
    Rgb speck;
    uint32_t seed;
};

// Draws a path-building function at every wrapped copy that touches the tile.
template <typename F>
void wrapped(double x, double y, double reach, F draw) {
    // Nine positions are tried, the tile itself and its eight neighbours. With x = 250, y in the
    // middle and a reach of 10, the copies at x = 250 and x = -6 are both drawn, so what leaves on
    // the right comes in on the left.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            double cx = x + dx * kUnderSize, cy = y + dy * kUnderSize;
            if (cx + reach < 0 || cx - reach > kUnderSize || cy + reach < 0 ||
                cy - reach > kUnderSize)
                continue;
            draw(cx, cy);
        }
}

// Paints the pixel background first and then puts stones and specks over it with cairo. The
// PixelWriter is held in its own block so that direct pixel access is over before cairo draws.
void drawUnderground(Canvas& canvas, const UnderStyle& s) {
    {
        PixelWriter px(canvas);
        for (int y = 0; y < kUnderSize; ++y)
            for (int x = 0; x < kUnderSize; ++x) {
                double u = (x + 0.5) / kUnderSize, v = (y + 0.5) / kUnderSize;
                double n = fractal2(u, v, 4, 4, s.seed);
                // Two ramps that meet at base: n of 0.25 is halfway between dark and base, 0.5 is
                // base from either side, 0.75 is halfway to light.
                Rgb c = n < 0.5 ? mix(s.dark, s.base, n * 2) : mix(s.base, s.light, n * 2 - 1);
                if (s.strata > 0) {
                    double wave = fractal1(u, 4, 2, s.seed + 5) * 0.6;
                    // A whole number of strata makes the sine finish full cycles from top to
                    // bottom, so the layers meet at the tile's seam; the sandstone's 4 gives one
                    // every 64 rows.
                    double band = std::sin(2 * M_PI * (s.strata * v + wave));
                    c = band > 0.55 ? lighter(c, 0.12) : band < -0.7 ? darker(c, 0.12) : c;
                }
                px.set(x, y, {c.r, c.g, c.b, 1});
            }
    }
    cairo_t* cr = canvas.cr();
    // One generator serves stones and then specks. An extra draw, or another stone, shifts every
    // later value and so rearranges the rest of the tile.
    Rng rng(s.seed);
    for (int i = 0; i < s.stones; ++i) {
        double x = rng.range(0, kUnderSize), y = rng.range(0, kUnderSize);
        // rx is the longer radius, so rx + 4 bounds the stone at any turn, and the 4 also takes in
        // the shadow's shift of about 2.9 pixels.
        double rx = s.stoneSize * rng.range(0.6, 1.3), ry = rx * rng.range(0.55, 0.85);
        Rgb col = mix(s.stone, s.light, rng.range(0, 0.35));
        double turn = rng.range(-0.5, 0.5);
        // The random values are drawn before this call: the function passed in may run several
        // times for one stone, and its copies have to match.
        wrapped(x, y, rx + 4, [&](double cx, double cy) {
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, turn);
            ellipse(cr, 1.5, 2.5, rx, ry);
            setColor(cr, darker(s.dark, 0.3), 0.35);
            cairo_fill(cr);
            ellipse(cr, 0, 0, rx, ry);
            shade(cr, col, 1.6, 0.3);
            cairo_restore(cr);
        });
    }
    for (int i = 0; i < s.specks; ++i) {
        double x = rng.range(0, kUnderSize), y = rng.range(0, kUnderSize);
        double r = rng.range(0.8, 2.0);
        wrapped(x, y, r + 1, [&](double cx, double cy) {
            circle(cr, cx, cy, r);
            setColor(cr, s.speck, 0.8);
            cairo_fill(cr);
        });
    }
}

// The ceiling surface: rock above, a lit lower edge at row 81 (the line the wheels touch from
// below lies 0.75 units above the piece's points), short drips below.
void drawCeiling(Canvas& canvas) {
    const Rgb rock = hex(0x7d6f8c), deep = hex(0x4e4560), rim = hex(0xb3a6c4);
    const double edgeRow = 81;
    PixelWriter px(canvas);
    for (int x = 0; x < kSurfaceW; ++x) {
        double u = (x + 0.5) / kSurfaceW;
        double edge = edgeRow + (fractal1(u, 8, 2, 91) - 0.5) * 1.6;
        // Only noise above 0.62 makes a drip: 0.8 gives about 4 rows, 1 would give about 8.
        double drip = std::max(0.0, fractal1(u, 32, 2, 93) - 0.62) * 22;
        for (int y = 0; y < kSurfaceH; ++y) {
            double above = edge - (y + 0.5);  // rows above the lower edge
            double cover = std::clamp(above + 0.5, 0.0, 1.0);
            Rgb c = mix(rock, deep, std::clamp(above / 60.0, 0.0, 1.0));
            if (above < 2.5) c = rim;
            double n = noise2(x * 0.25, y * 0.2, kSurfaceW / 4, 26, 95);
            c = mix(c, deep, n > 0.75 ? 0.3 : 0.0);
            // Below the edge only drips are visible. With a drip of 4 rows, a pixel 2 rows down is
            // solid and one 3.5 rows down is half covered, so the tip is soft.
            if (cover <= 0 && -above < drip) {
                cover = std::clamp(drip + above, 0.0, 1.0);
                c = mix(rim, rock, 0.3);
            }
            px.set(x, y, {c.r, c.g, c.b, cover});
        }
    }
}

}  // namespace

void drawGround(Output& out) {
    const SurfaceStyle grass{hex(0xc8ef6a),
                             hex(0x7ccc3e),
                             hex(0x4fa33a),
                             hex(0x347a33),
                             hex(0x9a6a3e),
                             hex(0x6b4428),
                             20,
                             3,
                             11};
    const SurfaceStyle desert{hex(0xfff0b8),
                              hex(0xf4cf78),
                              hex(0xe4ad55),
                              hex(0xc98a40),
                              hex(0xd9944e),
                              hex(0xa8643a),
                              16,
                              2.5,
                              21};
    const SurfaceStyle snow{hex(0xffffff),
                            hex(0xeef6ff),
                            hex(0xc9def2),
                            hex(0x9cbbe0),
                            hex(0x7c8fae),
                            hex(0x57647e),
                            22,
                            3,
                            31};
    // Autumn leaves by night (background 7 is the only one that uses it): a moonlit rim over
    // rust-coloured leaves.
    const SurfaceStyle autumn{hex(0xd9d2ff),
                              hex(0xc0643a),
                              hex(0x8a3f2a),
                              hex(0x55302a),
                              hex(0x5a4448),
                              hex(0x362a34),
                              18,
                              3,
                              41};
    struct Surface {
        const char* material;
        const SurfaceStyle* style;
    } surfaces[] = {{"Grass", &grass}, {"t1", &desert}, {"t2", &snow}, {"t5", &autumn}};
    for (const auto& s : surfaces) {
        Canvas c(kSurfaceW, kSurfaceH);
        drawSurface(c, *s.style);
        out.material(std::string("Material/") + s.material, std::string("Textures/") + s.material,
                     c);
    }
    {
        Canvas c(kSurfaceW, kSurfaceH);
        drawCeiling(c);
        out.material("Material/Tavan", "Textures/Tavan", c);
    }

    const UnderStyle rocks{
        hex(0x8a5d3a), hex(0x6a4329), hex(0xa7774a), 0, 26, hex(0xa9a3a8), 11, 0, {}, 51};
    const UnderStyle sandstone{hex(0xd08a4c),
                               hex(0xb06a3a),
                               hex(0xe8a862),
                               4,
                               14,
                               hex(0xe6c48a),
                               8,
                               30,
                               hex(0xffe6b0),
                               61};
    const UnderStyle frozen{hex(0x6f82a6),
                            hex(0x56668a),
                            hex(0x8ea1c2),
                            0,
                            18,
                            hex(0xb7cde6),
                            10,
                            90,
                            hex(0xf4f9ff),
                            71};
    const UnderStyle loam{hex(0x5e4030),
                          hex(0x45301f),
                          hex(0x7a5640),
                          0,
                          20,
                          hex(0x9b8a80),
                          7,
                          24,
                          hex(0xc9a06a),
                          81};
    struct Under {
        const char* material;
        const UnderStyle* style;
    } unders[] = {{"Rocks", &rocks}, {"tl1", &sandstone}, {"KarZemin", &frozen}, {"tl2", &loam}};
    for (const auto& u : unders) {
        Canvas c(kUnderSize, kUnderSize);
        drawUnderground(c, *u.style);
        out.material(std::string("Material/") + u.material, std::string("Textures/") + u.material,
                     c);
    }
}

}  // namespace assetgen
