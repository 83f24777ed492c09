// The cards game's halves: a card's own two halves close up along their cut,
// with neither a gap nor a doubled strip, and no other right half fits a left
// half so.
#include <gtest/gtest.h>

#include <cairo.h>

#include <string>
#include <vector>

#include "themegen/cards/cards.h"
#include "themegen/common/canvas.h"

namespace themegen::cards {
namespace {

// The coverage (0 .. 1) of a half over the whole card's pixels.
std::vector<double> coverage(const std::string& frame, int card, int offset) {
  FrameSpec f;
  f.name = frame + "_" + std::to_string(card);
  f.width = frame == "left" ? kLeftWidth : kRightWidth;
  f.height = kCardHeight;
  Canvas c(kCardWidth, kCardHeight);
  cairo_translate(c.cr(), offset, 0);
  paint_cards_frame(c.cr(), f);
  cairo_surface_flush(c.surface());
  const unsigned char* px = cairo_image_surface_get_data(c.surface());
  const int stride = cairo_image_surface_get_stride(c.surface());
  std::vector<double> out(kCardWidth * kCardHeight);
  for (int y = 0; y < kCardHeight; ++y)
    for (int x = 0; x < kCardWidth; ++x)
      out[y * kCardWidth + x] = px[y * stride + x * 4 + 3] / 255.0;
  return out;
}

// Pixels of the overlap, inside the card's outline, that the two halves
// leave open or cover twice.
int misfits(const std::vector<double>& left, const std::vector<double>& right) {
  int n = 0;
  for (int y = 6; y < kCardHeight - 6; ++y) {
    for (int x = kRightFrom; x < kLeftWidth; ++x) {
      const double sum = left[y * kCardWidth + x] + right[y * kCardWidth + x];
      if (sum < 0.5 || sum > 1.5) ++n;
    }
  }
  return n;
}

TEST(ThemeCards, OnlyACardsOwnHalvesCloseUpAlongTheirCut) {
  std::vector<std::vector<double>> lefts, rights;
  for (int n = 1; n <= kCards; ++n) {
    lefts.push_back(coverage("left", n, 0));
    rights.push_back(coverage("right", n, kRightFrom));
  }
  for (int l = 0; l < kCards; ++l) {
    for (int r = 0; r < kCards; ++r) {
      const int bad = misfits(lefts[l], rights[r]);
      if (l == r)
        EXPECT_EQ(bad, 0) << "card " << l + 1 << " does not close up";
      else
        EXPECT_GT(bad, 40) << "the right half of card " << r + 1 << " fits card " << l + 1;
    }
  }
}

}  // namespace
}  // namespace themegen::cards
