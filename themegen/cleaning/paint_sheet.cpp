// The washing sheet's pictures: a progress bar with its phase icons, the
// four tools (a little fan, a sponge, a hand shower, a smiling sun), and
// the character's dirt: mud stains, soap foam and autumn leaves.
#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <utility>

#include "themegen/cleaning/cleaning.h"
#include "themegen/common/canvas.h"
#include "themegen/common/sheet_packer.h"

namespace themegen::cleaning {

namespace {

const Color kMud = hex(0x8a5a2e), kFoamShade = hex(0xcfe6f7), kWater = hex(0x5cc2f5);

// Uses up the current path: cairo_fill clears it, so a shape that also needs a rim is filled with
// cairo_fill_preserve first and then passed to outline.
void fill_path(cairo_t* cr, Color c) {
  set(cr, c);
  cairo_fill(cr);
}

// Strokes and clears the current path, so it comes last for a shape. Half of w falls outside the
// path, which is why the painters inset their shapes from the frame's edge.
void outline(cairo_t* cr, Color c, double w) {
  set(cr, c);
  cairo_set_line_width(cr, w);
  cairo_stroke(cr);
}

// Fills the current path with colours that change from left (0) to right (w).
void fill_across(cairo_t* cr, double w, std::initializer_list<std::pair<double, Color>> stops) {
  // The gradient runs from x = 0 to x = w in the current coordinates, so the path should start at
  // x = 0 too. Only red, green and blue are passed on; a stop's alpha has no effect.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
  for (const auto& [at, c] : stops) cairo_pattern_add_color_stop_rgb(p, at, c.r, c.g, c.b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  // The context holds its own reference to the pattern after cairo_set_source, so this gives up
  // only the local one.
  cairo_pattern_destroy(p);
}

// Captures by value, so the returned path can be kept and replayed after the call has ended.
PathFn circle(double cx, double cy, double r) {
  return [=](cairo_t* cr) { ellipse(cr, cx, cy, r, r); };
}

// pts is a flat list of x, y pairs, so 14 numbers make 7 points. The closure keeps its own copy of
// them.
PathFn smooth(std::vector<double> pts) {
  return [pts](cairo_t* cr) { smooth_closed(cr, pts.data(), static_cast<int>(pts.size() / 2)); };
}

PathFn rrect(double x, double y, double w, double h, double r) {
  return [=](cairo_t* cr) { rounded_rect(cr, x, y, w, h, r); };
}

// A soap bubble: clear inside, a bluish rim and two highlights.
void bubble_at(cairo_t* cr, double cx, double cy, double r, double line) {
  // Within the inner 0.2 r the first stop's colour carries on, so the middle stays almost clear
  // and the alpha climbs from 0.15 to 0.8 at the rim.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, r * 0.2, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.15);
  cairo_pattern_add_color_stop_rgba(p, 0.75, 0.85, 0.93, 1, 0.35);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.75, 0.85, 1, 0.8);
  ellipse(cr, cx, cy, r, r);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  set(cr, hex(0x7fb8e8, 0.95));
  cairo_set_line_width(cr, line);
  cairo_stroke(cr);
  // With y pointing down, 1.1 to 1.45 pi is the upper left of the bubble. The stroke before it
  // cleared the path, so no line joins the rim to this arc.
  cairo_arc(cr, cx, cy, r * 0.68, M_PI * 1.1, M_PI * 1.45);
  set(cr, {1, 1, 1, 0.95});
  cairo_set_line_width(cr, line * 1.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  ellipse(cr, cx + r * 0.35, cy + r * 0.4, r * 0.1, r * 0.1);
  set(cr, {1, 1, 1, 0.8});
  cairo_fill(cr);
}

// A cluster of foam: white balls with a pale blue underside, biggest in the middle.
void foam(cairo_t* cr, double w, double h, int k) {
  // The number is part of the seed, so each k gets its own arrangement. The order of the draws
  // matters: an added or moved rng call changes all the balls after it.
  Rng rng("cleaning foam " + std::to_string(k));
  // Gives 6 to 9 balls, for example 7 for k = 5, before the middle one is added.
  const int balls = 6 + k % 4;
  struct Ball {
    double x, y, r;
  };
  std::vector<Ball> list;
  for (int i = 0; i < balls; ++i) {
    const double u = rng.range(-1, 1), v = rng.range(-1, 1);
    const double r = std::min(w, h) * rng.range(0.16, 0.27);
    // The centre stays at least r + 1.5 from the edges, which leaves room for the rim of r + 1.2.
    // In a 40 x 40 frame with r = 10 the offset is at most 8.5, so the rim ends at 20 + 8.5 + 11.2
    // = 39.7.
    list.push_back({w / 2 + u * (w / 2 - r - 1.5), h / 2 + v * (h / 2 - r - 1.5), r});
  }
  // Added last so that it lies over the others; at 0.3 of the short side it is larger than their
  // limit of 0.27.
  list.push_back({w / 2, h / 2 + 1, std::min(w, h) * 0.3});
  // All the rims are painted before any ball. The balls then cover the rims inside the cluster,
  // and the blue line is left only around its outside.
  for (const Ball& b : list) {
    ellipse(cr, b.x, b.y, b.r + 1.2, b.r + 1.2);
    fill_path(cr, hex(0x9cc6e6));
  }
  for (const Ball& b : list) {
    // The bright spot sits up and to the left, about 0.53 r from the centre. With its own radius
    // of 0.1 r it still lies inside the ball, so the gradient covers the whole ball.
    cairo_pattern_t* p =
        cairo_pattern_create_radial(b.x - b.r * 0.35, b.y - b.r * 0.4, b.r * 0.1, b.x, b.y, b.r);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(p, 0.65, 0.97, 0.99, 1);
    cairo_pattern_add_color_stop_rgb(p, 1, kFoamShade.r, kFoamShade.g, kFoamShade.b);
    ellipse(cr, b.x, b.y, b.r, b.r);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  for (int i = 0; i < 3; ++i) {
    const Ball& b = list[static_cast<size_t>(i)];
    ellipse(cr, b.x - b.r * 0.35, b.y - b.r * 0.35, b.r * 0.18, b.r * 0.12);
    fill_path(cr, {1, 1, 1, 0.9});
  }
}

// A mud splat: a round, lumpy puddle with a few drops thrown off around it.
void stain(cairo_t* cr, double w, double h, int k) {
  Rng rng("cleaning stain " + std::to_string(k));
  const double cx = w / 2, cy = h / 2;
  // Keeps a band free around the puddle for its outline and the drops. A 40 x 30 frame gives 4.8,
  // so the radii become 15.2 and 10.2; tiny frames still get 1.5.
  const double margin = std::max(1.5, std::min(w, h) * 0.16);
  const double rx = w / 2 - margin, ry = h / 2 - margin;
  const int lumps = 5 + k % 3;
  std::vector<double> pts;
  // One random turn for the whole splat; the drops below start from it too, so they keep their
  // place relative to the lumps.
  const double turn = rng.range(0, 2 * M_PI);
  for (int i = 0; i < lumps; ++i) {
    const double a = turn + 2 * M_PI * i / lumps;
    const double f = rng.range(0.78, 1.0);
    pts.push_back(cx + std::cos(a) * rx * f);
    pts.push_back(cy + std::sin(a) * ry * f);
  }
  // The line grows with the picture: 2.5 for a short side of 40, and never under 1, which is
  // reached at 16.
  const double line = std::max(1.0, std::min(w, h) / 16);
  blob_outline(cr, smooth(pts), kMud, darker(kMud, 0.4), line, false);
  // A darker wet middle and a glint.
  ellipse(cr, cx + rx * 0.08, cy + ry * 0.1, rx * 0.5, ry * 0.45);
  fill_path(cr, darker(kMud, 0.15));
  ellipse(cr, cx - rx * 0.32, cy - ry * 0.36, rx * 0.2, ry * 0.12);
  fill_path(cr, hex(0xd9b48a, 0.8));
  // Frames narrower than 15 get no drops.
  if (w >= 15) {
    for (int i = 0; i < 3; ++i) {
      // Starts halfway between the first two lump points, then goes round in thirds, each shifted
      // by up to 0.3 radians (about 17 degrees).
      const double a = turn + M_PI / lumps + 2 * M_PI * i / 3 + rng.range(-0.3, 0.3);
      const double r = std::max(1.0, std::min(w, h) * 0.07);
      // The distance takes off the drop's own radius and 0.4 more, so a drop comes close to the
      // frame's edge but is not cut by it.
      ellipse(cr, cx + std::cos(a) * (w / 2 - r - 0.4), cy + std::sin(a) * (h / 2 - r - 0.4), r, r);
      fill_path(cr, darker(kMud, 0.1));
    }
  }
}

// An autumn leaf in a w x h frame, its stem at the bottom.
void leaf(cairo_t* cr, double w, double h, int k) {
  const Color colours[] = {hex(0x7cc242), hex(0xf29a2e), hex(0xe34b2f),
                           hex(0xf5c431), hex(0xb7d146), hex(0xd8632a),
                           hex(0x9bcf4a), hex(0xf0b13a), hex(0xc9432b)};
  // Counts from 1: k = 1 takes the first colour, k = 9 the last, and k = 10 starts again. As the
  // shape goes by k % 3, both repeat after nine leaves and each shape keeps to three of the
  // colours.
  const Color c = colours[(k + 8) % 9];
  const Color vein = darker(c, 0.35);
  // The blade lies between top and bot; the last 12 units are left for the stem, which ends at
  // stem_y.
  const double cx = w / 2, stem_y = h - 2, top = 2.5, bot = h - 12;
  const double hw = w / 2 - 2.5;
  // The stem.
  cairo_move_to(cr, cx, bot - 2);
  cairo_curve_to(cr, cx, bot + 4, cx + 2, stem_y - 3, cx + 4, stem_y);
  set(cr, darker(c, 0.45));
  cairo_set_line_width(cr, 2.4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // Each case below must set this, as it is called twice: for the filled outline and again for the
  // clip. The closures copy what they need, because the points in a case are gone after its break.
  PathFn shape;
  switch (k % 3) {
    case 0: {  // maple: five toothed lobes, the lower two smaller
      std::vector<double> pts;
      const double my = top + (bot - top) * 0.55, reach = std::min(hw, (bot - top) * 0.55);
      for (int lobe = 0; lobe < 5; ++lobe) {
        // The lobes are 0.95 radians (about 54 degrees) apart. Lobe 2 points straight up at -pi /
        // 2, while lobes 0 and 4 end up a little below the centre, since y grows downwards.
        const double a = -M_PI / 2 + (lobe - 2) * 0.95;  // the middle lobe points up
        const double r = lobe == 0 || lobe == 4 ? 0.72 : 1.0;
        const double side = 0.3;
        auto at = [&](double ang, double rr) {
          // reach cancels out here, so the tips spread by hw sideways, while the next line uses
          // 0.95 of reach for the height. reach must not be zero.
          pts.push_back(cx + std::cos(ang) * reach * rr * (hw / reach));
          pts.push_back(my + std::sin(ang) * reach * rr * 0.95);
        };
        // 0.475 is half the step between lobes, so the notch falls midway between two tips.
        at(a - 0.475, 0.38);     // the notch before the lobe
        at(a - side, r * 0.72);  // a tooth
        at(a - side * 0.45, r * 0.68);
        at(a, r);  // the tip
        at(a + side * 0.45, r * 0.68);
        at(a + side, r * 0.72);
      }
      // A last point on the middle line, below the centre, closes the outline between the two
      // lower lobes.
      pts.push_back(cx);
      pts.push_back(my + reach * 0.3);
      shape = [pts](cairo_t* cr) {
        const int n = static_cast<int>(pts.size() / 2);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, pts[0], pts[1]);
        for (int i = 1; i < n; ++i) cairo_line_to(cr, pts[2 * i], pts[2 * i + 1]);
        cairo_close_path(cr);
      };
      break;
    }
    case 1:  // an oval leaf with a pointed tip
      // The control points go beyond hw because the curve does not reach them: at its widest the
      // leaf is only about 0.81 hw to each side.
      shape = [=](cairo_t* cr) {
        cairo_move_to(cr, cx, top);
        cairo_curve_to(cr, cx + hw * 1.25, top + (bot - top) * 0.35, cx + hw * 0.9, bot, cx, bot);
        cairo_curve_to(cr, cx - hw * 0.9, bot, cx - hw * 1.25, top + (bot - top) * 0.35, cx, top);
        cairo_close_path(cr);
      };
      break;
    default:  // an oak leaf with rounded lobes
      shape = [=](cairo_t* cr) {
        std::vector<double> pts;
        const int lobes = 4;
        // Goes down the right side and back up the left, so the 18 points form one ring in order.
        // Taking both sides in the same direction would make the outline cross itself.
        for (int side : {1, -1}) {
          for (int i = 0; i <= lobes * 2; ++i) {
            const double u = static_cast<double>(i) / (lobes * 2);
            const double y = side > 0 ? top + u * (bot - top) : bot - u * (bot - top);
            const double v = (y - top) / (bot - top);
            // The width peaks at about v = 0.41 and is zero from v = 0.86 down. Without the min
            // the sine would turn negative there and swap the two sides.
            const double width = std::sin(M_PI * std::min(1.0, v * 1.1 + 0.05)) * hw;
            // Every second point is pulled in to 62 percent, which makes the dents between the
            // lobes.
            const double f = (i % 2) ? 0.62 : 1.0;
            pts.push_back(cx + side * width * f);
            pts.push_back(y);
          }
        }
        smooth_closed(cr, pts.data(), static_cast<int>(pts.size() / 2));
      };
      break;
  }
  blob_outline(cr, shape, c, vein, 2.0, true);
  // The veins, inside the leaf.
  cairo_save(cr);
  shape(cr);
  // Cuts off veins that run past the edge, as the side ones go out to half of hw whatever the
  // shape. The clip also clears the path, and it lasts until cairo_restore.
  cairo_clip(cr);
  cairo_move_to(cr, cx, bot);
  cairo_line_to(cr, cx, top + 6);
  for (int i = 1; i <= 3; ++i) {
    const double y = bot - (bot - top) * i / 4.5;
    cairo_move_to(cr, cx, y + 4);
    cairo_line_to(cr, cx - hw * 0.5, y - 3);
    cairo_move_to(cr, cx, y + 4);
    cairo_line_to(cr, cx + hw * 0.5, y - 3);
  }
  set(cr, {vein.r, vein.g, vein.b, 0.75});
  cairo_set_line_width(cr, 1.4);
  // All the veins are one path and one stroke, so the half-clear colour does not darken where they
  // cross.
  cairo_stroke(cr);
  cairo_restore(cr);
}

// The progress bar's icons, drawn in a 22 x 23 box (scaled to fit each frame).
void icon_blow(cairo_t* cr) {
  blob(cr, rrect(12, 10, 6, 12, 2), hex(0x4fa8d8), 1.2, false);
  ellipse(cr, 9.5, 9.5, 8.5, 8.5);
  fill_path(cr, hex(0xeaf6ff));
  for (int i = 0; i < 3; ++i) {
    cairo_save(cr);
    cairo_translate(cr, 9.5, 9.5);
    cairo_rotate(cr, i * 2 * M_PI / 3);
    ellipse(cr, 0, -4, 2.6, 4.2);
    // The path survives cairo_restore, as it is not part of the saved state, so the turned blade
    // is filled after the coordinates are back to normal.
    cairo_restore(cr);
    fill_path(cr, hex(0xff7a3c));
  }
  // The disc's path again, now for the rim, so that it is drawn over the blades.
  ellipse(cr, 9.5, 9.5, 8.5, 8.5);
  outline(cr, hex(0x2f6f99), 1.5);
  ellipse(cr, 9.5, 9.5, 1.8, 1.8);
  fill_path(cr, hex(0x2f6f99));
}

void icon_sponge(cairo_t* cr, double w, double h) {
  blob_outline(cr, rrect(1.5, 3.5, w - 3, h - 5, 4), hex(0xffd84a), hex(0xb8861b), 1.5, true);
  blob_outline(cr, rrect(1.5, 1.5, w - 3, 5, 2.5), hex(0x6cc24a), hex(0x3c7f28), 1.2, false);
  for (auto [x, y] : {std::pair{6.0, 11.0}, {13.0, 14.0}, {8.0, 17.0}, {14.5, 8.5}}) {
    ellipse(cr, x, y, 1.5, 1.3);
    fill_path(cr, hex(0xd9a82a));
  }
}

void icon_rain(cairo_t* cr) {
  blob(
      cr, [](cairo_t* cr) { ellipse(cr, 11, 7.5, 9.5, 6); }, hex(0x62c8f2), 1.5, true);
  for (auto [x, y] : {std::pair{5.0, 16.5}, {11.0, 19.0}, {17.0, 16.5}}) {
    cairo_move_to(cr, x, y - 3.2);
    cairo_curve_to(cr, x + 2.6, y, x + 2.2, y + 2.6, x, y + 2.6);
    cairo_curve_to(cr, x - 2.2, y + 2.6, x - 2.6, y, x, y - 3.2);
    cairo_close_path(cr);
    set(cr, hex(0x2f93d9));
    cairo_fill(cr);
  }
}

void sun_face(cairo_t* cr, double cx, double cy, double r, double line, int rays, double reach_x,
              double reach_y) {
  for (int i = 0; i < rays; ++i) {
    const double a = 2 * M_PI * i / rays;
    // Each ray's base takes 55 percent of its share of the circle. With 12 rays, 30 degrees apart,
    // a base is 16.5 degrees wide and 13.5 are left as a gap.
    const double a0 = a - M_PI / rays * 0.55, a1 = a + M_PI / rays * 0.55;
    cairo_move_to(cr, cx + std::cos(a0) * r * 0.9, cy + std::sin(a0) * r * 0.9);
    cairo_line_to(cr, cx + std::cos(a) * reach_x, cy + std::sin(a) * reach_y);
    cairo_line_to(cr, cx + std::cos(a1) * r * 0.9, cy + std::sin(a1) * r * 0.9);
    cairo_close_path(cr);
  }
  set(cr, hex(0xffa21f));
  cairo_fill_preserve(cr);
  outline(cr, hex(0xd9701a), line * 0.8);
  // The disc comes last and hides the bases of the rays, which start at 0.9 r. The separate
  // reaches let the rays fill a frame that is not square.
  blob_outline(cr, circle(cx, cy, r), hex(0xffd83a), hex(0xe08a1a), line, true);
}

}  // namespace

// Picks the painter by the frame's name, by exact match or by prefix, and returns after the first
// that fits. The order of the tests therefore matters where a prefix covers other names.
void paint_cleaning_frame(cairo_t* cr, const FrameSpec& f) {
  const std::string& n = f.name;
  const double w = f.width, h = f.height;
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // A trimmed frame is painted in the coordinates of its whole picture and moved back by the
  // trimmed offset: with source_y = 2, row 2 lands on row 0.
  if (f.trimmed) cairo_translate(cr, -f.source_x, -f.source_y);

  if (n == "bar-base") {
    // The inset of 0.75 is half the line width, so the white rim stays inside the frame. A radius
    // of half the height makes the ends round.
    blob_outline(cr, rrect(0.75, 0.75, w - 1.5, h - 1.5, (h - 1.5) / 2), hex(0x3d5170, 0.9),
                 hex(0xffffff), 1.5, false);
    return;
  }
  if (n == "bar-progress") {
    rounded_rect(cr, 0, 0, w, h, h / 2);
    fill_across(cr, w, {{0, {0.35, 0.82, 0.98}}, {0.5, {0.45, 0.86, 0.45}}, {1, {1.0, 0.84, 0.2}}});
    rounded_rect(cr, 3, 1.5, w - 6, 2.5, 1.25);
    fill_path(cr, {1, 1, 1, 0.55});
    return;
  }
  if (n == "bar-target") {
    star_path(cr, w / 2, h / 2 + 0.5, w / 2 - 1, w / 4 - 0.3, 5);
    set(cr, hex(0xffd22e));
    cairo_fill_preserve(cr);
    outline(cr, hex(0xc9861a), 1.2);
    return;
  }
  // Has to follow the three exact names above, which begin with "bar-" too and would otherwise be
  // caught here.
  if (n.rfind("bar-", 0) == 0) {  // the phase icons
    cairo_save(cr);
    if (n == "bar-blow") {
      icon_blow(cr);
    } else if (n == "bar-sponge") {
      icon_sponge(cr, w, h);
    } else if (n == "bar-rain") {
      icon_rain(cr);
    } else if (n == "bar-sun") {  // drawn whole (21 x 26); its top two rows stay empty
      sun_face(cr, 10.5, 14.5, 5.6, 1.3, 8, 9.8, 10.8);
      face(cr, 10.5, 14.0, 3.6, Mood::happy, false);
    }
    cairo_restore(cr);
    return;
  }
  if (n == "blow") {  // a little fan seen from the side: a motor, a neck, a foot
    const Color body = hex(0x4fb3e8), dark = hex(0x276f9c);
    // Foot, neck and motor overlap, and are painted in that order so that each hides the end of
    // the one before.
    blob_outline(cr, rrect(6, h - 13, w - 9, 10.5, 5), body, dark, 2.2, true);  // the foot
    blob_outline(cr, rrect(w / 2 + 2, 34, 9, h - 44, 4), lighter(body, 0.2), dark, 2.2, false);
    blob_outline(cr, smooth({3, 12, 22, 6, 40, 12, 46, 24, 40, 37, 22, 42, 3, 35}), body, dark, 2.4,
                 true);  // the motor
    ellipse(cr, 30, 23, 6, 6);
    fill_path(cr, lighter(body, 0.4));
    face(cr, 30, 22, 6.5, Mood::happy, true);
    ellipse(cr, 8, 23.3, 4.5, 9);  // where the propeller turns
    fill_path(cr, dark);
    return;
  }
  if (n == "propeler") {  // four blades around the anchor (0.5, 0.59)
    // Must agree with the anchor, or the propeller would wobble instead of turning about its hub.
    const double cx = w / 2, cy = h * 0.59;
    for (int i = 0; i < 4; ++i) {
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      cairo_rotate(cr, i * M_PI / 2 + 0.3);
      PathFn blade = [](cairo_t* cr) {
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, 9, -3, 11, -13, 2, -17);
        cairo_curve_to(cr, -4, -14, -4, -5, 0, 0);
        cairo_close_path(cr);
      };
      blob_outline(cr, blade, i % 2 ? hex(0xff7a3c) : hex(0xffb23c), hex(0xb84a1a), 1.8, false);
      cairo_restore(cr);
    }
    blob_outline(cr, circle(cx, cy, 4.5), hex(0xf2f2f2), hex(0x5a6a7a), 1.8, false);
    return;
  }
  if (n == "blow-eff") {  // the stream of air: soft white streaks
    Rng rng("cleaning stream");
    for (int i = 0; i < 7; ++i) {
      const double y = 3 + i * (h - 6) / 6 + rng.range(-1, 1);
      const double x0 = rng.range(2, 14), x1 = w - rng.range(2, 8);
      cairo_move_to(cr, x0, y);
      cairo_curve_to(cr, x0 + (x1 - x0) * 0.3, y - 2, x0 + (x1 - x0) * 0.7, y + 2, x1, y);
      set(cr, {1, 1, 1, 0.9});
      cairo_set_line_width(cr, rng.range(1.6, 3));
      cairo_stroke(cr);
    }
    return;
  }
  if (n.rfind("blow-p", 0) == 0) {  // a wisp of air or steam
    // Only the last character is read, so the number must be a single digit; "blow-p2" gives k = 2
    // and 6 balls.
    const int k = n.back() - '0';
    Rng rng("cleaning wisp " + std::to_string(k));
    const int balls = 4 + k;
    for (int pass = 0; pass < 2; ++pass) {
      // Each pass starts from the same copied state and so gets the same balls: first 1.2 larger
      // in grey-blue, then white on top. Drawing from rng itself would put the second set
      // elsewhere.
      Rng r2 = rng;
      for (int i = 0; i < balls; ++i) {
        const double u = (i + 0.5) / balls;
        // The sine makes the balls in the middle the largest and those at both ends smaller.
        const double rr = (h / 2 - 1.5) * (0.55 + 0.45 * std::sin(M_PI * u)) * r2.range(0.85, 1);
        const double x = 1.5 + rr + u * (w - 3 - 2 * rr),
                     y = h / 2 + r2.range(-1, 1) * (h / 2 - rr - 1);
        ellipse(cr, x, y, rr + (pass ? 0 : 1.2), rr + (pass ? 0 : 1.2));
        fill_path(cr, pass ? Color{1, 1, 1, 1} : hex(0xc9dcee));
      }
    }
    return;
  }
  if (n == "sponge") {
    const Color y = hex(0xffd84a), line = hex(0xb8861b);
    blob_outline(cr, smooth({6, 22, 32, 17, 59, 22, 61, 55, 58, 84, 32, 86, 7, 84, 4, 55}), y, line,
                 2.6, true);
    // Shares the points (6, 22), (32, 17) and (59, 22) with the top of the yellow part, so the two
    // meet along the same edge.
    blob_outline(cr, smooth({6, 22, 32, 17, 59, 22, 60, 10, 50, 4, 32, 3, 14, 4, 5, 10}),
                 hex(0x63c04a), hex(0x347a25), 2.4, true);  // the green scrub side
    Rng rng("cleaning sponge");
    for (int i = 0; i < 14; ++i) {
      const double x = rng.range(12, 54), yy = rng.range(30, 78);
      // A skipped hole does not draw its two radii, so changing this area also moves the holes
      // that come after it.
      if (std::abs(x - 32) < 14 && yy > 42 && yy < 66) continue;  // leave the face clear
      ellipse(cr, x, yy, rng.range(1.5, 3.2), rng.range(1.3, 2.6));
      fill_path(cr, hex(0xd9a82a));
    }
    face(cr, 32, 50, 12, Mood::grin, true);
    return;
  }
  if (n == "bubble") {
    bubble_at(cr, w / 2, h / 2, w / 2 - 1.5, 1.8);
    return;
  }
  if (n == "rain") {  // a hand shower: its head at the top left, facing down and left
    const Color chrome = hex(0xc9d3de), dark = hex(0x5f6f82);
    PathFn handle = [](cairo_t* cr) {
      cairo_move_to(cr, 26, 34);
      cairo_line_to(cr, 36, 31);
      cairo_line_to(cr, 43, 64);
      cairo_line_to(cr, 33, 66);
      cairo_close_path(cr);
    };
    // Painted before the head, which then covers the handle's upper end.
    blob_outline(cr, handle, chrome, dark, 2.2, true);
    cairo_save(cr);
    // The head and nozzle are drawn around their own centre and tilted together by 0.6 radians,
    // about 34 degrees.
    cairo_translate(cr, 22, 24);
    cairo_rotate(cr, 0.6);
    blob_outline(
        cr, [](cairo_t* cr) { ellipse(cr, 0, 0, 19, 15); }, chrome, dark, 2.4, true);
    blob_outline(
        cr, [](cairo_t* cr) { ellipse(cr, -3.5, 7, 14, 7.5); }, hex(0x6fd0ff), dark, 1.8,
        false);  // the nozzle plate
    // Five holes, 4.6 apart; the outer two sit 1.6 higher than the rest to follow the curve of the
    // plate.
    for (int i = -2; i <= 2; ++i) {
      ellipse(cr, -3.5 + i * 4.6, 7 + (std::abs(i) == 2 ? -1.2 : 0.4), 1.3, 1.1);
      fill_path(cr, hex(0x1d6fa5));
    }
    cairo_restore(cr);
    // Drawn after the restore, so the face stays upright on the tilted head.
    face(cr, 24, 17, 7, Mood::happy, true);
    return;
  }
  if (n == "water-hose-btm") {  // a length of hose, the same all along (it is stretched)
    cairo_rectangle(cr, 0, 0, w, h);
    const Color edge = {0.27, 0.33, 0.42}, side = {0.55, 0.63, 0.74}, lit = {0.82, 0.87, 0.93};
    // The colours change only across the width, so all rows are alike and stretching the length
    // does not show.
    fill_across(cr, w, {{0, edge}, {0.18, side}, {0.45, lit}, {0.8, side}, {1, edge}});
    return;
  }
  if (n.rfind("rain-drop", 0) == 0) {
    // A name ending in 2 gives a slimmer, paler drop.
    const bool second = n.back() == '2';
    const double cx = w / 2, top = 1.2, bottom = h - 1.2, r = w / 2 - 1.3;
    PathFn drop = [=](cairo_t* cr) {
      cairo_move_to(cr, cx, top);
      cairo_curve_to(cr, cx + r * (second ? 0.6 : 0.9), top + (bottom - top) * 0.4, cx + r * 1.05,
                     bottom - r * 0.6, cx, bottom);
      cairo_curve_to(cr, cx - r * 1.05, bottom - r * 0.6, cx - r * (second ? 0.6 : 0.9),
                     top + (bottom - top) * 0.4, cx, top);
      cairo_close_path(cr);
    };
    blob_outline(cr, drop, second ? lighter(kWater, 0.25) : kWater, hex(0x1f7fbf), 1.3, false);
    ellipse(cr, cx - r * 0.35, bottom - r * 1.1, r * 0.22, r * 0.38);
    fill_path(cr, {1, 1, 1, 0.85});
    return;
  }
  if (n == "sun-corona") {
    sun_face(cr, w / 2, h / 2, 24, 2.4, 12, w / 2 - 2, h / 2 - 2);
    face(cr, w / 2, h / 2 - 3, 16, Mood::grin, true);
    return;
  }
  if (n.rfind("stain", 0) == 0) {
    // The rest of the name must start with a number, as std::stoi throws when it finds none. The
    // number sets the seed and the count of lumps.
    stain(cr, w, h, std::stoi(n.substr(5)));
    return;
  }
  if (n.rfind("foam", 0) == 0) {
    foam(cr, w, h, std::stoi(n.substr(4)));
    return;
  }
  if (n.rfind("leaf-", 0) == 0) {
    // For example "leaf-7" gives 7 % 3 = 1, the oval shape, in the seventh colour.
    leaf(cr, w, h, std::stoi(n.substr(5)));
    return;
  }
  if (n == "leaf") {
    // The same drawing as "leaf-3", a maple leaf in the third colour, fitted to this frame's size.
    leaf(cr, w, h, 3);
    return;
  }
  if (n == "hairdryer") {
    const Color pink = hex(0xff8cc6), dark = hex(0xb0407c);
    // The grip and nozzle both reach under the round body, which is painted after them and hides
    // their ends.
    blob_outline(cr, rrect(44, 44, 18, 43, 7), pink, dark, 2.6, true);  // the grip
    blob_outline(cr, rrect(4, 20, 44, 22, 8), pink, dark, 2.6, true);   // the nozzle
    blob_outline(cr, circle(56, 32, 27), pink, dark, 2.8, true);
    blob_outline(cr, circle(56, 32, 15), hex(0xffd1ea), dark, 2.2, false);
    face(cr, 56, 29, 10, Mood::happy, false);
    return;
  }
  throw std::out_of_range("cleaning sheet: no painter for " + n);
}

void write_cleaning_sheet(const fs::path& root) {
  const SheetSpec& sheet = cleaning_sheet();
  // The painter works from 0, 0 in each frame's own coordinates; placing it on the packed sheet is
  // left to within_frame.
  write_sheet(root, sheet, pack_sheet(sheet), [](cairo_t* cr, const PlacedFrame& f) {
    within_frame(cr, f, [&] { paint_cleaning_frame(cr, f.spec); });
  });
}

}  // namespace themegen::cleaning
