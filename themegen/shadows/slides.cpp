#include "themegen/shadows/slides.h"

#include <cstring>

#include "themegen/common/contact.h"
#include "themegen/common/images.h"
#include "themegen/common/placement.h"

namespace themegen {

namespace {

// The frame's outer and inner boxes (the preview shows through the inner one).

const ImageSpec& spec_of(const std::string& path) {
  static const std::vector<ImageSpec> all = shadow_images();
  for (const ImageSpec& s : all)
    if (s.path == path) return s;
  throw std::runtime_error("no image " + path);
}

// A figure: its puzzle picture fitted into its box, keeping its shape; what
// the picture leaves free is transparent, so the alpha is the silhouette.
void paint_figure(cairo_t* cr, const SlideItem& item) {
  draw_puzzle_picture(cr, puzzle(item.picture), 0, 0, item.w, item.h);
}

void draw_figures(cairo_t* cr, const SlideSpec& slide, bool silhouettes) {
  for (const SlideItem& it : slide.items) {
    if (it.layer != 1) continue;
    cairo_save(cr);
    cairo_translate(cr, it.x, it.y);
    if (silhouettes) {
      // As the slide draws them: black, at 0.6, multiplied over the scene.
      cairo_push_group(cr);
      paint_figure(cr, it);
      cairo_pattern_t* shape = cairo_pop_group(cr);
      cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
      cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
      cairo_mask(cr, shape);
      cairo_pattern_destroy(shape);
    } else {
      paint_figure(cr, it);
    }
    cairo_restore(cr);
  }
}

// The share of pixels at least half opaque, and whether the four corners are clear.
struct Coverage {
  double opaque = 0;
  bool clearCorners = false;
};
Coverage coverage(cairo_surface_t* s) {
  cairo_surface_flush(s);
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* d = cairo_image_surface_get_data(s);
  auto alpha = [&](int x, int y) {
    uint32_t px;
    std::memcpy(&px, d + y * stride + x * 4, 4);
    return px >> 24;
  };
  long n = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) n += alpha(x, y) >= 128;
  Coverage c;
  c.opaque = static_cast<double>(n) / (static_cast<double>(w) * h);
  c.clearCorners =
      alpha(0, 0) == 0 && alpha(w - 1, 0) == 0 && alpha(0, h - 1) == 0 && alpha(w - 1, h - 1) == 0;
  return c;
}

}  // namespace

void write_slide(const fs::path& root, const SlideSpec& slide) {
  for (const SlideItem& it : slide.items) {
    const ImageSpec& spec = spec_of(slide_path(slide.key, it.name));
    if (it.layer == 0) {
      write_picture(root, spec, [&](cairo_t* cr) { paint_slide_background(cr, slide.scene); });
    } else {
      write_picture(root, spec, [&](cairo_t* cr) { paint_figure(cr, it); });
    }
  }
}

void check_slides(Checker& c) {
  for (const SlideSpec& slide : shadow_slides()) {
    for (const SlideItem& it : slide.items) {
      if (it.layer != 1) continue;
      const std::string rel = slide_path(slide.key, it.name);
      cairo_surface_t* s = decode_png(c.bytes(rel));
      if (!s) continue;  // the generic image check reports it
      const Coverage cov = coverage(s);
      cairo_surface_destroy(s);
      // The alpha is the silhouette: a shape with clear corners, not a box.
      if (!cov.clearCorners || cov.opaque < 0.25 || cov.opaque > 0.9)
        c.fail(rel + ": its alpha is not a figure's shape");
    }
  }
  cairo_surface_t* mask = decode_png(c.bytes(kThumbClip));
  if (mask) {
    cairo_surface_flush(mask);
    const int w = cairo_image_surface_get_width(mask), h = cairo_image_surface_get_height(mask);
    const unsigned char* d = cairo_image_surface_get_data(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    auto red = [&](int x, int y) { return d[y * stride + x * 4 + 2]; };
    if (red(w / 2, h / 2) != 255 || red(0, 0) != 0 || red(w - 1, h - 1) != 0)
      c.fail(std::string(kThumbClip) + ": not white inside and black at its corners");
    cairo_surface_destroy(mask);
  }
}

std::vector<std::string> draw_slide_contact_sheets(const fs::path& dir) {
  // Each slide twice: with its figures in place, and with every silhouette.
  const double k = 0.4;
  const int sw = static_cast<int>(kSlideWidth * k), sh = static_cast<int>(kSlideHeight * k);
  const int gap = 12, rows = static_cast<int>(shadow_slides().size());
  Canvas c(2 * sw + 3 * gap, rows * (sh + 30) + gap);
  cairo_set_source_rgb(c.cr(), 1, 1, 1);
  cairo_paint(c.cr());
  for (int r = 0; r < rows; ++r) {
    const SlideSpec& slide = shadow_slides()[r];
    for (int col = 0; col < 2; ++col) {
      cairo_t* cr = c.cr();
      const double x = gap + col * (sw + gap), y = gap + r * (sh + 30);
      cairo_save(cr);
      cairo_rectangle(cr, x, y, sw, sh);
      cairo_clip(cr);
      cairo_translate(cr, x, y);
      cairo_scale(cr, k, k);
      paint_slide_background(cr, slide.scene);
      draw_figures(cr, slide, col == 1);
      cairo_restore(cr);
      contact_label(cr, slide.key + " " + slide.scene + (col ? "  silhouettes" : "  figures"),
                    x + sw / 2.0, y + sh + 14, 14);
    }
  }
  write_file(dir, "slides.png", c.png());
  return {"slides.png"};
}

}  // namespace themegen
