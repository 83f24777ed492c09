// The cards game's room: a sky-blue wall with soft shapes and bunting, a
// wooden table along the bottom and a green play mat in its middle, where the
// target card stands. The game shows the middle 1300 or so of its 2048 on a
// wide screen, more on a tall one.
#include <cmath>

#include "themegen/cards/cards.h"
#include "themegen/common/canvas.h"

namespace themegen::cards {

namespace {

constexpr double W = 2048, H = 768, kTable = 540;

void wall(cairo_t* cr) {
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, W, kTable);
  cairo_clip(cr);
  vertical_gradient(cr, 0, kTable, hex(0x8fd3ff), hex(0xe3f5ff));
  Rng rng("cards wall");
  const Color shapes[] = {hex(0xffffff, 0.35), hex(0xfff4b8, 0.45), hex(0xffd6e6, 0.4)};
  for (int i = 0; i < 46; ++i) {
    const double x = rng.range(0, W), y = rng.range(20, kTable - 30), r = rng.range(10, 34);
    set(cr, shapes[i % 3]);
    if (i % 2)
      star_path(cr, x, y, r, r * 0.5, 5, rng.range(0, M_PI));
    else
      ellipse(cr, x, y, r, r);
    cairo_fill(cr);
  }
  // Bunting across the top in two swags.
  const Color flags[] = {pal::red, pal::yellow, pal::green, pal::sky, pal::purple, pal::orange};
  for (int swag = 0; swag < 2; ++swag) {
    const double x0 = swag * W / 2, x1 = x0 + W / 2, sag = 70;
    auto y_at = [&](double x) {
      const double u = (x - x0) / (x1 - x0);
      return 18 + sag * 4 * u * (1 - u);
    };
    cairo_move_to(cr, x0, y_at(x0));
    for (double x = x0; x <= x1; x += 8) cairo_line_to(cr, x, y_at(x));
    set(cr, hex(0x8a5a2b));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    int k = swag * 3;
    for (double x = x0 + 40; x < x1 - 40; x += 62) {
      const double y = y_at(x), y2 = y_at(x + 44);
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + 44, y2);
      cairo_line_to(cr, x + 22, (y + y2) / 2 + 56);
      cairo_close_path(cr);
      set(cr, flags[k % 6]);
      cairo_fill_preserve(cr);
      set(cr, darker(flags[k % 6], 0.35));
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
      ++k;
    }
  }
  cairo_restore(cr);
}

void table(cairo_t* cr) {
  cairo_save(cr);
  cairo_rectangle(cr, 0, kTable, W, H - kTable);
  cairo_clip(cr);
  vertical_gradient(cr, kTable, H, hex(0xf0b070), hex(0xc97b3c));
  // Planks and grain.
  set(cr, hex(0xa8602a, 0.5));
  cairo_set_line_width(cr, 3);
  for (double y = kTable + 70; y < H; y += 75) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, W, y);
    cairo_stroke(cr);
  }
  Rng rng("cards table");
  set(cr, hex(0xb86e34, 0.35));
  cairo_set_line_width(cr, 2);
  for (int i = 0; i < 40; ++i) {
    const double x = rng.range(0, W), y = rng.range(kTable + 10, H - 10), l = rng.range(60, 180);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + l / 3, y - 4, x + 2 * l / 3, y + 4, x + l, y);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  // The table's front edge light.
  cairo_rectangle(cr, 0, kTable, W, 10);
  set(cr, hex(0xffd29a));
  cairo_fill(cr);
  cairo_rectangle(cr, 0, kTable + 10, W, 4);
  set(cr, hex(0xa8602a, 0.6));
  cairo_fill(cr);
}

void mat(cairo_t* cr) {
  const double w = 760, h = 214, x = (W - w) / 2, y = kTable + 14;
  rounded_rect(cr, x + 6, y + 8, w, h - 6, 40);
  cairo_set_source_rgba(cr, 0.3, 0.15, 0.05, 0.25);
  cairo_fill(cr);
  rounded_rect(cr, x, y, w, h - 8, 40);
  set(cr, hex(0x6cc46e));
  cairo_fill_preserve(cr);
  set(cr, hex(0x3f9a48));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  rounded_rect(cr, x + 16, y + 14, w - 32, h - 36, 28);
  const double dash[] = {14, 10};
  cairo_set_dash(cr, dash, 2, 0);
  set(cr, hex(0xd9f7c8));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
}

}  // namespace

void paint_background(cairo_t* cr) {
  wall(cr);
  table(cr);
  mat(cr);
}

}  // namespace themegen::cards
