// Overview sheets for looking at the art: the thirty pictures, each puzzle as
// its board lays it out, and the interface.
#include <cmath>

#include "themegen/generate.h"
#include "themegen/interface.h"
#include "themegen/puzzles.h"
#include "themegen/racing/racing.h"
#include "themegen/sheet_packer.h"

namespace themegen {

namespace {

void label(cairo_t* cr, const std::string& text, double cx, double y, double size = 16) {
  text_centered(cr, text, cx, y, size, hex(0x33334a), Font::bold);
}

// The squares are 16 units wide, and those in the last column and row are cut to what is left: a
// width of 40 gives 16, 16 and 8. Callers draw it before they scale the context, so the squares
// look equally large under every magnification.
void checker(cairo_t* cr, double x, double y, double w, double h) {
  for (int j = 0; j * 16 < h; ++j) {
    for (int i = 0; i * 16 < w; ++i) {
      cairo_rectangle(cr, x + i * 16, y + j * 16, std::min(16.0, w - i * 16),
                      std::min(16.0, h - j * 16));
      const double v = (i + j) % 2 ? 0.86 : 0.94;
      cairo_set_source_rgb(cr, v, v, v);
      cairo_fill(cr);
    }
  }
}

void pictures_sheet(const fs::path& dir) {
  const int cw = 330, ch = 300, cols = 6;
  Canvas c(cw * cols, ch * 5);
  cairo_set_source_rgb(c.cr(), 1, 1, 1);
  cairo_paint(c.cr());
  for (size_t i = 0; i < puzzles().size(); ++i) {
    const auto& p = puzzles()[i];
    // Both operands are whole numbers, so % gives the column and / the row: i = 7 lands in column
    // 1, row 1, at (330, 300). The canvas has room for six columns and five rows, thirty pictures
    // in all; further ones would fall below its edge.
    const double x = (i % cols) * cw, y = (i / cols) * ch;
    draw_puzzle_picture(c.cr(), p, x + 15, y + 10, cw - 30, ch - 50);
    label(c.cr(), p.id + "  " + p.subject + "  (" + std::to_string(p.pieces) + ")", x + cw / 2.0,
          y + ch - 22);
  }
  write_file(dir, "puzzles.png", c.png());
}

void boards_sheet(const fs::path& dir) {
  // Each board at 0.15: the outline in place, the pieces at their waiting places.
  const double k = 0.15;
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
    // The outline goes into a group first because only its coverage is wanted. Masking one
    // translucent colour with it gives an even tint, whereas painting the parts directly would
    // show their own colours.
    cairo_push_group(cr);
    draw_parts(cr, subject, at, 0);
    cairo_pattern_t* mask = cairo_pop_group(cr);
    cairo_set_source_rgba(cr, 0.3, 0.3, 0.4, 0.5);
    cairo_mask(cr, mask);
    cairo_pattern_destroy(mask);
    // Pieces start at layout entry 2, and entry e is drawn as part e - 1, so entry 2 draws part 1.
    // Part 0 is the outline already drawn above.
    for (size_t e = 2; e < at.layout.size(); ++e) {
      const LayoutEntry& le = at.layout[e];
      cairo_save(cr);
      // draw_parts paints a piece at its solved place, so the context is moved by the difference
      // to the waiting place: from x = 500 to sx = 120 is a shift of -380. sx and sy are
      // dereferenced without a test, so each entry from 2 on must have them.
      cairo_translate(cr, *le.sx - le.x, *le.sy - le.y);
      draw_parts(cr, subject, at, static_cast<int>(e) - 1);
      cairo_restore(cr);
    }
    cairo_restore(cr);
    label(cr, p.id + " " + p.subject, x + bw / 2.0, y + bh + 14, 14);
  }
  write_file(dir, "boards.png", c.png());
}

void interface_sheet(const fs::path& dir) {
  const int width = 2300, height = 2300;
  Canvas c(width, height);
  cairo_t* cr = c.cr();
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  double x = 20;
  for (const SheetSpec* s : {&ui_sheet(), &dialogs_sheet(), &thumbnails_sheet()}) {
    const auto frames = pack_sheet(*s);
    const double k = s == &thumbnails_sheet() ? 1.4 : 2.0;
    checker(cr, x, 40, s->content_width * k, s->content_height * k);
    cairo_save(cr);
    cairo_translate(cr, x, 40);
    cairo_scale(cr, k, k);
    for (const PlacedFrame& f : frames) {
      cairo_save(cr);
      cairo_translate(cr, f.x, f.y);
      // A thumbnail frame's name is the id its puzzle is looked up by. The picture is inset by 2
      // units on each side, which takes 4 off the width and height.
      if (s == &thumbnails_sheet()) {
        draw_puzzle_picture(cr, puzzle(f.spec.name), 2, 2, f.spec.width - 4, f.spec.height - 4);
      } else {
        paint_frame(cr, s->painter, f.spec);
      }
      cairo_restore(cr);
    }
    cairo_restore(cr);
    label(cr, s->name, x + s->content_width * k / 2, 22, 20);
    x += s->content_width * k + 30;
  }
  // The single images, each fitted into a cell.
  const double cell = 190, top = 1120;
  size_t n = 0;
  for (const auto& im : shell_images()) {
    // Twelve cells of 190 plus the left margin of 20 fill the width of 2300 exactly. The
    // thirteenth image (n = 12) starts the second row at y = 1120 + 220 = 1340.
    const double cx = 20 + (n % 12) * cell, cy = top + (n / 12) * (cell + 30);
    // The smaller ratio makes the whole image fit without distortion: 340 x 170 gets k = 0.5 and
    // is drawn at 170 x 85. Images smaller than 170 are enlarged.
    const double k = std::min((cell - 20) / im.width, (cell - 20) / im.height);
    const double w = im.width * k, h = im.height * k;
    checker(cr, cx + (cell - w) / 2, cy + (cell - h) / 2, w, h);
    cairo_save(cr);
    cairo_translate(cr, cx + (cell - w) / 2, cy + (cell - h) / 2);
    cairo_scale(cr, k, k);
    paint_image(cr, im);
    cairo_restore(cr);
    // With no slash in the path, rfind gives npos, and adding 1 wraps it to 0, so the whole path
    // becomes the label.
    std::string name = im.path.substr(im.path.rfind('/') + 1);
    label(cr, name, cx + cell / 2, cy + cell + 8, 12);
    ++n;
  }
  write_file(dir, "interface.png", c.png());
}

}  // namespace

// The sheets are drawn one after another, and the first exception ends the run: files written
// before it stay, later ones are not drawn, and the caller gets false.
bool write_contact_sheets(const std::string& dir) {
  try {
    fs::create_directories(dir);
    pictures_sheet(dir);
    boards_sheet(dir);
    interface_sheet(dir);
    write_racing_sheet(dir);
    std::printf(
        "themegen: contact sheets in %s (puzzles.png, boards.png, interface.png, racing.png)\n",
        dir.c_str());
    return true;
  } catch (const std::exception& e) {
    std::printf("themegen: contact sheets failed: %s\n", e.what());
    return false;
  }
}

}  // namespace themegen
