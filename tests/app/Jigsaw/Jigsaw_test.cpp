#include <gtest/gtest.h>

#include "../damaged_theme.h"
#include "app/Assets/ThemeConfig.h"
#include "app/Classes/AnimalAnimation.h"
#include "app/Classes/Button.h"
#include "app/Classes/Jigsaw/Fx.h"
#include "app/Classes/Jigsaw/PuzzleImage.h"
#include "engine/render/Snapshot.h"
#include "jigsaw_fixture.h"
#include "tests/engine/data/ConsoleCapture.h"

using namespace jigsawtest;

namespace {

struct Grids {
  const char* label;
  int columns, rows;
  float cw, ch, tab, lscalex;
};
constexpr Grids kGrids[] = {{"3x3", 3, 3, 520.0f / 3, 130, 39, 0.35f},
                            {"4x3", 4, 3, 130, 130, 39, 0.45f},
                            {"4x4", 4, 4, 130, 97.5f, 32.5f, 0.45f},
                            {"5x4", 5, 4, 104, 97.5f, 32.5f, 0.5f}};

const Piece& at(const Jigsaw& s, int column, int row) {
  return *s.pieces()[static_cast<size_t>((row - 1) * s.grid().columns + column - 1)];
}

// The content position of the top-left of the picture render inside a
// canvas (whose group's origin is the canvas's centre).
engine::Vec2 pictureOrigin(const engine::Snapshot& canvas, size_t child) {
  const auto& pic = canvas.groupPtr()->child(child);
  return canvas.localToContent({canvas.width() / 2 + pic->x, canvas.height() / 2 + pic->y});
}

}  // namespace

// Each grid: its pieces row by row, their targets a cell apart, the layout
// numbers, the board beside the tray, and the layers in their order.
TEST(JigsawBoard, CutsThePictureOnTheChosenGridBesideTheTray) {
  for (const Grids& g : kGrids) {
    SCOPED_TRACE(g.label);
    Play app;
    Jigsaw& s = app.open(g.label);
    const engine::Display& d = app.tp.runtime.display();
    const float W = d.actualContentWidth, H = d.actualContentHeight;
    const JigsawLayout& layout = app.ctx->modules.of<JigsawLayout>();
    EXPECT_FLOAT_EQ(layout.lscalex, g.lscalex);
    EXPECT_FLOAT_EQ(layout.yoffset, (H - 405 - 40) / 2);
    EXPECT_FLOAT_EQ(layout.loffsetx, (W - 535 - 168) / 2);
    ASSERT_EQ(s.pieces().size(), static_cast<size_t>(g.columns * g.rows));
    EXPECT_EQ(s.remaining(), g.columns * g.rows);
    const Piece& first = at(s, 1, 1);
    EXPECT_FLOAT_EQ(first.end_x, 0);
    EXPECT_FLOAT_EQ(first.end_y, layout.yoffset - 30);
    for (int r = 1; r <= g.rows; ++r)
      for (int c = 1; c <= g.columns; ++c) {
        const Piece& p = at(s, c, r);
        EXPECT_NEAR(p.end_x - first.end_x, g.cw * (c - 1), 1e-3);
        EXPECT_NEAR(p.end_y - first.end_y, g.ch * (r - 1), 1e-3);
        EXPECT_FLOAT_EQ(p.width(), g.cw + g.tab);
        EXPECT_FLOAT_EQ(p.xScale, g.lscalex);
        EXPECT_EQ(p.parent(), s.tray()->content.get()) << "in the tray";
        // At its target a piece lies over its cell, its image half a tab out.
        const engine::Vec2 place =
            s.piecesLayer()->localToContent({p.end_x + g.tab / 2, p.end_y + g.tab / 2});
        EXPECT_NEAR(place.x, layout.loffsetx + 17.5f + g.cw * (c - 1), 1e-3);
        EXPECT_NEAR(place.y, layout.yoffset + 7.5f + g.ch * (r - 1), 1e-3);
      }
    EXPECT_FLOAT_EQ(s.board()->x, layout.loffsetx + 10);
    EXPECT_FLOAT_EQ(s.board()->y, layout.yoffset);
    EXPECT_FLOAT_EQ(s.tray()->x, W - 148);
    const auto& layers = s.view().children();
    std::vector<engine::DisplayObject*> order;
    for (const auto& l : layers) order.push_back(l.get());
    const auto indexOf = [&](const engine::DisplayObject* o) {
      return std::find(order.begin(), order.end(), o) - order.begin();
    };
    EXPECT_LT(indexOf(s.board()), indexOf(s.tray()));
    EXPECT_LT(indexOf(s.tray()), indexOf(s.piecesLayer()));
    EXPECT_EQ(order.back(), s.backButton());
    EXPECT_EQ(s.piecesLayer()->child(0).get(), s.outlineLayer());
    EXPECT_EQ(s.fx()->parent(), &app.tp.runtime.stage()) << "above the whole screen";
  }
}

