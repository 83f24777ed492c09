// The overview sheet of the interface: the sheets (the puzzles' thumbnails
// too) and every single image of the shell.
#include <cmath>

#include "themegen/common/contact.h"
#include "themegen/common/placement.h"
#include "themegen/common/sheet_packer.h"
#include "themegen/shell/interface.h"

namespace themegen {

namespace {

// The canvas size is fixed, so the content has to fit it: the sheets run in one row from y 40, and
// the single images start at y 1120 in rows of 12. Rows are 220 apart, so five of them, 60 images,
// fit above 2300.
void interface_sheet(const fs::path& dir) {
  const int width = 2300, height = 2300;
  Canvas c(width, height);
  cairo_t* cr = c.cr();
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  double x = 20;
  for (const SheetSpec* s : {&ui_sheet(), &dialogs_sheet(), &thumbnails_sheet()}) {
    const auto frames = pack_sheet(*s);
    // The thumbnails are told apart by address, which works as long as thumbnails_sheet() returns
    // a reference to one lasting object.
    const double k = s == &thumbnails_sheet() ? 1.4 : 2.0;
    checkerboard(cr, x, 40, s->content_width * k, s->content_height * k);
    cairo_save(cr);
    cairo_translate(cr, x, 40);
    cairo_scale(cr, k, k);
    for (const PlacedFrame& f : frames) {
      cairo_save(cr);
      cairo_translate(cr, f.x, f.y);
      if (s == &thumbnails_sheet()) {
        draw_puzzle_picture(cr, puzzle(f.spec.name), 2, 2, f.spec.width - 4, f.spec.height - 4);
      } else {
        paint_frame(cr, s->painter, f.spec);
      }
      cairo_restore(cr);
    }
    cairo_restore(cr);
    contact_label(cr, s->name, x + s->content_width * k / 2, 22, 20);
    x += s->content_width * k + 30;
  }
  // The single images, each fitted into a cell.
  const double cell = 190, top = 1120;
  size_t n = 0;
  for (const auto& im : shell_images()) {
    const double cx = 20 + (n % 12) * cell, cy = top + (n / 12) * (cell + 30);
    // The smaller ratio keeps the image's shape within 170 units and enlarges small images too:
    // 340 by 100 gives 0.5, so 170 by 50, centred in the cell by offsets of 10 and 70.
    const double k = std::min((cell - 20) / im.width, (cell - 20) / im.height);
    const double w = im.width * k, h = im.height * k;
    checkerboard(cr, cx + (cell - w) / 2, cy + (cell - h) / 2, w, h);
    cairo_save(cr);
    cairo_translate(cr, cx + (cell - w) / 2, cy + (cell - h) / 2);
    cairo_scale(cr, k, k);
    paint_image(cr, im);
    cairo_restore(cr);
    // Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole path becomes the
    // label.
    std::string name = im.path.substr(im.path.rfind('/') + 1);
    contact_label(cr, name, cx + cell / 2, cy + cell + 8, 12);
    ++n;
  }
  write_file(dir, "interface.png", c.png());
}

}  // namespace

std::vector<std::string> draw_shell_contact_sheets(const fs::path& dir) {
  interface_sheet(dir);
  return {"interface.png"};
}

}  // namespace themegen
