#pragma once
// The three life icons, left to right, 5 units apart; the group's origin is
// the first icon's centre. Each slot shows "life-full" over a hidden
// "life-empty"; a lost life empties the leftmost full slot.

#include <array>
#include <memory>

#include "engine/core/Group.h"
#include "engine/render/Image.h"

namespace app {
class AppContext;
}

namespace app::jumping {

class Lives : public engine::Group {
 public:
  static constexpr int kLives = 3;
  static constexpr float kGap = 5;

  static std::shared_ptr<Lives> construct(AppContext& ctx);

  // One life lost: the slot of that number turns empty.
  void decrease();
  int getLivesCount() const { return kLives - lostLives_; }

  struct Slot {
    std::shared_ptr<engine::Image> full, empty;
  };
  const std::array<Slot, kLives>& slots() const { return slots_; }

 private:
  std::array<Slot, kLives> slots_;
  int lostLives_ = 0;
};

}  // namespace app::jumping
