// The mini games' dialogs: laid out as the pause and completed dialogs lay
// them (every frame drawn at 1.25), the buttons and the won stars stand on the
// panel's light ground, clear of its coloured rim.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "themegen/common/canvas.h"
#include "themegen/shell/interface.h"

namespace themegen {
namespace {

constexpr double kDrawn = 1.25;  // every frame of the sheet is drawn at this scale
constexpr double kMargin = 2;    // drawn units of ground kept around a button or a star

// A frame of the dialogs' sheet painted alone at double resolution.
struct Frame {
  std::unique_ptr<Canvas> c;
  explicit Frame(const std::string& name) {
    for (const FrameSpec& f : dialogs_sheet().frames) {
      if (f.name != name) continue;
      c = std::make_unique<Canvas>(f.width * 2, f.height * 2, 2);
      paint_frame(c->cr(), "dialogs", f);
      cairo_surface_flush(c->surface());
    }
  }
  double w() const { return c->width() / 2.0; }
  double h() const { return c->height() / 2.0; }
  // Premultiplied ARGB of the point (x, y) of the frame's own pixels; 0 outside.
  uint32_t at(double x, double y) const {
    const int i = static_cast<int>(std::floor(x * 2)), j = static_cast<int>(std::floor(y * 2));
    if (i < 0 || j < 0 || i >= c->width() || j >= c->height()) return 0;
    uint32_t px;
    std::memcpy(&px,
                cairo_image_surface_get_data(c->surface()) +
                    j * cairo_image_surface_get_stride(c->surface()) + i * 4,
                4);
    return px;
  }
  double alpha(double x, double y) const { return (at(x, y) >> 24) / 255.0; }
  // Opaque and light in every channel: the panel's ground, not its rim.
  bool ground(double x, double y) const {
    const uint32_t p = at(x, y);
    return (p >> 24) == 255 && ((p >> 16) & 0xff) > 215 && ((p >> 8) & 0xff) > 215 &&
           (p & 0xff) > 160;
  }
};

// Counts the drawn points of a figure (covered where `covers` says) whose
// neighbourhood is not all the panel's ground.
template <class Covers>
int offGround(const Frame& panel, double x0, double y0, double x1, double y1, Covers covers) {
  int off = 0;
  for (double v = y0; v < y1; v += 0.5) {
    for (double u = x0; u < x1; u += 0.5) {
      if (!covers(u, v)) continue;
      for (const auto& [du, dv] : {std::pair{0.0, 0.0},
                                   {-kMargin, 0.0},
                                   {kMargin, 0.0},
                                   {0.0, -kMargin},
                                   {0.0, kMargin}}) {
        if (!panel.ground((u + du) / kDrawn, (v + dv) / kDrawn)) {
          ++off;
          break;
        }
      }
    }
  }
  return off;
}

// A row of buttons centred across the panel, `gap` apart, their tops at `top`.
int buttonsOffGround(const Frame& panel, const std::vector<std::string>& names, double gap,
                     double top) {
  double width = gap * (names.size() - 1);
  std::vector<Frame> buttons;
  for (const std::string& n : names) {
    buttons.emplace_back(n);
    width += buttons.back().w() * kDrawn;
  }
  double x = (panel.w() * kDrawn - width) / 2;
  int off = 0;
  for (const Frame& b : buttons) {
    off += offGround(
        panel, x, top, x + b.w() * kDrawn, top + b.h() * kDrawn,
        [&](double u, double v) { return b.alpha((u - x) / kDrawn, (v - top) / kDrawn) > 0.5; });
    x += b.w() * kDrawn + gap;
  }
  return off;
}

TEST(Dialogs, TheButtonsAndStarsStandOnThePanelsGround) {
  const Frame paused("pausedbg"), completed("completedBg");
  ASSERT_TRUE(paused.c && completed.c);
  EXPECT_EQ(buttonsOffGround(paused, {"btn-tomenu", "btn-replay", "btn-play"}, 20, 103), 0)
      << "pause";
  EXPECT_EQ(buttonsOffGround(completed, {"btn-tomenu", "btn-replay"}, 25, 250), 0) << "completed";

  // The stars: three slots 85 + 25 apart (85 the empty star's untrimmed
  // width), the row centred across the panel and moved 10 right; the middle
  // one's centre 140 down, the outer ones 10 lower and tilted 15 degrees.
  const Frame star("star-full");
  const double slot = 85 * kDrawn, row = 2 * (85 + 25) + slot;
  const double left = (completed.w() * kDrawn - row) / 2 + 10;
  for (int i = 0; i < 3; ++i) {
    const double cx = left + i * (85 + 25) + slot / 2, cy = i == 1 ? 140 : 150;
    const double tilt = (i - 1) * 15 * M_PI / 180;
    const double reach = std::hypot(star.w(), star.h()) * kDrawn / 2;
    const int off = offGround(
        completed, cx - reach, cy - reach, cx + reach, cy + reach, [&](double u, double v) {
          // Back into the star's own pixels: unturn, unscale.
          const double du = u - cx, dv = v - cy;
          const double su = (du * std::cos(tilt) + dv * std::sin(tilt));
          const double sv = (-du * std::sin(tilt) + dv * std::cos(tilt));
          return star.alpha(su / kDrawn + star.w() / 2, sv / kDrawn + star.h() / 2) > 0.5;
        });
    EXPECT_EQ(off, 0) << "star " << i + 1;
  }
}

}  // namespace
}  // namespace themegen
