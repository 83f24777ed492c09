// The drawing kit every painter uses: an image surface with a cairo context,
// the theme palette and the recurring shapes of the style (outlined blobs,
// faces, stars, soft shadows, text).
#pragma once

#include <cairo.h>

#include <functional>
#include <string>

namespace themegen {

struct Color {
  double r, g, b, a = 1.0;
};

Color hex(unsigned rgb, double alpha = 1.0);
Color darker(Color c, double amount = 0.35);
Color lighter(Color c, double amount = 0.35);
void set(cairo_t* cr, Color c);

// The theme palette: bright, friendly colours with dark outlines made from them.
namespace pal {
inline const Color red = {0.93, 0.24, 0.26};
inline const Color orange = {0.99, 0.58, 0.16};
inline const Color yellow = {1.00, 0.84, 0.20};
inline const Color lime = {0.55, 0.82, 0.23};
inline const Color green = {0.26, 0.70, 0.36};
inline const Color teal = {0.16, 0.72, 0.72};
inline const Color sky = {0.33, 0.70, 0.96};
inline const Color blue = {0.20, 0.45, 0.88};
inline const Color purple = {0.58, 0.38, 0.85};
inline const Color pink = {0.98, 0.55, 0.72};
inline const Color brown = {0.62, 0.40, 0.22};
inline const Color tan = {0.90, 0.72, 0.48};
inline const Color cream = {1.00, 0.95, 0.82};
inline const Color grey = {0.62, 0.66, 0.72};
inline const Color white = {1, 1, 1};
inline const Color ink = {0.16, 0.12, 0.16};
}  // namespace pal

// An ARGB image to paint on; `scale` maps painter units to pixels.
class Canvas {
 public:
  Canvas(int width, int height, double scale = 1.0);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }
  int width() const { return width_; }
  int height() const { return height_; }
  std::string png() const;              // encoded PNG bytes
  std::string jpeg(int quality) const;  // encoded JPEG bytes (opaque)
 private:
  int width_, height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// Encodes any image surface as PNG bytes (cairo writes no time or text chunks).
std::string encode_png(cairo_surface_t* surface);
// Decodes PNG bytes into an ARGB image surface the caller destroys; null when
// they are not a PNG.
cairo_surface_t* decode_png(const std::string& bytes);

using PathFn = std::function<void(cairo_t*)>;

// The style's basic stroke: fill the path, lay a soft highlight over its
// upper-left part, then outline it in a darker shade of the fill.
void blob(cairo_t* cr, const PathFn& path, Color fill, double outline = 6.0, bool shine = true);
void blob_outline(cairo_t* cr, const PathFn& path, Color fill, Color line, double outline,
                  bool shine = true);
// A soft shadow of a path, offset below it.
void soft_shadow(cairo_t* cr, const PathFn& path, double dx, double dy, double blur,
                 double alpha = 0.25);

void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void star_path(cairo_t* cr, double cx, double cy, double r_out, double r_in, int points = 5,
               double rotation = 0.0);
// A closed smooth curve through the given points (Catmull-Rom).
void smooth_closed(cairo_t* cr, const double* xy, int count);
// A closed path through corners x1, y1, x2, y2, ... (a sub-path of its own).
void polygon(cairo_t* cr, const std::vector<double>& xy);

enum class Mood { happy, grin, calm };
// A friendly face: eyes with highlights, a smile and rosy cheeks, centred at
// (cx, cy) and sized by `size` (the eyes' distance apart).
void face(cairo_t* cr, double cx, double cy, double size, Mood mood = Mood::happy,
          bool cheeks = true);
void eye(cairo_t* cr, double cx, double cy, double r);

// Text in the bundled display fonts.
enum class Font { black, bold, regular };
void text_centered(cairo_t* cr, const std::string& text, double cx, double cy, double size,
                   Color fill, Font font = Font::black, Color outline = {0, 0, 0, 0},
                   double outline_width = 0.0);
double text_width(cairo_t* cr, const std::string& text, double size, Font font = Font::black);

// A gentle top-to-bottom gradient fill of the current clip.
void vertical_gradient(cairo_t* cr, double y0, double y1, Color top, Color bottom);

}  // namespace themegen
