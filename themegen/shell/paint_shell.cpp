// The shell's single images: backgrounds, marks, balloons, the parents' area
// and the more-apps banners. Each painter draws in the plain file's pixels.
#include <cmath>
#include <map>
#include <stdexcept>

#include "themegen/common/icons.h"
#include "themegen/common/images.h"
#include "themegen/common/placement.h"
#include "themegen/common/scenery.h"
#include "themegen/shell/interface.h"

namespace themegen {

// Declared by hand, not through a header: the parameter list must stay the same as in the
// definition, or the program does not link.
void paint_card(cairo_t* cr, int card, double w, double h);  // paint_cards.cpp

namespace {

using Painter = void (*)(cairo_t*, const ImageSpec&);
using scenery::cloud;
using scenery::flower;
using scenery::hills;
using scenery::sky;

// Painted from back to front, so the nearer hills cover the foot of the farther ones. The clouds
// stand at fixed places, while the hills follow the image's height.
void paint_bg(cairo_t* cr, const ImageSpec& im) {
  const double w = im.width, h = im.height;
  sky(cr, w, h, hex(0x7fd3ff), hex(0xd8f3ff));
  cloud(cr, 170, 110, 1.1, 0.8);
  cloud(cr, 620, 80, 0.8, 0.7);
  cloud(cr, 900, 160, 1.0, 0.75);
  hills(cr, w, h, h * 0.80, 22, hex(0xa6e37f), 0.5);
  hills(cr, w, h, h * 0.88, 16, hex(0x7ccf5a), 2.2);
}

void paint_landing_bg(cairo_t* cr, const ImageSpec& im) {
  const double w = im.width, h = im.height;
  sky(cr, w, h, hex(0x5cc6ff), hex(0xc9f0ff));
  // Sun with soft rays.
  for (int i = 0; i < 12; ++i) {
    // Twelve wedges 30 degrees apart, each 0.24 radians wide. They gather in one path that is
    // filled once after the loop, so the translucent white is laid down in a single pass.
    const double a = i * M_PI / 6;
    cairo_move_to(cr, 900, 90);
    cairo_arc(cr, 900, 90, 150, a - 0.12, a + 0.12);
    cairo_close_path(cr);
  }
  cairo_set_source_rgba(cr, 1, 1, 0.92, 0.4);
  cairo_fill(cr);
  blob(
      cr, [](cairo_t* c) { ellipse(c, 900, 90, 60, 60); }, hex(0xffd23b), 4);
  // A rainbow arc behind the hills.
  const Color bands[] = {hex(0xff5a4e), hex(0xff9f1c), hex(0xffd23b),
                         hex(0x3fbf5a), hex(0x2f9be8), hex(0x9b5de5)};
  for (int i = 0; i < 6; ++i) {
    // The radii shrink by 16, the same as the line width, so the bands touch without overlapping:
    // 330, 314 and so on to 250. An overlap would show, because the bands are translucent.
    cairo_new_path(cr);
    cairo_arc(cr, 230, 560, 330 - i * 16, M_PI, 2 * M_PI);
    Color c = bands[i];
    c.a = 0.55;
    set(cr, c);
    cairo_set_line_width(cr, 16);
    cairo_stroke(cr);
  }
  cloud(cr, 120, 250, 1.0);
  cloud(cr, 360, 230, 0.9);
  cloud(cr, 620, 120, 1.2, 0.9);
  hills(cr, w, h, h * 0.74, 26, hex(0xa6e37f), 0.0);
  hills(cr, w, h, h * 0.84, 20, hex(0x7ccf5a), 1.7);
  Rng rng("landing flowers");
  const Color petals[] = {hex(0xff5c8a), pal::white, hex(0xff9f1c), hex(0x9b5de5)};
  for (int i = 0; i < 22; ++i) {
    // The flowers start at 0.86 of the height, just below the base line of the front hills at
    // 0.84, and stay 8 to 10 units inside the other edges.
    flower(cr, rng.range(10, w - 10), rng.range(h * 0.86, h - 8), rng.range(5, 9), petals[i % 4]);
  }
}

// Eight dots 45 degrees apart that grow from radius 4 to 8.2, which gives the ring a direction.
// Only the centre follows the image; the ring itself always reaches about 30 units out, so the
// image has to be at least that large on each side of its centre.
void paint_loading(cairo_t* cr, const ImageSpec& im) {
  const double c = im.width / 2.0;
  const Color dots[] = {hex(0xff5a4e), hex(0xff9f1c), hex(0xffd23b), hex(0x3fbf5a),
                        hex(0x2f9be8), hex(0x9b5de5), hex(0xff5c8a), hex(0x05bdd8)};
  for (int i = 0; i < 8; ++i) {
    const double a = i * M_PI / 4;
    const double r = 4 + i * 0.6;
    ellipse(cr, c + 22 * std::cos(a), c + 22 * std::sin(a), r, r);
    set(cr, dots[i]);
    cairo_fill_preserve(cr);
    set(cr, pal::white);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
}

void paint_checkmark(cairo_t* cr, const ImageSpec& im) {
  const double w = im.width, h = im.height;
  cairo_move_to(cr, w * 0.12, h * 0.55);
  cairo_line_to(cr, w * 0.40, h * 0.85);
  cairo_line_to(cr, w * 0.90, h * 0.15);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  set(cr, hex(0x1f7a32));
  cairo_set_line_width(cr, 6);
  // The path is kept so that the light stroke can follow the same line. It is 3.2 wide on a dark
  // one of 6, which leaves a rim of 1.4 on each side; in the other order the dark stroke would
  // hide the light one.
  cairo_stroke_preserve(cr);
  set(cr, hex(0x5fe07a));
  cairo_set_line_width(cr, 3.2);
  cairo_stroke(cr);
}

// Both states share this code, so the box stays the same to the pixel when the tick appears or
// goes.
void paint_check_box(cairo_t* cr, const ImageSpec& im, bool on) {
  const double s = im.width;
  rounded_rect(cr, 1.5, 1.5, s - 3, s - 3, 5);
  set(cr, pal::white);
  cairo_fill_preserve(cr);
  set(cr, hex(0x2f6fb5));
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  if (on) icon(cr, "check", s / 2, s / 2, s * 0.62, hex(0x2fae4a));
}

// The painter table holds functions of two arguments, so these two wrappers fix the flag.
void paint_check_on(cairo_t* cr, const ImageSpec& im) {
  paint_check_box(cr, im, true);
}
void paint_check_off(cairo_t* cr, const ImageSpec& im) {
  paint_check_box(cr, im, false);
}

// The centre, radius and depth are the same as in paint_settings and paint_back_mark, so the three
// marks match in size; a change here belongs in those as well.
void paint_close(cairo_t* cr, const ImageSpec& im) {
  round_button(cr, im.width / 2.0, im.height / 2.0 - 1, im.width / 2.0 - 2.5, hex(0xe8313c), 2);
  icon(cr, "close", im.width / 2.0, im.height / 2.0 - 1, im.width * 0.42, pal::white);
}

void paint_settings(cairo_t* cr, const ImageSpec& im) {
  round_button(cr, im.width / 2.0, im.height / 2.0 - 1, im.width / 2.0 - 2.5, hex(0x9b5de5), 2);
  icon(cr, "gear", im.width / 2.0, im.height / 2.0 - 1, im.width * 0.56, pal::white);
}

// All coordinates are fixed and the image's size is not used: the finger ends at x 93 and the
// lowest part at y 41. The order of the parts matters, since each one covers what was painted
// before it.
void paint_pointing(cairo_t* cr, const ImageSpec&) {
  // A friendly hand pointing right, its fingertip at the right edge.
  const Color skin = hex(0xffd3a8), line = hex(0x8a4f2a), sleeve = hex(0x2f9be8);
  auto part = [&](const PathFn& p, Color c) { blob_outline(cr, p, c, line, 2.4, true); };
  part([](cairo_t* c) { rounded_rect(c, 2, 9, 17, 30, 5); }, sleeve);
  part([](cairo_t* c) { rounded_rect(c, 16, 11, 34, 30, 12); }, skin);  // palm
  for (int k = 0; k < 3; ++k) {                                         // folded fingers
    part([k](cairo_t* c) { rounded_rect(c, 38, 24 + k * 0.0 + 0, 17 - k * 2, 8, 4); }, skin);
  }
  part([](cairo_t* c) { rounded_rect(c, 40, 11, 53, 13, 6.5); }, skin);  // index finger
  part([](cairo_t* c) { rounded_rect(c, 24, 4, 22, 11, 5.5); }, skin);   // thumb
  part([](cairo_t* c) { rounded_rect(c, 38, 31, 14, 9, 4.5); }, skin);   // little finger
  ellipse(cr, 86, 17.5, 3, 3.2);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
  cairo_fill(cr);
}

// The round tray a figure waits on beside the slide.
void paint_shadow_panel(cairo_t* cr, const ImageSpec& im) {
  // The margin of 6 makes room for the ring: half of its 7-unit line plus the 2 units by which it
  // is raised come to 5.5. The width serves both axes, so the image is expected to be square.
  const double r = im.width / 2.0 - 6;
  ellipse(cr, im.width / 2.0, im.width / 2.0 + 2, r, r);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.18);
  cairo_fill(cr);
  ellipse(cr, im.width / 2.0, im.width / 2.0 - 2, r, r);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
  cairo_fill_preserve(cr);
  set(cr, hex(0x2f9be8));
  cairo_set_line_width(cr, 7);
  const double dash[] = {22, 14};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_stroke(cr);
}

void paint_star_particle(cairo_t* cr, const ImageSpec& im) {
  const double c = im.width / 2.0;
  star_path(cr, c, c + 0.5, c * 0.98, c * 0.45);
  set(cr, pal::white);
  cairo_fill(cr);
}

void paint_gradient_overlay(cairo_t* cr, const ImageSpec& im) {
  const double s = im.width;
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, s, s);
  // Nine stops along the diagonal, strong at even i and faint at odd i, give five bright bands
  // with four gaps between them. Both end corners are bright, as 0 and 8 are even.
  for (int i = 0; i <= 8; ++i) {
    const double a = (i % 2 == 0) ? 0.9 : 0.15;
    cairo_pattern_add_color_stop_rgba(g, i / 8.0, 1, 1, 0.85, a);
  }
  cairo_rectangle(cr, 0, 0, s, s);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  // The context holds its own reference to its source, so this one can be given up.
  cairo_pattern_destroy(g);
}

void paint_wood(cairo_t* cr, const ImageSpec& im) {
  // Light grain in greys: the hard board multiplies it by its colour.
  const double s = im.width;
  cairo_rectangle(cr, 0, 0, s, s);
  set(cr, hex(0xf4f1ec));
  cairo_fill(cr);
  Rng rng("wood grain");
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 70; ++i) {
    // The draws happen in the order written, and the line width is drawn later in the same pass.
    // Adding, removing or moving one changes all the grain and knots after it. Starting heights
    // reach 20 units outside the tile so that waves also cross its upper and lower edges.
    const double y0 = rng.range(-20, s + 20), amp = rng.range(4, 18), freq = rng.range(1, 3);
    const double phase = rng.range(0, 2 * M_PI), shade = rng.range(0.72, 0.9);
    cairo_new_path(cr);
    // The frequency is rounded to 1, 2 or 3 waves, so the points at k = 0 and k = 64 have the same
    // height. With three waves there are still about 21 segments to a wave, enough to look smooth.
    for (int k = 0; k <= 64; ++k) {
      const double x = s * k / 64.0;
      // Whole periods across the tile, so it repeats side by side.
      const double y = y0 + amp * std::sin(x / s * 2 * M_PI * std::round(freq) + phase);
      if (k == 0)
        cairo_move_to(cr, x, y);
      else
        cairo_line_to(cr, x, y);
    }
    cairo_set_source_rgba(cr, shade, shade * 0.97, shade * 0.93, 0.55);
    cairo_set_line_width(cr, rng.range(1.5, 5));
    cairo_stroke(cr);
  }
  for (int i = 0; i < 6; ++i) {  // knots
    // The largest ring is 31 by 17 units, so a centre at least 60 from the edges keeps a knot from
    // being cut at the seam. The image must be more than 120 units wide for that range to exist.
    const double x = rng.range(60, s - 60), y = rng.range(60, s - 60);
    for (int r = 0; r < 4; ++r) {
      ellipse(cr, x, y, 10 + r * 7, 5 + r * 4);
      cairo_set_source_rgba(cr, 0.7, 0.66, 0.6, 0.35);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
    }
  }
}

