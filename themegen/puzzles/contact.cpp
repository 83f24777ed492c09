// Overview sheets of the puzzles: the thirty pictures, and each puzzle as its
// board lays it out.
#include "themegen/common/contact.h"
#include "themegen/puzzles/puzzles.h"

namespace themegen {

namespace {

void pictures_sheet(const fs::path& dir) {
  // Six columns by five rows hold exactly thirty pictures; a thirty-first would start at y = 1500,
  // just below the canvas.
  const int cw = 330, ch = 300, cols = 6;
  Canvas c(cw * cols, ch * 5);
  cairo_set_source_rgb(c.cr(), 1, 1, 1);
  cairo_paint(c.cr());
  for (size_t i = 0; i < puzzles().size(); ++i) {
    const auto& p = puzzles()[i];
    const double x = (i % cols) * cw, y = (i / cols) * ch;
    draw_puzzle_picture(c.cr(), p, x + 15, y + 10, cw - 30, ch - 50);
    contact_label(c.cr(), p.id + "  " + p.subject + "  (" + std::to_string(p.pieces) + ")",
                  x + cw / 2.0, y + ch - 22);
  }
  write_file(dir, "puzzles.png", c.png());
}

void boards_sheet(const fs::path& dir) {
  // Each board at 0.15: the outline in place, the pieces at their waiting places.
  const double k = 0.15;
  // The cell sizes are cut to whole pixels, while the drawing below is still scaled by the exact
  // k.
  const int bw = static_cast<int>(kDesignWidth * k), bh = static_cast<int>(kDesignHeight * k),
            cols = 6;
  Canvas c(bw * cols + 10 * cols, (bh + 30) * 5);
  cairo_set_source_rgb(c.cr(), 1, 1, 1);
  cairo_paint(c.cr());
  for (size_t i = 0; i < puzzles().size(); ++i) {
    const auto& p = puzzles()[i];
    const Subject subject = make_subject(p.subject);
    const SubjectPlacement at = place_subject(p, subject);
    cairo_t* cr = c.cr();
    const double x = (i % cols) * (bw + 10), y = (i / cols) * (bh + 30);
    cairo_save(cr);
    cairo_rectangle(cr, x, y, bw, bh);
    cairo_set_source_rgb(cr, 0.85, 0.93, 1.0);
    cairo_fill(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, k, k);
    // The parts are drawn into a group and only its opacity is used, as a mask for one flat
    // colour. That turns the coloured picture into a plain silhouette. The popped pattern belongs
    // to this code and must be destroyed.
    cairo_push_group(cr);
    draw_parts(cr, subject, at, 0);
    cairo_pattern_t* mask = cairo_pop_group(cr);
    cairo_set_source_rgba(cr, 0.3, 0.3, 0.4, 0.5);
    cairo_mask(cr, mask);
    cairo_pattern_destroy(mask);
    for (size_t e = 2; e < at.layout.size(); ++e) {
      const LayoutEntry& le = at.layout[e];
      cairo_save(cr);
      // draw_parts draws a piece at its own place, so the shift is waiting place minus own place:
      // from 800 to 24 is -776. Entry e is piece e - 1, because Solution and Shadow come first.
      cairo_translate(cr, *le.sx - le.x, *le.sy - le.y);
      draw_parts(cr, subject, at, static_cast<int>(e) - 1);
      cairo_restore(cr);
    }
    cairo_restore(cr);
    contact_label(cr, p.id + " " + p.subject, x + bw / 2.0, y + bh + 14, 14);
  }
  write_file(dir, "boards.png", c.png());
}

}  // namespace

std::vector<std::string> draw_puzzle_contact_sheets(const fs::path& dir) {
  pictures_sheet(dir);
  boards_sheet(dir);
  // These names must match the files that the two functions above write.
  return {"puzzles.png", "boards.png"};
}

}  // namespace themegen
