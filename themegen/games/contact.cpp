// The overview of the effects sheet: every frame at twice its size on a
// checkerboard, boxed and named, and the particles tinted as the bursts tint
// them.
#include <string>

#include "themegen/common/contact.h"
#include "themegen/common/sheet_packer.h"
#include "themegen/games/fx.h"

namespace themegen {

std::vector<std::string> draw_fx_contact_sheets(const fs::path& dir) {
  const SheetSpec& sheet = fx_sheet();
  const double k = 2;
  const int width = static_cast<int>(sheet.content_width * k) + 40;
  Canvas c(width, static_cast<int>(sheet.content_height * k) + 260);
  cairo_t* cr = c.cr();
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  checkerboard(cr, 20, 40, sheet.content_width * k, sheet.content_height * k);
  for (const PlacedFrame& f : pack_sheet(sheet)) {
    cairo_save(cr);
    cairo_translate(cr, 20 + f.x * k, 40 + f.y * k);
    cairo_scale(cr, k, k);
    paint_fx_frame(cr, f.spec);
    cairo_rectangle(cr, 0, 0, f.spec.width, f.spec.height);
    cairo_set_source_rgba(cr, 0.9, 0.2, 0.3, 0.6);
    cairo_set_line_width(cr, 0.5);
    cairo_stroke(cr);
    cairo_restore(cr);
    contact_label(cr, f.spec.name, 20 + (f.x + f.spec.width / 2.0) * k, 40 + f.y * k + 4, 12);
  }
  contact_label(cr, "FX", width / 2.0, 12, 20);
  // The particles under the pastel and strong tints, on a dark ground.
  const double top = 40 + sheet.content_height * k + 30;
  cairo_rectangle(cr, 20, top, width - 40, 180);
  cairo_set_source_rgb(cr, 0.2, 0.16, 0.12);
  cairo_fill(cr);
  const unsigned tints[] = {0xffb2b9, 0xffe0b8, 0xffffb7, 0xb8ffc8, 0xb9e1ff, 0xd3dffa,
                            0xdec2e1, 0x329e0c, 0xcd007d, 0x08b2dc, 0xff8400};
  const char* names[] = {"particle-star-small", "particle-circle"};
  double x = 40;
  for (int row = 0; row < 2; ++row) {
    x = 40;
    for (unsigned t : tints) {
      for (const PlacedFrame& f : pack_sheet(sheet)) {
        if (f.spec.name != names[row]) continue;
        cairo_save(cr);
        cairo_translate(cr, x, top + 20 + row * 80);
        cairo_push_group(cr);
        paint_fx_frame(cr, f.spec);
        cairo_pattern_t* shape = cairo_pop_group(cr);
        // Multiplied by the tint, as the app draws a tinted image.
        cairo_push_group(cr);
        cairo_set_source(cr, shape);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
        set(cr, hex(t));
        cairo_mask(cr, shape);
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
        cairo_pattern_destroy(shape);
        cairo_restore(cr);
      }
      x += 80;
    }
  }
  write_file(dir, "fx.png", c.png());
  return {"fx.png"};
}

}  // namespace themegen
