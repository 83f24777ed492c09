// The painters of the folder's single images. Images that look like the
// shell's own marks (close, check, pointing hand, star, background) are
// painted by the shell's painters at this folder's sizes.
#include <cmath>
#include <map>

#include "themegen/common/icons.h"
#include "themegen/common/images.h"
#include "themegen/old/paint_old.h"
#include "themegen/shell/interface.h"

namespace themegen::old {

namespace {

using Painter = void (*)(cairo_t*, const ImageSpec&);

// kInfoBlue is one end of the info background's gradient and also the colour of the cards'
// headings, so a change moves both together.
const Color kInfoBlue = hex(0x1d3f7a), kAccent = hex(0xff2c00);

// A soapy puff: a few overlapping bubbles with light rims.
void paint_foam(cairo_t* cr, const ImageSpec& im) {
  const double s = im.width / 40.0;
  // Each row is centre x, centre y and radius on a grid 40 units wide. Only the width sets the
  // scale: in an image 80 wide the first bubble has its centre at (40, 44) and radius 26.
  const double bubbles[][3] = {{20, 22, 13}, {11, 15, 8}, {29, 13, 9}, {12, 29, 7}, {29, 29, 8}};
  for (const auto& b : bubbles) {
    ellipse(cr, b[0] * s, b[1] * s, b[2] * s, b[2] * s);
    cairo_set_source_rgba(cr, 0.92, 0.97, 1.0, 0.9);
    // The path is kept after the fill so that the rim runs along the same ellipse.
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_set_line_width(cr, 1.5 * s);
    cairo_stroke(cr);
    // The glint sits up and to the left in proportion to the radius: the first bubble's is at
    // (15.45, 16.8) on the grid, 3.25 by 2.34 in radius.
    ellipse(cr, (b[0] - b[2] * 0.35) * s, (b[1] - b[2] * 0.4) * s, b[2] * 0.25 * s,
            b[2] * 0.18 * s);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_fill(cr);
  }
}

// Sixteen soft rays from the centre, fading outwards (drawn additively).
void paint_rays(cairo_t* cr, const ImageSpec& im) {
  const double c = im.width / 2.0;
  // The gradient ends at the same radius as the rays and its last stop has no opacity, so the
  // rays' outer arcs show no hard edge.
  cairo_pattern_t* g = cairo_pattern_create_radial(c, c, 0, c, c, c);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.6, 0.95);
  cairo_pattern_add_color_stop_rgba(g, 0.55, 1, 0.85, 0.3, 0.5);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.8, 0.2, 0);
  for (int i = 0; i < 16; ++i) {
    // Rays stand 22.5 degrees apart and are 0.18 radians, about 10 degrees, wide, which leaves a
    // slightly wider gap between neighbours.
    const double a = i * M_PI / 8;
    cairo_move_to(cr, c, c);
    // With a current point at the centre, cairo_arc first adds a line to the arc's start, which
    // makes the ray a closed wedge.
    cairo_arc(cr, c, c, c, a - 0.09, a + 0.09);
    cairo_close_path(cr);
  }
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// A big round smiley.
void paint_smiley(cairo_t* cr, const ImageSpec& im) {
  // The shorter side sets the radius, less a margin of 5: a 200 by 160 image gets a radius of 75.
  const double cx = im.width / 2.0, cy = im.height / 2.0, r = std::min(cx, cy) - 5;
  blob(
      cr, [=](cairo_t* c) { ellipse(c, cx, cy, r, r); }, hex(0xffd23b), 5);
  face(cr, cx, cy + 4, r * 0.8, Mood::grin, true);
}

void paint_info_bg(cairo_t* cr, const ImageSpec& im) {
  const double w = im.width, h = im.height;
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_clip(cr);
  vertical_gradient(cr, 0, h, hex(0x2a5fb0), kInfoBlue);
  // The seed text is fixed, so the speckles depend on nothing but the image's size and the order
  // of the draws below. One more draw in the loop would rearrange them all.
  Rng rng("info background");
  for (int i = 0; i < 60; ++i) {
    const double r = rng.range(2, 7);
    ellipse(cr, rng.range(0, w), rng.range(0, h), r, r);
    cairo_set_source_rgba(cr, 1, 1, 1, rng.range(0.05, 0.18));
    cairo_fill(cr);
  }
  // This lifts every clip on the context, not just the one set above, so a clip set by a caller
  // would not survive this painter.
  cairo_reset_clip(cr);
}

// The shell's maker logo, made smaller.
void paint_info_logo(cairo_t* cr, const ImageSpec& im) {
  const ImageSpec logo{"", 185, 77, "logo"};
  // Width and height are scaled apart, so the logo keeps its shape only in images of 185 to 77
  // proportions.
  cairo_scale(cr, im.width / 185.0, im.height / 77.0);
  paint_image(cr, logo);
}

void paint_tab_bg(cairo_t* cr, const ImageSpec& im) {
  rounded_rect(cr, 1, 1, im.width - 2, im.height - 2, 6);
  set(cr, pal::white);
  cairo_fill(cr);
}

// White pictograms, tinted by the screen: more apps, rate, info, connect.
void paint_tab_icon(cairo_t* cr, const ImageSpec& im) {
  const double w = im.width, h = im.height;
  set(cr, pal::white);
  // Variants 0 to 2 have a case of their own; every other value gets the speech bubble.
  switch (im.variant) {
    case 0:
      for (int i = 0; i < 4; ++i) {
        // i % 2 is the column and i / 2 the row. For a width of 20 the squares span 0 to 9 and 11
        // to 20, a gutter of 2.
        rounded_rect(cr, (i % 2) * (w / 2 + 1), (i / 2) * (h / 2 + 1), w / 2 - 1, h / 2 - 1, 2);
        cairo_fill(cr);
      }
      break;
    case 1:
      star_path(cr, w / 2, h / 2 + 1, w / 2, w / 4.5);
      cairo_fill(cr);
      break;
    case 2:
      // The dot covers the top 5 units and the stem starts at 6.5, so a gap of 1.5 stays between
      // them at any size.
      ellipse(cr, w / 2, 2.5, 2.5, 2.5);
      cairo_fill(cr);
      rounded_rect(cr, 0, 6.5, w, h - 6.5, 1.5);
      cairo_fill(cr);
      break;
    default:
      rounded_rect(cr, 1, 1, w - 2, h - 6, 5);
      cairo_fill(cr);
      // The bubble's lower edge is at h - 5, so a tail starting at h - 6 overlaps it by one unit
      // and no seam shows. cairo_fill closes the triangle by itself.
      cairo_move_to(cr, 5, h - 6);
      cairo_line_to(cr, 4, h);
      cairo_line_to(cr, 11, h - 6);
      cairo_fill(cr);
      break;
  }
}

void paint_chevron(cairo_t* cr, const ImageSpec& im) {
  const double w = im.width, h = im.height;
  // The path below points right. Variant 0 maps x to w - x first, which turns the same path into a
  // left-pointing chevron.
  if (im.variant == 0) {
    cairo_translate(cr, w, 0);
    cairo_scale(cr, -1, 1);
  }
  // Half the line's width, 2, is added around the path by the round caps and joins. Starting at 3
  // and turning at w - 4 keeps the stroke inside the image.
  cairo_move_to(cr, 3, 3);
  cairo_line_to(cr, w - 4, h / 2);
  cairo_line_to(cr, 3, h - 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 4);
  set(cr, pal::white);
  cairo_stroke(cr);
}

void paint_info_home(cairo_t* cr, const ImageSpec& im) {
  pill_button(cr, 1, 1, im.width - 2, im.height - 2, hex(0xff8c1a), 2);
  icon(cr, "home", im.width / 2.0, im.height / 2.0 - 1, im.height * 0.6, pal::white);
}

// The backing of the three info cards, to be drawn before their contents because it covers what
// lies beneath. The shape is a function so that shadow and outline follow the same path. It leaves
// 6 units free below and only 3 above, room for the shadow.
void card(cairo_t* cr, double w, double h) {
  const auto shape = [=](cairo_t* c) { rounded_rect(c, 4, 3, w - 8, h - 9, 18); };
  soft_shadow(cr, shape, 0, 3, 2, 0.25);
  blob_outline(cr, shape, pal::cream, hex(0xc9a66b), 3, false);
}

void paint_info_review(cairo_t* cr, const ImageSpec& im) {
  const double w = im.width, h = im.height;
  card(cr, w, h);
  text_centered(cr, "Enjoying Pelmo?", w / 2, 34, 22, kInfoBlue, Font::black);
  for (int i = 0; i < 5; ++i) {
    // The middle star, i = 2, lies on the centre line and the others 38 apart. With an outer
    // radius of 17 that leaves 4 units between neighbours.
    star_path(cr, w / 2 + (i - 2) * 38, 84, 17, 7.5);
    set(cr, hex(0xffd23b));
    cairo_fill_preserve(cr);
    set(cr, hex(0xc98a00));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  }
  // The pill is centred by hand: its left edge is half of its 140 width from the middle. Change
  // both numbers together.
  pill_button(cr, w / 2 - 70, 122, 140, 40, hex(0xff5c8a), 2.5);
  text_centered(cr, "Rate us", w / 2, 140, 19, pal::white, Font::black);
}

void paint_info_about(cairo_t* cr, const ImageSpec& im) {
  const double w = im.width, h = im.height;
  card(cr, w, h);
  text_centered(cr, "About us", w / 2, 32, 24, kInfoBlue, Font::black);
  const char* lines[] = {"We make calm, happy games", "for little hands and big smiles.",
                         "No tricks, no rush, just play."};
  for (int i = 0; i < 3; ++i)
    text_centered(cr, lines[i], w / 2, 72 + i * 26, 15, hex(0x4a4a66), Font::bold);
  text_centered(cr, "Say hello:", 65, 168, 14, hex(0x4a4a66), Font::bold);
  // The mail button where the screen's 70 x 18 hot spot lies: (30, 183.75).
  pill_button(cr, 30, 183.75, 70, 20, hex(0xff8c1a), 2);
  // The label's x of 65 is the middle of the pill, which runs from 30 to 100. Move the two
  // together, along with the hot spot.
  text_centered(cr, "Mail us", 65, 193, 11, pal::white, Font::black);
}

void paint_info_connect(cairo_t* cr, const ImageSpec& im) {
  const double w = im.width, h = im.height;
  card(cr, w, h);
  // Two 90 x 90 buttons where the hot spots lie: mail at the left, the page at the right.
  round_button(cr, 45.25, 25 + 45, 36, hex(0xff8c1a), 3);
  // Both buttons are centred on their hot spots: 25 is a spot's top and 45 half its side. The
  // icons sit 2 units higher than the buttons' centres.
  icon(cr, "mail", 45.25, 25 + 43, 40, pal::white);
  round_button(cr, 185.25, 25 + 45, 36, hex(0x2f9be8), 3);
  icon(cr, "thumb", 185.25, 25 + 43, 40, pal::white);
  text_centered(cr, "Mail", 45.25, 134, 13, kInfoBlue, Font::black);
  text_centered(cr, "Our page", 185.25, 134, 13, kInfoBlue, Font::black);
  text_centered(cr, "Stay in touch", w / 2 - 5, 16, 14, kInfoBlue, Font::black);
}

// The older puzzle screens' back and next arrows: a pill with an arrow.
void paint_pill_arrow(cairo_t* cr, const ImageSpec& im) {
  // Variant 1 is the green next arrow and any other value the orange back arrow. The icon below
  // repeats this test, so both must change together.
  const Color c = im.variant == 1 ? hex(0x3fbf5a) : hex(0xff8c1a);
  pill_button(cr, 1, 1, im.width - 2, im.height - 2, c, 2);
  icon(cr, im.variant == 1 ? "next" : "back", im.width / 2.0, im.height / 2.0 - 1, im.height * 0.62,
       pal::white);
}

// The older screens' background: a warm wooden floor under a pale wall.
void paint_older_bg(cairo_t* cr, const ImageSpec& im) {
  const double w = im.width, h = im.height;
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_clip(cr);
  vertical_gradient(cr, 0, h * 0.62, hex(0xfff3d6), hex(0xffe2a8));
  cairo_reset_clip(cr);
  for (int i = 0; i < 8; ++i) {
    // The wall ends at 0.62 of the height and eight boards of 0.0475 fill the remaining 0.38
    // exactly. Another number of boards needs another board height.
    cairo_rectangle(cr, 0, h * 0.62 + i * h * 0.0475, w, h * 0.0475);
    set(cr, i % 2 ? hex(0xd9a066) : hex(0xcf9459));
    cairo_fill(cr);
  }
  // The skirting hides the joint, from 6 units above it to 2 below. It comes last because the
  // first board would cover its lower part.
  cairo_rectangle(cr, 0, h * 0.62 - 6, w, 8);
  set(cr, hex(0xb07442));
  cairo_fill(cr);
}

// The keys are matched against an image's painter name. A name that is not listed here is no error
// at this point: write_old_image hands that image to paint_image instead. The map is built once,
// on first use.
const std::map<std::string, Painter>& painters() {
  static const std::map<std::string, Painter> m = {
      {"foam", paint_foam},
      {"rays", paint_rays},
      {"smiley", paint_smiley},
      {"info_bg", paint_info_bg},
      {"info_logo", paint_info_logo},
      {"tab_bg", paint_tab_bg},
      {"tab_icon", paint_tab_icon},
      {"chevron", paint_chevron},
      {"info_home", paint_info_home},
      {"info_review", paint_info_review},
      {"info_about", paint_info_about},
      {"info_connect", paint_info_connect},
      {"pill_arrow", paint_pill_arrow},
      {"older_bg", paint_older_bg},
  };
  return m;
}

}  // namespace

// Finds the painter by name and draws through write_picture. The round line join is set here for
// all painters; the review card's stars, for one, set none of their own.
void write_old_image(const fs::path& root, const ImageSpec& image) {
  write_picture(root, image, [&](cairo_t* cr) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const auto it = painters().find(image.painter);
    if (it != painters().end())
      it->second(cr, image);
    else
      paint_image(cr, image);  // one of the shell's marks
  });
}

}  // namespace themegen::old
