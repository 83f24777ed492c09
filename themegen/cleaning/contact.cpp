// The overview of the washing game: the sheet, and each of the ten pictures
// at the size a 16:9 screen shows it, dirtied at every point of its spot
// table (stains where stains may go, leaves where leaves may go), beside the
// sun's glow and the tools at the game's scale.
#include <cmath>
#include <string>

#include "themegen/cleaning/cleaning.h"
#include "themegen/common/contact.h"
#include "themegen/common/placement.h"
#include "themegen/common/sheet_packer.h"

namespace themegen::cleaning {

namespace {

const FrameSpec& frame(const std::string& name) {
  for (const FrameSpec& f : cleaning_sheet().frames)
    if (f.name == name) return f;
  throw std::out_of_range("no washing frame " + name);
}

// A frame centred at (x, y), scaled and turned.
void frame_at(cairo_t* cr, const std::string& name, double x, double y, double k, double turn = 0,
              double alpha = 1) {
  const FrameSpec& f = frame(name);
  const double fw = f.trimmed ? f.source_width : f.width;
  const double fh = f.trimmed ? f.source_height : f.height;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, turn * M_PI / 180);
  cairo_scale(cr, k, k);
  cairo_translate(cr, -fw / 2, -fh / 2);
  cairo_push_group(cr);
  if (f.trimmed) cairo_translate(cr, f.source_x, f.source_y);
  paint_cleaning_frame(cr, f);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

}  // namespace

std::vector<std::string> draw_cleaning_contact_sheets(const fs::path& dir) {
  // On a 16:9 screen a character unit is 1.25 canvas units, drawn here at 2.
  const double k = 2 * 1.25;
  const int cell = 720;
  Canvas c(cell * 5 + 40, cell * 2 + 580);
  cairo_t* cr = c.cr();
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  const auto& ids = picture_ids();
  for (size_t i = 0; i < ids.size(); ++i) {
    const double cx = 20 + (i % 5) * cell + cell / 2.0, cy = 20 + (i / 5) * cell + cell / 2.0 - 20;
    const Alpha a = picture_alpha(ids[i]);
    const double pw = a.width * kPictureScale * k, ph = a.height * kPictureScale * k;
    draw_puzzle_picture(cr, puzzle(ids[i]), cx - pw / 2, cy - ph / 2, pw, ph);
    const PictureSpots s = derive_spots(ids[i]);
    int n = 0;
    for (const Spot& p : s.stains)
      frame_at(cr, "stain" + std::to_string(n++ % 8 + 1), cx + p.x * k, cy + p.y * k, 0.7 * k, 0,
               0.9);
    n = 0;
    for (const Spot& p : s.leafs) {
      frame_at(cr, "leaf-00" + std::to_string(n % 9 + 1), cx + p.x * k, cy + p.y * k, 0.63 * k,
               (n * 47) % 180 - 90);
      ++n;
    }
    contact_label(cr,
                  ids[i] + ": " + std::to_string(s.stains.size()) + " stains, " +
                      std::to_string(s.leafs.size()) + " leaves",
                  cx, 20 + (i / 5 + 1) * cell - 40, 22);
  }
  // The sheet at twice its size, the glow, and the tools at the game's scale.
  const double sy = 20 + 2 * cell;
  cairo_save(cr);
  cairo_translate(cr, 20, sy);
  cairo_scale(cr, 2, 2);
  checkerboard(cr, 0, 0, 439, 308);
  for (const PlacedFrame& f : pack_sheet(cleaning_sheet())) {
    cairo_save(cr);
    cairo_translate(cr, f.x, f.y);
    cairo_rectangle(cr, 0, 0, f.spec.width, f.spec.height);
    cairo_clip(cr);
    paint_cleaning_frame(cr, f.spec);
    cairo_restore(cr);
  }
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, 940, sy + 40);
  cairo_scale(cr, 2.5, 2.5);
  cairo_rectangle(cr, 0, 0, 97, 97);
  cairo_set_source_rgb(cr, 0.15, 0.15, 0.25);
  cairo_fill(cr);
  paint_glow(cr);
  cairo_restore(cr);
  const double ty = sy + 170, g = 1.25 * 2;
  frame_at(cr, "blow", 1400, ty, 1.5 * 2);
  frame_at(cr, "propeler", 1400 - 33 * 2, ty - 28 * 2 - (0.59 - 0.5) * 43 * g * 1.2, 1.5 * 2, 20);
  frame_at(cr, "sponge", 1700, ty, g);
  frame_at(cr, "rain", 2000, ty, g);
  frame_at(cr, "sun-corona", 2300, ty, g);
  frame_at(cr, "hairdryer", 2600, ty, g);
  contact_label(cr, "Cleaning", 20 + 439, sy + 540, 22);
  const std::string name = "cleaning.png";
  write_file(dir, name, c.png());
  return {name};
}

}  // namespace themegen::cleaning
