#pragma once
// The parents' area, behind the home screen's info button: four picture pages
// chosen with a tab bar at the bottom. Printed buttons on the pictures (hot
// spots) let a grown-up write to the maker, rate the app, see the maker's
// other apps in the store and open the maker's social page, each only past
// the parental gate. The "Privacy policy" label opens the privacy notice over
// the screen.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/AppScene.h"
#include "app/Assets/ThemeConfig.h"
#include "app/Classes/Util/SceneNames.h"

namespace app {

class SceneParents : public AppScene {
 public:
  static constexpr const char* kName = scene::parents;
  static constexpr int kPages = 4;

  enum class Action { Mail, Rate, Store, Social };
  struct HotSpot {
    float w, h, cx, cy;  // size, and centre from the picture's top centre
    Action action;
  };
  struct PageSpec {
    const char* picture;
    float w, h;
    std::vector<HotSpot> spots;
    float margin, wideMargin;  // width margins: ratio up to 1.8 / above 1.8
    float wideTop;             // top on a wide screen
  };
  static const std::array<PageSpec, kPages>& pageSpecs();

  using AppScene::AppScene;

  // What the screen shows, for tests.
  int selectedTab() const { return selected_; }
  const engine::GroupPtr& page(int n) const { return pages_[static_cast<size_t>(n - 1)]; }
  const engine::GroupPtr& content(int n) const { return contents_[static_cast<size_t>(n - 1)]; }
  const std::vector<engine::ObjectPtr>& hotSpots(int n) const {
    return spots_[static_cast<size_t>(n - 1)];
  }
  const engine::GroupPtr& tab(int n) const { return tabs_[static_cast<size_t>(n - 1)].group; }
  const engine::ObjectPtr& tabPlain(int n) const { return tabs_[static_cast<size_t>(n - 1)].plain; }
  const engine::ObjectPtr& tabSelected(int n) const {
    return tabs_[static_cast<size_t>(n - 1)].selected;
  }
  const engine::ObjectPtr& backMark() const { return back_; }
  const engine::ObjectPtr& privacyLabel() const { return privacy_; }

  // Runs a hot spot's action past the gate.
  void act(Action action);

 protected:
  void create(const SceneParams& params) override;
  void enter(const SceneParams& params) override;

 private:
  struct Tab {
    engine::GroupPtr group;
    engine::ObjectPtr plain, selected;
  };
  void buildPage(int n);
  void buildTabs();
  void selectTab(int n);
  void open(Action action);
  static void goHome(AppContext& c);

  ParentsSettings settings_;
  std::array<engine::GroupPtr, kPages> pages_, contents_;
  std::array<std::vector<engine::ObjectPtr>, kPages> spots_;
  std::array<Tab, kPages> tabs_;
  int selected_ = 1;
  engine::ObjectPtr back_, privacy_;
};

}  // namespace app
