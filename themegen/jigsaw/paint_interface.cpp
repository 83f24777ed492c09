// The jigsaw's single images: the board's shapes, the star, the tray, the
// chooser's frames and mask, and the settings dialog. Each painter draws in
// the plain file's pixels.
#include <cmath>
#include <map>
#include <stdexcept>

#include "themegen/common/icons.h"
#include "themegen/common/images.h"
#include "themegen/jigsaw/interface.h"

namespace themegen {

namespace {

using Painter = void (*)(cairo_t*, const ImageSpec&);

const Color kWood = hex(0x8a5a32), kCream = hex(0xfff4dc), kBrown = hex(0x6b3f1f);

// The panels are shapes only: the board fills them with the picture.
void paint_board_panel(cairo_t* cr, const ImageSpec& im) {
  rounded_rect(cr, 0, 0, im.width, im.height, 14);
  set(cr, pal::white);
  cairo_fill(cr);
}

void paint_end_panel(cairo_t* cr, const ImageSpec& im) {
  rounded_rect(cr, 0, 0, im.width, im.height, 26);
  set(cr, pal::white);
  cairo_fill(cr);
}

void paint_star(cairo_t* cr, const ImageSpec& im) {
  const double c = im.width / 2.0;
  star_path(cr, c, c + 0.4, c * 0.98, c * 0.45);
  set(cr, pal::white);
  cairo_fill(cr);
}

// The choosers draw the mask at 0.57, centred over their big 297 x 223
// frames: its corners come out 22.8 round, on a box 0.27 wider each way than
// the frame. Frame corners of 20 lie just beyond the mask's (it trims their
// rim a little), so no sliver of the picture behind a frame shows past them.
constexpr double kClipRadius = 40;
constexpr double kBigFrameRadius = 20;

// White shows the thumbnail, black hides it: a rounded window over the frame.
void paint_thumb_clip(cairo_t* cr, const ImageSpec& im) {
  set(cr, hex(0x000000));
  cairo_paint(cr);
  rounded_rect(cr, 0, 0, im.width, im.height, kClipRadius);
  set(cr, pal::white);
  cairo_fill(cr);
}

// A frame with a window for the picture behind it: 5 units of border on the
// large frame (the thumbnail lies at 5, 5), 3 on the small one.
void paint_frame(cairo_t* cr, const ImageSpec& im, Color c, double border, double radius) {
  const double w = im.width, h = im.height;
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_new_path(cr);
  rounded_rect(cr, 0.5, 0.5, w - 1, h - 1, radius);
  rounded_rect(cr, border, border, w - 2 * border, h - 2 * border, radius * 0.6);
  set(cr, c);
  cairo_fill_preserve(cr);
  set(cr, darker(c, 0.35));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // The light along the top edge, kept inside the frame's corners.
  cairo_new_path(cr);
  rounded_rect(cr, 0.5, 0.5, w - 1, h - 1, radius);
  cairo_clip(cr);
  rounded_rect(cr, border * 0.35, border * 0.3, w - border * 0.7, border * 0.45, border * 0.2);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
  cairo_fill(cr);
  cairo_reset_clip(cr);
}
void paint_frame_pink(cairo_t* cr, const ImageSpec& im) {
  paint_frame(cr, im, hex(0xf25c9a), 7, kBigFrameRadius);
}
void paint_frame_green(cairo_t* cr, const ImageSpec& im) {
  paint_frame(cr, im, hex(0x4cbf4f), 9, kBigFrameRadius);
}

// The tray: a soft cream strip with a wooden edge on its left.
void paint_scroll_base(cairo_t* cr, const ImageSpec& im) {
  const double w = im.width, h = im.height;
  cairo_new_path(cr);
  rounded_rect(cr, 4, -20, w + 20, h + 40, 22);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.12);
  cairo_fill(cr);
  cairo_new_path(cr);
  rounded_rect(cr, 8, -20, w + 20, h + 40, 20);
  cairo_pattern_t* p = cairo_pattern_create_linear(8, 0, w, 0);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.96, 0.86, 0.94);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.92, 0.78, 0.94);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  set(cr, kWood);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
}

