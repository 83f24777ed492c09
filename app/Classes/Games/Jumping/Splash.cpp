/*
 * Replaces the sheet's sequences with the splash and returns a sprite made from them that is
 * already playing.
 */
#include "app/Classes/Games/Jumping/Splash.h"

#include <string>
#include <vector>

#include "app/Classes/Games/Jumping/JumpingSheet.h"

namespace app::jumping {

void Splash::injectSpriteData(AppContext& ctx) {
  SheetModule& sheet = JumpingSheet::of(ctx);
  engine::SpriteSequence s;
  s.name = kSequence;
  s.time = kTimeMs;
  s.loopCount = 1;
  // By name, in numeric order: the sheet sorts "splash_seq10" before "splash_seq2".
  for (int i = 1; i <= kFrames; ++i)
    s.frames.push_back(sheet.getFrameIndex("splash_seq" + std::to_string(i)).value_or(1));
  sheet.setSequenceData({s});
}

std::shared_ptr<Splash> Splash::construct(AppContext& ctx) {
  injectSpriteData(ctx);
  const SheetModule& sheet = JumpingSheet::of(ctx);
  auto splash = std::make_shared<Splash>(sheet.imageSheet(), sheet.getSequenceData());
  splash->setSequence(kSequence);
  // Playing starts before the sprite has a place or a parent; Stage::splash() sets both directly
  // afterwards and listens for the end to remove it.
  splash->play();
  return splash;
}

}  // namespace app::jumping