// The outlines exist for every piece and show with `border`; the faint
// picture is on the field only with `overlay`.
TEST(JigsawBoard, TheOverlayAndTheOutlinesFollowTheirOptions) {
  for (const bool on : {true, false}) {
    Play app;
    app.ctx->settings.config.overlay = on;
    app.ctx->settings.config.border = on;
    Jigsaw& s = app.open("4x3");
    EXPECT_EQ(s.boardOverlay()->numChildren(), on ? 1u : 0u);
    ASSERT_EQ(s.outlineLayer()->numChildren(), 12u);
    for (const auto& p : s.pieces()) {
      EXPECT_EQ(p->proxy->isVisible, on);
      EXPECT_EQ(p->proxy->blendMode, engine::BlendMode::Add);
      EXPECT_FALSE(p->hint->isVisible);
    }
  }
}

// The faint picture, the frame and every piece show the same render at the
// same place: the overlay lies exactly under each piece's picture.
TEST(JigsawBoard, TheFaintPictureLiesInRegisterWithThePieces) {
  Play app;
  Jigsaw& s = app.open("5x4");
  auto* board = s.board();
  auto frame = std::dynamic_pointer_cast<engine::Snapshot>(board->child(0));
  auto overlay = std::dynamic_pointer_cast<engine::Snapshot>(board->child(2));
  ASSERT_TRUE(frame && overlay);
  const engine::Vec2 under = pictureOrigin(*overlay, 0);
  EXPECT_NEAR(pictureOrigin(*frame, 1).x, under.x, 1e-3);
  EXPECT_NEAR(pictureOrigin(*frame, 1).y, under.y, 1e-3);
  EXPECT_FLOAT_EQ(overlay->groupPtr()->child(0)->width(), 535);
  for (const auto& p : s.pieces()) {
    s.piecesLayer()->insert(p);
    p->x = p->end_x;
    p->y = p->end_y;
    p->xScale = p->yScale = 1;
    const auto& picture = p->child(0);
    EXPECT_FLOAT_EQ(picture->width(), 535);
    const engine::Vec2 o = p->localToContent({picture->x, picture->y});
    EXPECT_NEAR(o.x, under.x, 1e-3) << p->name;
    EXPECT_NEAR(o.y, under.y, 1e-3) << p->name;
  }
}

