#include "app/Classes/Games/Racing/LevelPolygon.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/AppContext.h"
#include "racing_fixture.h"

using app::LevelPolygon;
using app::TrackPiece;
using engine::Vec2;

namespace {

constexpr const char* kFolder = "Assets/Pelmo/Games/Racing/";

// A smoothed outline of n points one unit apart: the bottom-left corner,
// then level ground at 300.
app::LevelUtils::Points outline(size_t n) {
  app::LevelUtils::Points p{{0, 900}};
  for (size_t i = 1; i < n; ++i) p.push_back({static_cast<float>(i), 300});
  return p;
}

struct Ground : racingtest::Race {
  std::shared_ptr<LevelPolygon> ground;
  std::vector<app::PolygonGenerated> built;
  explicit Ground(size_t n) {
    ground = LevelPolygon::construct(*ctx, kFolder, outline(n), 1200);
    zoom->insert(ground);
    ground->on<app::PolygonGenerated>([this](app::PolygonGenerated& e) { built.push_back(e); });
  }
  // The numbers of the pieces that exist, in their order in the ground.
  std::vector<int> live() const {
    std::vector<int> out;
    for (const auto& p : ground->pieces()) out.push_back(p->number);
    return out;
  }
  float W() { return display().actualContentWidth; }
};

// Records the triangles drawn.
struct Triangles : engine::Renderer {
  double area = 0;
  bool uvInside = true;
  void drawTriangles(const engine::Texture*, std::span<const engine::Vertex> v,
                     std::span<const int> idx, engine::BlendMode) override {
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
      const Vec2 a = v[idx[i]].pos, b = v[idx[i + 1]].pos, c = v[idx[i + 2]].pos;
      area += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    }
    for (const auto& x : v)
      uvInside = uvInside && x.uv.x >= -1e-4f && x.uv.x <= 1 + 1e-4f && x.uv.y >= -1e-4f &&
                 x.uv.y <= 1 + 1e-4f;
  }
  void pushClip(const engine::Bounds&) override {}
  void popClip() override {}
};

}  // namespace

TEST(LevelPolygon, AShortOutlineIsOnePieceWithTheStartWall) {
  racingtest::Console console;
  Ground g(9999);
  EXPECT_EQ(g.ground->pieceCount(), 1u);
  EXPECT_EQ(g.ground->getBounds(), (std::pair<float, float>{0, 9998}));
  const auto& first = g.ground->firstPiece();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->line->name, "ground");
  auto lineBody = g.ctx->physics.bodyOf(first->line.get());
  ASSERT_TRUE(lineBody);
  EXPECT_EQ(lineBody->type(), engine::BodyType::Static);
  // The line behind the fill, the wall in front; the fill placed by its
  // bottom-left corner on the first point.
  EXPECT_EQ(first->child(0), first->line);
  EXPECT_EQ(first->child(1), first->fill);
  EXPECT_EQ(first->wall, g.ground->startWall());
  EXPECT_FLOAT_EQ(first->fill->contentBounds().xMin, 0);
  EXPECT_FLOAT_EQ(first->fill->contentBounds().yMax, 900);
  EXPECT_FALSE(first->wall->isVisible);
  EXPECT_TRUE(g.ctx->physics.bodyOf(first->wall.get()));
  EXPECT_TRUE(console.lines.empty()) << "the start wall's body is convex as given";
  // Never builds anything, however far the camera goes.
  g.ground->update(-1e6f);
  g.ground->update(0);
  EXPECT_EQ(g.live(), (std::vector<int>{1}));
  EXPECT_TRUE(g.built.empty());
}

