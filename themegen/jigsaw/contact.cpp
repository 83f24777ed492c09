// The jigsaw's overview sheet: the eight pictures as the chooser shows them,
// and two boards cut apart with their edges tossed, so the shapes, their
// relief and the way tabs meet blanks can be seen at a glance.
#include <cairo.h>

#include "themegen/common/contact.h"
#include "themegen/jigsaw/interface.h"
#include "themegen/jigsaw/pictures.h"
#include "themegen/jigsaw/pieces.h"

namespace themegen {

namespace {

// The picture as the board shows it: 535 x 405 over the panel, the field
// from (7.5, 7.5).
void board_picture(cairo_t* cr, const JigsawEntry& e) {
  cairo_save(cr);
  cairo_translate(cr, -7.5, -7.5);
  cairo_scale(cr, 535.0 / kPictureWidth, 405.0 / kPictureHeight);
  paint_whole_picture(cr, e);
  cairo_restore(cr);
}

void cut_board(cairo_t* cr, const JigsawEntry& e, const JigsawGrid& g, double gap) {
  Rng rng("contact " + g.label());
  std::vector<std::vector<PieceEdges>> edges(g.rows, std::vector<PieceEdges>(g.columns));
  for (int r = 0; r < g.rows; ++r)
    for (int c = 0; c < g.columns; ++c) {
      PieceEdges& p = edges[r][c];
      auto toss = [&] { return rng.integer(0, 1) ? 1 : -1; };
      p = {toss(), toss(), toss(), toss()};
      if (c > 0) p.left = -edges[r][c - 1].right;
      if (r > 0) p.top = -edges[r - 1][c].bottom;
      if (c == 0) p.left = 0;
      if (r == 0) p.top = 0;
      if (c == g.columns - 1) p.right = 0;
      if (r == g.rows - 1) p.bottom = 0;
    }
  // The picture once, then each piece clipped out of it at its place.
  cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 520, 390);
  cairo_t* pc = cairo_create(picture);
  board_picture(pc, e);
  cairo_destroy(pc);
  for (int r = 0; r < g.rows; ++r)
    for (int c = 0; c < g.columns; ++c) {
      const double ox = c * g.cell_w() - g.tab / 2, oy = r * g.cell_h() - g.tab / 2;
      cairo_save(cr);
      cairo_translate(cr, ox + c * gap + gap, oy + r * gap + gap);
      cairo_new_path(cr);
      piece_path(cr, g, edges[r][c]);
      cairo_save(cr);
      cairo_clip(cr);
      cairo_set_source_surface(cr, picture, -ox, -oy);
      cairo_paint(cr);
      cairo_restore(cr);
      cairo_new_path(cr);
      piece_path(cr, g, edges[r][c]);
      cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
      cairo_restore(cr);
    }
  cairo_surface_destroy(picture);
}

}  // namespace

std::vector<std::string> draw_jigsaw_contact_sheets(const fs::path& dir) {
  const int pw = 256, ph = 192, cols = 4;
  Canvas c(1200, 2 * (ph + 34) + 520);
  cairo_t* cr = c.cr();
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  const auto& entries = jigsaw_entries();
  for (size_t i = 0; i < entries.size(); ++i) {
    const double x = 40 + (i % cols) * (pw + 30), y = 10 + (i / cols) * (ph + 34);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, static_cast<double>(pw) / kPictureWidth,
                static_cast<double>(ph) / kPictureHeight);
    paint_whole_picture(cr, entries[i]);
    cairo_restore(cr);
    contact_label(cr, entries[i].name + "  " + entries[i].subject, x + pw / 2.0, y + ph + 16);
  }
  const double top = 2 * (ph + 34) + 10;
  cairo_rectangle(cr, 0, top - 10, 1200, 540);
  cairo_set_source_rgb(cr, 0.27, 0.31, 0.37);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, 0, top);
  cut_board(cr, entries[0], jigsaw_grids()[0], 10);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, 590, top);
  cut_board(cr, entries[7], jigsaw_grids()[3], 10);
  cairo_restore(cr);
  write_file(dir, "jigsaw.png", c.png());
  return {"jigsaw.png"};
}

}  // namespace themegen
