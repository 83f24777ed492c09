#pragma once
// The moving version of a puzzle's whole picture, for a puzzle whose folder
// holds "Animation/<id>.json": it shows the first pose of its animation
// "animation" like a still picture, centred on its origin in a box of the
// Solution record's size, and each playAnimation plays a few loops of it
// (three the first time, two after) and stops by itself. When the atlas or
// a page image is missing or does not read, it shows "Solution.png" instead
// (after a console line) and never plays.

#include <memory>
#include <string>

#include "app/Classes/SkeletonPlayer.h"
#include "engine/core/Shapes.h"

namespace engine {
class Image;
}

namespace app {

class AppContext;

class Animal : public engine::Group {
 public:
  static constexpr const char* kAnimation = "animation";
  static constexpr double kMix = 0.2;

  struct GraphicsProp {
    int animW = 0, animH = 0;
  };

  // The picture of puzzle `name` ("05"), w x h (the Solution record's size),
  // its skeleton read at `scale`. Only the placeholder so far.
  static std::shared_ptr<Animal> construct(AppContext& ctx, std::string name, float w, float h,
                                           float scale = 1);
  Animal(AppContext& ctx, std::string name, float w, float h, float scale);
  ~Animal() override;

  // Reads the skeleton (from `folder`, at `scale`, the group at x, y,
  // mirrored upright and hidden) with a state of 0.2 s mix whose completions
  // go to callbacks.onComplete, `animationName` looping on track 0.
  static LoadedSkeleton loadSkeleton(AppContext& ctx, const std::string& atlasFile,
                                     const std::string& skeletonFile, float x, float y, float scale,
                                     const std::string& animationName, const std::string& skin,
                                     const std::string& folder, const SkeletonCallbacks& callbacks);

  void prepareAnimation();
  void playSound() {}
  void playAnimation();
  void stopAnimation();
  bool isAnimationActive() const { return player_.active(); }
  void clean();
  float getAbsWidth() const { return contentBounds().width(); }
  float getAbsHeight() const { return contentBounds().height(); }
  const GraphicsProp& getGraphicsProp() const { return graphics_; }

  // For owners and tests.
  engine::SkeletonGroup* skeletonGroup() const;
  const std::shared_ptr<engine::Rect>& placeholder() const { return placeholder_; }
  // The still picture shown when the animation could not be read.
  const std::shared_ptr<engine::Image>& stillPicture() const { return still_; }

 private:
  void completed();
  void showStill();

  AppContext& ctx_;
  std::string name_;
  float w_, h_, scale_;
  std::shared_ptr<engine::Rect> placeholder_;
  std::shared_ptr<engine::Image> still_;
  SkeletonPlayer player_;
  int counter_ = 0;
  GraphicsProp graphics_;
};

}  // namespace app
