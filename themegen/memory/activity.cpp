// The memory game: the open box and its lid. The lid must hide any thumbnail
// under it completely, which the folder's rule checks on the generated tree.
#include <algorithm>
#include <cmath>

#include "themegen/common/activity.h"
#include "themegen/common/canvas.h"
#include "themegen/common/images.h"
#include "themegen/common/puzzle_list.h"
#include "themegen/memory/manifest.h"

namespace themegen {

namespace {

constexpr double W = kBoxWidth, H = kBoxHeight;

void paint_bottom(cairo_t* cr) {
  // The open box seen from above: a cardboard rim round a deep inside.
  blob(
      cr, [](cairo_t* c) { rounded_rect(c, 3, 4, W - 6, H - 7, 16); }, hex(0xe0a96a), 3, false);
  cairo_save(cr);
  rounded_rect(cr, 11, 12, W - 22, H - 23, 10);
  cairo_clip(cr);
  vertical_gradient(cr, 12, H - 11, hex(0x9c6a3c), hex(0xc8925a));
  cairo_restore(cr);
  rounded_rect(cr, 11, 12, W - 22, H - 23, 10);
  set(cr, hex(0x7a4f2a));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void paint_top(cairo_t* cr) {
  // The lid: an opaque, brightly wrapped top with a ribbon and a question mark.
  rounded_rect(cr, 3, 6, W - 6, H - 7, 16);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.2);
  cairo_fill(cr);
  blob_outline(
      cr, [](cairo_t* c) { rounded_rect(c, 3, 3, W - 6, H - 7, 16); }, hex(0x9b5de5), hex(0x5a2f96),
      3.5);
  set(cr, hex(0xffd23b));
  cairo_rectangle(cr, W / 2 - 9, 4.5, 18, H - 10);
  cairo_rectangle(cr, 4.5, H / 2 - 10, W - 9, 18);
  cairo_fill(cr);
  blob(
      cr, [](cairo_t* c) { ellipse(c, W / 2, H / 2 - 1, 30, 30); }, hex(0xff5c8a), 3.5);
  text_centered(cr, "?", W / 2, H / 2 - 1, 44, pal::white, Font::black, hex(0xb8325e), 2.5);
}

// Every pixel where a thumbnail can lie is opaque on the lid.
void check_lid(Checker& c) {
  const std::string bytes = c.bytes(kBoxTop);
  cairo_surface_t* s = decode_png(bytes);
  if (s) {
    int tw = 0, th = 0;
    for (const auto& p : puzzles()) {
      tw = std::max(tw, p.thumb_w);
      th = std::max(th, p.thumb_h);
    }
    const int x0 = static_cast<int>(std::floor((W - tw * kThumbScale) / 2));
    const int y0 = static_cast<int>(std::floor((H - th * kThumbScale) / 2));
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* d = cairo_image_surface_get_data(s);
    bool covered = true;
    for (int y = y0; y < kBoxHeight - y0 && covered; ++y) {
      for (int x = x0; x < kBoxWidth - x0; ++x) {
        if (d[y * stride + x * 4 + 3] != 255) {
          covered = false;
          break;
        }
      }
    }
    if (!covered) c.fail(std::string(kBoxTop) + ": the lid does not hide a thumbnail completely");
    cairo_surface_destroy(s);
  }
}

void add_tasks(Plan& plan) {
  plan.add("memory boxes", [](const Output& out) {
    const auto images = memory_images();
    write_picture(out.root, images[0], paint_bottom);
    write_picture(out.root, images[1], paint_top);
  });
}

}  // namespace

Activity memory_activity() {
  return {.name = "memory", .tasks = add_tasks, .images = memory_images, .checks = check_lid};
}

}  // namespace themegen
