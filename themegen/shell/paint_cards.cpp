// The eight home-screen card pictures: the four picture activities and the
// four mini games, each a little scene on its own colour.
#include <cmath>

#include "themegen/character/pelmo.h"
#include "themegen/common/icons.h"
#include "themegen/common/placement.h"

namespace themegen {

namespace {

const Color kCardSky[8] = {hex(0xffe3d6), hex(0xd9efff), hex(0xe2f7d6), hex(0xfff0cf),
                           hex(0xffe3d6), hex(0xd9efff), hex(0xe2f7d6), hex(0xfff0cf)};

// A square body of side s with its top left corner at (x, y). The two arcs run the long way round,
// so the tabs bulge out of the top and right sides; neighbours to the right or above must leave
// room for about 0.22 s.
void jigsaw_piece(cairo_t* cr, double x, double y, double s, Color c) {
  auto path = [=](cairo_t* k) {
    cairo_new_sub_path(k);
    cairo_move_to(k, x, y);
    cairo_line_to(k, x + s * 0.35, y);
    cairo_arc(k, x + s * 0.5, y - s * 0.05, s * 0.17, M_PI * 0.8, M_PI * 2.2);
    cairo_line_to(k, x + s, y);
    cairo_line_to(k, x + s, y + s * 0.35);
    cairo_arc(k, x + s + s * 0.05, y + s * 0.5, s * 0.17, -M_PI * 0.7, M_PI * 0.7);
    cairo_line_to(k, x + s, y + s);
    cairo_line_to(k, x, y + s);
    cairo_close_path(k);
  };
  blob(cr, path, c, 2.2);
}

void stone(cairo_t* cr, double cx, double cy, double r) {
  blob(
      cr, [=](cairo_t* k) { ellipse(k, cx, cy, r, r * 0.4); }, hex(0xa7a9b8), 2);
}

}  // namespace

// Cards count from 1. The scenes use fixed units (the hill of the race card runs to x 110 and y
// 184), while w and h reach only the clip, the sky, the grass and the bubbles, so another card
// size needs the scenes moved by hand.
void paint_card(cairo_t* cr, int card, double w, double h) {
  cairo_save(cr);
  rounded_rect(cr, 0, 0, w, h, 12);
  cairo_clip(cr);
  vertical_gradient(cr, 0, h, pal::white, kCardSky[(card - 1) % 8]);
  // Grass along the bottom.
  cairo_rectangle(cr, 0, h * 0.78, w, h * 0.22);
  set(cr, hex(0x9fdc74));
  cairo_fill(cr);
  cairo_save(cr);
  switch (card) {
    case 1: {  // shape puzzle: the lion and its outline, and Pelmo waving hello
      // The picture is drawn into a group that never reaches the card itself. Only the group's
      // alpha is used, as a mask for one flat colour, which turns the lion into its outline shape.
      cairo_push_group(cr);
      draw_puzzle_picture(cr, puzzle("01"), 2, 106, 66, 50);
      cairo_pattern_t* mask = cairo_pop_group(cr);
      cairo_set_source_rgba(cr, 0.3, 0.3, 0.4, 0.45);
      cairo_mask(cr, mask);
      // Popping the group handed over ownership of the pattern, so it is released here.
      cairo_pattern_destroy(mask);
      draw_puzzle_picture(cr, puzzle("01"), 6, 24, 98, 72);
      character::paint_pelmo(cr, 79, 179, 62, "hello", 0.8);
      break;
    }
    case 2:  // jigsaw
      jigsaw_piece(cr, 14, 40, 42, hex(0xff5a4e));
      jigsaw_piece(cr, 56, 40, 42, hex(0x2f9be8));
      jigsaw_piece(cr, 14, 94, 42, hex(0xffd23b));
      jigsaw_piece(cr, 58, 100, 42, hex(0x3fbf5a));
      break;
    case 3: {  // shadow matching: the duck and its silhouette
      cairo_push_group(cr);
      draw_puzzle_picture(cr, puzzle("19"), 30, 92, 76, 66);
      cairo_pattern_t* mask = cairo_pop_group(cr);
      cairo_set_source_rgba(cr, 0.1, 0.1, 0.2, 0.85);
      cairo_mask(cr, mask);
      cairo_pattern_destroy(mask);
      draw_puzzle_picture(cr, puzzle("19"), 8, 20, 70, 62);
      break;
    }
    case 4: {  // memory boxes
      // An empty id is a closed box with a question mark; the two "18" entries are the matching
      // pair, at opposite corners.
      const char* ids[] = {"18", "", "", "18"};
      for (int i = 0; i < 4; ++i) {
        // The low bit of i is the column and the high bit the row: i = 2 gives x 10, y 90.
        const double x = 10 + (i % 2) * 48, y = 34 + (i / 2) * 56;
        blob(
            cr, [=](cairo_t* k) { rounded_rect(k, x, y, 42, 48, 8); },
            i == 1 || i == 2 ? hex(0xff9f1c) : pal::white, 2.2);
        if (*ids[i])
          draw_puzzle_picture(cr, puzzle(ids[i]), x + 4, y + 6, 34, 36);
        else
          text_centered(cr, "?", x + 21, y + 24, 30, pal::white, Font::black);
      }
      break;
    }
    case 5: {  // washing: the pig with soap bubbles
      draw_puzzle_picture(cr, puzzle("13"), 8, 60, 94, 80);
      Rng rng("card bubbles");
      for (int i = 0; i < 9; ++i) {
        // The radius is drawn before the centre, so changing the order of the draws changes the
        // bubbles.
        const double r = rng.range(5, 12);
        ellipse(cr, rng.range(12, w - 12), rng.range(18, 70), r, r);
        cairo_set_source_rgba(cr, 0.85, 0.95, 1, 0.7);
        cairo_fill_preserve(cr);
        set(cr, hex(0x5fb6ff));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
      }
      break;
    }
    case 6: {  // card halves
      for (int i = 0; i < 2; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 30 + i * 50, 90);
        cairo_rotate(cr, (i ? 12 : -12) * M_PI / 180);
        blob(
            cr, [](cairo_t* k) { rounded_rect(k, -26, -38, 52, 76, 8); }, pal::white, 2.2, false);
        cairo_rectangle(cr, -22, -34, 44, 68);
        cairo_clip(cr);
        // Both halves draw the same 88-unit picture and the 44-unit clip shows one half of it. For
        // i = 0 it starts at -22 and the left half is visible; for i = 1 it starts at -66 and the
        // right half is.
        draw_puzzle_picture(cr, puzzle("27"), -22 - i * 44, -30, 88, 60);
        cairo_restore(cr);
      }
      break;
    }
    case 7: {  // jumping: the frog over stepping stones
      stone(cr, 22, 150, 18);
      stone(cr, 56, 162, 18);
      stone(cr, 90, 150, 16);
      cairo_new_path(cr);
      cairo_move_to(cr, 20, 140);
      cairo_curve_to(cr, 30, 60, 70, 60, 86, 138);
      const double dash[] = {4, 5};
      cairo_set_dash(cr, dash, 2, 0);
      cairo_set_source_rgba(cr, 0.3, 0.4, 0.6, 0.6);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      // The dash pattern would stay on for later strokes, so it is switched off again.
      cairo_set_dash(cr, nullptr, 0, 0);
      draw_puzzle_picture(cr, puzzle("21"), 24, 40, 62, 56);
      break;
    }
    // Card 8 comes here, and so does a number without a case of its own.
    default: {  // race: the car on a hill
      cairo_new_path(cr);
      cairo_move_to(cr, 0, 150);
      cairo_curve_to(cr, 30, 120, 70, 140, 110, 118);
      cairo_line_to(cr, 110, 184);
      cairo_line_to(cr, 0, 184);
      cairo_close_path(cr);
      set(cr, hex(0xc8955a));
      cairo_fill(cr);
      cairo_save(cr);
      cairo_translate(cr, 55, 112);
      cairo_rotate(cr, -8 * M_PI / 180);
      draw_puzzle_picture(cr, puzzle("15"), -48, -34, 96, 64);
      cairo_restore(cr);
      for (int i = 0; i < 3; ++i) {
        ellipse(cr, 30 + i * 26, 40, 8, 8);
        set(cr, hex(0xffd23b));
        cairo_fill_preserve(cr);
        set(cr, hex(0xc98a00));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
      }
      break;
    }
  }
  // Two restores for the two saves: the first drops what the scene changed, the second lifts the
  // card's rounded clip.
  cairo_restore(cr);
  cairo_restore(cr);
}

}  // namespace themegen
