// The overview of the stepping-stone game's art: every frame of the sheet at
// three times its size, boxed and named; the splash's twelve frames in
// playing order at their untrimmed size; and each scenery tile twice side by
// side, so a seam would show.
#include <string>
#include <vector>

#include "themegen/common/contact.h"
#include "themegen/common/sheet_packer.h"
#include "themegen/jumping/jumping.h"

namespace themegen::jumping {

std::vector<std::string> draw_jumping_contact_sheets(const fs::path& dir) {
  const SheetSpec& sheet = jumping_sheet();
  const double k = 3;
  const int width = static_cast<int>(sheet.content_width * k) + 40;
  const double splashTop = 40 + sheet.content_height * k + 40;
  const double tilesTop = splashTop + 2 * (kSplashHeight * 2 + 10) + 50;
  Canvas c(width, static_cast<int>(tilesTop + 256 + 40));
  cairo_t* cr = c.cr();
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  contact_label(cr, "Jumping", width / 2.0, 12, 20);
  checkerboard(cr, 20, 40, sheet.content_width * k, sheet.content_height * k);
  const auto frames = pack_sheet(sheet);
  for (const PlacedFrame& f : frames) {
    cairo_save(cr);
    cairo_translate(cr, 20 + f.x * k, 40 + f.y * k);
    cairo_scale(cr, k, k);
    cairo_rectangle(cr, 0, 0, f.spec.width, f.spec.height);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    paint_jumping_frame(cr, f.spec);
    cairo_rectangle(cr, 0, 0, f.spec.width, f.spec.height);
    cairo_set_source_rgba(cr, 0.9, 0.2, 0.3, 0.6);
    cairo_set_line_width(cr, 0.4);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  // The splash in playing order, each frame at its untrimmed place, twice its size.
  contact_label(cr, "splash_seq1 .. splash_seq12", width / 2.0, splashTop - 28);
  for (int n = 1; n <= kSplashFrames; ++n) {
    for (const PlacedFrame& f : frames) {
      if (f.spec.name != "splash_seq" + std::to_string(n)) continue;
      const double x = 20 + (n - 1) % 6 * (kSplashWidth * 2 + 10.0);
      const double y = splashTop + (n - 1) / 6 * (kSplashHeight * 2 + 10.0);
      cairo_rectangle(cr, x, y, kSplashWidth * 2, kSplashHeight * 2);
      cairo_set_source_rgb(cr, 0.25, 0.6, 0.82);
      cairo_fill(cr);
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_scale(cr, 2, 2);
      cairo_translate(cr, f.spec.source_x, f.spec.source_y);
      paint_jumping_frame(cr, f.spec);
      cairo_restore(cr);
    }
  }
  // The tiles, half size, each twice.
  const auto& tiles = scenery_images();
  for (size_t i = 0; i < tiles.size(); ++i) {
    const double x0 = 20 + i * 560.0;
    cairo_rectangle(cr, x0, tilesTop, 512, 256);
    cairo_set_source_rgb(cr, 0.44, 0.82, 0.89);  // the game's sky
    cairo_fill(cr);
    for (int copy = 0; copy < 2; ++copy) {
      cairo_save(cr);
      cairo_rectangle(cr, x0, tilesTop, 512, 256);
      cairo_clip(cr);
      cairo_translate(cr, x0 + copy * 256, tilesTop);
      cairo_scale(cr, 0.5, 0.5);
      paint_scenery(cr, tiles[i].painter);
      cairo_restore(cr);
    }
    contact_label(cr, tiles[i].path, x0 + 256, tilesTop + 262, 12);
  }
  write_file(dir, "jumping.png", c.png());
  return {"jumping.png"};
}

}  // namespace themegen::jumping