void paint_balloon(cairo_t* cr, const ImageSpec& im) {
  const Color colours[] = {hex(0xff4d5a), hex(0x2f9be8), hex(0xffd23b),
                           hex(0x3fbf5a), hex(0x9b5de5), hex(0xff8c1a)};
  // Variants count from 1, and the colours repeat after six: variant 1 and variant 7 are both red.
  // Zero would index before the array.
  const Color c = colours[(im.variant - 1) % 6];
  const double w = im.width, h = im.height;
  // Back to front: the string, then the knot over its upper end, then the body. The body reaches
  // down to 0.76 of the height and the knot's tip is at 0.75, so the body hides the tip and no gap
  // shows.
  cairo_move_to(cr, w / 2, h * 0.80);
  cairo_curve_to(cr, w * 0.35, h * 0.88, w * 0.65, h * 0.92, w * 0.48, h - 1);
  cairo_set_source_rgba(cr, 0.3, 0.3, 0.35, 0.8);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  blob(
      cr,
      [=](cairo_t* k) {
        cairo_move_to(k, w / 2 - 5, h * 0.80);
        cairo_line_to(k, w / 2 + 5, h * 0.80);
        cairo_line_to(k, w / 2, h * 0.75);
        cairo_close_path(k);
      },
      darker(c, 0.1), 1.5, false);
  blob(
      cr, [=](cairo_t* k) { ellipse(k, w / 2, h * 0.39, w * 0.44, h * 0.37); }, c, 2.2, false);
  ellipse(cr, w * 0.36, h * 0.24, w * 0.09, h * 0.11);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
  cairo_fill(cr);
}

