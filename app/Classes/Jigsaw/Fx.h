#pragma once
// The jigsaw's balloon layer: a group that holds the celebration's balloons
// while they fly. `play_smily` brings it to the front of its parent (the
// stage, so it flies above the celebration's touch blocker and a child can
// pop the balloons) and releases 30 balloons in 300 ms; 7500 ms after the
// release it dispatches "onFXEnded". Removed earlier, it takes its balloons
// with it and reports nothing. The layer itself takes no touch: only its
// balloons do.

#include <memory>

#include "app/common/comp_baloon_emitter.h"
#include "app/common/comp_easingx.h"
#include "engine/core/Event.h"
#include "engine/core/Group.h"

namespace app {
class AppContext;
}

namespace app::jigsaw {

struct FxEnded : engine::Event {
  static constexpr const char* kName = "onFXEnded";
  FxEnded() : engine::Event(kName) {}
};

class Fx : public engine::Group {
 public:
  static constexpr int kBaloons = 30;
  static constexpr double kBaloonMs = 7000, kEndedMs = 7500;

  // The layer, inserted into parent; the physics world runs without gravity.
  static std::shared_ptr<Fx> construct(AppContext& ctx, engine::Group& parent);
  explicit Fx(AppContext& ctx) : ctx_(ctx) {}

  void play_smily();
  void play_baloons();
  // Ends the release and the wait; the balloons still out go with the layer.
  void clean();

  const std::shared_ptr<BaloonVolley>& volley() const { return volley_; }

 private:
  AppContext& ctx_;
  std::shared_ptr<BaloonVolley> volley_;
  EasingxHandle wait_;
};

}  // namespace app::jigsaw
