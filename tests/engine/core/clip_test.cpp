// What a renderer is handed of triangles reaching beyond what it draws into.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Clip.h"
#include "engine/core/Draw.h"

using namespace engine;

namespace {

// Draws into 0..100 x 0..50 content units at 2 pixels a unit, and keeps
// what it is handed.
class Recording : public Renderer {
 public:
  Bounds area{0, 0, 100, 50};
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  int calls = 0;
  Bounds targetArea() const override { return area; }
  float pixelScale() const override { return 2; }
  void pushClip(const Bounds&) override {}
  void popClip() override {}

 protected:
  void drawTriangles(const Texture*, std::span<const Vertex> v, std::span<const int> idx,
                     BlendMode) override {
    ++calls;
    vertices.assign(v.begin(), v.end());
    indices.assign(idx.begin(), idx.end());
  }
};

Vertex at(float x, float y, float u = 0, float v = 0, float red = 1) {
  return {{x, y}, {red, 0, 0, 1}, {u, v}};
}

TEST(Clip, TheRendererGetsOnlyTrianglesAroundWhatItDrawsInto) {
  const float margin = Renderer::kClipMargin / 2;  // in units, at 2 pixels a unit
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    std::string what;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    int calls;                // 0: nothing drawn
    std::vector<int> handed;  // the indices it gets, when not cut
  };
  const std::vector<Case> cases = {
      {"inside the margin: as it was",
       {at(-100, -100), at(300, 0), at(0, 300)},
       {0, 1, 2},
       1,
       {0, 1, 2}},
      {"wholly outside: nothing", {at(200, 0), at(300, 0), at(250, 9e5f)}, {0, 1, 2}, 0, {}},
      {"a far triangle left out, the near one kept as it was",
       {at(0, 0), at(10, 0), at(0, 10), at(-9e5f, 0), at(-8e5f, 0), at(-9e5f, 10)},
       {0, 1, 2, 3, 4, 5},
       1,
       {0, 1, 2}},
      {"a point that is not a number: that triangle left out",
       {at(0, 0), at(10, 0), at(0, 10), at(nan, 0), at(1e6f, 20)},
       {0, 1, 2, 3, 1, 4},
       1,
       {0, 1, 2}},
  };
  for (const Case& c : cases) {
    Recording r;
    r.draw(nullptr, c.vertices, c.indices, BlendMode::Normal);
    ASSERT_EQ(r.calls, c.calls) << c.what;
    if (c.calls) {
      EXPECT_EQ(r.indices, c.handed) << c.what;
    }
  }

  // A far triangle is cut at the margin, its texture coordinates and colour
  // carried along the cut edges.
  Recording r;
  const std::vector<Vertex> big = {at(-1e5f, 20, 0, 0, 0), at(1e5f, 20, 1, 0, 1),
                                   at(0, 1e5f, 0.5f, 1, 0.5f)};
  r.draw(nullptr, big, std::vector<int>{0, 1, 2}, BlendMode::Normal);
  ASSERT_GE(r.indices.size(), 3u);
  for (const Vertex& v : r.vertices) {
    if (std::find(r.indices.begin(), r.indices.end(), &v - r.vertices.data()) == r.indices.end())
      continue;
    EXPECT_GE(v.pos.x, -margin - 1e-3f);
    EXPECT_LE(v.pos.x, 100 + margin + 1e-3f);
    EXPECT_LE(v.pos.y, 50 + margin + 1e-3f);
    if (v.pos.y == 20) {  // on the top edge, u runs with x
      EXPECT_NEAR(v.uv.x, (v.pos.x + 1e5f) / 2e5f, 1e-4f);
      EXPECT_NEAR(v.color.r, v.uv.x, 1e-4f);
    }
  }

  // An upright rectangle with an image stays two triangles of one rectangle,
  // the image's part with it.
  Recording q;
  const std::vector<Vertex> wide = {at(-1e5f, 10, 0, 0), at(-1e5f, 30, 0, 1), at(1e5f, 30, 1, 1),
                                    at(1e5f, 10, 1, 0)};
  q.draw(nullptr, wide, std::vector<int>{0, 1, 2, 0, 2, 3}, BlendMode::Normal);
  ASSERT_EQ(q.indices.size(), 6u);
  const Vertex &tl = q.vertices[static_cast<size_t>(q.indices[0])],
               &br = q.vertices[static_cast<size_t>(q.indices[2])];
  EXPECT_EQ(tl.pos.x, -margin);
  EXPECT_EQ(br.pos.x, 100 + margin);
  EXPECT_EQ(tl.pos.y, 10);
  EXPECT_EQ(br.pos.y, 30);
  EXPECT_NEAR(tl.uv.x, (1e5f - margin) / 2e5f, 1e-4f);
  EXPECT_NEAR(br.uv.x, (1e5f + 100 + margin) / 2e5f, 1e-4f);
  EXPECT_EQ(br.uv.y, 1);
}

TEST(Clip, ARendererThatDoesNotSayWhereItDrawsGetsEverything) {
  struct Plain : Renderer {
    size_t got = 0;
    void pushClip(const Bounds&) override {}
    void popClip() override {}
    void drawTriangles(const Texture*, std::span<const Vertex> v, std::span<const int>,
                       BlendMode) override {
      got = v.size();
    }
  } r;
  const std::vector<Vertex> far = {at(-1e7f, 0), at(1e7f, 0), at(0, 1e7f)};
  r.draw(nullptr, far, std::vector<int>{0, 1, 2}, BlendMode::Normal);
  EXPECT_EQ(r.got, 3u);
}

}  // namespace
