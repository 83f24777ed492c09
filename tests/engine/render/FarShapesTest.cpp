// Shapes reaching far beyond the screen draw as the same shapes cut by hand
// to just around it.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/core/Mesh.h"
#include "engine/core/Shapes.h"

namespace engine::testing {
namespace {

constexpr float kFar = 100'000;

// Pixels of `a` that no pixel of `b` within `radius` matches: edges may fall
// a pixel apart when their corners are far away.
int unmatched(const Bitmap& a, const Bitmap& b, int radius, std::string& first) {
  int count = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      bool found = false;
      for (int dy = -radius; dy <= radius && !found; ++dy)
        for (int dx = -radius; dx <= radius && !found; ++dx) {
          const int u = x + dx, v = y + dy;
          if (u < 0 || v < 0 || u >= b.width() || v >= b.height()) continue;
          found = near(a.at(x, y), b.at(u, v));
        }
      if (!found && count++ == 0) first = std::to_string(x) + "," + std::to_string(y);
    }
  }
  return count;
}

// Red, green, blue and yellow quarters.
std::shared_ptr<SdlTexture> quarters() {
  Bitmap b(16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      b.at(x, y) = y < 8 ? (x < 8 ? px(255, 0, 0) : px(0, 255, 0))
                         : (x < 8 ? px(0, 0, 255) : px(255, 255, 0));
  return SdlTexture::make(b);
}

// A strip of quads 100 units long along x from `x0` to `x1`, each with the
// whole image, between y0 and y1.
MeshPtr ribbon(std::shared_ptr<SdlTexture> t, float x0, float x1, float y0, float y1) {
  std::vector<Mesh::Point> points;
  std::vector<int> triangles;
  for (float x = x0; x < x1; x += 100) {
    const int base = static_cast<int>(points.size());
    points.insert(
        points.end(),
        {{{x, y0}, {0, 0}}, {{x, y1}, {0, 1}}, {{x + 100, y1}, {1, 1}}, {{x + 100, y0}, {1, 0}}});
    triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  return std::make_shared<Mesh>(std::move(t), std::move(points), std::move(triangles));
}

TEST(FarShapes, DrawAsTheSameShapesCutByHandAtEveryScale) {
  const auto image = quarters();
  const Color teal{0, 0.5f, 0.5f, 1};
  // Each case puts one shape on a stage of W x H units: the far one, or the
  // one cut by hand to a little around the screen.
  using Make = std::function<void(Group&, float W, float H, bool far)>;
  struct Case {
    std::string what;
    int radius;  // how far apart the same pixel may fall
    Make make;
  };
  const std::vector<Case> cases = {
      {"a rectangle over the screen's lower left", 0,
       [&](Group& g, float W, float H, bool far) {
         const float x0 = far ? -kFar : -2, y1 = far ? kFar : H + 2;
         auto r = g.add<Rect>(x0, 0.3f * H, 0.4f * W - x0, y1 - 0.3f * H);
         r->anchorX = r->anchorY = 0;
         r->setFillColor(teal);
       }},
      {"a turned rectangle with an edge across the screen", 1,
       [&](Group& g, float W, float H, bool far) {
         const float L = far ? kFar : 2 * (W + H);
         auto r = g.add<Rect>(W / 2, H / 2, L, 2 * L);
         r->anchorX = 0;
         r->rotation = 30;
         r->setFillColor(teal);
       }},
      {"a tiled fill", 1,
       [&](Group& g, float W, float H, bool far) {
         // Both squares round the origin, so their diagonals are the same lines.
         const float L = far ? kFar : 10 * std::ceil((std::max(W, H) + 20) / 10);
         auto r = g.add<Rect>(0, 0, 2 * L, 2 * L);
         r->fill.texture = image;
         r->fill.tileWidth = r->fill.tileHeight = 10;
       }},
      {"a turned tiled fill", 1,
       [&](Group& g, float W, float H, bool far) {
         const float L = far ? kFar : 10 * std::ceil((W + H + 20) / 10);
         auto r = g.add<Rect>(W / 2, H / 2, 2 * L, 2 * L);
         r->rotation = 30;
         r->fill.texture = image;
         r->fill.tileWidth = r->fill.tileHeight = 10;
       }},
      {"a textured mesh", 0,
       [&](Group& g, float W, float H, bool far) {
         const float x0 = far ? -kFar : -100 * std::ceil(100 / 100.0f),
                     x1 = far ? kFar : 100 * std::ceil((W + 100) / 100);
         g.insert(ribbon(image, x0, x1, 0.25f * H, 0.75f * H));
       }},
      {"a turned textured mesh", 1,
       [&](Group& g, float W, float H, bool far) {
         const float reach = 100 * std::ceil((W + H) / 100);
         auto m = ribbon(image, far ? -kFar : -reach, far ? kFar : reach, -H / 6, H / 6);
         m->x = W / 2, m->y = H / 2;
         m->rotation = -20;
         g.insert(m);
       }},
      {"a line", 1,
       [&](Group& g, float W, float H, bool far) {
         // Slanting across the screen through its centre.
         const float reach = far ? kFar : W + H;
         auto l =
             g.add<Line>(W / 2 - reach, H / 2 - 0.3f * reach, W / 2 + reach, H / 2 + 0.3f * reach);
         l->strokeWidth = 3;
         l->setStrokeColor(teal);
       }},
  };
  for (const float scale : {0.75f, 1.0f, 1.5f, 2.25f}) {
    for (const Case& c : cases) {
      Bitmap frames[2];
      for (int far = 0; far < 2; ++far) {
        Headless h(120, 90);
        h.canvas(120 / scale, 90 / scale);
        const Display& d = h.renderer.display();
        c.make(h.runtime.stage(), d.actualContentWidth, d.actualContentHeight, far == 1);
        frames[far] = h.frame();
      }
      std::string first;
      EXPECT_EQ(unmatched(frames[1], frames[0], c.radius, first), 0)
          << c.what << " at scale " << scale << ", first at " << first;
      EXPECT_EQ(unmatched(frames[0], frames[1], c.radius, first), 0)
          << c.what << " at scale " << scale << ", first at " << first;
    }
  }
}

}  // namespace
}  // namespace engine::testing
