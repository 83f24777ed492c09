#pragma once
// The target of a turn of the cards game: the left half of card n and, behind
// it, the empty slot its right half is dropped into. The group is placed by
// its top-left corner; show() plays it in, hide() lets it sink away.

#include <memory>

#include "engine/core/Group.h"
#include "engine/render/Image.h"

namespace app {

class AppContext;

class TargetCard : public engine::Group {
 public:
  // At globalScale: the left half 123.75 x 132.5 at the origin, the slot
  // 131.25 x 122.5 at (101.25, 5), so the half overlaps the slot by 22.5.
  static constexpr float kWidth = 232.5f, kHeight = 132.5f;
  static constexpr float kShadowX = 101.25f, kShadowY = 5;
  // The slot's centre, where a right half comes to rest.
  static constexpr float kSlotX = 166.875f, kSlotY = 66.25f;
  static constexpr const char* kTag = "match";

  static std::shared_ptr<TargetCard> construct(AppContext& ctx, int n);
  TargetCard(AppContext& ctx, int n);

  // From `delay` on: the half rises in (700 ms), the slot slides in (500 ms),
  // then the card pops to 1.2 about its centre and back (700 ms each), each
  // with its sound. Remembers the position as ox, oy.
  void show(double delay = 0);
  // After `delay`: sinks 20 below its place and fades out in 700 ms.
  void hide(double delay = 0);
  int getIndex() const { return n_; }

  std::shared_ptr<engine::Image> card, shadow;
  float ox = 0, oy = 0;

 private:
  AppContext& ctx_;
  int n_;
};

}  // namespace app
