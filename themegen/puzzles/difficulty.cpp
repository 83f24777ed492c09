// The difficulty panel's picture "diff.png": two columns, easy on the left
// and hard on the right, each headed by the empty square that the app's
// check mark covers (25 x 25 at (15, 0) and (305, 0)) and one or three stars,
// above a small board: coloured pieces going into the picture's outline, or
// wooden silhouettes going into a black one. No words: every language reads it.
#include "themegen/common/images.h"
#include "themegen/puzzles/puzzles.h"

namespace themegen {

namespace {

constexpr double kMark = 25, kEasyMarkX = 15, kHardMarkX = 305;
constexpr double kTileTop = 38, kTileW = 190, kTileH = 214;
const Color kStar = hex(0xffd23f), kTile = hex(0xfff7e6), kWood = hex(0xe9892f);

void check_square(cairo_t* cr, double x) {
  rounded_rect(cr, x + 1.5, 1.5, kMark - 3, kMark - 3, 5);
  set(cr, pal::white);
  cairo_fill_preserve(cr);
  set(cr, hex(0x2f6fb5));
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
}

void stars(cairo_t* cr, double x, int count) {
  for (int i = 0; i < count; ++i) {
    star_path(cr, x + 13 + i * 26, kMark / 2, 11.5, 5);
    set(cr, kStar);
    cairo_fill_preserve(cr);
    set(cr, darker(kStar, 0.4));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  }
}

// A mini board of the apple: its outline, every piece in place but its right
// half, which is on its way; the hard one in wood on a black outline.
void board(cairo_t* cr, double x, bool hard) {
  rounded_rect(cr, x, kTileTop, kTileW, kTileH, 18);
  set(cr, kTile);
  cairo_fill_preserve(cr);
  set(cr, hex(0xd9b98a));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);

  const PuzzleSpec& apple = puzzle("06");
  const Subject subject = make_subject(apple.subject);
  const SubjectPlacement at = place_subject(apple, subject);
  const LayoutEntry& sol = at.layout[0];
  const double k = std::min((kTileW - 70) / sol.w, (kTileH - 70) / sol.h);
  cairo_save(cr);
  cairo_translate(cr, x + 16, kTileTop + 22);
  cairo_scale(cr, k, k);
  cairo_translate(cr, -sol.x, -sol.y);
  auto silhouette = [&](int piece, Color c) {
    cairo_push_group(cr);
    draw_parts(cr, subject, at, piece);
    cairo_pattern_t* mask = cairo_pop_group(cr);
    set(cr, c);
    cairo_mask(cr, mask);
    cairo_pattern_destroy(mask);
  };
  silhouette(0, hard ? hex(0x1d1d1f) : hex(0x9a98a6));
  constexpr int kMoving = 2;  // the right half, with the face
  for (int piece = 1; piece <= apple.pieces; ++piece) {
    cairo_save(cr);
    if (piece == kMoving) cairo_translate(cr, 0.3 * sol.w, 0.24 * sol.h);
    if (hard) {
      silhouette(piece, kWood);
    } else {
      draw_parts(cr, subject, at, piece);
    }
    cairo_restore(cr);
  }
  cairo_restore(cr);
}

}  // namespace

const ImageSpec& difficulty_picture() {
  // Drawn 496.25 x 255.
  static const ImageSpec spec{"Assets/Pelmo/diff.png", 497, 255, "difficulty"};
  return spec;
}

void write_difficulty_picture(const fs::path& root) {
  write_picture(root, difficulty_picture(), [](cairo_t* cr) {
    check_square(cr, kEasyMarkX);
    stars(cr, kEasyMarkX + kMark + 6, 1);
    check_square(cr, kHardMarkX);
    stars(cr, kHardMarkX + kMark + 6, 3);
    board(cr, 10, false);
    board(cr, 300, true);
  });
}

}  // namespace themegen
