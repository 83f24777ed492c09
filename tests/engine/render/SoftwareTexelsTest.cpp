// Textured triangles past what SDL's software path maps in 32 bits. A
// window's copy of the games' dimmed backdrop is such a quad: an image as wide
// as the screen over the whole screen, triangulated as a polygon fill is.
// Drawn as SDL gets it, the texels it reads at 1280 x 720 lie far outside
// the image, and past the end of a buffer in a mapping of its own the read
// faults (every game's pause dialog, in a window).
#include <gtest/gtest.h>

#include <array>

#include "RenderFixture.h"
#include "engine/render/SdlTexture.h"
#include "engine/render/SoftwareTexels.h"

namespace engine::testing {
namespace {

// A full-target quad, corners clockwise from the top left, cut along the
// diagonal from the top right as the polygon fill cuts a rectangle.
constexpr std::array<int, 6> kFillOrder{3, 0, 1, 1, 2, 3};

std::array<SDL_Vertex, 4> sdlQuad(float w, float h) {
  const SDL_Color white{255, 255, 255, 255};
  return {{{{0, 0}, white, {0, 0}},
           {{w, 0}, white, {1, 0}},
           {{w, h}, white, {1, 1}},
           {{0, h}, white, {0, 1}}}};
}

TEST(SoftwareTexels, KnowsWhichQuadsSdlCanMap) {
  struct Case {
    int texture, w, h;
    bool fits;
  };
  const Case cases[] = {
      {64, 2560, 1440, true},                               // the backdrop's own gradient, headless
      {800, 800, 480, true},                                // its window copy at 800 x 480
      {1280, 1280, 720, false},                             // and at 1280 x 720: the fault
      {1920, 1920, 1080, false}, {256, 256, 17000, false},  // an image stretched along a long strip
  };
  for (const Case& c : cases) {
    const auto q = sdlQuad(static_cast<float>(c.w), static_cast<float>(c.h));
    EXPECT_EQ(software::texelsFit(q, kFillOrder, c.texture, c.texture), c.fits)
        << c.texture << " texels over " << c.w << "x" << c.h;
  }
}

TEST(SoftwareTexels, PiecesStayWithinTheLimitAndInsideTheArea) {
  const auto q = sdlQuad(1920, 1080);
  const auto pieces = software::cutToFit(q, kFillOrder, 1920, 1920, {0, 0, 1920, 1080});
  ASSERT_FALSE(pieces.empty());
  EXPECT_TRUE(software::texelsFit(pieces, {}, 1920, 1920));
  for (const SDL_Vertex& v : pieces) {
    EXPECT_TRUE(v.position.x >= 0 && v.position.x <= 1920 && v.position.y >= 0 &&
                v.position.y <= 1080)
        << v.position.x << "," << v.position.y;
  }
  // What lies beyond the area is left out.
  EXPECT_TRUE(software::cutToFit(q, kFillOrder, 1920, 1920, {3000, 0, 100, 100}).empty());
}

// The engine draws such a quad in pieces: every pixel shows the image once.
// Half-transparent, a pixel drawn twice or missed along a cut would show.
TEST(SoftwareTexels, AScreenWideImageOverTheScreenDrawsEveryPixelOnce) {
  for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    SdlRenderer r(w, h);
    r.setClearColor({0, 0, 0, 1});
    const auto image = SdlTexture::make(solid(w, h, px(200, 100, 40, 128)));
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const Vertex quad[4] = {{{0, 0}, {1, 1, 1, 1}, {0, 0}},
                            {{fw, 0}, {1, 1, 1, 1}, {1, 0}},
                            {{fw, fh}, {1, 1, 1, 1}, {1, 1}},
                            {{0, fh}, {1, 1, 1, 1}, {0, 1}}};
    r.beginFrame();
    r.drawTriangles(image.get(), quad, kFillOrder, BlendMode::Normal);
    r.endFrame();
    const Bitmap shot = r.readScreen();
    int wrong = 0;
    for (const Rgba& p : shot.pixels()) wrong += !near(p, px(100, 50, 20), 2);
    EXPECT_EQ(wrong, 0);
  }
}

}  // namespace
}  // namespace engine::testing
