// The limit of SDL's software triangle rasterizer for large textured
// triangles, shown on SDL alone, and the renderer keeping within it.
#include <malloc.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/core/Mesh.h"
#include "engine/core/Shapes.h"
#include "engine/render/SoftwareRaster.h"

namespace engine::testing {
namespace {

// A 1024 x 1024 image whose every texel spells where it is: red and green its
// column, blue and alpha-free green bits its row.
Bitmap spelled() {
  Bitmap b(1024, 1024);
  for (int y = 0; y < 1024; ++y)
    for (int x = 0; x < 1024; ++x) b.at(x, y) = px(x & 255, (x >> 8) | ((y >> 8) << 4), y & 255);
  return b;
}
int column(Rgba p) {
  return p.r | ((p.g & 15) << 8);
}
int row(Rgba p) {
  return p.b | ((p.g >> 4) << 8);
}

struct Corner {
  float x, y, u, v;
};
struct Triangle {
  const char* what;
  int size;  // of the square screen, in pixels
  Corner c[3];
};
// The texel a pixel centre should show: the texture coordinates at it,
// spread as the rasterizer spreads them (over 1023 texels).
Vec2 texelAt(const Triangle& t, float x, float y) {
  const Corner &a = t.c[0], &b = t.c[1], &c = t.c[2];
  const float d = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  const float wb = ((x - a.x) * (c.y - a.y) - (y - a.y) * (c.x - a.x)) / d;
  const float wc = ((b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x)) / d;
  const float wa = 1 - wb - wc;
  return {(wa * a.u + wb * b.u + wc * c.u) * 1023, (wa * a.v + wb * b.v + wc * c.v) * 1023};
}

// A right triangle 800 pixels a side over the lower half of the image: its
// third point's texel column (1023) times its doubled area in half pixels
// (1600 x 1600 = 2,560,000) passes 2^31. The rows it reads are
// right, the columns land some 1,678 texels early: on rows above, inside the
// image, so SDL reads wrong pixels here instead of faulting.
const Triangle kMisread{"misread", 820, {{0, 800, 0, 1}, {0, 0, 0, 0.5f}, {800, 0, 1, 0.5f}}};

TEST(SoftwareRaster, SdlAloneReadsTexelsFarOffForALargeTexturedTriangle) {
  SDL_version linked;
  SDL_GetVersion(&linked);
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, kMisread.size, kMisread.size, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(surface, nullptr);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr);
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1024, 1024);
  const Bitmap image = spelled();
  SDL_UpdateTexture(texture, nullptr, image.pixels().data(), 1024 * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_Vertex v[3];
  for (int i = 0; i < 3; ++i) {
    const Corner& c = kMisread.c[i];
    v[i] = {{c.x, c.y}, {255, 255, 255, 255}, {c.u, c.v}};
  }
  EXPECT_FALSE(raster::fits(v[0], v[1], v[2], 1024, 1024));
  EXPECT_TRUE(raster::fits(v[2], v[0], v[1], 1024, 1024)) << "turned: the texel (0, 512) last";
  const int idx[3] = {0, 1, 2};
  ASSERT_EQ(SDL_RenderGeometry(renderer, texture, v, 3, idx, 3), 0);
  SDL_RenderFlush(renderer);
  const Bitmap drawn = Bitmap::fromSurface(surface);
  const Vec2 want = texelAt(kMisread, 700.5f, 10.5f);
  const int got = column(drawn.at(700, 10));
  if (linked.major == 2 && linked.minor <= 26) {
    EXPECT_GT(std::abs(got - want.x), 500)
        << "SDL " << int(linked.minor) << "." << int(linked.patch)
        << " draws this triangle right: the turning and "
           "cutting in SdlRenderer may no longer be needed";
  }
  EXPECT_NEAR(row(drawn.at(700, 10)), want.y, 2) << "rows are read right";
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

TEST(SoftwareRaster, TheRendererDrawsLargeTexturedTrianglesWithTheirOwnTexels) {
  // As the launcher does: a large buffer in its own mapping, so that a read
  // before the image's first pixel faults instead of reading a neighbour.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  const auto texture = SdlTexture::make(spelled());
  const Triangle cases[] = {
      kMisread,
      // The jumping game's tile at 1080 pixels: read before the image's
      // first row, SDL faults.
      {"faults", 1100, {{0, 1080, 0, 1}, {0, 0, 0, 0}, {1080, 0, 1, 0}}},
      // No corner has small texel coordinates: turning is not enough, the
      // triangle is cut.
      {"cut", 1100, {{0, 1080, 0.6f, 1}, {0, 0, 0.6f, 0.6f}, {1080, 0, 1, 0.6f}}},
      // Across the screen, the other way round.
      {"wide", 1100, {{1090, 1090, 1, 1}, {5, 1090, 0.3f, 1}, {1090, 5, 1, 0.3f}}},
  };
  for (const Triangle& t : cases) {
    Headless h(t.size, t.size);
    std::vector<Mesh::Point> points;
    for (const Corner& c : t.c) points.push_back({{c.x, c.y}, {c.u, c.v}});
    h.runtime.stage().add<Mesh>(texture, points, std::vector<int>{0, 1, 2});
    const Bitmap f = h.frame();
    int checked = 0;
    for (int y = 4; y < t.size; y += 97) {
      for (int x = 4; x < t.size; x += 89) {
        const Vec2 want = texelAt(t, x + 0.5f, y + 0.5f);
        const Rgba p = f.at(x, y);
        if (p == px(0, 0, 0)) continue;  // outside the triangle (or its edge)
        ASSERT_NEAR(column(p), want.x, 3) << t.what << " at " << x << "," << y;
        ASSERT_NEAR(row(p), want.y, 3) << t.what << " at " << x << "," << y;
        ++checked;
      }
    }
    EXPECT_GT(checked, 20) << t.what;
  }
}

// A window drawn in software draws an image stretched over the screen again
// and again from a copy of the screen's size: a triangle of that copy is as
// large as the screen (a game's dimmed backdrop under its pause dialog).
TEST(SoftwareRaster, AWindowDrawsAScreenWideImageFromItsCopy) {
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  const int w = 1280, h = 720;
  HiddenWindow window(w, h);
  ASSERT_TRUE(window.get()) << SDL_GetError();
  {
    SdlRenderer shown(window.get(), SdlRenderer::WindowPlan{});
    ASSERT_TRUE(shown.ok());
    Runtime runtime{1};
    runtime.setRenderer(&shown);
    runtime.display() = shown.display();
    auto under = runtime.stage().add<Rect>(100, 100, 50, 50);
    under->setFillColor({1, 1, 1, 1});
    auto dim = runtime.stage().add<Rect>(0, 0, w, h);
    dim->anchorX = dim->anchorY = 0;
    dim->fill.texture = SdlTexture::make(solid(16, 16, px(128, 128, 128)));
    dim->blendMode = BlendMode::Multiply;
    dim->alpha = 0.55f;
    Bitmap f;
    for (int frame = 0; frame < 4; ++frame) {  // the copy is made in the second
      under->x = 100.0f + frame;               // something under it changes: it is drawn again
      runtime.render();
      f = shown.readScreen();
    }
    // Multiplied as the software renderer multiplies, d (s + 1 - a): white
    // under grey 128 at alpha 140 gives 243.
    EXPECT_TRUE(near(f.at(120, 120), px(243, 243, 243)));
    EXPECT_TRUE(near(f.at(1200, 700), px(0, 0, 0)));
  }
}

}  // namespace
}  // namespace engine::testing
