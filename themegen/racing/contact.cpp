// The racing overview sheet: the cars put together with their physics
// polygons, every picture, and every level's profile at one scale.
#include <cmath>

#include "themegen/common/contact.h"
#include "themegen/racing/manifest.h"

namespace themegen::racing {

std::vector<std::string> draw_racing_sheets(const fs::path& dir) {
  const int width = 2400;
  Canvas c(width, 2500);
  cairo_t* cr = c.cr();
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  auto label = [&](const std::string& t, double x, double y) { contact_label(cr, t, x, y, 14); };
  // The cars: four faces, wheel and legs, at twice their size, with the
  // body's physics polygons over the first face.
  double y = 20;
  for (const auto& car : cars()) {
    double x = 20;
    for (int f = 0; f < 4; ++f) {
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_scale(cr, 2, 2);
      cairo_rectangle(cr, 0, 0, car.frame_w, car.frame_h);
      cairo_set_source_rgb(cr, 0.88, 0.95, 1);
      cairo_fill(cr);
      paint_car(cr, car, f);
      cairo_restore(cr);
      // Placed after the restore, so in sheet pixels: x + frame_w is the middle of the doubled
      // frame.
      label(kFaces[f], x + car.frame_w, y + 2 * car.frame_h + 12);
      x += 2 * car.frame_w + 30;
    }
    // Put together as the car stands: legs over wheels over body.
    cairo_save(cr);
    cairo_translate(cr, x + 10, y);
    cairo_scale(cr, 2, 2);
    paint_car(cr, car, 0);
    // The rear distance counts from the frame's left edge, the front one from its right; both give
    // a wheel's middle.
    for (double wx : {car.rwdist, car.frame_w - car.fwdist}) {
      cairo_save(cr);
      cairo_translate(cr, wx - car.wheel / 2, car.frame_h + car.wheel_y - car.wheel / 2);
      paint_wheel(cr, car, car.wheel);
      cairo_restore(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, car.legs_x, car.legs_y);
    paint_legs(cr, car);
    cairo_restore(cr);
    for (const auto& s : car_shapes()) {
      if (s.name != car.name) continue;
      for (const auto& p : s.polygons) {
        // Without a new sub path, a line would join this polygon to the one before.
        cairo_new_sub_path(cr);
        // Corners are relative to the body's centre, so half the frame moves them to its top-left
        // origin.
        for (size_t i = 0; i < p.size(); i += 2)
          cairo_line_to(cr, p[i] + car.frame_w / 2.0, p[i + 1] + car.frame_h / 2.0);
        cairo_close_path(cr);
      }
      cairo_set_source_rgba(cr, 0, 0.3, 1, 0.8);
      cairo_set_line_width(cr, 0.6);
      cairo_stroke(cr);
    }
    cairo_restore(cr);
    label(car.name, x + car.frame_w + 10, y + 2 * car.frame_h + 12 + 2 * car.wheel);
    y += 2 * car.frame_h + 2 * car.wheel + 40;
  }
  // Every picture, fitted into a cell.
  const double cell = 150;
  size_t n = 0;
  for (const auto& p : pictures()) {
    const double cx = 20 + (n % 15) * cell, cy = y + (n / 15) * (cell + 26);
    // Leaves 8 pixels on each side and never enlarges beyond double: 400 by 200 gets 134 / 400 =
    // 0.335.
    const double k = std::min({(cell - 16) / p.width, (cell - 16) / p.height, 2.0});
    cairo_save(cr);
    cairo_translate(cr, cx + (cell - p.width * k) / 2, cy + (cell - p.height * k) / 2);
    cairo_scale(cr, k, k);
    cairo_rectangle(cr, 0, 0, p.width, p.height);
    cairo_set_source_rgb(cr, 0.9, 0.93, 0.96);
    cairo_fill(cr);
    p.paint(cr, p.width, p.height);
    cairo_restore(cr);
    label(p.path.substr(p.path.rfind('/') + 1), cx + cell / 2, cy + cell + 6);
    ++n;
  }
  // Rounds up to whole rows: 31 pictures take 45 / 15 = 3.
  y += ((n + 14) / 15) * (cell + 26) + 20;
  // The levels' profiles: ground, coins (yellow), obstacles (red), mud
  // (brown), flags (green and black), at one scale for all.
  const double k = (width - 120) / 22500.0, rowH = 95;
  for (int lv = 1; lv <= kLevels; ++lv) {
    const Level level = make_level(lv);
    const double top = y + (lv - 1) * rowH, sy = 0.13;
    // Level 9, the longest at 22398, ends near 2290, which leaves room for its label.
    auto px = [&](double x) { return 20 + x * k; };
    auto py = [&](double v) { return top + 10 + (v - 40) * sy; };
    cairo_new_path(cr);
    // Skips the bottom-left corner, whose depth would run over the rows below; the outline closes
    // at the row's foot instead.
    for (size_t i = 1; i < level.polygon.size(); ++i)
      cairo_line_to(cr, px(level.polygon[i].first), py(level.polygon[i].second));
    cairo_line_to(cr, px(level.length()), top + rowH - 4);
    cairo_line_to(cr, px(0), top + rowH - 4);
    cairo_close_path(cr);
    set(cr, hex(0xc8955a));
    cairo_fill(cr);
    for (const auto& l : level.layers) {
      for (const auto& e : l.elements) {
        Color col = hex(0xffcf33);
        // The spelling must match the layer name make_level gives, or obstacles turn yellow like
        // coins.
        if (l.name == "obsticles")
          col = pal::red;
        else if (l.name == "sensors")
          col = hex(0x6b4423);
        else if (l.name == "back")
          continue;
        else if (e.name == "startflag.png")
          col = pal::green;
        else if (e.name == "endflag.png")
          col = pal::ink;
        // At this scale small things would nearly vanish, so no side is under 1.5 pixels.
        cairo_rectangle(cr, px(e.x), py(e.y), std::max(1.5, e.width * k),
                        std::max(1.5, e.height * sy));
        set(cr, col);
        cairo_fill(cr);
      }
    }
    label("level " + std::to_string(lv), px(level.length()) + 40, top + 30);
  }
  write_file(dir, "racing.png", c.png());
  return {"racing.png"};
}

}  // namespace themegen::racing
