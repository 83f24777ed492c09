#pragma once
// The puzzle chooser: the theme's puzzles as thumbnails, ten to a page (two
// rows of five) on the paged slider; a tap on a thumbnail (a release less
// than 5 units from its press on both axes) slides down to the play screen
// with that puzzle. The home button, the more-apps button and the settings
// icon (to the difficulty screen) stand at the bottom. Coming back from a
// puzzle (`bobject_index`), it opens at once on that puzzle's page. Puzzles
// that cannot be played (their layout or an image missing or corrupt) are
// left out, with a console line.

#include <memory>
#include <vector>

#include "app/AppScene.h"

namespace engine {
class Image;
}

namespace app {

class Slider;
class SheetModule;

namespace puzzle {

// One puzzle's cell: an invisible 118 x 118 square centred on its origin and
// the thumbnail standing on the square's bottom edge; touched through the
// thumbnail only.
class Cell : public engine::Group {
 public:
  static constexpr float kSquare = 118;
  std::string name;  // the puzzle id
  int index = 0;     // its position in `puzzles`, from 1
  std::shared_ptr<engine::Image> thumbnail;
  engine::ListenerId tap = 0;
};

class MainMenu : public AppScene {
 public:
  static constexpr int kPerPage = 10, kColumns = 5, kRows = 2;
  static constexpr float kGap = 10;
  static constexpr float kTapSlop = 5;  // on both axes
  static constexpr const char* kSheet = "Assets/Pelmo/Puzzles/MainMenu/mainmenu.png";
  static constexpr const char* kSettingsIcon = "Assets/Interface/settings.png";
  static constexpr float kSettingsSize = 55, kSettingsX = 75, kSettingsBottom = 60;

  using AppScene::AppScene;

  // A cell's centre within its page, for the k-th cell shown (from 1) of
  // that size.
  static engine::Vec2 cellPlace(int k, float w, float h);

  Slider* slider() const { return slider_.get(); }
  const std::vector<engine::GroupPtr>& pages() const { return pages_; }
  // The page that holds the puzzle of that index (1 when none does).
  int pageOf(int index) const;
  engine::Image* settingsIcon() const { return settings_.get(); }

 protected:
  void create(const SceneParams& params) override;
  void enter(const SceneParams& params) override;
  void exit() override;
  void destroy() override;

 private:
  std::shared_ptr<Cell> makeCell(const SheetModule& sheet, const std::string& id, int index);
  void open(const Cell& cell);

  std::vector<engine::GroupPtr> pages_;
  std::shared_ptr<Slider> slider_;
  std::shared_ptr<engine::Image> settings_;
};

}  // namespace puzzle
}  // namespace app
