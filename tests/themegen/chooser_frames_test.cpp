// The choosers' big frames under the rounded mask the choosers clip them
// with: no sliver of the picture behind a frame may show outside its corners.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "themegen/jigsaw/interface.h"
#include "themegen/jigsaw/manifest.h"

namespace themegen {
namespace {

namespace fs = std::filesystem;

// A painted image's -hd twin, read back.
struct Picture {
  cairo_surface_t* s = nullptr;
  Picture(const fs::path& root, const std::string& path) {
    for (const ImageSpec& im : jigsaw_images())
      if (im.path == path) write_jigsaw_image(root, im);
    s = cairo_image_surface_create_from_png((root / hd_path(path)).c_str());
  }
  ~Picture() { cairo_surface_destroy(s); }
  int w() const { return cairo_image_surface_get_width(s); }
  int h() const { return cairo_image_surface_get_height(s); }
  // The pixel holding the point (x, y) of the plain size, 0 outside.
  uint32_t at(double x, double y) const {
    const int i = static_cast<int>(x * 2), j = static_cast<int>(y * 2);
    if (i < 0 || j < 0 || i >= w() || j >= h()) return 0;
    uint32_t px;
    std::memcpy(&px,
                cairo_image_surface_get_data(s) + j * cairo_image_surface_get_stride(s) + i * 4, 4);
    return px;
  }
  double alpha(double x, double y) const { return (at(x, y) >> 24) / 255.0; }
  double white(double x, double y) const { return ((at(x, y) >> 16) & 0xff) / 255.0; }
};

TEST(ChooserFrames, ThePictureShowsOnlyInsideTheFrameUnderTheMask) {
  const fs::path root = fs::temp_directory_path() / ("pelmo-frames-" + std::to_string(::getpid()));
  fs::remove_all(root);
  const Picture mask(root, "Assets/jigsaw/Common/thumb-clip.png");
  ASSERT_EQ(cairo_surface_status(mask.s), CAIRO_STATUS_SUCCESS);
  // Both choosers draw the mask at 0.57, centred on the 297 x 223 frame; the
  // picture lies behind the frame, some 282 x 212 from its top-left corner.
  constexpr double kMaskScale = 0.57, kFrameW = 297, kFrameH = 223;
  struct Case {
    const char* frame;
    double left, top;  // the picture's top-left corner
  };
  for (const Case& c : {Case{"Assets/Interface/slider-big-pink.png", 5, 5},
                        Case{"Assets/Interface/slider-big-green.png", 6, 5}}) {
    const Picture frame(root, c.frame);
    ASSERT_EQ(cairo_surface_status(frame.s), CAIRO_STATUS_SUCCESS) << c.frame;
    // Near each corner: a point of the picture outside the frame (the way
    // from it to the image's corner crosses no frame) must be masked away.
    auto outside = [&](double u, double v) {
      const double cu = u < kFrameW / 2 ? 0 : kFrameW, cv = v < kFrameH / 2 ? 0 : kFrameH;
      for (double k = 0; k <= 1; k += 0.005)
        if (frame.alpha(u + (cu - u) * k, v + (cv - v) * k) > 0.5) return false;
      return true;
    };
    double worst = 0;
    int shown = 0;
    for (double v = c.top; v < c.top + 211.5; v += 0.25) {
      for (double u = c.left; u < c.left + 282; u += 0.25) {
        const bool corner = std::min(u, kFrameW - u) < 30 && std::min(v, kFrameH - v) < 30;
        if (!corner || !outside(u, v)) continue;
        const double seen = mask.white((u - kFrameW / 2) / kMaskScale + mask.w() / 4.0,
                                       (v - kFrameH / 2) / kMaskScale + mask.h() / 4.0);
        const double through = seen * (1 - frame.alpha(u, v));
        worst = std::max(worst, through);
        if (through > 0.5) ++shown;
      }
    }
    EXPECT_EQ(shown, 0) << c.frame << ": the picture shows outside the frame at " << shown
                        << " points (worst " << worst << ")";
  }
  fs::remove_all(root);
}

}  // namespace
}  // namespace themegen