// ---- Parents' area ----------------------------------------------------------

void parents_panel(cairo_t* cr, double w, double h) {
  // Half of the 4-unit border lies outside the path, so an inset of 2 puts its outer edge exactly
  // on the image's edge. The painters of the four parents' pages call this first, since the nearly
  // opaque fill would cover anything drawn earlier.
  rounded_rect(cr, 2, 2, w - 4, h - 4, 22);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.96);
  cairo_fill_preserve(cr);
  set(cr, hex(0xffd23b));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

// Takes the button's centre, and everything scales with its height. With an icon the label moves
// right to make room: at 140 by 30 the icon sits 52 left of the centre and the label 7.5 right of
// it, at size 13.5. A long label is not shrunk to fit.
void printed_button(cairo_t* cr, double cx, double cy, double w, double h, Color c,
                    const std::string& label, const char* ic = nullptr) {
  pill_button(cr, cx - w / 2, cy - h / 2, w, h, c, 3);
  if (ic) {
    icon(cr, ic, cx - w / 2 + h * 0.6, cy - 1.5, h * 0.55, pal::white);
    text_centered(cr, label, cx + h * 0.25, cy - 1.5, h * 0.45, pal::white, Font::black);
  } else {
    text_centered(cr, label, cx, cy - 1.5, h * 0.45, pal::white, Font::black);
  }
}

