/*
 * Shows a puzzle's picture as a skeleton that stands still until it is played. construct makes the
 * object with its placeholder and removal hook; prepareAnimation has to run next, as it fills the
 * player or falls back to the still picture. playAnimation then starts the loops, and the track's
 * completions reach completed(), which counts them and stops the player.
 */
#include "app/Classes/Animal.h"

#include <cmath>

#include "app/AppContext.h"
#include "engine/core/Trace.h"
#include "engine/render/Image.h"

namespace app {

namespace {
std::string puzzleFolder(const std::string& name) {
  return "Assets/Pelmo/Puzzles/" + name;
}
}  // namespace

std::shared_ptr<Animal> Animal::construct(AppContext& ctx, std::string name, float w, float h,
                                          float scale) {
  auto a = std::make_shared<Animal>(ctx, std::move(name), w, h, scale);
  std::weak_ptr<DisplayObject> weak = a;
  // The weak pointer keeps the hook from owning the object that holds it, which would then never
  // be freed. It needs a shared owner, so the hook is set here and not in the constructor.
  a->addRemovalHook([weak] {  // nothing of it runs once it has left the display list
    if (auto self = std::static_pointer_cast<Animal>(weak.lock())) self->clean();
  });
  return a;
}

Animal::Animal(AppContext& ctx, std::string name, float w, float h, float scale)
    : ctx_(ctx), name_(std::move(name)), w_(w), h_(h), scale_(scale), player_(ctx.runtime) {
  placeholder_ = add<engine::Rect>(0, 0, w, h);  // a plain rectangle centred on the origin
}

Animal::~Animal() = default;

LoadedSkeleton Animal::loadSkeleton(AppContext& ctx, const std::string& atlasFile,
                                    const std::string& skeletonFile, float x, float y, float scale,
                                    const std::string& animationName, const std::string& skin,
                                    const std::string& folder, const SkeletonCallbacks& callbacks) {
  LoadedSkeleton s = readSkeleton(ctx, atlasFile, skeletonFile, x, y, scale, folder);
  // A failed read leaves here, before the skeleton and the state are dereferenced.
  if (!s) return s;
  s.skeleton->yScale = -1;
  s.skeleton->isVisible = false;
  if (!skin.empty() && !s.skeleton->skeleton().setSkin(skin))
    engine::console("skeleton: no skin \"" + skin + "\" in " + folder + "/" + skeletonFile);
  s.state->setDefaultMix(static_cast<float>(kMix));
  s.state->onComplete = callbacks.onComplete;
  s.state->setAnimation(0, animationName, true);
  return s;
}

void Animal::prepareAnimation() {
  player_.clean();
  placeholder_->isVisible = false;
  LoadedSkeleton s = loadSkeleton(ctx_, name_ + ".atlas", name_ + ".json", 0, 0, scale_, kAnimation,
                                  "", puzzleFolder(name_) + "/Animation",
                                  {[this](const engine::AnimationNotice&) { completed(); }});
  player_.resetClock();
  if (!s) {
    showStill();
    return;
  }
  player_.list.push_back(s);
  s.skeleton->isVisible = true;
  insert(s.skeleton);
  // The pose comes before the measuring below, which places the drawing by its bounds.
  player_.applyNow();
  // The drawing starts at the placeholder's top-left corner.
  const engine::Bounds b = s.skeleton->localTransform().apply(s.skeleton->localBounds());
  // With w_ 200 and an xMin of -80, x moves by -100 + 80 = -20, which brings the left edge to
  // -100.
  s.skeleton->x += -w_ / 2 - b.xMin;
  s.skeleton->y += -h_ / 2 - b.yMin;
  graphics_ = {static_cast<int>(std::floor(b.width())), static_cast<int>(std::floor(b.height()))};
}

void Animal::showStill() {
  engine::console("Animal " + name_ +
                  ": the animated picture cannot be shown; Solution.png instead");
  // A second failed preparation keeps the picture already inserted.
  if (!still_) {
    still_ =
        engine::Image::load(ctx_.platform.resources, puzzleFolder(name_) + "/Solution.png", w_, h_);
    insert(still_);
  }
  graphics_ = {static_cast<int>(std::floor(w_)), static_cast<int>(std::floor(h_))};
}

void Animal::playAnimation() {
  // A call during play is ignored, so the loop count runs on undisturbed; after a failed read
  // there is no current skeleton and nothing starts.
  if (player_.active() || !player_.current()) return;
  player_.play();
  playSound();
}

void Animal::stopAnimation() {
  player_.stop();
}

void Animal::clean() {
  player_.clean();
}

engine::SkeletonGroup* Animal::skeletonGroup() const {
  const LoadedSkeleton* s = player_.current();
  return s ? s->skeleton.get() : nullptr;
}

// At the end of every loop: the first play stops after three loops, every
// later one after two.
void Animal::completed() {
  if (counter_ >= 2) {
    stopAnimation();
    counter_ = 0;
  }
  // This also follows the reset, so a later play starts from 1: the first play meets the test with
  // 0, 1, 2, the next with 1, 2.
  ++counter_;
}

}  // namespace app
