// The kit's scenery fitted to a picture of its own, w x h, in a bolder
// look outlined in ink: the racing track's trees, fence, hedge and clouds.
#include <utility>

#include "themegen/common/scenery.h"

namespace themegen::scenery {

void sprite_tree(cairo_t* cr, double w, double h, bool round) {
  // The trunk goes first and starts at 0.55h, because both crowns reach down to 0.68h and must
  // cover its top.
  cairo_rectangle(cr, w / 2 - w * 0.07, h * 0.55, w * 0.14, h * 0.45);
  fill_and_line(cr, hex(0x9a6236), pal::ink, 2.4);
  if (round) {
    blob(
        cr,
        [&](cairo_t* k) {
          const double xy[] = {w * 0.5,  h * 0.04, w * 0.8, h * 0.12, w * 0.96, h * 0.38,
                               w * 0.82, h * 0.62, w * 0.5, h * 0.68, w * 0.18, h * 0.62,
                               w * 0.04, h * 0.38, w * 0.2, h * 0.12};
          smooth_closed(k, xy, 8);
        },
        hex(0x55b84a), 3);
    for (auto [x, y] : {std::pair{0.35, 0.3}, {0.62, 0.42}, {0.45, 0.52}, {0.7, 0.22}}) {
      // Both radii come from w, so the dots stay round in a picture that is not square.
      ellipse(cr, w * x, h * y, w * 0.05, w * 0.05);
      set(cr, pal::red);
      cairo_fill(cr);
    }
  } else {
    for (int i = 0; i < 3; ++i) {
      // Tiers run from 0.03h to 0.4h, 0.2h to 0.54h and 0.37h to 0.68h, each painted over the foot
      // of the one above. The widest has a half width of 0.48w, just inside the picture.
      const double top = h * (0.03 + 0.17 * i), bottom = h * (0.4 + 0.14 * i);
      const double half = w * (0.28 + 0.1 * i);
      blob(
          cr,
          [&](cairo_t* k) {
            polygon(k, {w / 2, top, w / 2 + half, bottom, w / 2 - half, bottom});
          },
          hex(0x3f9e5a), 3);
    }
  }
}

void sprite_fence(cairo_t* cr, double w, double h, Color wood) {
  for (double y : {h * 0.3, h * 0.62}) {
    rounded_rect(cr, 2, y, w - 4, h * 0.13, 3);
    fill_and_line(cr, wood, pal::ink, 2);
  }
  // Pickets are 12 wide and come after the rails to lie over them; w = 100 gives them at 8, 38 and
  // 68.
  for (double x = 8; x < w - 10; x += 30) {
    cairo_new_path(cr);
    polygon(cr, {x, h, x, h * 0.12, x + 6, h * 0.02, x + 12, h * 0.12, x + 12, h});
    fill_and_line(cr, lighter(wood, 0.15), pal::ink, 2);
  }
}

void sprite_hedge(cairo_t* cr, double w, double h) {
  // Far trees in soft greens, for the nearest background.
  Rng rng("racing hedge");
  // The generator is made anew from a fixed text in every call, so the trees come out the same
  // each time.
  for (int i = 0; i < 6; ++i) {
    const double cx = w * (0.1 + 0.16 * i) + rng.range(-6, 6), r = rng.range(h * 0.22, h * 0.34);
    cairo_rectangle(cr, cx - 3, h - r * 1.4, 6, r * 1.4);
    set(cr, hex(0x9c8a6a));
    cairo_fill(cr);
    ellipse(cr, cx, h - r * 1.5, r, r * 1.1);
    set(cr, i % 2 ? hex(0x6fb46a) : hex(0x82c27a));
    cairo_fill(cr);
  }
  // Painted last, the band hides the trunks' feet and the crowns' lower ends, which stop at 0.4r,
  // at most 0.136h, above the bottom.
  cairo_rectangle(cr, 0, h * 0.82, w, h * 0.18);
  set(cr, hex(0x78b96e));
  cairo_fill(cr);
}

void sprite_cloud(cairo_t* cr, double w, double h) {
  // The rim is already in picture units, hence the origin 0, 0 and scale 1 below.
  CloudLook look{.alpha = 1, .outline = 3, .line = hex(0xb9d9f2)};
  look.rim = {w * 0.08, h * 0.8,  w * 0.06, h * 0.5,  w * 0.25, h * 0.32,
              w * 0.4,  h * 0.08, w * 0.62, h * 0.12, w * 0.76, h * 0.32,
              w * 0.94, h * 0.45, w * 0.92, h * 0.82, w * 0.5,  h * 0.9};
  cloud(cr, 0, 0, 1, look);
}

}  // namespace themegen::scenery
