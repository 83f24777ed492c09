#pragma once
// One picture of the shadow matching: a scene with a dark silhouette for each
// figure the child must place. Built from its entry of `shadow_slides` in the
// theme configuration, in the slide's own space of 1104 x 768 units: the
// background at the bottom, one silhouette per figure above it (the figure's
// image tinted black, multiplied over the scene at 0.6).
//
// The play screen builds it with hidden silhouettes and shows them one at a
// time (showTarget: a fade, then after five seconds a blink that runs until
// addTarget); the chooser builds it with every silhouette shown, as a preview.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Assets/ThemeConfig.h"
#include "engine/core/Group.h"
#include "engine/core/Tweens.h"
#include "engine/render/Image.h"

namespace app {

class AppContext;

// A figure's silhouette: it knows its figure (`target`) and blinks.
class SlideTarget : public engine::Image {
 public:
  static constexpr float kShownAlpha = 0.6f;
  static constexpr double kCycleMs = 2000;

  SlideTarget(engine::Tweens& tweens, engine::TexturePtr texture, float w, float h)
      : engine::Image(std::move(texture), w, h), tweens_(tweens) {}

  std::string target;  // its figure key ("d1" ...)

  // One cycle of the blink loop; it starts the next cycle itself.
  void blink();
  // True once the first cycle has placed it by its centre.
  bool centred() const { return anchorX == 0.5f; }

 private:
  engine::Tweens& tweens_;
};

class Slide : public engine::Group {
 public:
  static constexpr float kWidth = 1104, kHeight = 768;
  static constexpr double kShowMs = 750, kBlinkAfterMs = 5000;

  // The slide of a key ("slide1" ..). Silhouettes are shown (alpha 0.6) when
  // `visible`, otherwise at alpha 0. An unknown key gives an empty slide,
  // with a console line.
  static std::shared_ptr<Slide> construct(AppContext& ctx, const std::string& slideKey,
                                          bool visible = false);

  explicit Slide(AppContext& ctx) : ctx_(ctx) {}

  // The figure keys (never "Background"), in the configuration's order.
  const std::vector<std::string>& getItems() const { return items_; }
  // The slide's entry of the theme configuration.
  const std::map<std::string, SlideItem>& getConfig() const { return config_; }

  // Raises the figure's silhouette, fades it in, and starts its blink five
  // seconds later.
  void showTarget(const std::string& key);
  // Makes the silhouette invisible.
  void hideTarget(const std::string& key);
  // Stops the silhouette's tweens (its wait and its blink) and sets it back
  // to alpha 0.6, black, scale 1; its visibility stays.
  void addTarget(const std::string& key);
  // Scales and places the slide on the screen by its shape.
  void fixSize();

  SlideTarget* target(const std::string& key) const;
  engine::Image* background() const { return background_.get(); }

 private:
  AppContext& ctx_;
  std::map<std::string, SlideItem> config_;
  std::vector<std::string> items_;
  std::map<std::string, std::shared_ptr<SlideTarget>> targets_;
  std::shared_ptr<engine::Image> background_;
};

// "Assets/Pelmo/slides/<slide key>/<file>".
std::string slideFile(const std::string& slideKey, const std::string& file);

}  // namespace app
