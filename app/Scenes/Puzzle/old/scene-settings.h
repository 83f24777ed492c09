#pragma once
// The older difficulty screen: the puzzle's difficulty panel over the older
// background, and a close mark at the top right. The close mark (at its
// press, once, silently) and the back key slide down to the puzzle chooser; the
// advertisement is hidden when the screen is entered.

#include <memory>

#include "app/AppScene.h"

namespace engine {
class Image;
}

namespace app::puzzle {
class Settings;
}

namespace app::puzzle::old {

class SceneSettings : public AppScene {
 public:
  static constexpr const char* kClose = "Assets/interface/close.png";
  static constexpr float kCloseWidth = 33, kCloseHeight = 34;
  static constexpr float kCloseRight = 30, kCloseTop = 25;

  using AppScene::AppScene;

  Settings* panel() const { return panel_.get(); }
  engine::Image* closeMark() const { return close_.get(); }

 protected:
  void create(const SceneParams& params) override;
  void enter(const SceneParams& params) override;

 private:
  void leave();

  std::shared_ptr<Settings> panel_;
  std::shared_ptr<engine::Image> close_;
  bool leaving_ = false;
};

}  // namespace app::puzzle::old
