// The interface sheets: the shared buttons, pagination and home-card frames
// of `ui`, and the mini games' dialogs of `GameDialogs`.
#include <cmath>
#include <map>
#include <stdexcept>

#include "themegen/common/canvas.h"
#include "themegen/common/icons.h"
#include "themegen/common/sheet_packer.h"
#include "themegen/common/util.h"
#include "themegen/shell/interface.h"

namespace themegen {

namespace {

// The footer and play-screen buttons: round, each in its own colour.
const std::map<std::string, std::pair<Color, const char*>>& round_buttons() {
  // Built once, on the first call, and kept for the life of the program, so the returned reference
  // stays valid. The key is the full frame name; the pair holds the button's colour and the name
  // of the icon laid on it.
  static const std::map<std::string, std::pair<Color, const char*>> m = {
      {"button-back", {hex(0xff8c1a), "back"}},
      {"button-home", {hex(0x3fbf5a), "home"}},
      {"button-info", {hex(0x2f9be8), "info"}},
      {"button-like", {hex(0xff5c8a), "heart"}},
      {"button-music-on", {hex(0x9b5de5), "music"}},
      {"button-music-off", {hex(0x9aa3b5), "music-off"}},
      {"button-next", {hex(0x3fbf5a), "next"}},
  };
  return m;
}

const Color kCardFrames[4] = {hex(0xff5a4e), hex(0x2f9be8), hex(0x3fbf5a), hex(0xff9f1c)};

// Draws in three passes: the filled band with its dark edges, a pale highlight line, then the
// studs. The band runs from 1 to 8 pixels in from the frame's edge, so it is 7 wide.
void card_frame(cairo_t* cr, double w, double h, Color c) {
  // A thick rounded frame with a see-through middle: the card's picture lies under it.
  cairo_save(cr);
  // Under the even-odd rule a point inside both rectangles counts as outside, which leaves the
  // hole. Both outlines must therefore be in the path together before the fill.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  rounded_rect(cr, 1, 1, w - 2, h - 2, 16);
  rounded_rect(cr, 8, 8, w - 16, h - 16, 10);
  set(cr, c);
  // The path is kept so that the next stroke darkens the outer and the inner edge at once.
  cairo_fill_preserve(cr);
  set(cr, darker(c, 0.4));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  rounded_rect(cr, 4, 4, w - 8, h - 8, 13);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  // Little studs in the corners.
  for (auto [x, y] : {std::pair{12.0, 12.0}, {w - 12, 12.0}, {12.0, h - 12}, {w - 12, h - 12}}) {
    // With its centre 12 in and a radius of 3.2, a stud covers 8.8 to 15.2 and overlaps the inner
    // edge's rounded corner, so it looks fixed to the band.
    ellipse(cr, x, y, 3.2, 3.2);
    set(cr, pal::white);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// A dialog's panel: the light ground on a thin coloured rim, over a soft
// shadow. The dialogs lay their buttons to within 8 pixels of the panel's
// bottom edge and the completed dialog's right star to within 12 of its right
// edge, so the rim stays thin and both stand on the ground.
void panel(cairo_t* cr, double w, double h, Color border) {
  rounded_rect(cr, 2, 3, w - 4, h - 3, 22);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.22);
  cairo_fill(cr);
  // The rim has the shadow's size but sits 2 higher, so the shadow shows only below it.
  rounded_rect(cr, 2, 1, w - 4, h - 3, 22);
  set(cr, border);
  cairo_fill(cr);
  // This leaves 5 pixels of rim at the top, 4 at the sides and 3 at the bottom. Changing these
  // insets moves the ground's edge under the buttons and the star.
  rounded_rect(cr, 6, 6, w - 12, h - 11, 18);
  // The gradient's ends match the ground's top at 6 and its bottom at h - 5; move them together.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 6, 0, h - 5);
  cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.98, 0.9);
  cairo_pattern_add_color_stop_rgb(g, 1, 1.0, 0.92, 0.76);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern, so this gives up only ours.
  cairo_pattern_destroy(g);
  set(cr, darker(border, 0.3));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // The light along the rim's top, between its round corners.
  rounded_rect(cr, 24, 2.2, w - 48, 2.2, 1.1);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
  cairo_fill(cr);
}

// Paints a shadow 2 pixels lower, then the body with its outline, and for a full star a glint up
// and to the left. Both kinds share one outline, so they differ only in colour and glint.
void dialog_star(cairo_t* cr, double cx, double cy, double r, bool full) {
  cairo_save(cr);
  star_path(cr, cx, cy + 2, r, r * 0.5);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.2);
  cairo_fill(cr);
  star_path(cr, cx, cy, r, r * 0.5);
  if (full) {
    set(cr, hex(0xffd23b));
    cairo_fill_preserve(cr);
    set(cr, hex(0xc98a00));
  } else {
    set(cr, hex(0xd9d2c3));
    cairo_fill_preserve(cr);
    set(cr, hex(0xa59d8d));
  }
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  if (full) {
    star_path(cr, cx - r * 0.12, cy - r * 0.15, r * 0.45, r * 0.22);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

}  // namespace

// Picks the drawing by family, then by exact, case-sensitive frame name or by prefix. An unknown
// family or name throws, so a new frame in a sheet needs a branch here before it can be drawn.
void paint_frame(cairo_t* cr, const std::string& family, const FrameSpec& f) {
  const double w = f.width, h = f.height;
  const std::string& n = f.name;
  if (family == "ui") {
    if (auto it = round_buttons().find(n); it != round_buttons().end()) {
      // Only the horizontal centre follows the frame; the height of 20.5 and the size are fixed,
      // so a change of frame height does not move the button.
      round_button(cr, w / 2, 20.5, 19.2, it->second.first, 2.0);
      icon(cr, it->second.second, w / 2, 20.5, 22, pal::white);
    } else if (n == "button-language") {
      pill_button(cr, 1, 1, w - 2, h - 2, hex(0x2f9be8), 3);
    } else if (n == "button-more-apps") {
      pill_button(cr, 1, 1, w - 2, h - 2, hex(0xff8c1a), 3);
      icon(cr, "plus", 18, 16, 14, pal::white);
      text_centered(cr, "MORE APPS", 68, 16, 15, pal::white, Font::black);
    } else if (n == "button-pagination-on" || n == "button-pagination-off") {
      const bool on = n == "button-pagination-on";
      // Radius 6 plus half the 1.5 line reaches 6.75 from the centre, so the dot spans 0.25 to
      // 13.75 and needs a frame of 14 pixels.
      ellipse(cr, 7, 7, 6, 6);
      set(cr, on ? hex(0xff8c1a) : Color{1, 1, 1, 0.55});
      cairo_fill_preserve(cr);
      set(cr, on ? pal::white : Color{0.2, 0.3, 0.5, 0.6});
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
    } else if (n == "button-pagination-left" || n == "button-pagination-right") {
      cairo_save(cr);
      if (n == "button-pagination-right") {
        // Mirrors the left arrow: x becomes w - x, so the tip at 4 lands at w - 4.
        cairo_translate(cr, w, 0);
        cairo_scale(cr, -1, 1);
      }
      cairo_move_to(cr, 16, 3);
      cairo_line_to(cr, 4, 13.5);
      cairo_line_to(cr, 16, 24);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      set(cr, hex(0x1d4f91));
      cairo_set_line_width(cr, 7.5);
      // The same path is stroked twice, wide and dark, then narrow and white, which leaves a 1.5
      // pixel outline on each side.
      cairo_stroke_preserve(cr);
      set(cr, pal::white);
      cairo_set_line_width(cr, 4.5);
      cairo_stroke(cr);
      cairo_restore(cr);
    } else if (n.rfind("home-", 0) == 0) {
      // Only the character after the dash counts, and the mask wraps it round the four colours:
      // home-1 gives 0, home-4 gives 3 and home-5 gives 0 again.
      card_frame(cr, w, h, kCardFrames[(n[5] - '1') & 3]);
    } else if (n == "shadow-panel") {
      rounded_rect(cr, 2, 2, 49, 49, 10);
      cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
      cairo_fill_preserve(cr);
      set(cr, hex(0x2f9be8));
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
    } else {
      throw std::runtime_error("no painter for ui frame " + n);
    }
    return;
  }
  if (family == "dialogs") {
    if (n == "completedBg") {
      panel(cr, w, h, hex(0x3fbf5a));
    } else if (n == "pausedbg") {
      panel(cr, w, h, hex(0x2f9be8));
    } else if (n == "Completed" || n == "Paused") {
      text_centered(cr, n == "Completed" ? "WELL DONE!" : "PAUSED", w / 2, h / 2, h * 0.82,
                    pal::white, Font::black, hex(0x8a3b12), 5);
      // The second pass lays the yellow letters exactly over the first, so the text, position and
      // size must stay the same in both calls.
      text_centered(cr, n == "Completed" ? "WELL DONE!" : "PAUSED", w / 2, h / 2, h * 0.82,
                    hex(0xffd23b), Font::black);
    } else if (n.rfind("btn-", 0) == 0) {
      const std::map<std::string, std::pair<Color, const char*>> b = {
          {"btn-tomenu", {hex(0x2f9be8), "home"}},
          {"btn-replay", {hex(0xff8c1a), "replay"}},
          {"btn-next", {hex(0x3fbf5a), "next"}},
          {"btn-play", {hex(0x3fbf5a), "play"}}};
      // A btn- name that is not in the table throws std::out_of_range here and never reaches the
      // runtime_error below.
      const auto& [c, ic] = b.at(n);
      round_button(cr, w / 2, 28.5, 27, c, 3);
      icon(cr, ic, w / 2, 28.5, 30, pal::white);
    } else if (n == "star-full") {
      dialog_star(cr, w / 2, h / 2 + 2, 38, true);
    } else if (n == "star-empty") {
      // Stored trimmed: the untrimmed 85 x 79 picture starts 2, 2 before it,
      // so the star sits where the full star sits.
      dialog_star(cr, w / 2, h / 2 + 2, 38, false);
    } else {
      throw std::runtime_error("no painter for dialog frame " + n);
    }
    return;
  }
  throw std::runtime_error("no painter family " + family);
}

// Packs the sheet first, then paints each placed frame. The sheet's painter string is the family
// that paint_frame switches on, so it must be ui or dialogs.
void write_interface_sheet(const fs::path& root, const SheetSpec& sheet) {
  write_sheet(root, sheet, pack_sheet(sheet), [&](cairo_t* cr, const PlacedFrame& f) {
    within_frame(cr, f, [&] { paint_frame(cr, sheet.painter, f.spec); });
  });
}

}  // namespace themegen