// The snap compares the piece's top-left at full size with its target,
// strictly under 25 on both axes: on the move with `autosnap`, else when let
// go. A piece let go elsewhere flies back to its slot.
TEST(JigsawDrag, PiecesSnapWithinReachAndFlyBackOtherwise) {
  struct Case {
    const char* what;
    bool autosnap;
    float dx, dy;
    bool move;
    bool placedOnMove, placed;
  };
  for (const Case& c : {Case{"autosnap, 24 off", true, 24, 24, true, true, true},
                        Case{"autosnap, 25 right", true, 25, 0, true, false, false},
                        Case{"autosnap, picked and let go", true, 0, 0, false, false, false},
                        Case{"let go 24 off", false, 24, 24, true, false, true},
                        Case{"let go 25 right", false, 25, 0, true, false, false},
                        Case{"let go 25 below", false, 0, 25, true, false, false}}) {
    SCOPED_TRACE(c.what);
    Play app;
    app.ctx->settings.config.autosnap = c.autosnap;
    Jigsaw& s = app.open("4x3");
    const PiecePtr p = s.tray()->pieces().front();
    const engine::Vec2 before = app.middleOf(*p);
    const int placeSounds = plays(app.tp, "piece-put-right"),
              backSounds = plays(app.tp, "piece-back");
    app.pick(*p);
    EXPECT_FLOAT_EQ(p->xScale, 1);
    EXPECT_NEAR(app.middleOf(*p).x, before.x, 1e-3) << "its middle stays at full size";
    EXPECT_EQ(p->parent(), s.piecesLayer());
    if (c.move) app.moveNear(*p, c.dx, c.dy);
    EXPECT_EQ(p->touch == 0, c.placedOnMove);
    app.releaseNear(*p, c.move ? c.dx : 0, c.move ? c.dy : 0);
    if (!c.move) app.touch(engine::TouchPhase::Ended, before);
    EXPECT_EQ(plays(app.tp, "piece-put-right") - placeSounds, c.placed ? 1 : 0);
    EXPECT_EQ(plays(app.tp, "piece-back") - backSounds, c.placed ? 0 : 1);
    if (c.placed) {
      EXPECT_FLOAT_EQ(p->x, p->end_x);
      EXPECT_FLOAT_EQ(p->y, p->end_y);
      EXPECT_EQ(p->parent(), s.piecesLayer());
      EXPECT_EQ(s.tray()->pieces().size(), 11u);
      EXPECT_EQ(s.remaining(), 11);
      app.step(120);
      size_t stars = 0;
      for (const auto& k : s.piecesLayer()->children()) stars += k->name == "particle";
      EXPECT_EQ(stars, 50u) << "one burst";
      continue;
    }
    EXPECT_EQ(p->parent(), s.tray()->content.get());
    EXPECT_EQ(p->shadow->isVisible, !c.move) << "hidden once it was moved, until it lands";
    app.step(500);
    EXPECT_FLOAT_EQ(p->x, p->oldx);
    EXPECT_FLOAT_EQ(p->y, p->oldy);
    EXPECT_FLOAT_EQ(p->xScale, 0.45f);
    EXPECT_TRUE(p->shadow->isVisible) << "shown when it has landed";
    EXPECT_EQ(s.tray()->pieces().size(), 12u);
  }
}

// A piece flying back can be caught: its flight stops and it is taken from
// where it is.
TEST(JigsawDrag, APieceOnItsWayBackCanBeCaught) {
  Play app;
  app.ctx->settings.config.autosnap = false;
  Jigsaw& s = app.open("4x3");
  const PiecePtr p = s.tray()->pieces().front();
  app.pick(*p);
  app.moveNear(*p, 200, 100);
  app.releaseNear(*p, 200, 100);
  app.step(150);
  const engine::Vec2 mid = app.middleOf(*p);
  app.pick(*p);
  EXPECT_EQ(p->parent(), s.piecesLayer());
  EXPECT_NEAR(app.middleOf(*p).x, mid.x, 1e-2);
  EXPECT_NEAR(app.middleOf(*p).y, mid.y, 1e-2);
  app.step(600);
  EXPECT_NEAR(app.middleOf(*p).x, mid.x, 1e-2) << "the flight does not go on";
  app.moveNear(*p, 0, 0);
  app.releaseNear(*p, 0, 0);
  EXPECT_FLOAT_EQ(p->x, p->end_x);
}

