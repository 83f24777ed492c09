/*
 * Turns a puzzle description into its files: it places the subject, has the layout checked, writes
 * that layout as JSON and then draws two PNG sizes for each layout entry. render() owns the canvas
 * and maps the entry's box onto it, so the painting callbacks work in layout coordinates. The
 * check comes before the first write, so a bad layout throws with nothing of that puzzle written.
 * Thumbnails take a separate path through the sheet packer.
 */
#include "themegen/puzzles/puzzles.h"

#include <stdexcept>

#include "themegen/common/placement.h"
#include "themegen/common/puzzle_layout.h"
#include "themegen/common/sheet_packer.h"

namespace themegen {

namespace {

void render(const fs::path& root, const std::string& rel, int px_w, int px_h,
            const LayoutEntry& box, const std::function<void(cairo_t*)>& paint) {
  Canvas c(px_w, px_h);
  cairo_t* cr = c.cr();
  // The scale is set before the shift, so the box's corner lands on pixel 0, 0 and its far corner
  // on px_w, px_h.
  cairo_scale(cr, static_cast<double>(px_w) / box.w, static_cast<double>(px_h) / box.h);
  cairo_translate(cr, -box.x, -box.y);
  paint(cr);
  write_file(root, rel, c.png());
}

}  // namespace

void write_puzzle(const fs::path& root, const PuzzleSpec& spec) {
  const Subject subject = make_subject(spec.subject);
  const SubjectPlacement at = place_subject(spec, subject);
  const auto errors = check_layout(at.layout, spec.pieces);
  if (!errors.empty()) throw std::runtime_error(spec.id + ": " + errors.front());
  const std::string folder = puzzle_folder(spec.id);
  write_file(root, folder + "/" + spec.id + ".json", layout_json(at.layout).dump(1) + "\n");

  // Plain files are half the layout box (what the hard board doubles), the
  // "-hd" twins the whole box.
  for (size_t i = 0; i < at.layout.size(); ++i) {
    const LayoutEntry& e = at.layout[i];
    // Entries 0 and 1 show the whole subject, which is piece 0; entry 2 is piece 1, and so on.
    const int piece = i < 2 ? 0 : static_cast<int>(i) - 1;
    std::function<void(cairo_t*)> paint = [&](cairo_t* cr) { draw_parts(cr, subject, at, piece); };
    if (e.name == "Shadow") {
      paint = [&](cairo_t* cr) {
        cairo_push_group(cr);
        draw_parts(cr, subject, at, 0);
        cairo_pattern_t* mask = cairo_pop_group(cr);
        cairo_set_source_rgb(cr, 0.50, 0.49, 0.55);
        cairo_mask(cr, mask);
        cairo_pattern_destroy(mask);
      };
    }
    const std::string base = folder + "/" + e.name;
    // Odd sizes round up: a box 101 wide gives 51 pixels.
    render(root, base + ".png", (e.w + 1) / 2, (e.h + 1) / 2, e, paint);
    render(root, base + "-hd.png", e.w, e.h, e, paint);
  }
}

void write_thumbnails(const fs::path& root) {
  const SheetSpec& sheet = thumbnails_sheet();
  write_sheet(root, sheet, pack_sheet(sheet), [](cairo_t* cr, const PlacedFrame& f) {
    const double pad = 2;
    draw_puzzle_picture(cr, puzzle(f.spec.name), f.x + pad, f.y + pad, f.spec.width - 2 * pad,
                        f.spec.height - 2 * pad);
  });
}

}  // namespace themegen
