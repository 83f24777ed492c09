// A text is laid out for the display of the stage it is on, whichever runtime
// was made last (a sprite goes by its stage's frames: SpriteTest).
#include <cmath>

#include "RenderFixture.h"
#include "engine/render/Fonts.h"
#include "engine/render/Text.h"

namespace engine::testing {
namespace {

TEST(Text, IsLaidOutForTheDisplayOfItsStage) {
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
