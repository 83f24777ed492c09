// The four racing cars: each a sheet of four faces on a two-by-two grid, a
// wheel and a pair of legs. The body is painted from the car's own physics
// polygons, so the picture and the body the physics world moves agree.
#include <algorithm>
#include <cmath>

#include "themegen/common/images.h"
#include "themegen/common/sheet_packer.h"
#include "themegen/racing/manifest.h"
#include "themegen/racing/paint.h"

namespace themegen::racing {

namespace {

const Color kInk = pal::ink;
const Color kGlass = hex(0xbfe8ff);
const Color kTyre = hex(0x3b3542);

// Where a car's face and lights go, in frame pixels.
struct Features {
  // Flat x, y pairs. features() fills this struct by position, so a new field must go in the same
  // place in its four lists.
  std::vector<double> window;  // the glass, clockwise
  double eye_x, eye_y, eye_r, eye_gap;
  double mouth_x, mouth_y, mouth_w;
  double light_x, light_y;  // headlight
  double tail_x, tail_y;    // tail light
  double stripe_y;          // the stripe along the body
};

// An unlisted name gets Car2's features, so a new car needs its own list and a line here, or it
// wears that face.
const Features& features(const std::string& car) {
  static const Features car2{{36, 10, 63, 10, 69, 13, 80, 28, 30, 28, 31, 17},
                             54,
                             19,
                             5.5,
                             12,
                             94,
                             45,
                             9,
                             99,
                             38,
                             11,
                             40,
                             40};
  static const Features car6{{46, 5, 69, 5, 77, 8, 91, 28, 36, 28, 38, 15},
                             62,
                             17,
                             5.5,
                             13,
                             104,
                             47,
                             9,
                             109,
                             41,
                             14,
                             38,
                             44};
  static const Features car8{
      {44, 8, 68, 8, 74, 12, 78, 32, 42, 32}, 54, 20, 6, 13, 92, 52, 10, 97, 41, 10, 46, 54};
  static const Features car10{
      {62, 27, 71, 27, 79, 37, 84, 47, 62, 47}, 68, 38, 4.3, 9, 81, 64, 9, 88, 56, 6, 60, 52};
  if (car == "Car6") return car6;
  if (car == "Car8") return car8;
  if (car == "Car10") return car10;
  return car2;
}

// Falls back to the first shape when no name matches, which needs a list with at least one shape.
const Shape& shape_of(const std::string& car) {
  for (const auto& s : car_shapes())
    if (s.name == car) return s;
  return car_shapes().front();
}

// A polygon moved from the body's origin to the frame's centre.
void polygon_path(cairo_t* cr, std::vector<double> xy, double dx = 0, double dy = 0) {
  // xy is a copy, so the shift leaves the caller's list as it was. The window passes no shift
  // because its corners are already frame pixels.
  for (size_t i = 0; i + 1 < xy.size(); i += 2) {
    xy[i] += dx;
    xy[i + 1] += dy;
  }
  polygon(cr, xy);
}

constexpr double kOutline = 5;  // the body's outline, centred on its edge

// The body's polygons as drawn, in frame pixels: a corner that lies outside
// the frame (a truck's box reaching past it) or too near its edge for the
// outline is drawn that much inside, so every car shows whole in its frame.
void drawn_silhouette(cairo_t* cr, const CarArt& car) {
  // Half the outline plus 1.5 spare makes 4 pixels. In a frame 97 wide, a corner at -50.5 becomes
  // -50.5 + 48.5 = -2 and is drawn at 4, while one at 42.5 becomes 91 and stays.
  const double m = kOutline / 2 + 1.5;
  // p is a copy, so the physics polygons keep their true corners.
  for (auto p : shape_of(car.name).polygons) {
    for (size_t i = 0; i < p.size(); i += 2) {
      p[i] = std::clamp(p[i] + car.frame_w / 2.0, m, car.frame_w - m);
      p[i + 1] = std::clamp(p[i + 1] + car.frame_h / 2.0, m, car.frame_h - m);
    }
    polygon(cr, p);
  }
}

// The body: the union of the car's polygons with rounded corners, a thick
// outline around the whole, a soft light from above.
void paint_body(cairo_t* cr, const CarArt& car) {
  // One path serves the strokes, the fill and the clip, hence the preserving calls. The ink goes
  // first; the paint then covers its inner half, and with it the ink along edges where polygons
  // meet inside the body.
  auto silhouette = [&](cairo_t* k) { drawn_silhouette(k, car); };
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_new_path(cr);
  silhouette(cr);
  set(cr, kInk);
  cairo_set_line_width(cr, kOutline);
  cairo_stroke_preserve(cr);
  set(cr, car.paint);
  cairo_set_line_width(cr, 1.6);
  // This thin stroke closes hairline seams between neighbouring polygons and leaves 2.5 - 0.8 =
  // 1.7 pixels of ink showing outside.
  cairo_stroke_preserve(cr);
  cairo_fill_preserve(cr);
  // Light above, shade below.
  cairo_clip(cr);
  // The clip keeps the light within the body, and the restore lifts it again.
  soft_light(cr, 0, car.frame_h, 0.28, 0.16);
  cairo_restore(cr);
}

void paint_window(cairo_t* cr, const Features& f) {
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_new_path(cr);
  polygon_path(cr, f.window);
  set(cr, kGlass);
  cairo_fill_preserve(cr);
  // The streak is laid out on the window's bounding box, which reaches past the slanted glass;
  // this clip cuts it to shape.
  cairo_clip_preserve(cr);
  // A streak of light across the glass.
  cairo_new_path(cr);
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (size_t i = 0; i < f.window.size(); i += 2) {
    x0 = std::min(x0, f.window[i]);
    x1 = std::max(x1, f.window[i]);
    y0 = std::min(y0, f.window[i + 1]);
    y1 = std::max(y1, f.window[i + 1]);
  }
  // Car2's window spans x 30 to 80, so the band runs from 35..44 at the bottom to 46..55 at the
  // top.
  cairo_move_to(cr, x0 + (x1 - x0) * 0.1, y1);
  cairo_line_to(cr, x0 + (x1 - x0) * 0.28, y1);
  cairo_line_to(cr, x0 + (x1 - x0) * 0.5, y0);
  cairo_line_to(cr, x0 + (x1 - x0) * 0.32, y0);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
  cairo_fill(cr);
  // Lifts the clip so that the outline keeps its outer half. This drops paint_car's clip to the
  // frame as well, and the restore below brings that back.
  cairo_reset_clip(cr);
  cairo_new_path(cr);
  polygon_path(cr, f.window);
  set(cr, kInk);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Eyes looking forward; `wide` for a surprised look, `lids` half closed.
void paint_eyes(cairo_t* cr, const Features& f, bool wide, bool lids) {
  // A wide Car2 eye grows from 5.5 to 6.6; with 12 between the centres the two overlap, and the
  // front one, drawn second, lies on top.
  const double r = f.eye_r * (wide ? 1.2 : 1.0);
  for (double ex : {f.eye_x, f.eye_x + f.eye_gap}) {
    ellipse(cr, ex, f.eye_y, r, r * 1.2);
    set(cr, pal::white);
    cairo_fill_preserve(cr);
    set(cr, kInk);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    ellipse(cr, ex + r * 0.3, f.eye_y + r * 0.1, r * 0.55, r * 0.66);
    set(cr, kInk);
    cairo_fill(cr);
    ellipse(cr, ex + r * 0.15, f.eye_y - r * 0.2, r * 0.2, r * 0.2);
    set(cr, pal::white);
    cairo_fill(cr);
    if (lids) {
      // A lid over the upper half, drawn level: a determined look.
      cairo_save(cr);
      // The lid's clip is 0.7 larger than the eye, just over half the 1.3 outline, so the lid
      // covers the ink as well as the white. It needs its own save, since a further clip could
      // only shrink it for the next eye.
      ellipse(cr, ex, f.eye_y, r + 0.7, r * 1.2 + 0.7);
      cairo_clip(cr);
      cairo_rectangle(cr, ex - r - 2, f.eye_y - r * 1.3 - 2, 2 * r + 4, r * 1.2);
      set(cr, darker(kGlass, 0.25));
      cairo_fill(cr);
      cairo_restore(cr);
      cairo_move_to(cr, ex - r, f.eye_y - r * 0.1);
      cairo_line_to(cr, ex + r, f.eye_y - r * 0.35);
      set(cr, kInk);
      cairo_set_line_width(cr, 1.4);
      cairo_stroke(cr);
    }
  }
}

// face is the index into kFaces; 0 and unknown numbers take the last branch. The save confines the
// round caps and the line width to the mouth.
void paint_mouth(cairo_t* cr, const Features& f, int face) {
  const double x = f.mouth_x, y = f.mouth_y, w = f.mouth_w;
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  set(cr, kInk);
  cairo_set_line_width(cr, 1.8);
  if (face == 1) {  // "ooo"
    ellipse(cr, x, y + 1, w * 0.32, w * 0.42);
    set(cr, hex(0x8a1c2b));
    cairo_fill_preserve(cr);
    set(cr, kInk);
    cairo_stroke(cr);
  } else if (face == 2) {  // a big smile
    cairo_move_to(cr, x - w * 0.6, y - w * 0.15);
    cairo_curve_to(cr, x - w * 0.35, y + w * 0.7, x + w * 0.35, y + w * 0.7, x + w * 0.6,
                   y - w * 0.15);
    cairo_close_path(cr);
    set(cr, hex(0x8a1c2b));
    cairo_fill_preserve(cr);
    set(cr, kInk);
    cairo_stroke(cr);
    ellipse(cr, x, y + w * 0.3, w * 0.22, w * 0.12);
    set(cr, hex(0xff7d8a));
    cairo_fill(cr);
  } else if (face == 3) {  // set on the road ahead
    cairo_move_to(cr, x - w * 0.45, y + w * 0.05);
    cairo_curve_to(cr, x - w * 0.15, y + w * 0.25, x + w * 0.2, y + w * 0.2, x + w * 0.45,
                   y - w * 0.1);
    cairo_stroke(cr);
  } else {  // a friendly smile
    cairo_move_to(cr, x - w * 0.5, y - w * 0.05);
    cairo_curve_to(cr, x - w * 0.25, y + w * 0.45, x + w * 0.25, y + w * 0.45, x + w * 0.5,
                   y - w * 0.05);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  // Rosy cheeks.
  ellipse(cr, x - w * 0.95, y + 1, w * 0.22, w * 0.15);
  cairo_set_source_rgba(cr, 1.0, 0.35, 0.45, 0.5);
  cairo_fill(cr);
}

void paint_lights(cairo_t* cr, const Features& f) {
  ellipse(cr, f.light_x, f.light_y, 3.6, 3.2);
  set(cr, hex(0xfff07a));
  cairo_fill_preserve(cr);
  set(cr, kInk);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
  cairo_new_path(cr);
  rounded_rect(cr, f.tail_x - 2.5, f.tail_y - 3.5, 5, 7, 2);
  set(cr, hex(0xff6a3d));
  cairo_fill_preserve(cr);
  set(cr, kInk);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

}  // namespace

const std::vector<CarArt>& cars() {
  // Filled by position in CarArt's field order. The frame, wheel and legs sizes are repeated in
  // kSheets in checks.cpp, so a change here must be made there too.
  static const std::vector<CarArt> list = {
      {"Car2", 115, 62, 28, 79.5, 20, 10, 46, 25, 44, 3, hex(0xff5a4e), hex(0xffd23b)},
      {"Car6", 130, 66, 25, 75, 17, 15, 52, 27, 55, 3, hex(0x3d8ef0), hex(0xffffff)},
      {"Car8", 106, 76, 28.5, 78.5, 20, 8, 58, 21, 35, -1, hex(0x5cc35a), hex(0xffa23a)},
      {"Car10", 97, 88, 34, 83.5, 24.5, -3, 66, 14, 33, -1, hex(0xffc21f), hex(0x3d8ef0)},
  };
  return list;
}

std::string car_folder(const CarArt& c) {
  return std::string(kFolder) + "Cars/" + c.name;
}

// Paints from back to front, so the eyes must follow the window they sit on. The clip to the frame
// keeps paint off the neighbouring faces, which are 2 pixels away on the sheet.
void paint_car(cairo_t* cr, const CarArt& car, int face) {
  const Features& f = features(car.name);
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, car.frame_w, car.frame_h);
  cairo_clip(cr);
  if (face == 3) {
    // Speed lines behind the car.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The lines lie at 0.35, 0.5 and 0.65 of the height, each a pixel shorter than the last. Their
    // round caps reach 1.1 left of 3.5, to 2.4, so the frame's outermost pixels stay empty, as
    // whole_in_frames() in checks.cpp demands.
    for (int i = 0; i < 3; ++i) {
      const double y = car.frame_h * (0.35 + 0.15 * i);
      cairo_move_to(cr, 3.5, y);
      cairo_line_to(cr, 9.5 - i, y);
      cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
      cairo_set_line_width(cr, 2.2);
      cairo_stroke(cr);
    }
  }
  paint_body(cr, car);
  // A stripe along the side, in the car's second colour.
  cairo_save(cr);
  cairo_new_path(cr);
  // Painting the body used up its path, so the silhouette is built again to hold the stripe inside
  // the body.
  drawn_silhouette(cr, car);
  cairo_clip(cr);
  cairo_rectangle(cr, 0, f.stripe_y, car.frame_w, 3.2);
  set(cr, car.trim);
  cairo_fill(cr);
  cairo_restore(cr);
  paint_window(cr, f);
  paint_eyes(cr, f, face == 1, face == 3);
  paint_mouth(cr, f, face);
  paint_lights(cr, f);
  cairo_restore(cr);
}

void paint_wheel(cairo_t* cr, const CarArt& car, double side) {
  // The 0.8 margin holds half of the 1.4 outline: for a side of 29, r is 13.7 and the ink ends at
  // 14.4, inside the 14.5 available.
  const double c = side / 2, r = side / 2 - 0.8;
  ellipse(cr, c, c, r, r);
  set(cr, kTyre);
  cairo_fill_preserve(cr);
  set(cr, kInk);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  ellipse(cr, c, c, r * 0.58, r * 0.58);
  set(cr, hex(0xe6e9f0));
  cairo_fill_preserve(cr);
  set(cr, kInk);
  cairo_set_line_width(cr, 1.1);
  cairo_stroke(cr);
  // Spokes and a hub cap, so a turning wheel shows it turns.
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * M_PI / 5;
    ellipse(cr, c + std::cos(a) * r * 0.36, c + std::sin(a) * r * 0.36, r * 0.09, r * 0.09);
    set(cr, darker(car.trim, 0.2));
    cairo_fill(cr);
  }
  ellipse(cr, c, c, r * 0.2, r * 0.2);
  set(cr, car.trim);
  cairo_fill_preserve(cr);
  set(cr, kInk);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  // Tread marks on the tyre.
  for (int i = 0; i < 10; ++i) {
    // Ten ticks, 36 degrees apart, on the rubber outside the rim, gathered in one path and stroked
    // once.
    const double a = i * 2 * M_PI / 10 + 0.3;
    cairo_move_to(cr, c + std::cos(a) * r * 0.72, c + std::sin(a) * r * 0.72);
    cairo_line_to(cr, c + std::cos(a) * r * 0.9, c + std::sin(a) * r * 0.9);
  }
  cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

// The assembled car with its normal face. The wheels hang below the frame, so they are painted
// after paint_car has dropped its clip.
void paint_car_whole(cairo_t* cr, const CarArt& car) {
  paint_car(cr, car, 0);
  // rwdist counts from the frame's left edge, fwdist from its right: Car2's hubs are at x 25 and
  // 115 - 44 = 71, at y 62 + 3 = 65, and a wheel of 28 starts 14 left of its hub and 14 above it.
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
}

void paint_legs(cairo_t* cr, const CarArt& car) {
  // Two little struts from the body down to the wheels' hubs, and the bar
  // between them.
  const double hub_y = car.frame_h + car.wheel_y - car.legs_y;
  // Hubs in the legs picture's own coordinates: for Car2, rear is 25 - 10 = 15, front 71 - 10 = 61
  // and hub_y 65 - 46 = 19. paint_car_whole adds legs_x and legs_y back by its translation.
  const double rear = car.rwdist - car.legs_x, front = car.frame_w - car.fwdist - car.legs_x;
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const Color metal = hex(0x6d6878);
  // The bar is drawn twice, ink first and then a narrower metal line, which leaves a rim of (5 -
  // 2.6) / 2 = 1.2 on both sides.
  cairo_move_to(cr, rear, 4);
  cairo_line_to(cr, front, 4);
  set(cr, kInk);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  cairo_move_to(cr, rear, 4);
  cairo_line_to(cr, front, 4);
  set(cr, metal);
  cairo_set_line_width(cr, 2.6);
  cairo_stroke(cr);
  for (double x : {rear, front}) {
    cairo_move_to(cr, x, 3);
    cairo_line_to(cr, x, hub_y);
    set(cr, kInk);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_move_to(cr, x, 3);
    cairo_line_to(cr, x, hub_y);
    set(cr, lighter(metal, 0.2));
    cairo_set_line_width(cr, 3.4);
    cairo_stroke(cr);
    ellipse(cr, x, hub_y, 3.2, 3.2);
    set(cr, car.trim);
    cairo_fill_preserve(cr);
    set(cr, kInk);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// The sheets are built once, on first use, and the returned reference stays good for the whole
// run. A name that matches no car gets the first sheet.
const SheetSpec& car_sheet(const CarArt& car) {
  static const std::vector<SheetSpec> sheets = [] {
    std::vector<SheetSpec> v;
    for (const CarArt& c : cars()) {
      // Two frames with 2 pixels before, between and after them make 2 * w + 6: Car2's sheet is
      // 236 x 130.
      SheetSpec s{c.name, car_folder(c), 2 * c.frame_w + 6, 2 * c.frame_h + 6, {}};
      for (int i = 0; i < 4; ++i) {
        FrameSpec f;
        f.name = kFaces[i];
        f.width = c.frame_w;
        f.height = c.frame_h;
        // i % 2 is the column and i / 2 the row: Car2's faces start at (2, 2), (119, 2), (2, 66)
        // and (119, 66).
        f.fixed_at = std::pair{2 + (i % 2) * (c.frame_w + 2), 2 + (i / 2) * (c.frame_h + 2)};
        s.frames.push_back(f);
      }
      std::vector<std::string> hit(16, "ooo");
      hit.push_back("normal");
      // checks.cpp holds the same sequences as frame numbers and compares them exactly; there,
      // smile has neither a time nor a loop count.
      s.sequences = {{"normal", {"normal"}, 2500, 100000},
                     {"hit", hit, 1500, 1},
                     {"jump", {"ooo", "normal"}, 1500, 1},
                     {"smile", {"smile"}, std::nullopt, std::nullopt},
                     {"speed", {"normal", "speed"}, 1000, 1}};
      v.push_back(s);
    }
    return v;
  }();
  for (const SheetSpec& s : sheets)
    if (s.name == car.name) return s;
  return sheets.front();
}

namespace {

ImageSpec wheel_image(const CarArt& car) {
  const int side = static_cast<int>(std::ceil(car.wheel));
  return {car_folder(car) + "/Wheel.png", side, side, "racing"};
}
ImageSpec legs_image(const CarArt& car) {
  return {car_folder(car) + "/legs.png", static_cast<int>(std::ceil(car.legs_w)),
          static_cast<int>(std::ceil(car.legs_h)), "racing"};
}

}  // namespace

std::vector<ImageSpec> car_images() {
  std::vector<ImageSpec> v;
  for (const CarArt& c : cars()) {
    v.push_back(wheel_image(c));
    v.push_back(legs_image(c));
  }
  return v;
}

void write_car(const fs::path& root, const CarArt& car) {
  const SheetSpec& sheet = car_sheet(car);
  write_sheet(root, sheet, pack_sheet(sheet), [&](cairo_t* cr, const PlacedFrame& f) {
    // The face is found by the frame's name, so the order in which frames arrive does not matter.
    // A name outside kFaces would end as 3, the speed face.
    int face = 0;
    while (face < 3 && f.spec.name != kFaces[face]) ++face;
    within_frame(cr, f, [&] { paint_car(cr, car, face); });
  });
  const ImageSpec wheel = wheel_image(car);
  // Passes the rounded width, not car.wheel, so that the wheel fills its picture: 28.5 is painted
  // as 29.
  write_picture(root, wheel, [&](cairo_t* cr) { paint_wheel(cr, car, wheel.width); });
  write_picture(root, legs_image(car), [&](cairo_t* cr) { paint_legs(cr, car); });
}

}  // namespace themegen::racing
