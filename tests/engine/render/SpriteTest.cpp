/*
 * Steps runtimes by hand and checks which sheet frame a sprite shows, the phases it reports, where
 * its sequences come from and how its size follows its frames. The sheets hold blank bitmaps, so
 * the checks go by frame numbers and sizes, not by pixels.
 */
#include "engine/render/Sprite.h"

#include "RenderFixture.h"

namespace engine::testing {
namespace {

// One row of 4 x 4 frames: the third is "f3" at x = 8. Sequences and sheetFrame() count frames
// from 1.
SheetPtr strip(int frames) {
  SpriteSheetData d;
  d.contentWidth = static_cast<float>(frames * 4);
  d.contentHeight = 4;
  for (int i = 0; i < frames; ++i)
    d.frames.push_back({"f" + std::to_string(i + 1), 4.0f * i, 0, 4, 4});
  return std::make_shared<SpriteSheet>(std::move(d), SdlTexture::make(Bitmap(frames * 4, 4)));
}

struct Recorder {
  std::vector<std::string> phases;
  // The listener keeps a pointer to this recorder, which must stay alive and in place while the
  // sprite can send events.
  void attach(Sprite& s) {
    s.on<SpriteEvent>([this](SpriteEvent& e) { phases.push_back(e.phase + ":" + e.sequence); });
  }
};

TEST(Sprite, PlaysSequencesByTimeAndReportsItsPhases) {
  Runtime rt;
  auto sheet = strip(6);
  // 4 frames over 400 ms, twice.
  auto s = rt.stage().add<Sprite>(sheet,
                                  std::vector<SpriteSequence>{{"walk", {2, 3, 4, 5}, 400, 2},
                                                              SpriteSequence::range("all", 1, 6)});
  Recorder rec;
  rec.attach(*s);
  EXPECT_EQ(s->sheetFrame(), 2) << "the first sequence's first frame";
  s->play();
  struct Step {
    double at;
    int frame;  // sheet frame shown
  };
  // Each frame lasts 400 / 4 = 100 ms, so 410 is 10 ms into the second pass (frame 2) and 750 is
  // 350 ms into it (frame 5). The times are absolute and must ascend, as each step covers only the
  // difference.
  for (const Step st : {Step{50, 2}, Step{150, 3}, Step{390, 5}, Step{410, 2}, Step{750, 5}}) {
    rt.step(st.at - rt.now());
    EXPECT_EQ(s->sheetFrame(), st.frame) << "at " << st.at;
  }
  EXPECT_TRUE(s->isPlaying());
  rt.step(900 - rt.now());
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->sheetFrame(), 5) << "ends on its last frame";
  // Two passes give one "loop": the last pass closes with "ended" instead.
  EXPECT_EQ(rec.phases, (std::vector<std::string>{"began:walk", "loop:walk", "ended:walk"}));

  ASSERT_TRUE(s->setSequence("all"));
  EXPECT_FALSE(s->setSequence("fly"));
  EXPECT_EQ(s->sequence(), "all");
  s->play();
  rt.step(1000);  // the default frame time, looping for ever
  EXPECT_TRUE(s->isPlaying());
  s->pause();
  const int held = s->sheetFrame();
  rt.step(500);
  EXPECT_EQ(s->sheetFrame(), held);
}

TEST(Sprite, SequencesWrittenIntoTheSheetServeLaterSprites) {
  Runtime rt;
  auto sheet = strip(4);
  sheet->addSequence({"splash", {1, 2}, 200, 1});
  auto first = rt.stage().add<Sprite>(sheet);
  // Replaces the sheet's list, so "splash" is gone for sprites made from here on.
  sheet->setSequences({{"burst", {3, 4}, 100, 1}});
  auto second = rt.stage().add<Sprite>(sheet);
  EXPECT_EQ(first->sequence(), "splash");
  EXPECT_EQ(second->sequence(), "burst");
  EXPECT_FALSE(second->setSequence("splash")) << "each took the sheet's sequences when made";
  EXPECT_EQ(second->sheetFrame(), 3);
}

TEST(Sprite, ARemovedSpriteStopsAndItsListenerGoes) {
  Runtime rt;
  auto s = rt.stage().add<Sprite>(strip(3));
  Recorder rec;
  rec.attach(*s);
  s->play();
  rt.step(50);
  EXPECT_EQ(rec.phases.size(), 1u);
  // With the stage's and the test's references dropped, the sprite expires only if its frame
  // listening does not own it.
  std::weak_ptr<Sprite> weak = s;
  s->removeSelf();
  s.reset();
  rt.step(500);
  EXPECT_TRUE(weak.expired());
}

TEST(Sprite, GoesByTheFramesOfTheRuntimeWhoseStageItIsOn) {
  Runtime a;
  Runtime b;  // made last
  const std::vector<SpriteSequence> walk{{"walk", {1, 2, 3, 4}, 400, 1}};
  auto s = a.stage().add<Sprite>(strip(4), walk);
  s->play();
  // Long enough to play the whole 400 ms sequence, had this runtime driven it.
  b.step(500);
  EXPECT_EQ(s->sheetFrame(), 1) << "another runtime's frames do not move it";
  a.step(150);
  EXPECT_EQ(s->sheetFrame(), 2);

  // Played before it is on a stage, it starts when it comes onto one.
  auto later = std::make_shared<Sprite>(strip(4), walk);
  later->play();
  // Had time counted from play(), the single pass would be over before the insert.
  a.step(1000);
  a.stage().insert(later);
  EXPECT_EQ(later->sheetFrame(), 1);
  a.step(150);
  EXPECT_EQ(later->sheetFrame(), 2);
}

TEST(Sprite, ScalingCarriesAcrossFramesOfOtherSizes) {
  SpriteSheetData d;
  d.contentWidth = 12;
  d.contentHeight = 8;
  d.frames.push_back({"small", 0, 0, 4, 4});
  d.frames.push_back({"big", 4, 0, 8, 8});
  auto sheet = std::make_shared<SpriteSheet>(std::move(d), SdlTexture::make(Bitmap(12, 8)));
  Runtime rt;
  auto s = rt.stage().add<Sprite>(sheet, std::vector<SpriteSequence>{{"grow", {1, 2}, 100, 1}});
  // Sets a horizontal scale of 8 / 4 = 2, which makes the 8 wide second frame 16; the vertical
  // scale stays 1.
  s->setWidth(8);  // twice the first frame
  s->setFrame(2);
  EXPECT_FLOAT_EQ(s->width(), 16);
  EXPECT_FLOAT_EQ(s->height(), 8 * 1.0f);
}

}  // namespace
}  // namespace engine::testing
