/*
 * Turns one jigsaw entry into its background, figure and thumbnail images. The subject is first
 * drawn into a recording to measure its ink, and that box together with the entry's box gives a
 * placement. The scene and the figure share this placement, so the figure image laid at its x and
 * y lands where the scene expects it.
 */
#include "themegen/jigsaw/pictures.h"

#include <cmath>
#include <stdexcept>

#include "themegen/common/images.h"

namespace themegen {

namespace {

constexpr int kMargin = 8;  // room around the figure's ink for its outline

void draw_subject(cairo_t* cr, const Subject& subject) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (const Part& p : subject.parts) p.draw(cr);
}

// The box the subject paints into, in its own units.
void ink_box(const Subject& subject, double* x, double* y, double* w, double* h) {
  // With null extents the recording is unbounded, so ink at negative coordinates and the full
  // width of strokes are measured too.
  cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
  cairo_t* cr = cairo_create(rec);
  draw_subject(cr, subject);
  cairo_destroy(cr);
  cairo_recording_surface_ink_extents(rec, x, y, w, h);
  cairo_surface_destroy(rec);
  // An empty box would make the scale in place_figure divide by zero.
  if (*w <= 0 || *h <= 0) throw std::runtime_error("a jigsaw figure draws nothing");
}

}  // namespace

FigurePlacement place_figure(const JigsawEntry& entry, const Subject& subject) {
  double ix, iy, iw, ih;
  ink_box(subject, &ix, &iy, &iw, &ih);
  // The smaller ratio keeps the figure's shape. Ink of 100 x 100 in a 316 x 216 box gives min(3,
  // 2) = 2, so the image is 216 x 216.
  const double k =
      std::min((entry.figure_w - 2 * kMargin) / iw, (entry.figure_h - 2 * kMargin) / ih);
  FigurePlacement at;
  at.x = entry.x;
  at.y = entry.y;
  at.w = static_cast<int>(std::ceil(iw * k)) + 2 * kMargin;
  at.h = static_cast<int>(std::ceil(ih * k)) + 2 * kMargin;
  at.scale = k;
  // Moves the ink's left edge, ix * k after scaling, to exactly kMargin.
  at.dx = kMargin - ix * k;
  at.dy = kMargin - iy * k;
  if (at.x + at.w > kPictureWidth || at.y + at.h > kPictureHeight)
    throw std::runtime_error(entry.name + ": the figure leaves the picture");
  return at;
}

void paint_figure(cairo_t* cr, const Subject& subject, const FigurePlacement& at) {
  cairo_save(cr);
  cairo_translate(cr, at.dx, at.dy);
  cairo_scale(cr, at.scale, at.scale);
  draw_subject(cr, subject);
  cairo_restore(cr);
}

void paint_whole_picture(cairo_t* cr, const JigsawEntry& entry) {
  const Subject subject = make_subject(entry.subject);
  const FigurePlacement at = place_figure(entry, subject);
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, kPictureWidth, kPictureHeight);
  cairo_clip(cr);
  paint_scene(cr, entry, at);
  // Goes to the image's corner only; paint_figure adds dx and dy itself.
  cairo_translate(cr, at.x, at.y);
  paint_figure(cr, subject, at);
  cairo_restore(cr);
}

void write_jigsaw_picture(const fs::path& root, const JigsawEntry& entry) {
  const Subject subject = make_subject(entry.subject);
  const FigurePlacement at = place_figure(entry, subject);
  write_picture(root, {picture_background(entry.name), kPictureWidth, kPictureHeight, "", 0, false},
                [&](cairo_t* cr) { paint_scene(cr, entry, at); });
  write_picture(root, {picture_figure(entry.name), at.w, at.h, "", 0, false},
                [&](cairo_t* cr) { paint_figure(cr, subject, at); });
  write_picture(root, {picture_thumb(entry.name), kThumbWidth, kThumbHeight, "", 0, true},
                [&](cairo_t* cr) {
                  // The two ratios differ slightly (283 / 1024 and 212 / 768), so each axis has
                  // its own.
                  cairo_scale(cr, static_cast<double>(kThumbWidth) / kPictureWidth,
                              static_cast<double>(kThumbHeight) / kPictureHeight);
                  paint_whole_picture(cr, entry);
                });
}

}  // namespace themegen
