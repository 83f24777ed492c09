// The ball game's pictures: six dino figures in profile facing right (the
// game flips them to walk left), three balls, the bushes of the back row, the
// progress bar's parts, the sky tile and the wall's two tiles. The tiles
// repeat across without a seam; the figures stand on their frame's bottom
// edge (the game anchors them there) with their bodies around the frame's
// middle, where the game's circle lies.
#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "themegen/ball/ball.h"
#include "themegen/common/canvas.h"
#include "themegen/common/scenery.h"

namespace themegen::ball {

namespace {

void turned_ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double turn) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, turn);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

struct DinoLook {
  Color body, belly, spikes;
  double neck;   // how far up the head sits, a share of the frame's height
  double chunk;  // how round the body is
};

const DinoLook& look(int n) {
  static const DinoLook looks[kDinos] = {
      {pal::green, hex(0xd9f2a6), pal::orange, 0.00, 1.00},
      {pal::orange, hex(0xffe0a8), pal::purple, 0.02, 0.92},
      {pal::purple, hex(0xe6d6ff), pal::yellow, -0.02, 1.05},
      {pal::teal, hex(0xcff5ee), pal::pink, 0.06, 0.95},
      {pal::pink, hex(0xffe3ee), pal::sky, 0.01, 1.08},
      {hex(0xf2c230), hex(0xfff3c4), pal::green, 0.03, 1.00},
  };
  return looks[n - 1];
}

}  // namespace

void paint_dino(cairo_t* cr, int n, double w, double h) {
  const DinoLook& k = look(n);
  const double line = std::max(2.5, w * 0.026);
  const double ground = h - line / 2 - 1;
  // The body around the frame's middle, the head up front.
  const double bx = w * 0.46, by = h * 0.58, brx = w * 0.29 * k.chunk, bry = h * 0.2 * k.chunk;
  const double hr = std::min(w, h) * 0.17;
  const double hx = w * 0.76, hy = h * (0.24 - k.neck) + hr * 0.2;
  const double legW = w * 0.12, legTop = by + bry * 0.2;

  auto leg = [&](double cx, Color c) {
    blob(
        cr,
        [&](cairo_t* p) {
          rounded_rect(p, cx - legW / 2, legTop, legW, ground - legTop, legW * 0.45);
        },
        c, line, false);
  };
  // The far legs, a shade darker.
  leg(bx - brx * 0.55, darker(k.body, 0.15));
  leg(bx + brx * 0.35, darker(k.body, 0.15));
  // The tail, curling up at its tip.
  blob(
      cr,
      [&](cairo_t* p) {
        cairo_move_to(p, bx - brx * 0.5, by - bry * 0.7);
        cairo_curve_to(p, bx - brx * 1.1, by - bry * 0.6, w * 0.1, by - bry * 0.4, w * 0.03,
                       by - bry * 1.5);
        cairo_curve_to(p, w * 0.1, by + bry * 0.3, bx - brx * 1.0, by + bry * 0.8, bx - brx * 0.4,
                       by + bry * 0.7);
        cairo_close_path(p);
      },
      k.body, line, false);
  // The spikes along the back.
  for (int i = 0; i < 4; ++i) {
    const double t = -0.55 + 0.33 * i;
    const double sx = bx + brx * t, sy = by - bry * std::sqrt(std::max(0.0, 1 - t * t)) + line;
    const double s = hr * (0.55 - 0.06 * std::abs(i - 1.5));
    blob(
        cr,
        [&](cairo_t* p) {
          cairo_move_to(p, sx - s * 0.8, sy + s * 0.2);
          cairo_line_to(p, sx, sy - s * 1.1);
          cairo_line_to(p, sx + s * 0.8, sy + s * 0.2);
          cairo_close_path(p);
        },
        k.spikes, line * 0.8, false);
  }
  // The neck and the body.
  blob(
      cr,
      [&](cairo_t* p) {
        turned_ellipse(p, (bx + brx * 0.55 + hx) / 2, (by - bry * 0.3 + hy) / 2, hr * 0.75,
                       std::hypot(hx - bx - brx * 0.55, hy - by + bry * 0.3) / 2 + hr * 0.4,
                       std::atan2(hx - bx - brx * 0.55, -(hy - by + bry * 0.3)));
      },
      k.body, line, false);
  blob(
      cr, [&](cairo_t* p) { ellipse(p, bx, by, brx, bry); }, k.body, line);
  // The belly.
  cairo_save(cr);
  ellipse(cr, bx + brx * 0.15, by + bry * 0.35, brx * 0.62, bry * 0.5);
  set(cr, k.belly);
  cairo_fill(cr);
  cairo_restore(cr);
  // The head with its snout, a big eye and a smile.
  blob(
      cr,
      [&](cairo_t* p) {
        ellipse(p, hx, hy, hr, hr * 0.92);
        cairo_new_sub_path(p);
        ellipse(p, hx + hr * 0.55, hy + hr * 0.3, hr * 0.72, hr * 0.55);
      },
      k.body, line);
  eye(cr, hx + hr * 0.05, hy - hr * 0.22, hr * 0.34);
  cairo_save(cr);
  set(cr, pal::ink);
  cairo_set_line_width(cr, line * 0.8);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_new_path(cr);
  cairo_arc(cr, hx + hr * 0.75, hy + hr * 0.3, hr * 0.38, 0.25 * M_PI, 0.8 * M_PI);
  cairo_stroke(cr);
  ellipse(cr, hx + hr * 1.05, hy + hr * 0.08, hr * 0.06, hr * 0.05);
  cairo_fill(cr);
  ellipse(cr, hx + hr * 0.2, hy + hr * 0.42, hr * 0.17, hr * 0.1);
  cairo_set_source_rgba(cr, 1.0, 0.35, 0.45, 0.5);
  cairo_fill(cr);
  cairo_restore(cr);
  // The near legs.
  leg(bx - brx * 0.35, k.body);
  leg(bx + brx * 0.6, k.body);
}

