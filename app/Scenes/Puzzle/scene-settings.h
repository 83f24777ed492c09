#pragma once
// The puzzle's difficulty screen: the difficulty panel over the interface
// background and a close mark at the top right. The close mark (with a
// click) and the back key (silently) slide down to the screen it came from,
// the chooser.

#include <memory>

#include "app/AppScene.h"

namespace engine {
class Image;
}

namespace app::puzzle {

class Settings;

class SceneSettings : public AppScene {
 public:
  static constexpr const char* kClose = "Assets/Interface/close.png";
  static constexpr float kCloseWidth = 40 * globalScale, kCloseHeight = 39 * globalScale;
  static constexpr float kCloseInset = 40;

  using AppScene::AppScene;

  Settings* panel() const { return panel_.get(); }
  engine::Image* closeMark() const { return close_.get(); }

 protected:
  void create(const SceneParams& params) override;
  void enter(const SceneParams& params) override;

 private:
  std::shared_ptr<Settings> panel_;
  std::shared_ptr<engine::Image> close_;
};

}  // namespace app::puzzle