TEST(LevelPolygon, StreamsPiecesForwardAndBackKeepingAtMostThree) {
  Ground g(35000);  // four pieces: 0 .. 9,999 .. 19,999 .. 29,999 .. 34,999
  ASSERT_EQ(g.ground->pieceCount(), 4u);
  const float W = g.W();
  const size_t bodies = g.ctx->physics.bodyCount();
  // One camera move and one frame of the world.
  auto at = [&](float d) {
    g.ground->update(-d);
    g.frame();
  };

  at(9999 - W - 1);
  EXPECT_EQ(g.live(), (std::vector<int>{1})) << "the screen's right edge short of the end";
  at(9999 - W + 1);
  EXPECT_EQ(g.ground->current(), 2);
  EXPECT_EQ(g.live(), (std::vector<int>{1, 2}));
  ASSERT_EQ(g.built.size(), 1u);
  const app::PolygonGenerated& e = g.built[0];
  EXPECT_EQ(e.x, 9999);
  EXPECT_EQ(e.y, 900);
  EXPECT_FLOAT_EQ(e.xmax, 9999 + g.ground->currentPiece()->fill->width());
  EXPECT_FLOAT_EQ(e.ymax, 900 + g.ground->currentPiece()->fill->height());
  EXPECT_EQ(e.trace, g.ground->currentPiece()->line);
  // A forward piece carries an end wall at the track's last x.
  const auto wall = g.ground->currentPiece()->wall;
  ASSERT_TRUE(wall);
  EXPECT_TRUE(wall->isVisible);
  EXPECT_FLOAT_EQ(wall->x, 34999);
  EXPECT_FLOAT_EQ(wall->y, 100);
  EXPECT_EQ(g.ctx->physics.bodyCount(), bodies + 2);

  at(19999 - W + 1);
  EXPECT_EQ(g.live(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(g.ground->previousPiece()->number, 2);
  at(29999 - W + 1);
  EXPECT_EQ(g.live(), (std::vector<int>{1, 3, 4})) << "the one before the previous goes";
  EXPECT_EQ(g.ctx->physics.bodyCount(), bodies + 4);

  // Back past the previous piece's left edge: the current goes, the one
  // before is built again, without a wall.
  at(19999 - 1);
  EXPECT_EQ(g.ground->current(), 3);
  EXPECT_EQ(g.live(), (std::vector<int>{1, 3, 2}));
  EXPECT_FALSE(g.ground->previousPiece()->wall);
  at(9999 - 1);
  EXPECT_EQ(g.ground->current(), 2);
  EXPECT_EQ(g.live(), (std::vector<int>{1, 2})) << "from 3 to 2 leaves no previous piece";
  EXPECT_FALSE(g.ground->previousPiece());
  at(0);
  EXPECT_EQ(g.live(), (std::vector<int>{1, 2})) << "the first piece is never dropped";
  EXPECT_EQ(g.ground->firstPiece()->number, 1);
  at(19999 - W + 1);
  EXPECT_EQ(g.live(), (std::vector<int>{1, 2, 3})) << "forward again builds piece 3 again";
  EXPECT_TRUE(g.ground->currentPiece()->wall);
}

TEST(LevelPolygon, TheForwardStepSeesTheZoom) {
  // At half size the screen shows twice its width of track: the next piece
  // must be there before the screen's right edge reaches the end.
  Ground g(15000);
  g.zoom->xScale = g.zoom->yScale = 0.5f;
  const float W = g.W();
  g.ground->update(-(9999 - 2 * W - 1));
  EXPECT_EQ(g.live(), (std::vector<int>{1}));
  g.ground->update(-(9999 - 2 * W + 1));
  EXPECT_EQ(g.live(), (std::vector<int>{1, 2}));
}

TEST(LevelPolygon, AnOutlineOfExactlyTenThousandPointsIsOnePiece) {
  Ground g(10000);
  EXPECT_EQ(g.ground->pieceCount(), 1u);
  g.ground->update(-1e6f);
  EXPECT_EQ(g.live(), (std::vector<int>{1}));
}

TEST(LevelPolygon, TheStartWallHangsByItsBottomCentreWhereTheStartPlacesIt) {
  Ground g(3000);
  const auto wall = g.ground->startWall();
  EXPECT_FLOAT_EQ(wall->x, 0);
  EXPECT_FLOAT_EQ(wall->y, 0) << "at the track's origin until placed";
  g.ground->ajust_start(1000, 300);
  g.frame();
  // The bottom centre at (1000 - 250, 300 - 300); the body about the middle,
  // 200 above it.
  EXPECT_FLOAT_EQ(wall->x + wall->width() / 2, 750);
  EXPECT_FLOAT_EQ(wall->y + wall->height(), 0);
  const Vec2 mid = g.ctx->physics.bodyOf(wall.get())->position();
  EXPECT_NEAR(mid.x, 750, 1e-3);
  EXPECT_NEAR(mid.y, -200, 1e-3);
}

namespace {

// The area an outline encloses.
double outlineArea(const app::LevelUtils::Points& p) {
  double area = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Vec2 a = p[i], b = p[(i + 1) % p.size()];
    area += (a.x * b.y - b.x * a.y) / 2;
  }
  return std::fabs(area);
}

// A fill of the outline in 100-unit tiles drawn whole (nothing known of the
// screen), with its image or in its plain colour.
Triangles drawnFill(const app::LevelUtils::Points& outline, bool image = true) {
  app::TiledFill fill(outline, nullptr);
  if (image) fill.fill.texture = std::make_shared<engine::SdlTexture>(engine::Bitmap(4, 4));
  fill.fill.tileWidth = fill.fill.tileHeight = 100;
  Triangles t;
  engine::DrawContext dc{t, {}, 1};
  fill.draw(dc);
  return t;
}

}  // namespace

TEST(LevelPolygon, TheFillCoversItsOutlineWithTilesOfTheRuleSize) {
  // A wavy outline, wider than tall: its triangles add up to its area.
  app::LevelUtils::Points wavy{{0, 700}};
  for (int i = 1; i <= 2400; ++i)
    wavy.push_back({i * 1.0f, 300 + 120 * std::sin(i / 97.0f) + 40 * std::sin(i / 13.0f)});
  wavy.push_back({2400, 700});
  const double area = outlineArea(wavy);
  const Triangles t = drawnFill(wavy);
  EXPECT_NEAR(t.area, area, area * 2e-4);
  EXPECT_TRUE(t.uvInside) << "each piece maps inside its own tile";
  // Without its image it covers the same, in its plain colour.
  EXPECT_NEAR(drawnFill(wavy, false).area, area, area * 2e-4);

  // A cliff with a hollow at its foot: the ground folds back under itself
  // along the hollow's roof, and the hollow stays open.
  app::LevelUtils::Points cliff{{0, 900}};
  for (int x = 6; x <= 468; x += 6) cliff.push_back({float(x), -120});
  for (int y = -114; y < 280; y += 6) cliff.push_back({468, float(y)});
  for (int x = 468; x > 318; x -= 6) cliff.push_back({float(x), 280 + 90 * (468 - x) / 150.0f});
  for (int y = 370; y < 400; y += 6) cliff.push_back({318, float(y)});
  for (int x = 318; x <= 1200; x += 6)
    cliff.push_back({float(x), 400 - (x > 700 ? 30 * std::sin(x / 50.0f) : 0)});
  cliff.push_back({1200, 900});
  const Triangles f = drawnFill(cliff);
  // Its pieces overlap a little, so that thin ones show no seam; a hollow
  // filled in would add 150 x 75.
  const double hollow = 150 * 75;
  EXPECT_GT(f.area, outlineArea(cliff) - 1);
  EXPECT_LT(f.area, outlineArea(cliff) + hollow / 2) << "the hollow left open";
  EXPECT_TRUE(f.uvInside);

  // A fill taller than wide tiles in squares of 100 x height / width.
  Ground g(3000);
  auto tall = app::LevelUtils::Points{{0, 1000}, {0, 0}, {50, 0}, {50, 1000}};
  auto narrow = LevelPolygon::construct(*g.ctx, kFolder, tall, 0);
  EXPECT_FLOAT_EQ(narrow->firstPiece()->fill->fill.tileWidth, 2000);
  EXPECT_FLOAT_EQ(g.ground->firstPiece()->fill->fill.tileWidth, 100);
}
