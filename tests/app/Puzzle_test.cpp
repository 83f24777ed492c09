/*
 * Drives the jigsaw boards, easy and hard, from their opening to the completed picture through
 * simulated touches and stepped time. A rig builds a board on a runtime of a given screen size;
 * flyOut() brings it to the state in which pieces can be dragged, and the drag helpers then move a
 * piece by an offset or to its home. Checks read positions, focus, sounds played and the overlay's
 * pending blockers. Most drag cases use a fresh rig, since a snapped piece stays fixed and sounds
 * are counted from the start. A last group works on a theme with files removed or damaged.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "app/Classes/Animal.h"
#include "app/Classes/Button.h"
#include "app/Classes/Text.h"
#include "app/Classes/Util/Overlay.h"
#include "app/common/comp_device.h"
#include "engine/render/Image.h"
#include "engine/render/Snapshot.h"
#include "puzzle_fixture.h"
#include "tests/engine/data/ConsoleCapture.h"

using namespace app;
using namespace puzzletest;

TEST(PuzzleBoard, FitsTheDesignSpaceToTheScreenHeight) {
  struct Case {
    int pw, ph;
    bool hard;
    float factor, top;
  };
  for (const Case& c : {Case{1280, 720, false, 1.1f, 0}, Case{1024, 768, false, 1, 0},
                        Case{1280, 720, true, 1.1f, -30}, Case{1024, 768, true, 1, -30}}) {
    BoardRig r(c.pw, c.ph);
    // The cast gives both arms of the conditional the same pointer type; the hard board is checked
    // through its base.
    auto b = c.hard ? std::shared_ptr<Puzzle>(r.build<PuzzleHard>("10")) : r.build("10");
    ASSERT_TRUE(b);
    const engine::Display& d = r.display();
    // The design space is 2048 by 1536. With content 1536 high and factor 1.1 the scale is 1.1 and
    // the width 2252.8, so on a narrower display x turns negative and both sides are cut equally.
    const float s = d.actualContentHeight / 1536 * c.factor;
    const std::string what = std::to_string(c.pw) + "x" + std::to_string(c.ph);
    EXPECT_FLOAT_EQ(b->content().xScale, s) << what;
    EXPECT_FLOAT_EQ(b->content().yScale, s) << what;
    EXPECT_FLOAT_EQ(b->content().y, c.top) << what;
    EXPECT_FLOAT_EQ(b->content().x, (d.actualContentWidth - 2048 * s) / 2) << what;
  }
}

// Every puzzle of the theme, on both boards and on the screen shapes the app
// meets (4:3 cuts the design space closest, 5:4 cuts its sides, and the hard
// board lies 30 higher): no piece waits under the play screen's back button,
// where a press would go to the button instead.
TEST(PuzzleBoard, NoPieceWaitsUnderTheBackButton) {
  for (const auto& [pw, ph] :
       {std::pair{1024, 768}, {1280, 1024}, {1920, 1080}, {2400, 1080}, {800, 480}}) {
    for (const bool hard : {false, true}) {
      BoardRig r(pw, ph);
      // The bounds are copied once per screen; the button stays put while thirty puzzles are tried
      // against it.
      const engine::Bounds back =
          Button::constructBack(*r.ctx, r.rt().stage(), {})->contentBounds();
      for (int n = 1; n <= 30; ++n) {
        // Ids have two digits: 7 becomes "07", 10 stays "10".
        const std::string id = (n < 10 ? "0" : "") + std::to_string(n);
        auto b = hard ? std::shared_ptr<Puzzle>(r.build<PuzzleHard>(id)) : r.build(id);
        ASSERT_TRUE(b) << id;
        for (const auto& p : b->pieces()) {
          // Pieces are set straight to their waiting places rather than flown there, which spares
          // an opening for each of the thirty puzzles.
          p->x = p->start_x;
          p->y = p->start_y;
          p->isVisible = true;
          const engine::Bounds at = p->contentBounds();
          // The comparisons are strict, so a piece whose edge just touches the button's edge does
          // not count as under it.
          EXPECT_FALSE(at.xMin < back.xMax && at.yMin < back.yMax && at.xMax > back.xMin &&
                       at.yMax > back.yMin)
              << "puzzle " << id << (hard ? " hard" : " easy") << " piece " << p->name << " on "
              << pw << "x" << ph;
        }
        // The boards share one runtime, so each is cleaned and taken off before the next is built.
        b->clean();
        b->removeSelf();
      }
    }
  }
}

TEST(PuzzleBoard, ShowsThePictureThenFliesThePiecesToTheirWaitingPlaces) {
  BoardRig r;
  auto b = r.build("10");
  ASSERT_TRUE(b);
  ASSERT_EQ(b->pieces().size(), 4u);
  PuzzleEntry& first = *b->pieces().front();
  // These numbers come from the layout of puzzle 10 in the theme: the piece waits at x 1303 and
  // belongs at 499.
  EXPECT_EQ(first.start_x, 1303);
  EXPECT_EQ(first.end_x, 499);
  EXPECT_TRUE(b->solution().isVisible);
  EXPECT_EQ(b->content().children().back().get(), &b->solution()) << "the picture on top";
  for (auto& p : b->pieces()) {
    EXPECT_FALSE(p->isVisible);
    EXPECT_EQ(p->x, p->end_x);
  }
  // A press where a piece will be does nothing during the opening.
  const engine::Vec2 at = first.localToContent({100, 100});
  apptest::drag(r.rt(), at.x, at.y, at.x + 100, at.y);
  EXPECT_EQ(first.x, first.end_x);

  // The break is already past 100 ms before kOpeningMs is up: the picture has gone and the pieces
  // show in its stead.
  r.rt().step(Puzzle::kOpeningMs - 100);
  EXPECT_EQ(r.plays(kBreak), 1);
  EXPECT_FALSE(b->solution().isVisible);
  for (auto& p : b->pieces()) EXPECT_TRUE(p->isVisible);
  // In all, kOpeningMs + kFlightMs - 100 ms have now passed. The positions are compared exactly,
  // so a flight has to end on its target and not merely near it.
  r.rt().step(Puzzle::kFlightMs);
  for (auto& p : b->pieces()) {
    EXPECT_EQ(p->x, p->start_x) << p->name;
    EXPECT_EQ(p->y, p->start_y) << p->name;
  }
}

TEST(PuzzleBoard, APieceSnapsWhileTheFingerMovesWithinFortyOnBothAxes) {
  struct Case {
    float dx, dy;
    bool snaps;
  };
  // The last case has one axis within reach and the other beyond it: 30 passes, 45 does not, so
  // there is no snap. A test on either axis alone would let it through.
  for (const Case& c : {Case{39, 0, true}, Case{-39, 39, true}, Case{40.5f, 0, false},
                        Case{0, -40.5f, false}, Case{30, 45, false}}) {
    BoardRig r;
    auto b = r.build("10");
    r.flyOut();
    PuzzleEntry& p = *b->pieces()[1];
    const engine::Vec2 at = grabPoint(r.rt(), p);
    // The piece moves k units for each unit of the finger. At a board scale of 1, k is 2.5 and a
    // finger move of 10 takes the piece 25.
    const float k = 3.5f - b->scale();
    apptest::press(r.rt(), at.x, at.y);
    // Divides the wanted piece travel by k to get the finger's travel. For a piece at 1303 with
    // its home at 499, dx 39 and k 2.5, that is (499 + 39 - 1303) / 2.5 = -306, which leaves it 39
    // short of home.
    apptest::moveTo(r.rt(), at.x + (p.end_x + c.dx - p.x) / k, at.y + (p.end_y + c.dy - p.y) / k);
    const std::string what = std::to_string(c.dx) + "," + std::to_string(c.dy);
    EXPECT_EQ(p.snapped, c.snaps) << what;
    EXPECT_EQ(r.plays(kClick), c.snaps ? 1 : 0) << what;
    if (c.snaps) {
      EXPECT_EQ(p.x, p.end_x) << "set exactly home while the finger is still down";
      EXPECT_EQ(p.y, p.end_y);
      EXPECT_FALSE(p.shadow->isVisible);
      EXPECT_EQ(b->remaining(), 3);
      // The snap gives up the focus by itself, before any release, so later moves of the same
      // finger cannot pull the piece away again.
      EXPECT_EQ(r.rt().input().focus(1), nullptr) << "the rest of the touch has no effect";
      EXPECT_EQ(b->children().back()->name, "starBurst") << "stars over the board";
      // Fixed for good: a later drag moves it no more.
      apptest::release(r.rt(), at.x, at.y);
      dragBy(r.rt(), *b, p, 300, 300, 3);
      EXPECT_EQ(p.x, p.end_x) << what;
    } else {
      // Without a snap the piece keeps the focus and goes on following the finger.
      EXPECT_EQ(r.rt().input().focus(1), &p) << what;
    }
  }
}

TEST(PuzzleBoard, ALetGoPieceGoesBackToItsOwnWaitingPlace) {
  struct Case {
    const char* what;
    float dx, dy;
    bool hard;
    bool wrong;   // "wrong" and the elastic spring back
    bool atOnce;  // home in the same frame
  };
  for (const Case& c :
       {Case{"a press and release", 0, 0, false, false, true},
        Case{"10 units", 10, -10, false, false, true}, Case{"15 units", 15, 0, false, true, false},
        Case{"far", 300, 200, false, true, false}, Case{"hard, 4 units", 4, 4, true, false, true},
        Case{"hard, 5 units", 0, 5, true, true, false}}) {
    BoardRig r;
    if (c.hard) r.ctx->settings.dificulty = "hard";
    auto b = c.hard ? std::shared_ptr<Puzzle>(r.build<PuzzleHard>("10")) : r.build("10");
    r.flyOut();
    PuzzleEntry& p = *b->pieces()[0];
    // The limit is inclusive and one axis is enough to reach it. On the easy board 10 stays below
    // 15 and the piece goes home silently, while 15 on x alone counts as a wrong drop; on the hard
    // board 4 is below and 5 on y alone is not.
    EXPECT_FLOAT_EQ(b->tolerance(), c.hard ? 5 : 15);
    dragBy(r.rt(), *b, p, c.dx, c.dy, 2);
    EXPECT_EQ(r.plays(kWrong), c.wrong ? 1 : 0) << c.what;
    // Works in both directions: for a wrong drop it also demands that the piece is not home yet,
    // since it still has to spring back.
    EXPECT_EQ(p.x == p.start_x && p.y == p.start_y, c.atOnce) << c.what;
    EXPECT_TRUE(p.shadow->isVisible) << c.what;
    EXPECT_FALSE(p.drag.held()) << c.what;
    EXPECT_EQ(r.rt().input().focus(1), nullptr) << c.what;
    // After this time both ways of returning must have ended on the same exact place.
    r.rt().step(Puzzle::kReturnMs);
    EXPECT_EQ(p.x, p.start_x) << c.what;
    EXPECT_EQ(p.y, p.start_y) << c.what;
  }
}

TEST(PuzzleBoard, APieceCaughtInFlightFollowsTheFingerFromThere) {
  BoardRig r;
  auto b = r.build("10");
  // Stops 200 ms after the opening, while the pieces are still in the air.
  r.rt().step(Puzzle::kOpeningMs + 200);
  PuzzleEntry& p = *b->pieces()[2];
  // If the piece had already landed, the rest would pass without testing a catch, so the test
  // stops here.
  ASSERT_NE(p.x, p.start_x);
  const engine::Vec2 at = grabPoint(r.rt(), p);
  apptest::press(r.rt(), at.x, at.y);
  // Taken after the press with no time stepped since, so this is the point from which the finger
  // leads the piece.
  const float caughtX = p.x, caughtY = p.y;
  apptest::moveTo(r.rt(), at.x + 10, at.y);
  EXPECT_FLOAT_EQ(p.x, caughtX + 10 * (3.5f - b->scale()));
  // The finger moved on x alone; a change in y could only come from the flight going on.
  EXPECT_FLOAT_EQ(p.y, caughtY) << "the flight stopped";
  // Half a second with the finger still, in which a flight that was merely paused would resume.
  r.rt().step(500);
  EXPECT_FLOAT_EQ(p.y, caughtY);
  apptest::release(r.rt(), at.x + 10, at.y);
  r.rt().step(Puzzle::kReturnMs);
  EXPECT_EQ(p.x, p.start_x);
}

// The fault decided: the system taking a touch away ends it like a release.
TEST(PuzzleBoard, ACancelledTouchEndsLikeARelease) {
  for (bool hard : {false, true}) {
    BoardRig r;
    r.ctx->settings.dificulty = hard ? "hard" : "easy";
    auto b = hard ? std::shared_ptr<Puzzle>(r.build<PuzzleHard>("10")) : r.build("10");
    r.flyOut();
    PuzzleEntry& p = *b->pieces()[0];
    // The same drag as a normal one, but its last phase is Cancelled instead of a release. It goes
    // far past the tolerance of either board, so the wrong sound is due on both.
    dragBy(r.rt(), *b, p, 200, 100, 2, engine::TouchPhase::Cancelled);
    EXPECT_EQ(r.plays(kWrong), 1) << hard;
    EXPECT_FALSE(p.drag.held()) << hard;
    EXPECT_EQ(r.rt().input().focus(1), nullptr) << hard;
    r.rt().step(Puzzle::kReturnMs);
    EXPECT_EQ(p.x, p.start_x) << hard;
    // The next touch, elsewhere on the screen, leaves the piece alone.
    apptest::drag(r.rt(), 5, 5, 200, 200);
    EXPECT_EQ(p.x, p.start_x) << hard;
    EXPECT_EQ(p.y, p.start_y) << hard;
  }
}

TEST(PuzzleBoard, CompletesOnceAtTheLastSnapAndThenShowsThePicture) {
  BoardRig r;
  auto b = r.build("10");
  int done = 0;
  b->on<PuzzleComplete>([&](PuzzleComplete&) { ++done; });
  r.flyOut();
  for (auto& p : b->pieces()) {
    // Checked before each piece is brought home, so the event cannot have come with one of the
    // first three.
    EXPECT_EQ(done, 0);
    dragHome(r.rt(), *b, *p);
  }
  EXPECT_EQ(done, 1);
  EXPECT_EQ(b->remaining(), 0);
  // Tries to move a piece of the finished board; a second completion would raise the count.
  dragBy(r.rt(), *b, *b->pieces()[0], 400, 0, 2);
  EXPECT_EQ(done, 1) << "no piece takes touches any more";

  b->showSolution();
  EXPECT_TRUE(b->solution().isVisible);
  EXPECT_EQ(b->content().children().back().get(), &b->solution());
  r.rt().step(250);
  EXPECT_FLOAT_EQ(b->solution().alpha, 1);
  EXPECT_FLOAT_EQ(b->pieces()[0]->alpha, 1) << "the pieces fade after 250 ms";
  // The picture needs 250 ms to appear and the pieces fade only after that, so they never vanish
  // before it covers them. By 510 ms pieces and outline are gone.
  r.rt().step(260);
  for (auto& p : b->pieces()) EXPECT_FLOAT_EQ(p->alpha, 0);
  EXPECT_FLOAT_EQ(b->outline().alpha, 0);
}

TEST(PuzzleBoard, SayMyNameBlocksSpeaksAndPopsThePictureOnce) {
  BoardRig r;
  auto b = r.build("13");  // the pig: its own clip "d18"
  r.flyOut();
  b->showSolution();
  r.rt().step(600);
  // Blockers may already be pending, so later counts are taken relative to this one.
  const size_t waits = r.ctx->overlay.pending();
  b->say_my_name();
  b->say_my_name();  // while the first pop has not begun
  EXPECT_EQ(r.ctx->overlay.pending(), waits + 2) << "each call blocks touches";
  r.rt().step(Puzzle::kNameDelayMs + 20);
  // Both calls speak, though they share a single pop of the picture.
  EXPECT_EQ(plays(*r.p.sound, "sounds/Sounds/d18.mp3"), 2);
  auto& image = *b->solution().image;
  EXPECT_GT(image.xScale, 1.0f);
  // About 200 ms into the pop, where it is at its largest, 1.1. Another 200 ms brings it back to
  // 1.
  r.rt().step(180);
  EXPECT_NEAR(image.xScale, 1.1f, 0.01f) << "one pop, not two on top of each other";
  r.rt().step(200);
  EXPECT_FLOAT_EQ(image.xScale, 1);
  EXPECT_FALSE(b->solution().isShaking);
  // Each blocker ends by itself once its time is up, which brings the count back to where it
  // began.
  r.rt().step(Puzzle::kNameBlockMs);
  EXPECT_EQ(r.ctx->overlay.pending(), waits);
  // Cleaned while it blocks (its screen is going), the board takes its blocker away.
  b->say_my_name();
  b->clean();
  EXPECT_EQ(r.ctx->overlay.pending(), waits);
}

TEST(PuzzleBoard, AnAnimatedPictureStandsInForTheStillOneWhereThereIsOne) {
  puzzletest::BrokenTheme theme;
  // Puzzle 15 keeps its Animation folder but loses the file in it. The board must then fall back
  // to the still picture, so the presence of the folder cannot be what decides.
  std::filesystem::remove(theme.puzzle("15") / "Animation" / "15.json");  // the folder stays
  apptest::TestPlatform tp(1280, 720, 7, theme.root().string());
  auto ctx = tp.makeContext();
  ctx->sound_controls->construct();
  struct Case {
    const char* id;
    bool animated;
    float dx, dy;  // the theme's offset of the picture
  };
  for (const Case& c : {Case{"05", true, 0, -10}, Case{"10", true, -6, -6}, Case{"15", false, 0, 0},
                        Case{"01", false, 0, 0}}) {
    auto b = Puzzle::construct(*ctx, c.id);
    ASSERT_TRUE(b) << c.id;
    tp.runtime.stage().insert(b);
    EXPECT_EQ(b->animatedSolution() != nullptr, c.animated) << c.id;
    const LayoutEntry& rec = b->layout().solution();
    // The offset is added to the layout's own place: for "05" the picture ends 10 above its
    // record, and for a still picture exactly on it.
    EXPECT_FLOAT_EQ(b->solution().end_x, rec.x + c.dx) << c.id;
    EXPECT_FLOAT_EQ(b->solution().end_y, rec.y + c.dy) << c.id;
    if (!c.animated) {
      EXPECT_TRUE(std::dynamic_pointer_cast<engine::Image>(b->solution().image)) << c.id;
      // What follows is about playing the animation, which a still picture does not have.
      continue;
    }
    Animal& animal = *b->animatedSolution();
    EXPECT_EQ(b->solution().image.get(), &animal);
    EXPECT_EQ(animal.parent(), &b->solution());
    // Lets the opening pass before the picture is shown again.
    tp.runtime.step(2000);
    b->showSolution();
    b->say_my_name();
    tp.runtime.step(Puzzle::kNameDelayMs + 20);
    EXPECT_TRUE(animal.isAnimationActive()) << "the picture plays as its name is said";
    // At this same moment a still picture is already larger than 1, as its pop has begun.
    EXPECT_FLOAT_EQ(animal.xScale, 1) << "it plays instead of popping";
    // Saying the name again must leave the animation playing, not switch it off.
    b->say_my_name();
    tp.runtime.step(Puzzle::kNameDelayMs + 20);
    EXPECT_TRUE(animal.isAnimationActive());
    b->clean();
    EXPECT_FALSE(animal.isAnimationActive()) << "clean ends it";
    b->removeSelf();
  }
}

TEST(PuzzleHardBoard, PiecesAreSilhouettesOfOneColourAtTwiceTheirImagesOwnSize) {
  BoardRig r;
  r.p.drawing();
  r.ctx->settings.dificulty = "hard";
  auto b = r.build<PuzzleHard>("10");
  ASSERT_TRUE(b);
  bool inPalette = false;
  // The board may take any colour of the palette, so one equal entry is enough.
  for (auto hex : colors) inPalette |= Text::hexColor(std::string(hex)) == b->boardColor();
  EXPECT_TRUE(inPalette);
  for (auto& p : b->pieces()) {
    ASSERT_TRUE(p->color) << p->name;
    EXPECT_FALSE(p->image) << "a hard piece has no picture";
    // The size is measured against the piece's own image file, not the layout record, which may
    // differ from it.
    auto own = engine::Image::load(r.p.resources, entryImage("10", p->name));
    EXPECT_FLOAT_EQ(p->color->width(), 2 * own->width()) << p->name;
    EXPECT_FLOAT_EQ(p->color->height(), 2 * own->height()) << p->name;
    EXPECT_EQ(p->data.color, b->boardColor());
    // The record of piece n is entries[n + 1], so piece "1" reads entries[2]. Names must therefore
    // be numbers, or std::stoi throws.
    const LayoutEntry& rec = b->layout().entries[std::stoi(p->name) + 1];
    EXPECT_FLOAT_EQ(p->shadow->width(), rec.w) << "the drop shadow keeps the record's size";
    EXPECT_EQ(p->child(0).get(), p->shadow.get()) << "behind the silhouette";
    // Drawn once: only the pixels stay.
    EXPECT_EQ(p->color->group().numChildren(), 0u) << p->name;
  }
  // The opening: the silhouettes assembled over the dark outline, no picture.
  EXPECT_FALSE(b->solution().isVisible);
  // Unlike on the easy board, where they stay hidden until the break, the pieces can be seen from
  // the start.
  for (auto& p : b->pieces()) EXPECT_TRUE(p->isVisible);
  const auto& top = std::static_pointer_cast<engine::Image>(b->outline().image);
  EXPECT_EQ(top->fillColor(), (engine::Color{0, 0, 0, 1}));
}

TEST(PuzzleHardBoard, ResumingDuringPlayRendersEverySilhouetteAgain) {
  struct Case {
    const char* what;
    bool apple, complete;
    bool rebuilt;
  };
  for (const Case& c :
       {Case{"during play", false, false, true}, Case{"on an Apple device", true, false, false},
        Case{"after the last snap", false, true, false}}) {
    BoardRig r;
    r.ctx->settings.dificulty = "hard";
    r.ctx->device->isApple = c.apple;
    auto b = r.build<PuzzleHard>("10");
    r.flyOut();
    if (c.complete)
      for (auto& p : b->pieces()) dragHome(r.rt(), *b, *p);
    // Keeps the addresses of the current snapshots, so that a replaced one can be told from one
    // that was kept.
    std::vector<engine::Snapshot*> before;
    for (auto& p : b->pieces()) before.push_back(p->color.get());
    const float x = b->pieces()[0]->x;
    r.rt().input().system("applicationSuspend");
    r.rt().input().system("applicationResume");
    // One frame is enough for the board to have drawn its silhouettes again after the resume.
    r.rt().step(engine::Runtime::kFrameMs);
    for (size_t i = 0; i < before.size(); ++i) {
      auto& p = *b->pieces()[i];
      EXPECT_EQ(p.color.get() != before[i], c.rebuilt) << c.what;
      // A new snapshot has to be put into its piece as a child, or it would not move with the
      // piece.
      EXPECT_EQ(p.color->parent(), &p) << c.what;
      EXPECT_EQ(p.data.color, b->boardColor()) << c.what;
    }
    // Drawing again touches the silhouette alone; the piece stays where the player left it.
    EXPECT_EQ(b->pieces()[0]->x, x) << c.what;
    // Cleaned, the board no longer listens.
    b->clean();
    engine::Snapshot* kept = b->pieces()[0]->color.get();
    r.rt().input().system("applicationResume");
    r.rt().step(engine::Runtime::kFrameMs);
    EXPECT_EQ(b->pieces()[0]->color.get(), kept) << c.what;
  }
}

TEST(PuzzleBoard, APuzzleWithAMissingOrUnreadableFileIsNotBuilt) {
  BrokenTheme theme;
  std::filesystem::remove(theme.puzzle("02") / "02.json");
  // Both resolutions have to go, because with either one left the piece could still be loaded.
  std::filesystem::remove(theme.puzzle("03") / "4.png");
  std::filesystem::remove(theme.puzzle("03") / "4-hd.png");
  // These files exist but do not decode, so a check for their presence would not catch them.
  for (const char* f : {"3.png", "3-hd.png"}) std::ofstream(theme.puzzle("04") / f) << "not a png";
  apptest::TestPlatform tp(1280, 720, 7, theme.root().string());
  auto ctx = tp.makeContext();
  for (const char* id : {"02", "03", "04"}) {
    // A new capture for each id, so a message about an earlier puzzle cannot satisfy the check for
    // this one.
    engine::testing::ConsoleCapture console;
    EXPECT_FALSE(Puzzle::construct(*ctx, id)) << id;
    EXPECT_FALSE(PuzzleHard::construct(*ctx, id)) << id;
    EXPECT_TRUE(console.contains("puzzle " + std::string(id))) << id;
  }
  // An intact puzzle of the same theme still builds, which shows that the failures above come from
  // the damaged files and not from the setup.
  EXPECT_TRUE(Puzzle::construct(*ctx, "05"));
}