// A piece held for 2 s makes its place blink until it is placed or dropped;
// one dropped sooner shows none, and the next piece picked up (even while the
// first still flies back) waits its own 2 s. With `hint` off nothing blinks.
TEST(JigsawDrag, APlaceBlinksWhenItsPieceIsHeldForTwoSeconds) {
  {
    Play app;
    Jigsaw& s = app.open("4x3");
    const PiecePtr p = s.tray()->pieces().front();
    app.pick(*p);
    app.moveNear(*p, 150, 0);
    app.step(1900);
    EXPECT_FALSE(s.blinkingHint());
    app.step(150);
    EXPECT_EQ(s.blinkingHint(), p->hint.get());
    EXPECT_TRUE(p->hint->isVisible);
    app.step(500);
    EXPECT_GT(p->hint->alpha, 0.1f);
    app.moveNear(*p, 0, 0);  // placed
    EXPECT_FALSE(s.blinkingHint());
    EXPECT_FALSE(p->hint->isVisible);
  }
  {
    Play app;
    Jigsaw& s = app.open("4x3");
    const PiecePtr first = s.tray()->pieces()[0], second = s.tray()->pieces()[1];
    app.pick(*first);
    app.moveNear(*first, 150, 0);
    app.step(1800);
    app.releaseNear(*first, 150, 0);
    EXPECT_FALSE(s.hintPending()) << "the wait ends with the drop";
    app.step(100);
    app.pick(*second);  // while the first still flies back
    app.moveNear(*second, 150, 0);
    app.step(1000);
    EXPECT_FALSE(first->hint->isVisible);
    EXPECT_TRUE(s.hintPending()) << "the first's landing does not end the second's wait";
    app.step(1050);
    EXPECT_EQ(s.blinkingHint(), second->hint.get());
  }
  {
    Play app;
    app.ctx->settings.config.hint = false;
    Jigsaw& s = app.open("4x3");
    const PiecePtr p = s.tray()->pieces().front();
    app.pick(*p);
    app.step(3000);
    EXPECT_FALSE(s.hintPending());
    EXPECT_FALSE(p->hint->isVisible);
  }
}

TEST(JigsawDrag, TheHintsWaitEndsWhenTheScreenIsLeft) {
  Play app;
  Jigsaw& s = app.open("4x3");
  const PiecePtr p = s.tray()->pieces().front();
  app.pick(*p);
  app.backKey();
  EXPECT_EQ(app.current(), scene::jigsaw::main_menu);
  EXPECT_FALSE(s.hintPending());
  app.step(300);
  EXPECT_FALSE(p->hint->isVisible);
}

// The placement that finds one piece left starts the completion and leaves
// the count at 1.
TEST(JigsawDrag, TheLastPieceCompletesTheJigsaw) {
  Play app;
  Jigsaw& s = app.open("3x3");
  app.placeAll();
  EXPECT_EQ(s.remaining(), 1);
  EXPECT_TRUE(s.tray()->pieces().empty());
  EXPECT_EQ(plays(app.tp, "piece-put-right"), 9);
  EXPECT_EQ(plays(app.tp, "piece-back"), 0);
}

// The on-screen back button slides up to the chooser (through the
// advertisement overlay when one is loaded and due); the back key slides
// down, never with an advertisement. Both hand back the picture's index.
TEST(JigsawWaysOut, TheBackButtonAndTheBackKeyGoToTheChooser) {
  struct Case {
    const char* what;
    bool button, adReady;
    const char* overlay;
    const char* arrival;
  };
  for (const Case& c :
       {Case{"button", true, false, "", "up"},
        Case{"button with an advertisement", true, true, scene::transition_helper_ADS, ""},
        Case{"back key", false, false, "", "down"},
        Case{"back key with an advertisement", false, true, "", "down"}}) {
    SCOPED_TRACE(c.what);
    Play app([&](apptest::TestPlatform& tp) { tp.ads.loadsFill = c.adReady; });
    SceneParams p;
    p.selected_object_index = 3;
    app.open("3x3", p);
    if (c.button) {
      const engine::Vec2 b = centre(app.screen()->backButton()->contentBounds());
      app.touch(engine::TouchPhase::Began, b);
      app.touch(engine::TouchPhase::Ended, b);
    } else {
      app.backKey();
    }
    EXPECT_EQ(app.ctx->scenes.overlayName(), c.overlay);
    if (*c.overlay) continue;
    EXPECT_EQ(app.current(), scene::jigsaw::main_menu);
    EXPECT_EQ(app.arrival(), c.arrival);
  }
}

