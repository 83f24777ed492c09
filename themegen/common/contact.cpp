/*
 * Paints captions in one bold style and a two-grey checkerboard straight onto the caller's cairo
 * context.
 */
#include "themegen/common/contact.h"

#include <algorithm>

namespace themegen {

void contact_label(cairo_t* cr, const std::string& text, double cx, double y, double size) {
  text_centered(cr, text, cx, y, size, hex(0x33334a), Font::bold);
}

void checkerboard(cairo_t* cr, double x, double y, double w, double h) {
  for (int j = 0; j * 16 < h; ++j) {
    for (int i = 0; i * 16 < w; ++i) {
      // Squares at the right and bottom edges are cut to fit: with w 40 the third starts at 32 and
      // is 8 wide.
      cairo_rectangle(cr, x + i * 16, y + j * 16, std::min(16.0, w - i * 16),
                      std::min(16.0, h - j * 16));
      const double v = (i + j) % 2 ? 0.86 : 0.94;
      cairo_set_source_rgb(cr, v, v, v);
      cairo_fill(cr);
    }
  }
}

}  // namespace themegen
