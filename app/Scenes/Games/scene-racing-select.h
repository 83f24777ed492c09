#pragma once
// The car and level selection: the race's background, the coin total in the
// top-right corner, a back button, and the panel pair (the car carousel and
// the level grid). A level tap cross-fades to the racing scene with `level`
// and `car`, which race that car on that level; the back button and the back
// key slide up home. Entered with the optional parameter `car`, the car
// shown first ("Car2" when absent or not a car of the list). Nothing is stored.

#include <memory>

#include "app/AppScene.h"
#include "app/Classes/Button.h"
#include "app/Classes/Games/Racing/CoinsCounter.h"
#include "app/Classes/Games/Racing/RacingUI.h"

namespace app {

class SceneRacingSelect : public AppScene {
 public:
  using AppScene::AppScene;
  static constexpr float kBackgroundW = 2048, kBackgroundH = 768;
  static constexpr float kBackX = 10, kBackY = 10, kCounterTop = 10;

  const std::shared_ptr<RacingUI>& ui() const { return ui_; }
  const std::shared_ptr<CoinsCounter>& counter() const { return counter_; }
  const std::shared_ptr<Button>& backButton() const { return back_; }

 protected:
  void create(const SceneParams& params) override;
  void enter(const SceneParams& params) override;
  void exit() override;

 private:
  void goHome();
  void race(int level, const std::string& car);

  std::shared_ptr<RacingUI> ui_;
  std::shared_ptr<CoinsCounter> counter_;
  std::shared_ptr<Button> back_;
  bool leaving_ = false;
};

}  // namespace app
