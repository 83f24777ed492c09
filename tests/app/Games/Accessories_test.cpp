// The accessories phase on its own: the pieces coming in on the panel, a
// drop far from the silhouette flying back, a snap while held, the end
// 1000 ms after the third, and the silhouettes where the design frame puts
// them with its proportions kept, whatever the screen's shape.
#include <gtest/gtest.h>

#include <cmath>

#include "app/Classes/Games/Cleaning/Accessories.h"
#include "games_fixture.h"

using app::cleaning::Accessories;
using gamestest::Rig;

namespace {

struct AccRig : Rig {
  explicit AccRig(std::function<void(apptest::TestPlatform&)> before = {})
      : Rig(std::move(before)) {
    acc = Accessories::construct(app());
    rt.stage().insert(acc);
    acc->on<app::cleaning::AccessoriesEnd>([this](engine::Event&) {
      ++ends;
      endedAt = now();
    });
  }
  Accessories::Piece& piece(int n) { return *acc->pieces[static_cast<size_t>(n - 1)]; }
  engine::Image& shadowOf(Accessories::Piece& p) { return *acc->silhouettes.at(p.name); }
  // Drags the piece from where it stands to (x, y), in four moves.
  void drag(Accessories::Piece& p, float x, float y) {
    const engine::Vec2 from = p.localToContent({0, 0});
    touch(engine::TouchPhase::Began, from.x, from.y);
    for (int i = 1; i <= 4; ++i)
      touch(engine::TouchPhase::Moved, from.x + (x - from.x) * i / 4,
            from.y + (y - from.y) * i / 4);
    touch(engine::TouchPhase::Ended, x, y);
  }
  void dragOnto(Accessories::Piece& p) {
    const engine::Vec2 to = shadowOf(p).localToContent({0, 0});
    drag(p, to.x, to.y);
  }
  std::shared_ptr<Accessories> acc;
  int ends = 0;
  double endedAt = 0;
};

}  // namespace

TEST(Accessories, ThreePlacementsEndThePhaseOnce1000MsAfterTheThird) {
  AccRig r;
  ASSERT_EQ(r.acc->pieces.size(), 3u);
  EXPECT_EQ(r.piece(1).name, "uacc1");
  EXPECT_EQ(r.piece(2).name, "uacc3");
  r.step(1100);
  double placedAt = 0;
  for (int n = 1; n <= 3; ++n) {
    Accessories::Piece& p = r.piece(n);
    ASSERT_TRUE(p.isVisible) << n;
    EXPECT_FLOAT_EQ(p.xScale, 1.5f);
    EXPECT_EQ(r.shadowOf(p).alpha, 0) << "unseen until first touched";
    r.dragOnto(p);
    placedAt = r.now();
    EXPECT_TRUE(p.inPlace) << n;
    EXPECT_EQ(r.shadowOf(p).alpha, 0);
    EXPECT_FLOAT_EQ(p.x, r.shadowOf(p).x);
    r.step(2100);
  }
  EXPECT_EQ(r.ends, 1);
  // placedAt is taken a frame after the snap, at the release.
  EXPECT_TRUE(gamestest::near(r.endedAt - placedAt, 1000 - gamestest::kFrame));
  r.step(3000);
  EXPECT_EQ(r.ends, 1);
  EXPECT_EQ(r.plays("wood-click.mp3"), 3u);
  EXPECT_EQ(r.plays("circle-come.mp3"), 3u);
}

TEST(Accessories, AFarDropFliesBackAndANearMoveSnapsWhileHeld) {
  AccRig r;
  r.step(1100);
  Accessories::Piece& p = r.piece(1);
  const engine::Vec2 home{p.x, p.y};
  const engine::Vec2 t = r.shadowOf(p).localToContent({0, 0});
  r.drag(p, t.x + 10, t.y);  // exactly 10 away: not yet
  EXPECT_FALSE(p.inPlace);
  EXPECT_EQ(r.shadowOf(p).alpha, 0.5f) << "shown once touched";
  EXPECT_EQ(r.plays("wrong.mp3"), 1u);
  r.step(500);
  EXPECT_NEAR(p.x, home.x, 0.01);
  EXPECT_NEAR(p.y, home.y, 0.01);

  const engine::Vec2 from = p.localToContent({0, 0});
  r.touch(engine::TouchPhase::Began, from.x, from.y);
  r.touch(engine::TouchPhase::Moved, t.x + 9, t.y);
  EXPECT_TRUE(p.inPlace) << "snapped before the finger lifts";
  r.touch(engine::TouchPhase::Ended, t.x + 9, t.y);
  EXPECT_EQ(r.plays("wrong.mp3"), 1u);
}

TEST(Accessories, TheSilhouettesKeepTheDesignFramesProportionsOnEveryScreen) {
  AccRig r;
  const engine::Vec2 placed = r.acc->silhouettes.at("uacc2")->localToContent({0, 0});
  const engine::Vec2 want = Accessories::target(r.rt.display(), 334, 97);
  EXPECT_NEAR(placed.x, want.x, 0.01);
  EXPECT_NEAR(placed.y, want.y, 0.01);
  // Screens of several shapes (width x height, canvas units, origin).
  struct Screen {
    float w, h, x0, y0;
  } screens[] = {
      {864.7f, 486.4f, 0, 0}, {648.5f, 486.4f, -80, 0}, {1053, 486.4f, -94, 0}, {864, 648, 0, -81}};
  for (const Screen& s : screens) {
    engine::Display d;
    d.actualContentWidth = s.w;
    d.actualContentHeight = s.h;
    d.screenOriginX = s.x0;
    d.screenOriginY = s.y0;
    const engine::Vec2 a = Accessories::target(d, 406, 328), c = Accessories::target(d, 334, 97);
    EXPECT_NEAR((a.x - c.x) / (a.y - c.y), (406.0 - 334) / (328 - 97), 1e-4) << s.w;
    for (const engine::Vec2 p : {a, c}) {
      EXPECT_GE(p.x, s.x0);
      EXPECT_LE(p.x, s.x0 + s.w);
      EXPECT_GE(p.y, s.y0);
      EXPECT_LE(p.y, s.y0 + s.h);
    }
  }
}