// Resuming the app goes back to the chooser only after a suspend seen while
// this screen was shown alone: the resume of an advertisement shown by the
// screen before, or over this one, keeps the jigsaw.
TEST(JigsawWaysOut, OnlyASuspendSeenHereMakesTheResumeLeave) {
  struct Case {
    const char* what;
    bool suspendBefore, suspendHere, overlayHere;
    bool leaves;
  };
  for (const Case& c : {Case{"suspended and resumed here", false, true, false, true},
                        Case{"a resume alone", false, false, false, false},
                        Case{"suspended on the screen before", true, false, false, false},
                        Case{"suspended under an overlay", false, true, true, false}}) {
    SCOPED_TRACE(c.what);
    Play app;
    app.ctx->scenes.registerScene<engine::TypedScene<SceneParams>>("Scenes.test-overlay");
    if (c.suspendBefore) {
      app.tp.runtime.input().system("applicationSuspend");
      app.step(kFrame);
    }
    app.open("3x3");
    if (c.overlayHere) app.ctx->director->showOverlay("Scenes.test-overlay");
    if (c.suspendHere) app.tp.runtime.input().system("applicationSuspend");
    app.step(kFrame);
    if (c.overlayHere) app.ctx->scenes.hideOverlay();
    app.tp.runtime.input().system("applicationResume");
    app.step(kFrame);
    EXPECT_EQ(app.current(), c.leaves ? scene::jigsaw::main_menu : scene::jigsaw::jigsaw);
    if (c.leaves) {
      EXPECT_EQ(app.arrival(), "down");
    }
  }
}

// An empty list, an index out of range or a picture without its images: a
// console line and the chooser.
TEST(JigsawWaysOut, APictureThatIsNotThereLeadsToTheChooser) {
  struct Case {
    const char* what;
    std::optional<int> index;
    std::optional<std::string> name;
    bool empty;
    const char* line;
  };
  for (const Case& c : {Case{"no pictures", {}, {}, true, "lists no jigsaw pictures"},
                        Case{"index 0", 0, {}, false, "no picture 0"},
                        Case{"index 9", 9, {}, false, "no picture 9"},
                        Case{"no images", 2, "nothing", false, "has no background"}}) {
    SCOPED_TRACE(c.what);
    Play app;
    if (c.empty) app.ctx->themeConf->jigsaw.clear();
    SceneParams p;
    p.selected_object_index = c.index;
    if (c.name) {
      JigsawEntry e;
      e.name = *c.name;
      p.selected_object_data = e;
    }
    engine::testing::ConsoleCapture console;
    Jigsaw& s = app.open("3x3", p);
    EXPECT_TRUE(s.invalid());
    EXPECT_TRUE(console.contains(c.line));
    app.step(500);
    EXPECT_EQ(app.current(), scene::jigsaw::main_menu);
  }
}

TEST(JigsawWaysOut, WithoutParametersTheFirstPictureIsShown) {
  Play app;
  Jigsaw& s = app.open("3x3");
  EXPECT_EQ(s.index(), 1);
  EXPECT_EQ(s.entry().name, app.ctx->themeConf->jigsaw.front().name);
}