void paint_parents_kids(cairo_t* cr, const ImageSpec& im) {
  const double w = im.width, h = im.height;
  parents_panel(cr, w, h);
  text_centered(cr, "Hello, grown-ups!", w / 2, 36, 28, hex(0x2660aa), Font::black);
  text_centered(cr, "Pelmo is made for little hands.", w / 2, 78, 18, hex(0x4a4a66), Font::bold);
  text_centered(cr, "Links for grown-ups sit behind a parents' check.", w / 2, 104, 18,
                hex(0x4a4a66), Font::bold);
  text_centered(cr, "We love hearing from families:", w / 2, 140, 18, hex(0x4a4a66), Font::bold);
  // The mail button: 140 x 30 centred 45 right of the top centre, 190 down.
  printed_button(cr, w / 2 + 45, 190, 140, 30, hex(0xff8c1a), "Write to us", "mail");
  ellipse(cr, 90, 190, 26, 26);
  set(cr, hex(0xffd9a0));
  cairo_fill(cr);
  // The helper adds only the features, so the coloured disc for the head has to be painted first.
  face(cr, 90, 186, 22, Mood::grin, true);
  ellipse(cr, 150, 196, 22, 22);
  set(cr, hex(0xf1b98a));
  cairo_fill(cr);
  face(cr, 150, 192, 18, Mood::happy, true);
}

void paint_parents_review(cairo_t* cr, const ImageSpec& im) {
  const double w = im.width, h = im.height;
  parents_panel(cr, w, h);
  // The rating area: 200 x 179 centred 140 left of the top centre, 85 down.
  const double cx = w / 2 - 140;
  star_path(cr, cx, 78, 56, 26);
  set(cr, hex(0xffd23b));
  cairo_fill_preserve(cr);
  set(cr, hex(0xc98a00));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  face(cr, cx, 80, 22, Mood::happy, false);
  // Star and button share cx, so they stay centred in the rating area together. The button spans y
  // 133 to 167 and covers the lowest part of the star's reach.
  printed_button(cr, cx, 150, 130, 34, hex(0xff5c8a), "Rate us", "heart");
  text_centered(cr, "Do you like Pelmo?", w / 2 + 90, 60, 24, hex(0x2660aa), Font::black);
  text_centered(cr, "A few kind words help", w / 2 + 90, 100, 17, hex(0x4a4a66), Font::bold);
  text_centered(cr, "other families find us.", w / 2 + 90, 124, 17, hex(0x4a4a66), Font::bold);
}

