#pragma once
// The jigsaw chooser: the theme's jigsaw pictures one to a page in the paged
// slider; a tap on a picture (a release less than 20 sideways from its
// press) slides down to the play screen with it. Its buttons lead home, to
// the more-apps screen and to the settings dialog. Coming back from a
// jigsaw it opens on the page of the picture just played.

#include <memory>
#include <vector>

#include "app/AppScene.h"
#include "app/Classes/Util/SceneParams.h"
#include "engine/render/MaskGroup.h"

namespace app {
class Slider;
class Button;
}  // namespace app

namespace app::jigsaw {

class Settings;

// One picture's page: its frame and thumbnail, clipped by the thumbnail mask.
class Thumbnail : public engine::MaskGroup {
 public:
  JigsawEntry data;
  int index = 0;  // its place in the list, from 1
};

class MainMenu : public AppScene {
 public:
  static constexpr float kThumbScale = 1.45f;  // globalScale + 0.2
  static constexpr float kFrameWidth = 297, kFrameHeight = 223;
  static constexpr float kThumbWidth = 1024 * 100.0f / 363, kThumbHeight = 768 * 100.0f / 363;
  static constexpr float kMaskScale = 0.57f;
  static constexpr float kTapSlop = 20;
  static constexpr float kSettingsSize = 55, kSettingsLeft = 75;

  using AppScene::AppScene;

  Slider* slider() const { return slider_.get(); }
  const std::vector<std::shared_ptr<Thumbnail>>& thumbnails() const { return thumbnails_; }
  engine::DisplayObject* settingsButton() const { return settingsButton_.get(); }
  Settings* settingsDialog() const { return dialog_.get(); }

 protected:
  void create(const SceneParams& params) override;
  void enter(const SceneParams& params) override;
  void exit() override;
  void destroy() override;

 private:
  std::shared_ptr<Thumbnail> makeThumbnail(const JigsawEntry& entry, int index);
  void open(const Thumbnail& thumb);
  void openSettings();

  std::vector<std::shared_ptr<Thumbnail>> thumbnails_;
  std::shared_ptr<Slider> slider_;
  std::shared_ptr<engine::DisplayObject> settingsButton_;
  std::shared_ptr<Settings> dialog_;
};

}  // namespace app::jigsaw
