// A tiled rectangle draws the tiles on the screen only, each as one upright
// copy of its image starting on the tile grid of the rectangle's own corner,
// however far the rectangle reaches off the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <span>
#include <vector>

#include "app/Classes/Games/TiledRect.h"
#include "engine/core/Runtime.h"

namespace {

struct Image : engine::Texture {
  int width() const override { return 64; }
  int height() const override { return 64; }
};

// Every quad handed over: its box in content coordinates and its part of the image.
struct Quads : engine::Renderer {
  struct Quad {
    engine::Bounds box, uv;
    const engine::Texture* texture;
  };
  void drawTriangles(const engine::Texture* texture, std::span<const engine::Vertex> v,
                     std::span<const int> idx, engine::BlendMode) override {
    ASSERT_EQ(v.size(), 4u) << "one upright quad a call";
    ASSERT_EQ(idx.size(), 6u);
    Quad q{{}, {}, texture};
    for (const auto& p : v) {
      q.box.add(p.pos);
      q.uv.add(p.uv);
    }
    quads.push_back(q);
  }
  void pushClip(const engine::Bounds&) override {}
  void popClip() override {}
  std::vector<Quad> quads;
};

struct Screen {
  Screen() {
    rt.display().actualContentWidth = rt.display().contentWidth = 864;
    rt.display().actualContentHeight = rt.display().contentHeight = 486;
    rt.setRenderer(&drawn);
  }
  std::vector<Quads::Quad> draw() {
    drawn.quads.clear();
    rt.render();
    return drawn.quads;
  }
  engine::Runtime rt;
  Quads drawn;
};

TEST(TiledRect, DrawsTheTilesOnTheScreenOnTheirGridAndNothingOfTheRest) {
  struct Case {
    float x, length;
    int tiles;        // drawn
    float firstLeft;  // the first drawn tile's left edge on the screen
    float lastUv;     // how much of the image the last drawn tile shows across
  };
  const Case cases[] = {
      {0, 17000, 2, 0, 1},                     // the strip's start
      {-5000.5f, 17000, 3, -140.5f, 1},        // far along: the tile grid keeps its phase
      {-16500, 17000, 2, -462, 476.0f / 486},  // its end on the screen, a part tile
      {900, 17000, 0, 0, 0},                   // wholly right of the screen
      {-17000, 17000, 0, 0, 0},                // wholly left of it
      {-100000, 200000, 3, -370, 1},           // a hundred thousand units each way
  };
  for (const Case& c : cases) {
    Screen s;
    auto strip = std::make_shared<app::TiledRect>(c.x, 0, c.length, 486, &s.rt.display());
    strip->anchorX = strip->anchorY = 0;
    auto image = std::make_shared<Image>();
    strip->fill.texture = image;
    strip->fill.tileWidth = strip->fill.tileHeight = 486;
    s.rt.stage().insert(strip);
    const auto quads = s.draw();
    ASSERT_EQ(static_cast<int>(quads.size()), c.tiles) << "at x " << c.x;
    if (quads.empty()) continue;
    EXPECT_NEAR(quads.front().box.xMin, c.firstLeft, 0.01f) << "at x " << c.x;
    for (const auto& q : quads) {
      EXPECT_EQ(q.texture, image.get());
      EXPECT_NEAR(std::remainder(q.box.xMin - c.x, 486.0f), 0, 0.05f) << "on the grid";
      EXPECT_FLOAT_EQ(q.box.yMin, 0);
      EXPECT_FLOAT_EQ(q.box.yMax, 486);
      EXPECT_FLOAT_EQ(q.uv.xMin, 0);
      EXPECT_FLOAT_EQ(q.uv.yMax, 1);
    }
    for (size_t i = 0; i + 1 < quads.size(); ++i) {
      EXPECT_FLOAT_EQ(quads[i].box.xMax, quads[i + 1].box.xMin) << "no gap between tiles";
      EXPECT_NEAR(quads[i].uv.xMax, 1, 1e-6f);
    }
    EXPECT_NEAR(quads.back().uv.xMax, c.lastUv, 1e-4f) << "at x " << c.x;
  }
}

TEST(TiledRect, RowsOfPartTilesAndAStripWithoutItsImage) {
  Screen s;
  // The ball game's wall: 173 high in tiles of 216.25, the screen's width across.
  auto wall = std::make_shared<app::TiledRect>(0, 300, 864, 173, &s.rt.display());
  wall->anchorX = wall->anchorY = 0;
  wall->fill.texture = std::make_shared<Image>();
  wall->fill.tileWidth = wall->fill.tileHeight = 216.25f;
  s.rt.stage().insert(wall);
  auto quads = s.draw();
  ASSERT_EQ(quads.size(), 4u);
  EXPECT_NEAR(quads.back().box.xMax, 864, 1e-3f);
  EXPECT_NEAR(quads.back().uv.xMax, (864 - 3 * 216.25f) / 216.25f, 1e-4f);
  for (const auto& q : quads) EXPECT_NEAR(q.uv.yMax, 173 / 216.25f, 1e-4f);

  // A theme without the image: the part on the screen in the fill colour, in one quad.
  wall->removeSelf();
  auto plain = std::make_shared<app::TiledRect>(-40000, 0, 90000, 486, &s.rt.display());
  plain->anchorX = plain->anchorY = 0;
  plain->fill.tileWidth = plain->fill.tileHeight = 486;
  s.rt.stage().insert(plain);
  quads = s.draw();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].texture, nullptr);
  EXPECT_NEAR(quads[0].box.xMin, 0, 1e-3f);
  EXPECT_NEAR(quads[0].box.xMax, 864, 1e-3f);
}

}  // namespace
