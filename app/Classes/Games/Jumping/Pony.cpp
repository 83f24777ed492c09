/*
 * Moves a sprite up and down inside its group by two chained tweens and plays a frame sequence and
 * a sound along with them. The sequences go into the shared sheet first and the sprite is made
 * from it afterwards. Both jumps run through hop(), which reports the landing between the two
 * tweens and takes no new hop until the second is done.
 */
#include "app/Classes/Games/Jumping/Pony.h"

#include <vector>

#include "app/Classes/Games/Jumping/Dance.h"
#include "app/Classes/Games/Jumping/JumpingSheet.h"
#include "app/common/comp_sound-control.h"

namespace app::jumping {

namespace {

// `pairs` times the two frames in turn, then `tail` times the first.
engine::SpriteSequence flap(const char* name, int dino1, int dino2, int pairs, int tail,
                            double time) {
  engine::SpriteSequence s;
  s.name = name;
  for (int i = 0; i < pairs; ++i) s.frames.insert(s.frames.end(), {dino1, dino2});
  s.frames.insert(s.frames.end(), static_cast<size_t>(tail), dino1);
  s.time = time;
  s.loopCount = 1;
  return s;
}

}  // namespace

void Pony::injectSpriteData(AppContext& ctx, double jumpTime) {
  SheetModule& sheet = JumpingSheet::of(ctx);
  const int dino1 = sheet.getFrameIndex("dino1").value_or(1);
  const int dino2 = sheet.getFrameIndex("dino2").value_or(1);
  // With a jump time of 650 both sequences last 450 ms: the long one spreads 11 frames over that,
  // the short one 9.
  const double time = jumpTime - kSequenceShortfallMs;
  sheet.setSequenceData(
      {flap("jump", dino1, dino2, 5, 1, time), flap("single-jump", dino1, dino2, 3, 3, time)});
}

std::shared_ptr<Pony> Pony::construct(AppContext& ctx, double jumpTime) {
  // Has to come before the sprite is made, which takes its sequences from the sheet.
  injectSpriteData(ctx, jumpTime);
  const SheetModule& sheet = JumpingSheet::of(ctx);
  auto dino = std::make_shared<Pony>(ctx, jumpTime);
  dino->name = "dino";
  dino->sprite_ = std::make_shared<engine::Sprite>(sheet.imageSheet(), sheet.getSequenceData());
  dino->sprite_->setSequence("jump");
  dino->sprite_->xScale = dino->sprite_->yScale = kScale;
  dino->insert(dino->sprite_);
  return dino;
}

void Pony::hop(const char* sequence, const char* sound, float height, double halfMs) {
  if (!readyToJump_) return;
  readyToJump_ = false;
  sprite_->setSequence(sequence);
  sprite_->play();
  ctx_.sound_controls->play_effect_single(sound);

  engine::Tweens& tweens = ctx_.runtime.tweens();
  engine::TweenParams up;
  up.props = {{engine::Prop::Y, -height}};
  up.time = halfMs;
  up.transition = engine::easing::outExpo;
  up.tag = kTag;
  // The event goes out before the way down is started, so its listeners run with the sprite at
  // full height and canJump() still false.
  up.onComplete = [this, halfMs, &tweens](engine::DisplayObject*) {
    Landed landed;
    dispatchEvent(landed);
    engine::TweenParams down;
    down.props = {{engine::Prop::Y, 0}};
    down.time = halfMs;
    down.transition = engine::easing::outExpo;
    down.tag = kTag;
    down.onComplete = [this](engine::DisplayObject*) { readyToJump_ = true; };
    tweens.to(sprite_, std::move(down));
  };
  tweens.to(sprite_, std::move(up));
}

void Pony::jumpLong() {
  hop("jump", "JumpA2", kLongHeight, jumpTime_ / 2);
}

void Pony::jumpShort() {
  // A quarter each way: at 650 ms the hop takes 325 ms in all, less than its 450 ms of frames.
  hop("single-jump", "JumpA1", kShortHeight, jumpTime_ / 4);
}

void Pony::happy() {
  const float tilt = danceTilt(ctx_.runtime.random());
  ctx_.sound_controls->play_effect_single("happy");
  // The 0 is the sprite's resting y within the group, the same height a hop comes back to.
  dance(ctx_.runtime.tweens(), sprite_, 0, tilt);
}

}  // namespace app::jumping