void paint_parents_store(cairo_t* cr, const ImageSpec& im) {
  const double w = im.width, h = im.height;
  parents_panel(cr, w, h);
  text_centered(cr, "More games from us", w / 2, 36, 26, hex(0x2660aa), Font::black);
  const Color tiles[] = {hex(0xff5a4e), hex(0x2f9be8), hex(0x3fbf5a), hex(0x9b5de5)};
  for (int i = 0; i < 4; ++i) {
    // Tiles of 40 with gaps of 6, the last one ending at x 218. They are placed from the left
    // edge, while the text and the button follow the middle of the panel.
    const double x = 40 + i * 46;
    blob(
        cr, [=](cairo_t* c) { rounded_rect(c, x, 100, 40, 40, 10); }, tiles[i], 2.5);
    star_path(cr, x + 20, 121, 12, 5.5);
    set(cr, pal::white);
    cairo_fill(cr);
  }
  text_centered(cr, "Colours, numbers, music", w / 2 + 125, 90, 16, hex(0x4a4a66), Font::bold);
  text_centered(cr, "and more to discover.", w / 2 + 125, 112, 16, hex(0x4a4a66), Font::bold);
  // The store button: 290 x 50 centred 125 right of the top centre, 174 down.
  printed_button(cr, w / 2 + 125, 174, 290, 44, hex(0x3fbf5a), "See all our apps", "plus");
}

void paint_parents_connect(cairo_t* cr, const ImageSpec& im) {
  const double w = im.width, h = im.height;
  parents_panel(cr, w, h);
  // Left: the mail tile (135 x 120 centred 135 left of the top centre, 120 down).
  const double mx = w / 2 - 135;
  // The tile is smaller than the area named above: 110 of its 135 units across, and y 72 to 160
  // within 60 to 180. Moving the tile beyond that would leave part of it outside.
  blob(
      cr, [=](cairo_t* c) { rounded_rect(c, mx - 55, 72, 110, 88, 20); }, hex(0xff8c1a), 3);
  icon(cr, "mail", mx, 108, 56, pal::white);
  text_centered(cr, "Mail", mx, 146, 18, pal::white, Font::black);
  // Right: the social tile (135 x 120 centred 125 right of the top centre, 50 down).
  const double sx = w / 2 + 125;
  blob(
      cr, [=](cairo_t* c) { rounded_rect(c, sx - 55, 12, 110, 80, 20); }, hex(0x2f6fd5), 3);
  icon(cr, "thumb", sx, 44, 44, pal::white);
  text_centered(cr, "Follow us", sx, 78, 16, pal::white, Font::black);
  text_centered(cr, "Stay in touch!", sx, 130, 22, hex(0x2660aa), Font::black);
}