void paint_ball(cairo_t* cr, int n, double side) {
  const double c = side / 2, r = side / 2 - 3, line = 3;
  cairo_save(cr);
  ellipse(cr, c, c, r, r);
  cairo_clip(cr);
  if (n == 1) {
    // A beach ball of six panels.
    const Color panels[] = {pal::red, pal::white, pal::yellow, pal::white, pal::blue, pal::white};
    for (int i = 0; i < 6; ++i) {
      cairo_move_to(cr, c, c);
      cairo_arc(cr, c, c, r + 2, i * M_PI / 3 - M_PI / 2, (i + 1) * M_PI / 3 - M_PI / 2);
      cairo_close_path(cr);
      set(cr, panels[i]);
      cairo_fill(cr);
    }
    ellipse(cr, c, c, r * 0.2, r * 0.2);
    set(cr, pal::white);
    cairo_fill(cr);
  } else if (n == 2) {
    set(cr, pal::yellow);
    cairo_paint(cr);
    for (auto [x, y, s] : {std::tuple{0.0, 0.0, 0.42},
                           {0.62, -0.55, 0.26},
                           {-0.62, 0.5, 0.26},
                           {0.6, 0.62, 0.22},
                           {-0.6, -0.6, 0.22}}) {
      star_path(cr, c + x * r, c + y * r, s * r, s * r * 0.45, 5, -M_PI / 2);
      set(cr, pal::red);
      cairo_fill(cr);
    }
  } else {
    set(cr, pal::purple);
    cairo_paint(cr);
    for (auto [x, y, s] : {std::tuple{-0.35, -0.3, 0.2},
                           {0.35, -0.45, 0.16},
                           {0.45, 0.25, 0.22},
                           {-0.3, 0.45, 0.17},
                           {0.05, 0.05, 0.14},
                           {-0.8, 0.0, 0.15},
                           {0.05, 0.85, 0.15},
                           {0.85, -0.2, 0.12}}) {
      ellipse(cr, c + x * r, c + y * r, s * r, s * r);
      set(cr, hex(0xffe3ff));
      cairo_fill(cr);
    }
  }
  // Shade and shine.
  cairo_pattern_t* shade = cairo_pattern_create_radial(c - r * 0.4, c - r * 0.45, r * 0.1, c, c, r);
  cairo_pattern_add_color_stop_rgba(shade, 0, 1, 1, 1, 0.45);
  cairo_pattern_add_color_stop_rgba(shade, 0.5, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0.25);
  cairo_set_source(cr, shade);
  cairo_paint(cr);
  cairo_pattern_destroy(shade);
  cairo_restore(cr);
  ellipse(cr, c, c, r, r);
  set(cr, pal::ink);
  cairo_set_line_width(cr, line);
  cairo_stroke(cr);
}

