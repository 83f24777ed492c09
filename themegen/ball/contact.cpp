// The overview of the ball game: the sheet, every figure at the size the
// game draws it with its circle where the game's body puts it (on the
// middle of the picture), and a screen of the game laid out as a 16:9 phone
// shows it (a canvas of about 864 x 486).
#include <cmath>
#include <string>
#include <tuple>

#include "themegen/ball/ball.h"
#include "themegen/common/contact.h"
#include "themegen/common/images.h"
#include "themegen/common/sheet_packer.h"

namespace themegen::ball {

namespace {

void frame_at(cairo_t* cr, const std::string& name, double x, double y, double k,
              bool mirrored = false) {
  const FrameSpec& f = frame(name);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  if (mirrored) {
    cairo_translate(cr, f.width * k, 0);
    cairo_scale(cr, -k, k);
  } else {
    cairo_scale(cr, k, k);
  }
  paint_frame(cr, f);
  cairo_restore(cr);
}

// A tile painted across a band, as the game's tiled rectangles draw it.
template <class Paint>
void tiles(cairo_t* cr, double x, double y, double w, double h, double tile, int px, Paint paint) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  for (double tx = x; tx < x + w; tx += tile) {
    cairo_save(cr);
    cairo_rectangle(cr, tx, y, tile, tile);
    cairo_clip(cr);
    cairo_translate(cr, tx, y);
    cairo_scale(cr, tile / px, tile / px);
    paint(cr, px, px);
    cairo_restore(cr);
  }
  cairo_restore(cr);
}

}  // namespace

std::vector<std::string> draw_ball_contact_sheets(const fs::path& dir) {
  const double W = 864, H = 486;
  Canvas c(1400, 1120);
  cairo_t* cr = c.cr();
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);

  // The sheet.
  checkerboard(cr, 20, 20, 468, 468);
  for (const PlacedFrame& f : pack_sheet(ball_sheet())) {
    cairo_save(cr);
    cairo_translate(cr, 20 + f.x, 20 + f.y);
    paint_frame(cr, f.spec);
    cairo_restore(cr);
  }
  contact_label(cr, "BallThrow", 254, 494, 14);

  // The figures as drawn (x 0.875) with their circles (x 0.625).
  for (int n = 1; n <= kDinos; ++n) {
    const FrameSpec& f = frame("dino_" + std::to_string(n));
    const double k = 0.875, x = 520 + ((n - 1) % 3) * 150, y = 40 + ((n - 1) / 3) * 190;
    frame_at(cr, f.name, x, y, k);
    ellipse(cr, x + f.width * k / 2, y + f.height * k / 2, dino_radius(n) * 0.625,
            dino_radius(n) * 0.625);
    cairo_set_source_rgba(cr, 0.9, 0.1, 0.2, 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    contact_label(cr, f.name, x + 60, y + 160, 13);
  }

  // A screen of the game.
  const double sx = 20, sy = 560;
  cairo_save(cr);
  cairo_rectangle(cr, sx, sy, W, H);
  cairo_clip(cr);
  tiles(cr, sx, sy - 100, W, H, H, 512, paint_background);
  const double backTop = sy + H - 346, band = W / 715;
  cairo_save(cr);
  cairo_translate(cr, sx, backTop);
  cairo_scale(cr, band, band);
  // A figure walking behind the bushes, one behind the wall.
  frame_at(cr, "dino_3", 420, 40 - 121 * 0.875 / band + 20 / band, 0.875 / band, true);
  frame_at(cr, "shrub", 0, 0, 1, true);
  frame_at(cr, "shrub", 250, 0, 1);
  cairo_restore(cr);
  const double wallTop = sy + H - 173;
  frame_at(cr, "dino_1", sx + 180, wallTop + 20 - 140 * 0.875, 0.875);
  tiles(cr, sx, wallTop, W, 173, 216.25, 217, paint_wall);
  tiles(cr, sx, wallTop, W, 173, 216.25, 217, paint_wallcap);
  frame_at(cr, "ball2", sx + W / 2 - 71 * 1.25 / 2, sy + 0.9 * H - 71 * 1.25 / 2, 1.25);
  const double bx = sx + (W - 296) / 2, by = sy + 30;
  cairo_save(cr);
  cairo_translate(cr, bx, by);
  cairo_scale(cr, 1.25, 1.25);
  frame_at(cr, "bar-base", 0, 0, 1);
  cairo_rectangle(cr, 1.5, 1, 296 * 0.4, 10);
  cairo_clip(cr);
  frame_at(cr, "bar-progress", 1.5, 1, 1);
  cairo_reset_clip(cr);
  frame_at(cr, "bar-target", 296 - 7.5, -1, 1);
  frame_at(cr, "progress-ball", 296 * 0.4 - 9, -7, 1);
  cairo_restore(cr);
  cairo_restore(cr);
  contact_label(cr, "the game at 864 x 486", sx + W / 2, sy + H + 8, 14);

  write_file(dir, "ball.png", c.png());
  return {"ball.png"};
}

}  // namespace themegen::ball
