// The pictures of the car and level selection: the background, the two
// panels, each car whole at the size the carousel shows it twice over, the
// carousel's arrows and page dots, and the level tile.
#include <algorithm>
#include <cmath>

#include "themegen/common/scenery.h"
#include "themegen/common/util.h"
#include "themegen/racing/manifest.h"
#include "themegen/racing/paint.h"

namespace themegen::racing {

namespace {

void background(cairo_t* cr, double w, double h) {
  scenery::sky(cr, w, h, hex(0x7fc8ff), hex(0xe4f6ff));
  // Three ridges of hills and a band of grass along the bottom.
  auto ridge = [&](double base, double a1, double a2, int k1, int k2, Color c) {
    scenery::hills(cr, {w, base, {{-a1, 1.0 * k1, 0}, {-a2, 1.0 * k2, 1}}}, 0, w, w / 256, h, c);
  };
  // Back to front, each ridge lower and flatter than the last. The cycle counts differ so that the
  // crests don't line up, and they are whole numbers so that the two side edges match.
  ridge(h * 0.55, h * 0.06, h * 0.03, 3, 7, hex(0xa6d7a0));
  ridge(h * 0.68, h * 0.05, h * 0.02, 4, 9, hex(0x8cc77f));
  ridge(h * 0.86, h * 0.02, h * 0.01, 5, 11, hex(0x5cb84f));
}

void panel(cairo_t* cr, double w, double h, Color c) {
  rounded_rect(cr, 3, 3, w - 6, h - 6, 18);
  // The colour is set by hand, not through fill_stroke, because the panel needs an opacity of its
  // own.
  cairo_set_source_rgba(cr, c.r, c.g, c.b, 0.92);
  cairo_fill_preserve(cr);
  set(cr, darker(c, 0.35));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  rounded_rect(cr, 10, 10, w - 20, h - 20, 12);
  set(cr, lighter(c, 0.4));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// The car put together, fitted into the picture with its wheels on the bottom edge.
void whole_car(cairo_t* cr, const CarArt& car, double w, double h) {
  const double tall = car.frame_h + car.wheel_y + car.wheel / 2;
  // The smaller ratio makes the car fit both ways with 2 pixels to spare. A car 100 wide and 60
  // tall in 238 by 164 gives 2.34 and 2.67, so 2.34 is used.
  const double k = std::min((w - 4) / car.frame_w, (h - 4) / tall);
  cairo_save(cr);
  // Moved before scaling, so the offsets are in picture pixels. In that example the left edge is
  // at 2 and the top at 21.6, which puts the wheels' lowest point at 162, 2 above the bottom.
  cairo_translate(cr, (w - car.frame_w * k) / 2, h - 2 - tall * k);
  cairo_scale(cr, k, k);
  paint_car_whole(cr, car);
  cairo_restore(cr);
}

void arrow(cairo_t* cr, double w, double h, bool next) {
  cairo_save(cr);
  if (!next) {
    // Mirrors x to w - x, so one outline serves both arrows: the tip at 0.88 w lands at 0.12 w.
    cairo_translate(cr, w, 0);
    cairo_scale(cr, -1, 1);
  }
  cairo_move_to(cr, w * 0.18, h * 0.1);
  cairo_line_to(cr, w * 0.88, h * 0.5);
  cairo_line_to(cr, w * 0.18, h * 0.9);
  cairo_close_path(cr);
  fill_stroke(cr, pal::orange, 1.6);
  cairo_restore(cr);
}

void dot(cairo_t* cr, double w, double h, bool full) {
  // The outline adds 0.7 to the radius, so at 14 wide the dot reaches 6.5 of the 7 available.
  ellipse(cr, w / 2, h / 2, w / 2 - 1.2, h / 2 - 1.2);
  if (full) {
    fill_stroke(cr, pal::yellow, 1.4);
  } else {
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_fill_preserve(cr);
    set(cr, pal::ink);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
  }
}

void tile(cairo_t* cr, double w, double h) {
  rounded_rect(cr, 2, 2, w - 4, h - 4, 10);
  fill_stroke(cr, pal::green, 2.5);
  rounded_rect(cr, 7, 6, w - 14, h * 0.4, 7);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
  cairo_fill(cr);
}

}  // namespace

std::vector<Picture> select_pictures() {
  const std::string u = std::string(kFolder) + "UI/";
  std::vector<Picture> v = {
      {u + "Background.png", 1024, 384, background},
      {u + "Car-Select-Panel.png", 212, 262,
       [](cairo_t* c, double w, double h) { panel(c, w, h, pal::sky); }},
      {u + "Level-Select-Panel.png", 237, 262,
       [](cairo_t* c, double w, double h) { panel(c, w, h, pal::purple); }},
      {u + "btn-prev.png", 22, 27, [](cairo_t* c, double w, double h) { arrow(c, w, h, false); }},
      {u + "btn-next.png", 22, 27, [](cairo_t* c, double w, double h) { arrow(c, w, h, true); }},
      {u + "pg-full.png", 14, 14, [](cairo_t* c, double w, double h) { dot(c, w, h, true); }},
      {u + "pg-empty.png", 14, 14, [](cairo_t* c, double w, double h) { dot(c, w, h, false); }},
      {u + "Stage-Node-Passed.png", 64, 63, tile},
  };
  const struct {
    const char* name;
    int w, h;
  } sizes[] = {{"Car2", 238, 164}, {"Car6", 257, 166}, {"Car8", 214, 191}, {"Car10", 197, 217}};
  // A name without a car in cars() adds no picture and raises no error. The painter keeps a
  // reference to the car, so cars() has to return a list that outlives the pictures.
  for (const auto& s : sizes)
    for (const CarArt& car : cars())
      if (car.name == s.name)
        v.push_back({u + s.name + ".png", s.w, s.h,
                     [&car](cairo_t* c, double w, double h) { whole_car(c, car, w, h); }});
  return v;
}

}  // namespace themegen::racing
