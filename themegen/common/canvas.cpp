/*
 * Draws the style's shapes, faces and lettering through cairo and turns finished surfaces into PNG
 * or JPEG bytes. The outline helpers only append to the current path; the painting helpers then
 * fill or stroke it. Cairo keeps the current path outside what save and restore cover, so painting
 * code clears or consumes its path explicitly, or it would leak into the next shape. Fonts are the
 * one state kept between calls, held per thread.
 */
#include "themegen/common/canvas.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace themegen {

// Reads rgb as 0xRRGGBB: 0x8a1c2b gives red 138/255, about 0.54. Bits above the lowest 24 are
// ignored, so alpha comes only from its own argument.
Color hex(unsigned rgb, double alpha) {
  return {((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0, alpha};
}
// Scales each channel towards black and keeps alpha; k runs from 0 (unchanged) to 1 (black).
Color darker(Color c, double k) {
  return {c.r * (1 - k), c.g * (1 - k), c.b * (1 - k), c.a};
}
// Closes the share k of each channel's gap to white: 0.2 with k 0.35 becomes 0.2 + 0.8 * 0.35 =
// 0.48.
Color lighter(Color c, double k) {
  return {c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k, c.a};
}
void set(cairo_t* cr, Color c) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

// Width and height are pixels and are not multiplied by scale: 200 x 200 at scale 2 gives painters
// 100 x 100 units. The round joins and caps are defaults that later strokes on this context rely
// on.
Canvas::Canvas(int width, int height, double scale) : width_(width), height_(height) {
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cr_ = cairo_create(surface_);
  cairo_scale(cr_, scale, scale);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

static cairo_status_t append_bytes(void* closure, const unsigned char* data, unsigned int len) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), len);
  return CAIRO_STATUS_SUCCESS;
}

std::string encode_png(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  std::string out;
  if (cairo_surface_write_to_png_stream(surface, append_bytes, &out) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("PNG encoding failed");
  }
  return out;
}

// Feeds the bytes to cairo through a cursor that lives on this stack frame, which suffices because
// cairo reads the whole image before returning.
cairo_surface_t* decode_png(const std::string& bytes) {
  struct Reader {
    const std::string* b;
    size_t at = 0;
  } r{&bytes};
  cairo_surface_t* s = cairo_image_surface_create_from_png_stream(
      [](void* closure, unsigned char* data, unsigned int len) {
        auto* rd = static_cast<Reader*>(closure);
        // A truncated file ends here: at position 96 of 100 bytes, a request for 8 fails, and the
        // surface comes back in an error state.
        if (rd->at + len > rd->b->size()) return CAIRO_STATUS_READ_ERROR;
        std::memcpy(data, rd->b->data() + rd->at, len);
        rd->at += len;
        return CAIRO_STATUS_SUCCESS;
      },
      &r);
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    // Cairo returns an error surface rather than null, so it is released before reporting failure.
    cairo_surface_destroy(s);
    return nullptr;
  }
  cairo_surface_flush(s);
  return s;
}

std::string Canvas::png() const {
  return encode_png(surface_);
}

