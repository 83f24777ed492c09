/*
 * Picks a random leaf from the washing sheet and, once it is blown off, moves it with six tweens
 * that run side by side. They share out the properties: five bobs in sequence move only Y, while
 * one drift takes X, scale, alpha and rotation and removes the leaf at its end.
 */
#include "app/Classes/Games/Cleaning/Leaf.h"

#include "app/AppContext.h"
#include "app/Classes/Games/Cleaning/CleaningData.h"
#include "app/common/comp_sound-control.h"

namespace app::cleaning {

Leaf::Leaf(AppContext& ctx, engine::SheetPtr sheet, int frame)
    : engine::Image(std::move(sheet), frame), ctx_(ctx) {}

std::shared_ptr<Leaf> Leaf::construct(AppContext& ctx) {
  const SheetModule& sheet = cleaningData(ctx).sheet;
  engine::Random& random = ctx.runtime.random();
  // The draw gives the names "leaf-001" to "leaf-009".
  const auto n = sheet.getFrameIndex("leaf-00" + std::to_string(random.integer(1, 9)));
  if (!n) return nullptr;
  auto leaf = std::make_shared<Leaf>(ctx, sheet.imageSheet(), *n);
  leaf->name = "leaf";
  leaf->rotation = static_cast<float>(random.integer(-90, 90));
  leaf->xScale = leaf->yScale = kScale;
  return leaf;
}

void Leaf::fly() {
  engine::Random& random = ctx_.runtime.random();
  engine::Tweens& tweens = ctx_.runtime.tweens();
  const float y0 = y;
  const double T = static_cast<double>(random.integer(3000, 5000));
  ctx_.sound_controls->play_effect("leaf-detach");
  auto self = std::static_pointer_cast<Leaf>(shared_from_this());
  // Five bobs, down and up, while it drifts.
  for (int k = 0; k < kBobs; ++k) {
    engine::TweenParams bob;
    // Each bob aims from the starting height y0, not from the last one: k = 0, 2, 4 go 10 below it
    // and k = 1, 3 go 10 above. With T = 4000 each lasts 800 ms, and k = 2 starts at 1600.
    bob.props = {{engine::Prop::Y, y0 + (k % 2 ? -kBob : kBob)}};
    bob.time = T / kBobs;
    bob.delay = k * T / kBobs;
    bob.transition = engine::easing::outSine;
    tweens.to(self, std::move(bob));
  }
  engine::TweenParams drift;
  drift.props = {{engine::Prop::X, x - kDrift},
                 {engine::Prop::XScale, kEndScale},
                 {engine::Prop::YScale, kEndScale},
                 {engine::Prop::Alpha, kEndAlpha},
                 {engine::Prop::Rotation, static_cast<float>(random.integer(-180, 180))}};
  drift.time = T;
  drift.transition = engine::easing::inSine;
  // The drift lasts the full T, as long as the five bobs together, so the leaf goes when both are
  // done; one already out of its group is left alone.
  drift.onComplete = [](engine::DisplayObject* o) {
    if (o->parent()) o->removeSelf();
  };
  tweens.to(self, std::move(drift));
}

}  // namespace app::cleaning