namespace {

// A jigsaw finished by its last piece, and the moment the mascot left.
struct Finished : Play {
  double placedAt = 0, mascotLeft = 0;
  explicit Finished(const std::string& grid = "3x3", SceneParams params = {},
                    std::function<void(apptest::TestPlatform&)> before = {})
      : Play(std::move(before)) {
    Jigsaw& s = open(grid, params);
    const auto pieces = s.pieces();
    for (size_t i = 0; i + 1 < pieces.size(); ++i) {
      placeOne(*pieces[i]);
      step(600);
    }
    pick(*pieces.back());
    moveNear(*pieces.back(), 0, 0);
    placedAt = now();
  }
  double now() const { return tp.runtime.now(); }
  void stepTo(double t) {
    if (t > now()) step(t - now());
  }
  // Runs until the mascot reports its end.
  void untilMascotLeft() {
    stepTo(placedAt + 1100);
    ASSERT_TRUE(screen()->mascot());
    bool left = false;
    screen()->mascot()->addEventListener("onAnimationSeqFinished", [&](engine::Event&) {
      left = true;
      return false;
    });
    for (int f = 0; f < 1200 && !left; ++f) step(kFrame);
    ASSERT_TRUE(left);
    mascotLeft = now();
  }
};

}  // namespace

// From the last piece: the mascot 1000 ms later; from its end: the cheer and
// the blocker at once, the balloons at 1500 ms, the end picture fading in
// from 6350 ms and the board gone at 6850 ms, the tray slid away, the next
// panel and the figure's sound at 7500 ms, and the back key answering again
// at 10000 ms.
TEST(JigsawCompletion, TheCelebrationsStepsOnTheVirtualClock) {
  Finished f;
  Jigsaw& s = *f.screen();
  EXPECT_EQ(s.remaining(), 1);
  f.stepTo(f.placedAt + 950);
  EXPECT_FALSE(s.mascot());
  f.stepTo(f.placedAt + 1050);
  ASSERT_TRUE(s.mascot());
  f.untilMascotLeft();
  const double t0 = f.mascotLeft;
  EXPECT_EQ(plays(f.tp, "/cheer/"), 1);
  EXPECT_GE(f.ctx->overlay.pending(), 1u) << "the blocker";
  f.backKey();
  EXPECT_EQ(f.current(), scene::jigsaw::jigsaw) << "the back key is swallowed";
  f.stepTo(t0 + 1450);
  EXPECT_EQ(s.fx()->numChildren(), 0u);
  f.stepTo(t0 + 1850);
  EXPECT_GT(s.fx()->numChildren(), 20u) << "the balloons";
  f.stepTo(t0 + 5950);
  EXPECT_FALSE(s.finalImage());
  f.stepTo(t0 + 6050);
  ASSERT_TRUE(s.finalImage());
  EXPECT_FLOAT_EQ(s.finalImage()->alpha, 0);
  f.stepTo(t0 + 6600);
  EXPECT_GT(s.finalImage()->alpha, 0.3f);
  EXPECT_TRUE(s.board());
  f.stepTo(t0 + 6900);
  EXPECT_FALSE(s.board()) << "the board goes when the end picture is in";
  EXPECT_FALSE(s.fx());
  EXPECT_TRUE(s.pieces().empty());
  f.stepTo(t0 + 7450);
  EXPECT_FALSE(s.nextPanel());
  EXPECT_FLOAT_EQ(s.tray()->x, f.tp.runtime.display().actualContentWidth - 7);
  f.stepTo(t0 + 7550);
  ASSERT_TRUE(s.nextPanel());
  EXPECT_EQ(plays(f.tp, "Sounds/d4.mp3"), 1) << "the dog's clip";
  f.stepTo(t0 + 9950);
  f.backKey();
  EXPECT_EQ(f.current(), scene::jigsaw::jigsaw);
  f.stepTo(t0 + 10050);
  EXPECT_EQ(f.ctx->overlay.pending(), 0u);
  f.stepTo(t0 + 10500);  // past the half second that follows every back release
  f.backKey();
  EXPECT_EQ(f.current(), scene::jigsaw::main_menu);
  EXPECT_EQ(f.arrival(), "down");
}

