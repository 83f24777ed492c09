#pragma once
// A leaf on the washed character: one of nine leaf pictures, turned and
// shrunk. Blown off, it flies away to the left, bobbing, shrinking and
// fading, and then goes.

#include <memory>

#include "engine/render/Image.h"

namespace app {
class AppContext;
}

namespace app::cleaning {

class Leaf : public engine::Image {
 public:
  static constexpr float kScale = 0.7f;
  static constexpr float kDrift = 300, kBob = 10, kEndScale = 0.2f, kEndAlpha = 0.1f;
  static constexpr int kBobs = 5;

  // A random leaf; nothing when the sheet lacks it.
  static std::shared_ptr<Leaf> construct(AppContext& ctx);
  Leaf(AppContext& ctx, engine::SheetPtr sheet, int frame);

  void fly();

 private:
  AppContext& ctx_;
};

}  // namespace app::cleaning
