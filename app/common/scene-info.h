#pragma once
// The older about-the-maker screen: four pages in a slide view (the maker's
// other apps, a rating page, an about page with the contact mail, a connect
// page with mail and the social page) under a logo, with four tabs and two
// arrows at the bottom and a home button at the top left. A tab or an arrow
// (on its release) asks the slide view for its page and, when it accepts,
// lights the page's tab; a slide lights the tab of the page it shows. The
// home button and the back key slide left to the home screen. Every link and
// mail goes through the parental gate first, as in the parents' area.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "app/AppScene.h"
#include "app/common/comp_slideView_info.h"
#include "engine/core/Shapes.h"
#include "engine/render/Image.h"
#include "engine/widgets/ScrollView.h"

namespace app::common {

class SceneInfo : public AppScene {
 public:
  static constexpr int kPages = 4, kApps = 7;
  static constexpr const char* kFolder = "common/Images/scene-info/";
  static constexpr float kTab = 25, kTabGap = 10, kBarBottom = 35;
  static constexpr float kHotSlop = 10;

  struct Tab : engine::Group {
    std::shared_ptr<engine::Image> bg, icon;
    std::string mode = "off";
  };

  using AppScene::AppScene;

  int currentPage() const { return page_; }
  Tab& tab(int n) const { return *tabs_[static_cast<size_t>(n - 1)]; }
  engine::Image& prevArrow() const { return *prev_; }
  engine::Image& nextArrow() const { return *next_; }
  engine::Image& homeButton() const { return *home_; }
  SlideViewInfo& slides() const { return *slides_; }
  engine::ScrollView& appList() const { return *list_; }
  engine::Rect& scrollMark() const { return *mark_; }
  // The hot spots: review, about's mail, connect's mail, connect's social page.
  engine::Rect& hotSpot(int n) const { return *spots_[static_cast<size_t>(n)]; }

 protected:
  void create(const SceneParams& params) override;
  void enter(const SceneParams& params) override;
  void exit() override;

 private:
  engine::GroupPtr makePage();
  void buildApps(engine::Group& page);
  void buildPicturePages(engine::Group& review, engine::Group& about, engine::Group& connect);
  std::shared_ptr<engine::Rect> spot(engine::Group& page, float w, float h, float alpha,
                                     std::function<void()> act);
  void light(int n);
  void ask(int n);
  void mail();
  void grownUps(std::function<void()> action);

  std::array<std::shared_ptr<Tab>, kPages> tabs_;
  std::array<std::shared_ptr<engine::Rect>, 4> spots_;
  std::shared_ptr<engine::Image> prev_, next_, home_;
  std::shared_ptr<SlideViewInfo> slides_;
  std::shared_ptr<engine::ScrollView> list_;
  std::shared_ptr<engine::Rect> mark_;
  int page_ = 1;
};

}  // namespace app::common
