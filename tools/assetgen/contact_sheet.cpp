/*
 * Builds one overview image from the records in an Output, so its pictures must already be on
 * disk. writeContactSheet first collects the picture paths and the materials that use them, then
 * sizes the sheet from the count. For each picture it loads the PNG, fits it over a checkerboard
 * that shows transparency, and adds a name and a pixel size through label.
 */
#include "contact_sheet.h"

#include <algorithm>
#include <map>
#include <string>

#include "canvas.h"

namespace assetgen {

namespace {

constexpr int kColumns = 12;
// A cell leaves 12 pixels on each side of the thumbnail; with the label strip a row is 198 high.
constexpr int kCell = 168;
constexpr int kThumb = 144;
constexpr int kLabel = 30;

void checkerboard(cairo_t* cr, double x, double y, double w, double h) {
    const int step = 12;
    for (int j = 0; j * step < h; ++j)
        for (int i = 0; i * step < w; ++i) {
            double c = ((i + j) % 2) ? 0.86 : 0.95;
            cairo_set_source_rgb(cr, c, c, c);
            cairo_rectangle(cr, x + i * step, y + j * step, std::min<double>(step, w - i * step),
                            std::min<double>(step, h - j * step));
            cairo_fill(cr);
        }
}

// Centres text on baseline y and squeezes it sideways only if it is too wide: an advance of 200 in
// a width of 160 gives scale 0.8. The caller selects the font face.
void label(cairo_t* cr, const std::string& text, double x, double y, double width, double size) {
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    double scale = e.x_advance > width ? width / e.x_advance : 1.0;
    cairo_save(cr);
    cairo_move_to(cr, x + (width - e.x_advance * scale) / 2, y);
    cairo_scale(cr, scale, 1);
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
}

}  // namespace

bool writeContactSheet(const Output& out, const std::filesystem::path& file) {
    std::map<std::string, std::string> materialOf;
    // If several materials share a texture, the last one written gives the caption.
    for (const Written& w : out.written())
        if (w.kind == Kind::Material) materialOf[w.texture] = w.path;
    std::vector<std::string> pictures;
    for (const Written& w : out.written())
        if (w.kind == Kind::Picture) pictures.push_back(w.path);

    // Rounds up: 24 pictures need 2 rows, 25 need 3.
    const int rows = (static_cast<int>(pictures.size()) + kColumns - 1) / kColumns;
    Canvas sheet(kColumns * kCell, rows * (kCell + kLabel) + 8);
    cairo_t* cr = sheet.cr();
    cairo_set_source_rgb(cr, 0.2, 0.19, 0.24);
    cairo_paint(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);

    for (size_t i = 0; i < pictures.size(); ++i) {
        double x = (i % kColumns) * kCell, y = (i / kColumns) * (kCell + kLabel);
        double tx = x + (kCell - kThumb) / 2.0, ty = y + 8;
        checkerboard(cr, tx, ty, kThumb, kThumb);
        std::string png = (out.root() / (pictures[i] + ".png")).string();
        cairo_surface_t* pic = cairo_image_surface_create_from_png(png.c_str());
        int w = cairo_image_surface_get_width(pic), h = cairo_image_surface_get_height(pic);
        // A failed load yields an error surface, not null. The cell then keeps its checkerboard
        // and caption.
        if (cairo_surface_status(pic) == CAIRO_STATUS_SUCCESS && w > 0 && h > 0) {
            // The smaller ratio keeps the whole picture visible: 600 x 500 gets 0.24 and becomes
            // 144 x 120. Small pictures are enlarged.
            double s = std::min(static_cast<double>(kThumb) / w, static_cast<double>(kThumb) / h);
            cairo_save(cr);
            cairo_translate(cr, tx + (kThumb - w * s) / 2, ty + (kThumb - h * s) / 2);
            cairo_scale(cr, s, s);
            cairo_set_source_surface(cr, pic, 0, 0);
            // The filter belongs to the source pattern, so it must be set after the source.
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_paint(cr);
            cairo_restore(cr);
        }
        cairo_surface_destroy(pic);
        auto m = materialOf.find(pictures[i]);
        std::string name = m != materialOf.end() ? m->second : pictures[i];
        cairo_set_source_rgb(cr, 1, 1, 1);
        label(cr, name, x + 4, ty + kThumb + 15, kCell - 8, 12);
        cairo_set_source_rgb(cr, 0.7, 0.7, 0.75);
        label(cr, std::to_string(w) + "x" + std::to_string(h), x + 4, ty + kThumb + 29, kCell - 8,
              10);
    }
    cairo_surface_flush(sheet.surface());
    // Only this write decides the result; a picture that failed to load does not make it false.
    return cairo_surface_write_to_png(sheet.surface(), file.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace assetgen