// Encodes row by row into a buffer that libjpeg allocates and this method frees.
std::string Canvas::jpeg(int quality) const {
  cairo_surface_flush(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  jpeg_compress_struct cinfo;
  jpeg_error_mgr jerr;
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = static_cast<JDIMENSION>(width_);
  cinfo.image_height = static_cast<JDIMENSION>(height_);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  // The defaults depend on the input colour space, so that must be set first; the quality then
  // adjusts the tables set up here.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  cinfo.write_JFIF_header = TRUE;
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<unsigned char> row(static_cast<size_t>(width_) * 3);
  while (cinfo.next_scanline < cinfo.image_height) {
    const uint32_t* px = reinterpret_cast<const uint32_t*>(data + cinfo.next_scanline * stride);
    for (int x = 0; x < width_; ++x) {
      // Opaque images: composite onto white so transparent corners stay clean.
      const uint32_t p = px[x];
      // Cairo stores colour already multiplied by alpha, so adding 255 - a composites onto white
      // and cannot exceed 255. Half-transparent red (a 128, red 128) becomes 255, 127, 127.
      const unsigned a = p >> 24;
      row[x * 3 + 0] = static_cast<unsigned char>(((p >> 16) & 255) + (255 - a));
      row[x * 3 + 1] = static_cast<unsigned char>(((p >> 8) & 255) + (255 - a));
      row[x * 3 + 2] = static_cast<unsigned char>((p & 255) + (255 - a));
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  // The buffer pointer and size are final only after jpeg_finish_compress, so the copy must follow
  // it.
  std::string out(reinterpret_cast<const char*>(buffer), size);
  jpeg_destroy_compress(&cinfo);
  free(buffer);
  return out;
}

// The radius is capped at half the shorter side: a 100 x 20 box with r 30 gets r 10 and
// semicircular ends. Cairo joins successive arcs with straight lines, which form the sides.
void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r) {
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

// Builds a unit circle under a scaled matrix, then restores the matrix so that a later stroke has
// an even width. Both radii must be non-zero, because a zero scale puts the context into an error
// state.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_close_path(cr);
  cairo_restore(cr);
}

// Alternates outer and inner corners, so 5 points make 10 corners 36 degrees apart. The quarter
// turn back puts the first tip at the top, as y grows downwards.
void star_path(cairo_t* cr, double cx, double cy, double ro, double ri, int points, double rot) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    const double a = rot - M_PI / 2 + i * M_PI / points;
    const double r = (i % 2 == 0) ? ro : ri;
    const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

// Expects 2 * n values and n of at least 1. Indices wrap both ways: with n 5, -1 reads point 4 and
// 6 reads point 1.
void smooth_closed(cairo_t* cr, const double* xy, int n) {
  auto P = [&](int i) {
    i = ((i % n) + n) % n;
    return std::pair<double, double>{xy[2 * i], xy[2 * i + 1]};
  };
  cairo_new_sub_path(cr);
  auto [x0, y0] = P(0);
  cairo_move_to(cr, x0, y0);
  for (int i = 0; i < n; ++i) {
    auto [ax, ay] = P(i - 1);
    auto [bx, by] = P(i);
    auto [cx, cy] = P(i + 1);
    auto [dx, dy] = P(i + 2);
    // Each control point lies a sixth of the distance between a point's two neighbours away from
    // it, so adjoining segments share a tangent. With x at 0, 6 and 12, the first control point is
    // 6 + 12 / 6 = 8.
    cairo_curve_to(cr, bx + (cx - ax) / 6, by + (cy - ay) / 6, cx - (dx - bx) / 6,
                   cy - (dy - by) / 6, cx, cy);
  }
  cairo_close_path(cr);
}

// Calls path twice when shine is on, so path must produce the same outline each time. It must also
// enclose some area then, since the highlight's radii come from its extents.
void blob_outline(cairo_t* cr, const PathFn& path, Color fill, Color line, double outline,
                  bool shine) {
  cairo_save(cr);
  cairo_new_path(cr);
  path(cr);
  set(cr, fill);
  cairo_fill_preserve(cr);
  if (shine) {
    double x0, y0, x1, y1;
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // A soft lit area to the upper left and a little shade along the bottom.
    const double w = x1 - x0, h = y1 - y0;
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(shade, 0.0, 1, 1, 1, 0.18);
    cairo_pattern_add_color_stop_rgba(shade, 0.55, 1, 1, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(shade, 1.0, 0, 0, 0, 0.10);
    cairo_set_source(cr, shade);
    cairo_paint(cr);
    cairo_pattern_destroy(shade);
    cairo_new_path(cr);
    ellipse(cr, x0 + w * 0.32, y0 + h * 0.26, w * 0.22, h * 0.13);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.22);
    cairo_fill(cr);
    // Drops the clip before the outline is stroked; otherwise the outer half of the line would be
    // cut off. The highlight has replaced the path by now, so it is built again.
    cairo_restore(cr);
    cairo_new_path(cr);
    path(cr);
  }
  if (outline > 0) {
    set(cr, line);
    cairo_set_line_width(cr, outline);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  cairo_restore(cr);
}

void blob(cairo_t* cr, const PathFn& path, Color fill, double outline, bool shine) {
  blob_outline(cr, path, fill, darker(fill, 0.45), outline, shine);
}

// Stacks six faint passes, widest first, so darkness grows towards the shape. With alpha 0.25 the
// middle reaches 1 - (1 - 0.25 / 6)^6, about 0.23.
void soft_shadow(cairo_t* cr, const PathFn& path, double dx, double dy, double blur, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, dx, dy);
  const int steps = 6;
  for (int i = steps; i >= 1; --i) {
    cairo_new_path(cr);
    path(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, alpha / steps);
    // Half of a stroke falls outside the path, so the widest pass reaches exactly blur beyond it
    // and the narrowest a sixth of that.
    cairo_set_line_width(cr, blur * 2.0 * i / steps);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// Expects an empty current path, as leftovers would be filled with the white. Source colour and
// line width stay changed afterwards; face wraps its calls in save and restore.
void eye(cairo_t* cr, double cx, double cy, double r) {
  ellipse(cr, cx, cy, r, r * 1.15);
  set(cr, pal::white);
  cairo_fill_preserve(cr);
  set(cr, pal::ink);
  cairo_set_line_width(cr, r * 0.18);
  cairo_stroke(cr);
  ellipse(cr, cx + r * 0.1, cy + r * 0.15, r * 0.62, r * 0.72);
  set(cr, pal::ink);
  cairo_fill(cr);
  ellipse(cr, cx - r * 0.12, cy - r * 0.15, r * 0.24, r * 0.24);
  set(cr, pal::white);
  cairo_fill(cr);
}

void face(cairo_t* cr, double cx, double cy, double size, Mood mood, bool cheeks) {
  cairo_save(cr);
  const double er = size * 0.32;
  eye(cr, cx - size / 2, cy, er);
  eye(cr, cx + size / 2, cy, er);
  if (cheeks) {
    for (int s : {-1, 1}) {
      ellipse(cr, cx + s * size * 0.78, cy + size * 0.52, size * 0.2, size * 0.13);
      cairo_set_source_rgba(cr, 1.0, 0.35, 0.45, 0.45);
      cairo_fill(cr);
    }
  }
  cairo_new_path(cr);
  set(cr, pal::ink);
  cairo_set_line_width(cr, size * 0.09);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The mouth curves dip to three quarters of their control points' depth: at size 100 a closed
  // smile sinks about 19 below its corners, not 25.
  const double my = cy + size * 0.55;
  if (mood == Mood::grin) {
    cairo_move_to(cr, cx - size * 0.38, my - size * 0.05);
    cairo_curve_to(cr, cx - size * 0.2, my + size * 0.45, cx + size * 0.2, my + size * 0.45,
                   cx + size * 0.38, my - size * 0.05);
    cairo_close_path(cr);
    set(cr, hex(0x8a1c2b));
    cairo_fill_preserve(cr);
    set(cr, pal::ink);
    cairo_stroke(cr);
  } else {
    const double w = mood == Mood::calm ? 0.22 : 0.32;
    cairo_move_to(cr, cx - size * w, my);
    cairo_curve_to(cr, cx - size * w * 0.5, my + size * 0.25, cx + size * w * 0.5, my + size * 0.25,
                   cx + size * w, my);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// Fonts come from the Debian font packages; each worker thread keeps its own
// FreeType faces, so no face is shared between threads.
namespace {
const char* font_file(Font f) {
  switch (f) {
    case Font::black:
      return "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Black.ttf";
    case Font::bold:
      return "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf";
    default:
      return "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf";
  }
}

// Opens each font on first use and reuses it. The arrays are indexed by the Font value, so their
// length and the destructor's loop must grow with that enum.
struct ThreadFonts {
  FT_Library lib = nullptr;
  FT_Face faces[3] = {};
  cairo_font_face_t* cairo_faces[3] = {};
  ThreadFonts() { FT_Init_FreeType(&lib); }
  ~ThreadFonts() {
    for (int i = 0; i < 3; ++i) {
      if (cairo_faces[i]) cairo_font_face_destroy(cairo_faces[i]);
    }
    // The FT faces are released when cairo drops its last reference; the
    // library stays for the rest of the process.
  }
  cairo_font_face_t* get(Font f) {
    const int i = static_cast<int>(f);
    if (!cairo_faces[i]) {
      // On failure the cairo face slot stays null, so a later call tries again.
      if (FT_New_Face(lib, font_file(f), 0, &faces[i]) != 0) {
        throw std::runtime_error(std::string("cannot open font ") + font_file(f));
      }
      cairo_faces[i] = cairo_ft_font_face_create_for_ft_face(faces[i], 0);
    }
    return cairo_faces[i];
  }
};

// Changes the font state of the context, so callers save and restore around it.
void use_font(cairo_t* cr, double size, Font f) {
  thread_local ThreadFonts fonts;
  cairo_set_font_face(cr, fonts.get(f));
  cairo_set_font_size(cr, size);
  cairo_font_options_t* opts = cairo_font_options_create();
  // Without hinting or rounded metrics, letter shapes and advances scale smoothly, so text keeps
  // its layout at different canvas scales.
  cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(opts, CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(cr, opts);
  cairo_font_options_destroy(opts);
}
}  // namespace

// Returns the advance in painter units, not the inked width; text_centered centres by the same
// measure.
double text_width(cairo_t* cr, const std::string& text, double size, Font font) {
  cairo_save(cr);
  use_font(cr, size, font);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text.c_str(), &ext);
  cairo_restore(cr);
  return ext.x_advance;
}

void text_centered(cairo_t* cr, const std::string& text, double cx, double cy, double size,
                   Color fill, Font font, Color outline, double outline_width) {
  cairo_save(cr);
  use_font(cr, size, font);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text.c_str(), &ext);
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  const double x = cx - ext.x_advance / 2;
  // Uses the font's ascent and descent, not the text's own, so the baseline is the same with or
  // without descenders. Size 100 with ascent 90 and descent 20 puts it 35 - 6 = 29 below cy.
  const double y = cy + (fe.ascent - fe.descent) / 2 - size * 0.06;
  cairo_new_path(cr);
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, text.c_str());
  // The fill comes after the stroke and covers its inner half, so an opaque fill leaves half of
  // outline_width visible.
  if (outline_width > 0) {
    set(cr, outline);
    cairo_set_line_width(cr, outline_width);
    cairo_stroke_preserve(cr);
  }
  set(cr, fill);
  cairo_fill(cr);
  cairo_restore(cr);
}

// With no current point, the first line_to acts as a move. An unpaired last value is ignored, and
// an empty list adds nothing.
void polygon(cairo_t* cr, const std::vector<double>& xy) {
  cairo_new_sub_path(cr);
  for (size_t i = 0; i + 1 < xy.size(); i += 2) cairo_line_to(cr, xy[i], xy[i + 1]);
  cairo_close_path(cr);
}

// Paints the whole clip, so callers clip to a shape first. Above y0 and below y1 the end colours
// continue unchanged.
void vertical_gradient(cairo_t* cr, double y0, double y1, Color top, Color bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
}

}  // namespace themegen