void paint_scroll_track(cairo_t* cr, const ImageSpec& im) {
  rounded_rect(cr, 1, 1, im.width - 2, im.height - 2, (im.width - 2) / 2.0);
  set(cr, hex(0xd9c3a0));
  cairo_fill(cr);
}

void paint_scroll_handle(cairo_t* cr, const ImageSpec& im) {
  rounded_rect(cr, 0.5, 0.5, im.width - 1, im.height - 1, (im.width - 1) / 2.0);
  set(cr, hex(0xf28c28));
  cairo_fill_preserve(cr);
  set(cr, darker(hex(0xf28c28), 0.35));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// Multiplied under a piece in the tray: opaque, darker under the piece and
// white (which multiplies to nothing) around it. The tray lays it from its
// slot's left edge while the piece sits 15 to the right (some 60 to 75 wide
// and 60 to 65 high at the tray's scale), so the shade lies a little right
// of and below the piece's middle. A multiplied image must be opaque: a faint
// dark pixel would multiply lighter than the ground.
void paint_piece_shadow(cairo_t* cr, const ImageSpec& im) {
  set(cr, pal::white);
  cairo_paint(cr);
  const double cx = 56, cy = 38, r = 46;
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.74, 0.68, 0.6);
  cairo_pattern_add_color_stop_rgb(p, 0.65, 0.86, 0.82, 0.78);
  cairo_pattern_add_color_stop_rgb(p, 1, 1, 1, 1);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  (void)im;
}

// The settings dialog: a cream panel with a wooden rim, its title, and the
// two columns' headings (the app lays its rows from y 100).
void paint_settings_panel(cairo_t* cr, const ImageSpec& im) {
  const double w = im.width, h = im.height;
  rounded_rect(cr, 3, 6, w - 6, h - 8, 30);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
  cairo_fill(cr);
  rounded_rect(cr, 3, 3, w - 6, h - 9, 30);
  set(cr, kWood);
  cairo_fill(cr);
  rounded_rect(cr, 14, 14, w - 28, h - 31, 22);
  set(cr, kCream);
  cairo_fill(cr);
  // The title band.
  rounded_rect(cr, 14, 14, w - 28, 64, 22);
  set(cr, hex(0xf7b733));
  cairo_fill(cr);
  cairo_rectangle(cr, 14, 56, w - 28, 22);
  set(cr, hex(0xf7b733));
  cairo_fill(cr);
  icon(cr, "gear", w / 2 - 92, 47, 34, pal::white);
  text_centered(cr, "Settings", w / 2 + 22, 47, 36, pal::white, Font::black, kBrown, 5);
  // The column between the grid sizes and the options.
  cairo_new_path(cr);
  cairo_move_to(cr, 214, 100);
  cairo_line_to(cr, 214, h - 40);
  cairo_set_source_rgba(cr, kWood.r, kWood.g, kWood.b, 0.35);
  cairo_set_line_width(cr, 3);
  const double dash[] = {8, 8};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
}