void paint_tab_bar(cairo_t* cr, const ImageSpec& im) {
  // A corner radius of half the inner height turns the ends into half circles.
  rounded_rect(cr, 1, 1, im.width - 2, im.height - 2, (im.height - 2) / 2.0);
  cairo_set_source_rgba(cr, 0.05, 0.18, 0.4, 0.55);
  cairo_fill_preserve(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

void paint_tab(cairo_t* cr, const ImageSpec& im) {
  const char* icons[] = {"info", "heart", "plus", "more"};
  const Color colours[] = {hex(0x2f9be8), hex(0xff5c8a), hex(0x3fbf5a), hex(0xff9f1c)};
  // The variant packs two things: the lowest bit says whether the tab is selected, and the rest
  // picks the icon and colour. Variant 5 is the selected "plus" tab and variant 4 the same tab
  // unselected. With four icons the range is 0 to 7.
  const bool on = im.variant % 2 == 1;
  const int i = im.variant / 2;
  const double c = im.width / 2.0;
  if (on) {
    round_button(cr, c, c - 0.5, c - 2, colours[i], 1.5);
    icon(cr, icons[i], c, c - 0.5, im.width * 0.5, pal::white);
  } else {
    ellipse(cr, c, c, c - 2, c - 2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.2);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    icon(cr, icons[i], c, c, im.width * 0.5, pal::white);
  }
}

void paint_back_mark(cairo_t* cr, const ImageSpec& im) {
  round_button(cr, im.width / 2.0, im.height / 2.0 - 1, im.width / 2.0 - 2.5, hex(0xff8c1a), 2);
  icon(cr, "back", im.width / 2.0, im.height / 2.0 - 1, im.width * 0.5, pal::white);
}

void paint_logo(cairo_t* cr, const ImageSpec& im) {
  const double w = im.width, h = im.height;
  blob(
      cr, [=](cairo_t* c) { rounded_rect(c, 3, 3, w - 6, h - 8, 22); }, hex(0xffd23b), 3.5);
  // The star and the words have fixed x positions and only their height follows the image, so a
  // wider image needs them moved.
  star_path(cr, 36, h / 2 - 2, 22, 10);
  set(cr, hex(0xff5a4e));
  cairo_fill_preserve(cr);
  set(cr, pal::white);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  text_centered(cr, "EXAMPLE", 112, h / 2 - 12, 24, hex(0x2660aa), Font::black);
  text_centered(cr, "studio", 112, h / 2 + 14, 20, hex(0xff5a4e), Font::black);
}

void paint_dot(cairo_t* cr, const ImageSpec& im) {
  const double c = im.width / 2.0;
  ellipse(cr, c, c, c - 1, c - 1);
  // Only the fill depends on the variant: 1 is the yellow dot, and other values give the
  // half-transparent one. The outline is shared, so both have the same size.
  if (im.variant == 1)
    set(cr, hex(0xffd23b));
  else
    cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
  cairo_fill_preserve(cr);
  set(cr, pal::white);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

void paint_arrow(cairo_t* cr, const ImageSpec& im) {
  const double c = im.width / 2.0;
  round_button(cr, c, c - 0.5, c - 1.5, pal::white, 1);
  icon(cr, im.variant == 1 ? "next" : "back", c, c - 0.5, im.width * 0.55, hex(0x2660aa));
}

// ---- Parental gate ----------------------------------------------------------

const Color kGateBrown = hex(0x8a4f2a);

// The gate's card. The app writes the question and its four answer buttons
// over the lower half, centred about 305 from the left (the buttons' row spans
// 99 to 503, 273 to 333 down), so everything drawn here stays above y 165 and
// the lower half is the card's plain cream. The close mark sits over the top
// right corner.
void paint_gate_panel(cairo_t* cr, const ImageSpec& im) {
  const double w = im.width, h = im.height;
  // One outline serves the shadow, the fill and the border, so they cannot drift apart. The card
  // ends 9 units above the image's lower edge, which leaves room for the border and the shadow
  // below it.
  const auto card = [=](cairo_t* c) { rounded_rect(c, 6, 5, w - 12, h - 14, 36); };
  soft_shadow(cr, card, 0, 4, 3, 0.22);
  cairo_new_path(cr);
  card(cr);
  cairo_save(cr);
  // The path is not part of the saved state, so it outlives the restore and is stroked afterwards.
  // The restore has to come before that stroke, because the clip would cut off the outer half of
  // the 8-unit border.
  cairo_clip_preserve(cr);
  vertical_gradient(cr, 5, h * 0.5, lighter(pal::cream, 0.5), pal::cream);
  cairo_restore(cr);
  set(cr, kGateBrown);
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  // A thin inner line along the card's edge.
  rounded_rect(cr, 16, 15, w - 32, h - 34, 27);
  Color inner = kGateBrown;
  inner.a = 0.22;
  set(cr, inner);
  cairo_set_line_width(cr, 2);
  const double dash[] = {10, 8};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_stroke(cr);
  // Without this the padlock's strokes would be dashed as well.
  cairo_set_dash(cr, nullptr, 0, 0);

  // The padlock on the app's centre line.
  const double cx = 305;
  cairo_new_path(cr);
  cairo_arc(cr, cx, 82, 25, M_PI, 2 * M_PI);
  cairo_line_to(cr, cx + 25, 100);
  // The arc runs from left to right over the top and continues down the right leg. The left leg
  // therefore needs a sub-path of its own, ending where the arc began. Both legs end at y 100,
  // hidden behind the body that starts at 94.
  cairo_move_to(cr, cx - 25, 100);
  cairo_line_to(cr, cx - 25, 82);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  set(cr, kGateBrown);
  cairo_set_line_width(cr, 17);
  // Three strokes on one path, each narrower than the last: 17 for the brown edge, 10 for the
  // metal, 3 for the shine. The first two keep the path and the last one uses it up.
  cairo_stroke_preserve(cr);
  set(cr, hex(0xc7ccd6));
  cairo_set_line_width(cr, 10);
  cairo_stroke_preserve(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  blob_outline(
      cr, [=](cairo_t* c) { rounded_rect(c, cx - 42, 94, 84, 64, 14); }, hex(0xffb627), kGateBrown,
      5);
  ellipse(cr, cx, 118, 9, 9);
  // The slot starts at y 122, inside the round hole that reaches down to 127, so the two read as
  // one keyhole.
  cairo_move_to(cr, cx - 5, 122);
  cairo_line_to(cr, cx + 5, 122);
  cairo_line_to(cr, cx + 7, 142);
  cairo_line_to(cr, cx - 7, 142);
  cairo_close_path(cr);
  set(cr, darker(kGateBrown, 0.25));
  cairo_fill(cr);
  // Sparkles either side of it.
  const double sparkles[][3] = {
      {cx - 92, 88, 13}, {cx - 66, 140, 8}, {cx + 92, 88, 13}, {cx + 66, 140, 8}};
  const Color tints[] = {hex(0xff5c8a), hex(0x2f9be8), hex(0x3fbf5a), hex(0x9b5de5)};
  // The stars mirror each other in pairs about the padlock. The lower two end at y 148, above the
  // limit of 165 that keeps the question's half empty.
  for (int i = 0; i < 4; ++i) {
    star_path(cr, sparkles[i][0], sparkles[i][1], sparkles[i][2], sparkles[i][2] * 0.45, 5,
              i * 0.3);
    set(cr, tints[i]);
    cairo_fill_preserve(cr);
    set(cr, pal::white);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
}

// An answer button: a yellow face on a deeper rim, plain where the app writes
// the number.
void paint_gate_answer(cairo_t* cr, const ImageSpec& im) {
  const double w = im.width, h = im.height;
  const auto whole = [=](cairo_t* c) { rounded_rect(c, 2, 2, w - 4, h - 4, 15); };
  cairo_new_path(cr);
  whole(cr);
  set(cr, hex(0xe8a317));
  cairo_fill(cr);
  // The face is 5 units shorter than the whole button, and that strip of the deeper colour shows
  // below it as the rim.
  rounded_rect(cr, 2, 2, w - 4, h - 9, 15);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  vertical_gradient(cr, 2, h - 7, lighter(hex(0xffd23b), 0.3), hex(0xffd23b));
  cairo_restore(cr);
  // The clip kept the face's path. Without clearing it, the pale fill meant for the narrow gloss
  // strip would cover the whole face too.
  cairo_new_path(cr);
  rounded_rect(cr, 12, 6, w - 24, 9, 4.5);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
  cairo_fill(cr);
  whole(cr);
  set(cr, kGateBrown);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// The wrong-answer mark: a bold red cross with a white edge, readable over the
// yellow button and its number.
void paint_gate_error(cairo_t* cr, const ImageSpec& im) {
  // The arms end 0.26 of the width from the edges, which leaves room for the round caps of the
  // widest stroke. Both arms are in one path, so each colour is laid over the whole cross and no
  // edge line cuts through the middle. The widths 15, 11 and 7 leave rims of 2.
  const double w = im.width, h = im.height, m = w * 0.26;
  cairo_move_to(cr, m, m);
  cairo_line_to(cr, w - m, h - m);
  cairo_move_to(cr, w - m, m);
  cairo_line_to(cr, m, h - m);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  set(cr, pal::white);
  cairo_set_line_width(cr, 15);
  cairo_stroke_preserve(cr);
  set(cr, hex(0x9c1620));
  cairo_set_line_width(cr, 11);
  cairo_stroke_preserve(cr);
  set(cr, hex(0xe8313c));
  cairo_set_line_width(cr, 7);
  cairo_stroke(cr);
}

// Fits paint_card to the table's signature; the image's variant is the card number, from 1 to 8.
void paint_card_image(cairo_t* cr, const ImageSpec& im) {
  paint_card(cr, im.variant, im.width, im.height);
}

void paint_banner(cairo_t* cr, const ImageSpec& im) {
  const double w = im.width, h = im.height;
  const Color colours[] = {hex(0xff5a4e), hex(0x2f9be8), hex(0x3fbf5a), hex(0x9b5de5),
                           hex(0xff8c1a), hex(0x05bdd8), hex(0xe8313c), hex(0x3b4fb8)};
  // Variants count from 0 here. A variant without a banner throws at this line, before anything is
  // drawn; a negative one becomes a huge index and throws too, so it never reaches the colour
  // lookup below.
  const Banner& b = app_banners().at(static_cast<size_t>(im.variant));
  const Color c = colours[im.variant % 8];
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_clip(cr);
  vertical_gradient(cr, 0, h, lighter(c, 0.3), c);
  // The banner's own apk text is the seed, so changing that text also rearranges its stars.
  Rng rng(b.apk);
  for (int i = 0; i < 14; ++i) {
    star_path(cr, rng.range(0, w), rng.range(0, h), rng.range(8, 22), rng.range(3, 8), 5,
              rng.range(0, 1));
    cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
    cairo_fill(cr);
  }
  // This removes every clip on the context, also one set by a caller, and not just the rectangle
  // set above.
  cairo_reset_clip(cr);
  // A puzzle picture as the app's mascot on the left.
  const auto& subject = puzzles().at(static_cast<size_t>(im.variant * 3 % 30));
  blob(
      cr, [=](cairo_t* k) { ellipse(k, 150, 150, 120, 120); }, pal::white, 6, false);
  // The picture's box is 200 by 180 on a white disc 240 across. The subject steps by 3 through the
  // first 30 puzzles: variant 4 takes index 12, and variant 10 would start again at 0.
  draw_puzzle_picture(cr, subject, 50, 60, 200, 180);
  // Each text is drawn twice at the same place: first with the darker edge, then plain on top, so
  // the edge does not eat into the letters.
  text_centered(cr, "Pelmo", 440, 95, 44, pal::white, Font::black, darker(c, 0.45), 8);
  text_centered(cr, "Pelmo", 440, 95, 44, pal::white, Font::black);
  text_centered(cr, b.caption, 440, 160, 60, hex(0xffd23b), Font::black, darker(c, 0.45), 10);
  text_centered(cr, b.caption, 440, 160, 60, hex(0xffd23b), Font::black);
  printed_button(cr, 440, 240, 200, 50, hex(0x3fbf5a), "Get it", "plus");
}

// The keys are the painter names that image specs carry. A new kind of image needs an entry here,
// or paint_image throws when it meets it. The table is built once, on the first call.
const std::map<std::string, Painter>& painters() {
  static const std::map<std::string, Painter> m = {
      {"bg", paint_bg},
      {"landing_bg", paint_landing_bg},
      {"loading", paint_loading},
      {"checkmark", paint_checkmark},
      {"check_on", paint_check_on},
      {"check_off", paint_check_off},
      {"close", paint_close},
      {"settings", paint_settings},
      {"pointing", paint_pointing},
      {"shadow_panel", paint_shadow_panel},
      {"star_particle", paint_star_particle},
      {"gradient_overlay", paint_gradient_overlay},
      {"wood", paint_wood},
      {"balloon", paint_balloon},
      {"parents_kids", paint_parents_kids},
      {"parents_review", paint_parents_review},
      {"parents_store", paint_parents_store},
      {"parents_connect", paint_parents_connect},
      {"tab_bar", paint_tab_bar},
      {"tab", paint_tab},
      {"back_mark", paint_back_mark},
      {"logo", paint_logo},
      {"dot", paint_dot},
      {"arrow", paint_arrow},
      {"gate_panel", paint_gate_panel},
      {"gate_answer", paint_gate_answer},
      {"gate_error", paint_gate_error},
      {"card", paint_card_image},
      {"banner", paint_banner},
  };
  return m;
}

}  // namespace

// The lookup comes first, so an unknown name throws before the context is touched. Round joins are
// set for every painter and are still set when it returns, so callers that care save and restore
// around the call.
void paint_image(cairo_t* cr, const ImageSpec& image) {
  const auto it = painters().find(image.painter);
  if (it == painters().end()) throw std::runtime_error("no painter " + image.painter);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  it->second(cr, image);
}

// The files go through the same paint_image as the overview sheet, so the sheet shows what is
// written.
void write_image(const fs::path& root, const ImageSpec& image) {
  write_picture(root, image, [&](cairo_t* cr) { paint_image(cr, image); });
}

}  // namespace themegen
