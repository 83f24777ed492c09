// What objects take from the stage they are on: the runtime whose frames move
// them and the display they are laid out for, whichever runtime was made last.
#include <cmath>

#include "RenderFixture.h"
#include "engine/render/Fonts.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"

namespace engine::testing {
namespace {

SheetPtr strip(int frames) {
  SpriteSheetData d;
  d.contentWidth = static_cast<float>(frames * 4);
  d.contentHeight = 4;
  for (int i = 0; i < frames; ++i)
    d.frames.push_back({"f" + std::to_string(i + 1), 4.0f * i, 0, 4, 4});
  return std::make_shared<SpriteSheet>(std::move(d), SdlTexture::make(Bitmap(frames * 4, 4)));
}

TEST(Stage, ASpriteGoesByTheFramesOfTheRuntimeItIsShownBy) {
  Runtime a;
  Runtime b;  // made last
  const std::vector<SpriteSequence> walk{{"walk", {1, 2, 3, 4}, 400, 1}};
  auto s = a.stage().add<Sprite>(strip(4), walk);
  s->play();
  b.step(500);
  EXPECT_EQ(s->sheetFrame(), 1) << "another runtime's frames do not move it";
  a.step(150);
  EXPECT_EQ(s->sheetFrame(), 2);

  // Played before it is on a stage, it starts when it comes onto one.
  auto later = std::make_shared<Sprite>(strip(4), walk);
  later->play();
  a.step(1000);
  a.stage().insert(later);
  EXPECT_EQ(later->sheetFrame(), 1);
  a.step(150);
  EXPECT_EQ(later->sheetFrame(), 2);
}

TEST(Stage, ATextIsLaidOutForTheDisplayOfItsStage) {
  Runtime a;
  a.display().contentScale = 2;
  Runtime b;  // made last, one pixel a unit
  auto t = a.stage().add<Text>("Hi", "Roboto-Regular", 20);
  EXPECT_EQ(t->texture()->height(), std::lround(t->height() * 2));
  // Before it is on a stage, for the screen the fonts are set up for.
  Fonts::shared().setPixelScale(3);
  auto loose = std::make_shared<Text>("Hi", "Roboto-Regular", 20);
  EXPECT_EQ(loose->texture()->height(), std::lround(loose->height() * 3));
  a.stage().insert(loose);
  EXPECT_EQ(loose->texture()->height(), std::lround(loose->height() * 2));
  Fonts::shared().setPixelScale(1);
}

}  // namespace
}  // namespace engine::testing
