// The card halves: nine cards, each a puzzle picture on its own colour, cut
// by a line of its own shape into a left and a right half, and the empty
// slot the right half is dropped into.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "themegen/cards/cards.h"
#include "themegen/common/canvas.h"
#include "themegen/common/placement.h"
#include "themegen/common/sheet_packer.h"

namespace themegen::cards {

namespace {

constexpr double kMid = kCardHeight / 2.0;
constexpr double kRadius = 12, kBorder = 5;

// A smooth bump of height 1 at c, falling to 0 at c ± w.
double bump(double y, double c, double w) {
  const double d = std::abs(y - c);
  return d < w ? 0.5 * (1 + std::cos(M_PI * d / w)) : 0;
}
// A triangle wave of period p and amplitude 1.
double zigzag(double y, double p) {
  const double u = std::fmod(y / p, 1.0);
  return u < 0.5 ? 4 * u - 1 : 3 - 4 * u;
}

const CardSpec& spec(int card) {
  for (const CardSpec& c : card_specs())
    if (c.number == card) return c;
  throw std::out_of_range("no card " + std::to_string(card));
}

void card_outline(cairo_t* cr) {
  rounded_rect(cr, 1.5, 1.5, kCardWidth - 3, kCardHeight - 3, kRadius);
}

// The part of the card on one side of its cut (left: x below the cut).
void cut_region(cairo_t* cr, int card, bool left) {
  const double edge = left ? -10 : kCardWidth + 10;
  cairo_move_to(cr, edge, -10);
  cairo_line_to(cr, cut_x(card, 0), -10);
  for (double y = 0; y <= kCardHeight; y += 1) cairo_line_to(cr, cut_x(card, y), y);
  cairo_line_to(cr, cut_x(card, kCardHeight), kCardHeight + 10);
  cairo_line_to(cr, edge, kCardHeight + 10);
  cairo_close_path(cr);
}

void cut_line(cairo_t* cr, int card) {
  cairo_move_to(cr, cut_x(card, 0), 0);
  for (double y = 1; y <= kCardHeight; y += 1) cairo_line_to(cr, cut_x(card, y), y);
}

// One half: the card, its cut drawn as an edge, shown through its side of
// the cut. The card is painted whole first and clipped once, so that the two
// halves' edge pixels add up to the whole card's.
void paint_half(cairo_t* cr, int card, bool left) {
  cairo_save(cr);
  if (!left) cairo_translate(cr, -kRightFrom, 0);
  cairo_push_group(cr);
  paint_card(cr, card);
  cut_line(cr, card);
  set(cr, darker(hex(spec(card).color), 0.55));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_pattern_t* whole = cairo_pop_group(cr);
  cut_region(cr, card, left);
  cairo_clip(cr);
  cairo_set_source(cr, whole);
  cairo_paint(cr);
  cairo_pattern_destroy(whole);
  cairo_restore(cr);
}

void paint_slot(cairo_t* cr) {
  rounded_rect(cr, 2, 2, kShadowWidth - 4, kShadowHeight - 4, kRadius);
  cairo_set_source_rgba(cr, 0.25, 0.16, 0.08, 0.3);
  cairo_fill_preserve(cr);
  const double dash[] = {9, 6};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
}

}  // namespace

double cut_x(int card, double y) {
  switch (card) {
    case 1:  // a round knob to the right
      return 84 + 12 * bump(y, kMid, 20);
    case 2:  // a round knob to the left
      return 92 - 12 * bump(y, kMid, 20);
    case 3:  // a knob to the right above, one to the left below
      return 88 + 8 * bump(y, 30, 16) - 8 * bump(y, 76, 16);
    case 4:  // three teeth
      return 88 + 7 * zigzag(y, kCardHeight / 3.0);
    case 5:  // six small teeth
      return 88 + 5 * zigzag(y + 4, kCardHeight / 6.0);
    case 6:  // a wave
      return 88 + 7 * std::sin(2 * M_PI * 1.5 * y / kCardHeight);
    case 7:  // a square notch with soft corners
      return 84 + 10 * std::clamp((18 - std::abs(y - kMid)) / 4 + 0.5, 0.0, 1.0);
    case 8:  // two knobs to the right
      return 84 + 11 * (bump(y, 28, 14) + bump(y, 78, 14));
    case 9:  // an arrow to the left
      return 94 - 12 * std::max(0.0, 1 - std::abs(y - kMid) / 30);
    default:
      throw std::out_of_range("no card " + std::to_string(card));
  }
}

void paint_card(cairo_t* cr, int card) {
  const CardSpec& c = spec(card);
  const Color ground = hex(c.color);
  cairo_save(cr);
  card_outline(cr);
  set(cr, pal::white);
  cairo_fill(cr);
  rounded_rect(cr, kBorder, kBorder, kCardWidth - 2 * kBorder, kCardHeight - 2 * kBorder,
               kRadius - 3);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  vertical_gradient(cr, kBorder, kCardHeight - kBorder, lighter(ground, 0.35), ground);
  // Soft dots on the ground, the card's own pattern.
  Rng rng("card dots " + std::to_string(card));
  for (int i = 0; i < 14; ++i) {
    ellipse(cr, rng.range(8, kCardWidth - 8), rng.range(8, kCardHeight - 8), 4, 4);
    set(cr, lighter(ground, 0.55));
    cairo_fill(cr);
  }
  draw_puzzle_picture(cr, puzzle(c.puzzle), 14, 9, kCardWidth - 28, kCardHeight - 18);
  cairo_restore(cr);
  cairo_new_path(cr);
  card_outline(cr);
  set(cr, darker(ground, 0.45));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void paint_cards_frame(cairo_t* cr, const FrameSpec& f) {
  const std::string& n = f.name;
  if (n == "shadow") return paint_slot(cr);
  const bool left = n.rfind("left_", 0) == 0;
  if (!left && n.rfind("right_", 0) != 0) throw std::runtime_error("no painter for " + n);
  paint_half(cr, std::stoi(n.substr(n.find('_') + 1)), left);
}

void write_cards_sheet(const fs::path& root) {
  const SheetSpec& sheet = cards_sheet();
  write_sheet(root, sheet, pack_sheet(sheet), [](cairo_t* cr, const PlacedFrame& f) {
    within_frame(cr, f, [&] { paint_cards_frame(cr, f.spec); });
  });
}

}  // namespace themegen::cards