// After the last picture the next panel offers the first; without an
// advertisement it cross-fades through the jigsaw's own transition scene,
// which opens the play screen anew with that picture. From the tap on "next"
// the back key does nothing: neither the leaving board nor the transition
// scene answers it, in either fade.
TEST(JigsawCompletion, TheNextPictureComesThroughTheJigsawsOwnTransitionScene) {
  for (double keyAt : {100.0, 550.0}) {
    SceneParams last;
    last.selected_object_index = 8;
    Finished f("3x3", last, [](apptest::TestPlatform& tp) { tp.ads.loadsFill = false; });
    f.untilMascotLeft();
    f.stepTo(f.mascotLeft + 10050);
    const engine::Vec2 next =
        centre(f.screen()->nextPanel()->child(0)->contentBounds());  // its picture
    f.touch(engine::TouchPhase::Began, next);
    f.touch(engine::TouchPhase::Ended, next);
    EXPECT_EQ(f.current(), scene::jigsaw::transition_helper);
    EXPECT_EQ(plays(f.tp, "effects/button.mp3"), 1);
    f.step(keyAt);
    EXPECT_EQ(f.current(), keyAt < 400 ? scene::jigsaw::transition_helper : scene::jigsaw::jigsaw);
    f.backKey();
    f.step(2000);
    ASSERT_EQ(f.current(), scene::jigsaw::jigsaw)
        << "the back key does nothing meanwhile, " << keyAt;
    Jigsaw* again = f.screen();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->index(), 1);
    EXPECT_EQ(again->entry().name, "j1");
    EXPECT_EQ(again->remaining(), 9) << "a new board";
    f.backKey();
    f.step(600);
    EXPECT_EQ(f.current(), scene::jigsaw::main_menu) << "the new board answers the key";
  }
}

TEST(JigsawCompletion, TheTransitionSceneWithoutParametersOpensTheFirstPicture) {
  Play app;
  app.ctx->director->animateFadeTo(scene::jigsaw::transition_helper);
  app.step(1000);
  ASSERT_EQ(app.current(), scene::jigsaw::jigsaw);
  EXPECT_EQ(app.screen()->index(), 1);
  EXPECT_EQ(app.screen()->entry().name, "j1");
}

// A mascot that cannot be read ends its sequence as if it had performed: the
// celebration follows, and the back key leads to the chooser again.
TEST(JigsawCompletion, AMascotThatCannotBeReadEndsItsSequenceAndUnlocksTheKey) {
  for (const auto& damage : apptest::kMascotDamages) {
    apptest::DamagedTheme theme;
    apptest::damageMascot(theme, damage);
    Finished f;
    f.untilMascotLeft();
    f.stepTo(f.mascotLeft + 10500);
    EXPECT_TRUE(f.screen()->nextPanel()) << damage.file << " " << damage.how;
    f.backKey();
    EXPECT_EQ(f.current(), scene::jigsaw::main_menu) << damage.file << " " << damage.how;
  }
}

// Leaving in the middle of the celebration ends it: the blocker goes with the
// screen, no balloon is released later, and the next screen's back key
// answers at once.
TEST(JigsawCompletion, TheCelebrationEndsWithTheScreen) {
  Finished f;
  f.untilMascotLeft();
  f.stepTo(f.mascotLeft + 500);
  ASSERT_GE(f.ctx->overlay.pending(), 1u);
  f.tp.runtime.input().system("applicationSuspend");
  f.tp.runtime.input().system("applicationResume");
  f.step(kFrame);
  EXPECT_EQ(f.current(), scene::jigsaw::main_menu);
  EXPECT_EQ(f.ctx->overlay.pending(), 0u);
  f.step(500);
  EXPECT_FALSE(f.screen()) << "discarded";
  size_t stray = 0;
  for (const auto& o : f.tp.runtime.stage().children()) stray += o->name == "fx";
  EXPECT_EQ(stray, 0u);
  f.backKey();
  EXPECT_EQ(f.current(), kHomeScene);
  f.step(10000);
}