void paint_settings_highlight(cairo_t* cr, const ImageSpec& im) {
  rounded_rect(cr, 2, 2, im.width - 4, im.height - 4, (im.height - 4) / 2.0);
  set(cr, hex(0xffd54a));
  cairo_fill_preserve(cr);
  set(cr, hex(0xd99a1a));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

void paint_settings_check(cairo_t* cr, const ImageSpec& im) {
  const double s = im.width;
  rounded_rect(cr, 3, 3, s - 6, s - 6, 9);
  set(cr, pal::white);
  cairo_fill_preserve(cr);
  set(cr, kWood);
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  if (im.variant == 1) icon(cr, "check", s / 2, s / 2, s * 0.7, hex(0x2fae4a));
}

void paint_settings_close(cairo_t* cr, const ImageSpec& im) {
  round_button(cr, im.width / 2.0, im.height / 2.0 - 1, im.width / 2.0 - 2.5, hex(0xe8313c), 2);
  icon(cr, "close", im.width / 2.0, im.height / 2.0 - 1, im.width * 0.42, pal::white);
}

// The labels of the rows: the grid sizes and the four options, as words.
void paint_settings_label(cairo_t* cr, const ImageSpec& im) {
  static const char* words[] = {"3x3",        "4x3",    "4x4",      "5x4",
                                "Background", "Border", "Autosnap", "Hint"};
  const std::string word = words[im.variant];
  // The four option words share one size, that of the lowest option image,
  // so that the dialog's rows read alike; a grid size fills its own image.
  constexpr double kOptionHeight = 32;
  double size = (im.variant < 4 ? im.height : kOptionHeight) * 0.78;
  while (text_width(cr, word, size, Font::black) > im.width - 8) size -= 0.5;
  // The grid sizes are centred on their highlight; the options' words start
  // at the left, where the dialog puts their images.
  const double cx =
      im.variant < 4 ? im.width / 2.0 : 4 + text_width(cr, word, size, Font::black) / 2;
  text_centered(cr, word, cx, im.height / 2.0, size, kBrown, Font::black);
}

// The menus no screen loads.
void paint_menu_settings(cairo_t* cr, const ImageSpec& im) {
  round_button(cr, im.width / 2.0, im.height / 2.0 - 0.5, im.width / 2.0 - 2, hex(0xf7b733), 1.5);
  icon(cr, "gear", im.width / 2.0, im.height / 2.0 - 0.5, im.width * 0.5, pal::white);
}

void paint_menu_window(cairo_t* cr, const ImageSpec& im) {
  const double w = im.width, h = im.height;
  rounded_rect(cr, 2, 2, w - 4, h - 4, 16);
  set(cr, kWood);
  cairo_fill(cr);
  rounded_rect(cr, 8, 8, w - 16, h - 16, 11);
  set(cr, hex(0x3c2a1c));
  cairo_fill(cr);
}

void paint_menu_size_button(cairo_t* cr, const ImageSpec& im) {
  const double w = im.width, h = im.height;
  rounded_rect(cr, 3, 4, w - 6, h - 6, 16);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
  cairo_fill(cr);
  rounded_rect(cr, 3, 2, w - 6, h - 7, 16);
  set(cr, hex(0xffd54a));
  cairo_fill_preserve(cr);
  set(cr, kWood);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void paint_menu_circle(cairo_t* cr, const ImageSpec& im) {
  ellipse(cr, im.width / 2.0, im.height / 2.0, im.width / 2.0 - 1, im.height / 2.0 - 1);
  set(cr, pal::white);
  cairo_fill(cr);
}

void paint_menu_size_label(cairo_t* cr, const ImageSpec& im) {
  static const char* words[] = {"3x2", "3x3", "4x3", "4x4", "5x4"};
  double size = im.height * 0.95;
  while (text_width(cr, words[im.variant], size, Font::black) > im.width - 2) size -= 0.25;
  text_centered(cr, words[im.variant], im.width / 2.0, im.height / 2.0, size, pal::white,
                Font::black);
}

const std::map<std::string, Painter>& painters() {
  static const std::map<std::string, Painter> map = {
      {"board_panel", paint_board_panel},
      {"end_panel", paint_end_panel},
      {"star", paint_star},
      {"thumb_clip", paint_thumb_clip},
      {"frame_pink", paint_frame_pink},
      {"frame_green", paint_frame_green},
      {"scroll_base", paint_scroll_base},
      {"scroll_track", paint_scroll_track},
      {"scroll_handle", paint_scroll_handle},
      {"piece_shadow", paint_piece_shadow},
      {"settings_panel", paint_settings_panel},
      {"settings_highlight", paint_settings_highlight},
      {"settings_check", paint_settings_check},
      {"settings_close", paint_settings_close},
      {"settings_label", paint_settings_label},
      {"menu_settings", paint_menu_settings},
      {"menu_window", paint_menu_window},
      {"menu_size_button", paint_menu_size_button},
      {"menu_circle", paint_menu_circle},
      {"menu_size_label", paint_menu_size_label},
  };
  return map;
}

}  // namespace

void write_jigsaw_image(const fs::path& root, const ImageSpec& image) {
  auto it = painters().find(image.painter);
  if (it == painters().end()) throw std::runtime_error("no jigsaw painter " + image.painter);
  write_picture(root, image, [&](cairo_t* cr) { it->second(cr, image); });
}

}  // namespace themegen
