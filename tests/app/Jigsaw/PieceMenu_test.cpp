#include <gtest/gtest.h>

#include "jigsaw_fixture.h"

using namespace jigsawtest;

namespace {

// A tray of `count` bare pieces of the given height at the tray scale, at
// the screen's right edge.
struct Tray : Play {
  std::shared_ptr<PieceMenu> tray;
  float H = 0;
  Tray(int count, float pieceHeight, float lscalex) {
    ctx->modules.of<JigsawLayout>().lscalex = lscalex;
    std::vector<PiecePtr> pieces;
    for (int i = 0; i < count; ++i) {
      auto p = std::make_shared<Piece>(pieceHeight * 1.05f, pieceHeight);
      p->anchorX = p->anchorY = 0;
      p->xScale = p->yScale = lscalex;
      pieces.push_back(p);
    }
    tray = PieceMenu::construct(*ctx, pieces);
    const engine::Display& d = tp.runtime.display();
    H = d.actualContentHeight;
    tray->x = d.actualContentWidth - PieceMenu::kWidth;
    tp.runtime.stage().insert(tray);
    step(kFrame);
  }
  ~Tray() { tray->clean(); }
  float content() const { return tray->content->y; }
  bool barShown() const { return tray->handle->isVisible && tray->stripe->isVisible; }
  // A touch on the strip beside the pieces, moving by dy over `ms`.
  void scroll(float fromY, float dy, double ms) {
    const float x = tray->x + 130;
    touch(engine::TouchPhase::Began, {x, fromY});
    const int frames = std::max(1, static_cast<int>(ms / kFrame) - 1);
    for (int i = 1; i <= frames; ++i)
      touch(engine::TouchPhase::Moved, {x, fromY + dy * static_cast<float>(i) / frames});
    touch(engine::TouchPhase::Ended, {x, fromY + dy});
  }
};

}  // namespace

// Each piece gets its slot (1, 2, ...), its place at x 15 a slot's height
// under the one before, and its shadow there, behind every piece. A tray whose
// pieces fit shows no bar, centres them, and ignores drags.
TEST(PieceMenu, SlotsShadowsAndATrayThatFits) {
  Tray t(5, 130, 0.5f);
  const auto& pieces = t.tray->pieces();
  for (int i = 1; i <= 5; ++i) {
    const Piece& p = *pieces[i - 1];
    EXPECT_EQ(p.index, i);
    EXPECT_FLOAT_EQ(p.oldx, 15);
    EXPECT_FLOAT_EQ(p.oldy, (i - 1) * 65.0f);
    EXPECT_FLOAT_EQ(p.y, p.oldy);
    EXPECT_FLOAT_EQ(p.shadow->y, p.oldy);
    EXPECT_FLOAT_EQ(p.shadow->width(), 110);
    EXPECT_EQ(p.shadow->blendMode, engine::BlendMode::Multiply);
  }
  const auto& kids = t.tray->content->children();
  for (int i = 0; i < 5; ++i)
    EXPECT_TRUE(dynamic_cast<engine::Image*>(kids[i].get())) << "shadows behind";
  EXPECT_FLOAT_EQ(t.tray->contentHeight(), 4 * 65.0f + 110);
  EXPECT_FALSE(t.barShown());
  EXPECT_FLOAT_EQ(t.content(), (t.H - 370) / 2);
  t.scroll(300, -100, 100);
  t.step(800);
  EXPECT_FLOAT_EQ(t.content(), (t.H - 370) / 2) << "drags do nothing";
}

// Taller than the screen: the content follows the finger, clamped at both
// ends; a touch shorter than 200 ms flings it three times its way over
// 750 ms; a slower one leaves it where it was let go. The handle runs down
// its track as the content goes up.
TEST(PieceMenu, ATallTrayScrollsAndFlingsWithinItsEnds) {
  struct Case {
    const char* what;
    float startY;  // the content's y before
    float dy;
    double ms;
    float endY;  // the content's y at the end (before clamping: a formula of H)
  };
  Tray probe(20, 130, 0.5f);
  const float low = -(probe.tray->contentHeight() - probe.H);  // -(1345 - H)
  for (const Case& c :
       {Case{"a fling of 40 up in 150 ms", 0, -40, 150, -160},
        Case{"a fling down at the top", 0, 40, 150, 0},
        Case{"a long fling up", -200, -300, 100, low}, Case{"a slow drag up", 0, -60, 400, -60},
        Case{"a slow drag beyond the end", low + 20, -100, 400, low}}) {
    Tray t(20, 130, 0.5f);
    EXPECT_TRUE(t.barShown());
    t.tray->content->y = c.startY;
    t.scroll(300, c.dy, c.ms);
    t.step(760);
    EXPECT_NEAR(t.content(), std::max(low, std::min(0.0f, c.endY)), 0.05) << c.what;
  }
  Tray t(20, 130, 0.5f);
  t.tray->content->y = low;
  t.step(kFrame);
  EXPECT_NEAR(t.tray->handle->y, t.H - 42 - 7, 1e-3) << "the handle at the bottom of its track";
}

// Removing the last slot's piece moves none; removing slot 1's moves every
// other piece (and its shadow) up one slot and renumbers it.
TEST(PieceMenu, APieceLeavingForGoodClosesTheGap) {
  for (const int gone : {5, 1}) {
    Tray t(5, 130, 0.5f);
    auto before = t.tray->pieces();
    t.tray->remove_piece(gone);
    t.step(600);
    ASSERT_EQ(t.tray->pieces().size(), 4u);
    for (size_t i = 0; i < before.size(); ++i) {
      const Piece& p = *before[i];
      const int was = static_cast<int>(i) + 1;
      if (was == gone) continue;
      const int now = gone == 1 ? was - 1 : was;
      EXPECT_EQ(p.index, now) << "removing " << gone;
      EXPECT_FLOAT_EQ(p.oldy, (now - 1) * 65.0f) << "removing " << gone;
      EXPECT_FLOAT_EQ(p.y, p.oldy) << "removing " << gone;
      EXPECT_FLOAT_EQ(p.shadow->y, p.oldy) << "removing " << gone;
    }
  }
}

// The content height comes from the slots: pieces taken out of the content
// (held or flying) still count, so the bar stays; once the slots fit on the
// screen the bar goes at the next frame, for good, and what is left is
// centred.
TEST(PieceMenu, TheContentHeightComesFromTheSlotsNotFromMovingPieces) {
  Tray t(9, 169, 0.35f);  // 8 slots of 59.15 and a shadow: 583.2 > H
  ASSERT_TRUE(t.barShown());
  auto held = t.tray->pieces()[8], flying = t.tray->pieces()[7];
  t.tp.runtime.stage().insert(held);  // taken out of the tray
  flying->y = -400;                   // on its way back
  t.step(kFrame);
  EXPECT_TRUE(t.barShown()) << "the pieces still have their slots";
  EXPECT_FLOAT_EQ(t.tray->contentHeight(), 8 * 169 * 0.35f + 110);
  t.tray->remove_piece(1);
  t.tray->remove_piece(1);
  EXPECT_TRUE(t.barShown());
  t.step(kFrame);
  EXPECT_FALSE(t.barShown());
  const float left = 6 * 169 * 0.35f + 110;
  EXPECT_NEAR(t.content(), (t.H - left) / 2, 1e-3);
  t.tray->content->y = 0;
  t.scroll(300, -80, 100);
  t.step(800);
  EXPECT_NEAR(t.content(), (t.H - left) / 2, 1e-3) << "no scrolling once it fits";
}