void paint_shrub(cairo_t* cr, double w, double h) {
  Rng rng("ball shrub");
  const double line = 3.5;
  // Back bushes darker, front ones lighter, each a row of round tops over a
  // flat bottom; a row is outlined as one shape (every outline first, then
  // every fill over the inner ones). The left end rounds off (the game lays
  // this end over the mirrored copy); the right end runs to the edge.
  for (int layer = 0; layer < 2; ++layer) {
    const Color c = layer == 0 ? darker(pal::green, 0.2) : pal::lime;
    const double top = layer == 0 ? h * 0.06 : h * 0.3;
    std::vector<std::tuple<double, double, double>> tops;
    // The left end: one round bush sitting on the bottom edge.
    const double end = (h - top) * 0.42, first = end + (layer == 0 ? 4 : 30);
    tops.emplace_back(first, h - end - 1, end);
    for (double x = first + end * 0.9; x < w + 20;) {
      const double r = rng.range((h - top) * 0.3, (h - top) * 0.4);
      tops.emplace_back(x, top + r + rng.range(0, (h - top) * 0.12), r);
      x += r * rng.range(1.2, 1.5);
    }
    auto shape = [&](cairo_t* p) {
      for (auto [x, y, r] : tops) {
        cairo_new_sub_path(p);
        cairo_arc(p, x, y, r, 0, 2 * M_PI);
      }
      cairo_new_sub_path(p);
      cairo_rectangle(p, first, (top + h) / 2, w + line - first, h);
    };
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, w, h - 1);
    cairo_clip(cr);
    cairo_new_path(cr);
    shape(cr);
    set(cr, darker(c, 0.45));
    cairo_set_line_width(cr, 2 * line);
    cairo_stroke(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    shape(cr);
    set(cr, c);
    cairo_fill(cr);
    // A little light on each top.
    for (auto [x, y, r] : tops) {
      ellipse(cr, x - r * 0.3, y - r * 0.45, r * 0.4, r * 0.22);
      cairo_set_source_rgba(cr, 1, 1, 1, 0.2);
      cairo_fill(cr);
    }
    cairo_restore(cr);
  }
  // Flowers.
  for (int i = 0; i < 14; ++i) {
    const double x = rng.range(15, w - 15), y = rng.range(h * 0.5, h * 0.9);
    const Color petal = i % 3 == 0 ? pal::pink : i % 3 == 1 ? pal::white : pal::yellow;
    for (int k = 0; k < 5; ++k) {
      const double a = k * 2 * M_PI / 5;
      ellipse(cr, x + 4.5 * std::cos(a), y + 4.5 * std::sin(a), 3.6, 3.6);
      set(cr, petal);
      cairo_fill(cr);
    }
    ellipse(cr, x, y, 2.6, 2.6);
    set(cr, pal::orange);
    cairo_fill(cr);
  }
}

void paint_bar(cairo_t* cr, const std::string& part, double w, double h) {
  if (part == "bar-base") {
    blob_outline(
        cr, [&](cairo_t* p) { rounded_rect(p, 0.75, 0.75, w - 1.5, h - 1.5, (h - 1.5) / 2); },
        hex(0x5b3b25, 0.85), hex(0x3a2516), 1.5, false);
  } else if (part == "bar-progress") {
    cairo_save(cr);
    rounded_rect(cr, 0, 0, w, h, h / 2);
    cairo_clip(cr);
    vertical_gradient(cr, 0, h, hex(0xb6f05a), hex(0x3fae3a));
    cairo_rectangle(cr, 0, h * 0.15, w, h * 0.25);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_fill(cr);
    cairo_restore(cr);
  } else if (part == "bar-target") {
    blob(
        cr, [&](cairo_t* p) { star_path(p, w / 2, h / 2 + 0.5, w / 2 - 0.5, w / 4, 5, -M_PI / 2); },
        pal::yellow, 1.4, false);
  } else {  // progress-ball
    paint_ball(cr, 1, w);
  }
}

