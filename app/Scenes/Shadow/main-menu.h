#pragma once
// The chooser of the shadow slides: one page a slide in the paged slider,
// each a framed live preview of the slide with all its silhouettes shown. A
// tap on a page opens that slide; a swipe turns the page. The play screen
// comes back with the slide's number, and the chooser opens on its page.

#include <memory>
#include <vector>

#include "app/AppScene.h"
#include "engine/render/MaskGroup.h"

namespace app {

class Slider;
class Slide;

// One page: the preview under its frame, seen through the rounded mask.
class ShadowPage : public engine::MaskGroup {
 public:
  int index = 0;
  std::shared_ptr<Slide> preview;
};

class ShadowMainMenu : public AppScene {
 public:
  static constexpr float kPageScale = 1.25f + 0.2f;  // globalScale + 0.2
  static constexpr float kFrameWidth = 297, kFrameHeight = 223;
  static constexpr float kPreviewWidth = 1024 / 3.63f, kPreviewHeight = 768 / 3.63f;
  static constexpr float kPreviewLeft = 6, kPreviewTop = 5;
  static constexpr float kMaskScale = 0.57f;
  static constexpr float kTapTolerance = 20;  // sideways movement under which a release opens

  using AppScene::AppScene;

  Slider* slider() const { return slider_.get(); }
  ShadowPage* page(int i) const { return pages_.at(static_cast<size_t>(i - 1)).get(); }
  int pageCount() const { return static_cast<int>(pages_.size()); }

 protected:
  void create(const SceneParams& params) override;
  void enter(const SceneParams& params) override;
  void exit() override;
  void destroy() override;

 private:
  std::shared_ptr<ShadowPage> makePage(int i);
  void open(int i);

  std::vector<std::shared_ptr<ShadowPage>> pages_;
  std::shared_ptr<Slider> slider_;
};

}  // namespace app
