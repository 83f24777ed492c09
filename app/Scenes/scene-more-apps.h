#pragma once
// The maker's other apps as large banners, one at a time in a slide view with
// arrows and page dots. A tap on a banner opens that app's store page, after
// the parental gate. The screen counts its visits over all runs and, from the
// fourth, shows the banners in a random order (once a run). It goes back to
// whichever screen opened it.

#include <memory>
#include <string>
#include <vector>

#include "app/AppScene.h"
#include "app/Assets/ThemeConfig.h"
#include "app/Classes/Util/SceneNames.h"

namespace app {

class SlideViewInfo;

// What the screen keeps for the rest of the run: whether the banners have been
// put in a random order, and that order (places in the theme's `app_banners`).
struct MoreAppsMemory {
  bool has_shuffled = false;
  std::vector<size_t> app_banner_order;
};

// Counts a visit (the preference `more_apps_count`, stored at once) and gives
// the banners in the order of this visit: the configured one, or from the
// fourth visit on the run's shuffled one.
std::vector<AppBanner> bannersForVisit(AppContext& ctx);

class SceneMoreApps : public AppScene {
 public:
  static constexpr const char* kName = scene::more_apps;
  static constexpr const char* kStoreLink = "market://details?id=";

  using AppScene::AppScene;

  // What the screen shows, for tests.
  const std::vector<AppBanner>& banners() const { return banners_; }
  const std::shared_ptr<SlideViewInfo>& slideView() const { return slides_; }
  const engine::ObjectPtr& backMark() const { return back_; }
  const std::vector<engine::ObjectPtr>& bannerPictures() const { return pictures_; }

 protected:
  void create(const SceneParams& params) override;
  void enter(const SceneParams& params) override;

 private:
  static void goBack(AppContext& c);
  void openStore(const std::string& apk);

  std::vector<AppBanner> banners_;
  std::vector<engine::ObjectPtr> pictures_;
  std::shared_ptr<SlideViewInfo> slides_;
  engine::ObjectPtr back_;
};

}  // namespace app