// A flat oval with two puffs on it, outlined in pale blue.
const scenery::CloudLook kCloud{
    .puffs = {{0, 0, 2.2, 0.9}, {-0.8, -0.5, 1, 1}, {0.5, -0.8, 1.2, 1.15}},
    .alpha = 1,
    .outline = 2,
    .line = hex(0xb7dcf2)};

void paint_background(cairo_t* cr, double w, double h) {
  // The sky; its top fifth lies above the screen.
  scenery::sky(cr, w, h, hex(0x7cc4f5), hex(0xd8f1ff), h * 0.7);
  // Clouds, each also drawn one tile to either side, so the tile wraps.
  for (auto [cx, cy, s] : {std::tuple{0.18, 0.3, 1.0}, {0.62, 0.22, 0.8}, {0.9, 0.42, 0.65}}) {
    for (double shift : {-w, 0.0, w}) {
      const double x = cx * w + shift, y = cy * h, r = 22 * s;
      scenery::cloud(cr, x, y, r, kCloud);
    }
  }
  // Two rows of far hills, their waves a whole number of times across.
  auto hills = [&](double base, double a1, double a2, int k1, int k2, Color c) {
    scenery::hills(cr, {w, base, {{a1, 1.0 * k1, 0}, {a2, 1.0 * k2, 1.3}}}, 0, w, w / 128, h, c);
  };
  hills(h * 0.56, 18, 10, 2, 3, hex(0xa9d8b8));
  hills(h * 0.66, 14, 9, 3, 5, hex(0x83c98a));
}

void paint_wall(cairo_t* cr, double w, double h) {
  set(cr, hex(0xc98f5c));
  cairo_paint(cr);
  // Four bricks a row, every other row half a brick along: the tile wraps.
  const int rows = 9;
  const double bw = w / 4, bh = h / rows, gap = 2.2;
  const Color shades[] = {hex(0xf2b47a), hex(0xeaa46a), hex(0xf6c08c), hex(0xe39b62)};
  for (int r = 0; r < rows; ++r) {
    const double off = r % 2 ? bw / 2 : 0;
    for (int c = -1; c < 5; ++c) {
      const double x = c * bw + off;
      cairo_new_path(cr);
      rounded_rect(cr, x + gap / 2, r * bh + gap / 2, bw - gap, bh - gap, 3);
      set(cr, shades[((c % 4) + 4 + r) % 4]);
      cairo_fill_preserve(cr);
      cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
    }
  }
}

void paint_wallcap(cairo_t* cr, double w, double) {
  // Coping stones along the top, with grass tufts; the rest stays clear.
  const double top = 3, deep = 30;
  blob_outline(
      cr, [&](cairo_t* p) { cairo_rectangle(p, -4, top, w + 8, deep); }, hex(0xd9d2c3),
      hex(0x8d8170), 2.5, false);
  for (int i = 0; i <= 4; ++i) {
    const double x = w * i / 4;
    cairo_move_to(cr, x, top + 2);
    cairo_line_to(cr, x, top + deep - 2);
    set(cr, hex(0xa89c88));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  }
  cairo_rectangle(cr, 0, top + 3, w, 6);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, top + deep - 6, w, 5);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.12);
  cairo_fill(cr);
}

void paint_frame(cairo_t* cr, const FrameSpec& f) {
  const std::string& n = f.name;
  if (n.rfind("dino_", 0) == 0)
    paint_dino(cr, std::stoi(n.substr(5)), f.width, f.height);
  else if (n.rfind("ball", 0) == 0)
    paint_ball(cr, std::stoi(n.substr(4)), f.width);
  else if (n == "shrub")
    paint_shrub(cr, f.width, f.height);
  else
    paint_bar(cr, n, f.width, f.height);
}

}  // namespace themegen::ball
