// The overview of the cards game: each card whole, its halves apart and
// joined as the game joins them (the right half's centre on the slot's
// centre), the sheet itself, and the background with the target and a field
// laid over it at the size a 16:9 screen shows them.
#include <cmath>
#include <string>

#include "themegen/cards/cards.h"
#include "themegen/common/contact.h"
#include "themegen/common/images.h"
#include "themegen/common/sheet_packer.h"

namespace themegen::cards {

namespace {

void frame_at(cairo_t* cr, const std::string& name, double x, double y, double k, double turn = 0) {
  for (const FrameSpec& f : cards_sheet().frames) {
    if (f.name != name) continue;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, k, k);
    cairo_rotate(cr, turn * M_PI / 180);
    paint_cards_frame(cr, f);
    cairo_restore(cr);
  }
}

}  // namespace

std::vector<std::string> draw_cards_contact_sheets(const fs::path& dir) {
  const double k = 1.25;  // as the game draws them
  const int cell_w = 330, cell_h = 300;
  Canvas c(cell_w * 3 + 40, cell_h * 3 + 1300);
  cairo_t* cr = c.cr();
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  for (int n = 1; n <= kCards; ++n) {
    const double x = 20 + ((n - 1) % 3) * cell_w, y = 20 + ((n - 1) / 3) * cell_h;
    // Apart: the left half, then the right half with a gap.
    frame_at(cr, "left_" + std::to_string(n), x, y, k);
    frame_at(cr, "right_" + std::to_string(n), x + (kLeftWidth + 12) * k, y, k);
    // Joined as the game places them: the slot behind, the left half, the
    // right half on the slot.
    const double jy = y + 145;
    frame_at(cr, "shadow", x + kShadowX * k, jy + kShadowY * k, k);
    frame_at(cr, "left_" + std::to_string(n), x, jy, k);
    frame_at(cr, "right_" + std::to_string(n), x + kRightFrom * k, jy, k);
    contact_label(cr, "card " + std::to_string(n), x + 140, y + cell_h - 22, 14);
  }
  // The sheet.
  const double sy = 20 + 3 * cell_h;
  checkerboard(cr, 20, sy, 546, 476);
  for (const PlacedFrame& f : pack_sheet(cards_sheet())) {
    cairo_save(cr);
    cairo_translate(cr, 20 + f.x, sy + f.y);
    paint_cards_frame(cr, f.spec);
    cairo_restore(cr);
  }
  contact_label(cr, "CardsMatch", 20 + 273, sy + 480, 14);
  // The background as a 827 x 486 screen shows it, with a turn laid over it.
  const double by = sy + 520, screen_w = 827, screen_h = 486.4, s = screen_h / 768;
  cairo_save(cr);
  cairo_rectangle(cr, 20, by, screen_w, screen_h);
  cairo_clip(cr);
  cairo_translate(cr, 20, by);
  cairo_save(cr);
  cairo_translate(cr, screen_w / 2 - 1024 * s, 0);
  cairo_scale(cr, s, s);
  paint_background(cr);
  cairo_restore(cr);
  const double fx = (screen_w - 726.25) / 2 + 20;
  const double places[9][2] = {{120.625, 66.25},  {271.875, 66.25},  {423.125, 66.25},
                               {574.375, 66.25},  {50.625, 208.75},  {181.875, 208.75},
                               {333.125, 208.75}, {484.375, 208.75}, {635.625, 208.75}};
  Rng rng("cards contact");
  for (int n = 1; n <= kCards; ++n) {
    const double kk = k * 0.8, turn = rng.range(-25, 25);
    cairo_save(cr);
    cairo_translate(cr, fx + places[n - 1][0], places[n - 1][1]);
    cairo_rotate(cr, turn * M_PI / 180);
    frame_at(cr, "right_" + std::to_string(n), -kRightWidth * kk / 2, -kCardHeight * kk / 2, kk);
    cairo_restore(cr);
  }
  const double tx = (screen_w - 232.5) / 2, ty = screen_h - 5 - 132.5;
  frame_at(cr, "shadow", tx + 101.25, ty + 5, k);
  frame_at(cr, "left_4", tx, ty, k);
  cairo_restore(cr);
  contact_label(cr, "a turn on a 16:9 screen", 20 + screen_w / 2, by + screen_h + 8, 14);
  write_file(dir, "cards.png", c.png());
  return {"cards.png"};
}

}  // namespace themegen::cards
