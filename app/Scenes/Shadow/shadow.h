#pragma once
// The shadow matching screen: one slide whose figures have been taken out.
// One silhouette at a time shows on the picture; its coloured figure waits on
// a panel at the side of the screen, and the child drags it onto the
// silhouette, where it snaps within 30 units. When every figure is placed the
// mascot performs, a cheer and applause play, balloons float, and a next
// button leads to the following slide (after the last, the first). Both
// backs lead to the chooser, which reopens on this slide's page.

#include <memory>
#include <string>
#include <vector>

#include "app/AppScene.h"
#include "engine/core/Gestures.h"
#include "engine/render/Image.h"

namespace app {

class Button;
class Celebration;
class Slide;

// The figure being played: its image, where it belongs and where it waits.
class ShadowFigure : public engine::Image {
 public:
  using engine::Image::Image;
  std::string key;
  float end_x = 0, end_y = 0;      // the centre of its silhouette
  float start_x = 0, start_y = 0;  // its waiting place on the panel
  float waitingScale = 1;
  float w = 0, h = 0;          // its size on the slide
  float markX = 0, markY = 0;  // its place at the press
  engine::Drag drag;           // every finger moves it, the first to end lets it go
  bool placed = false;
};

class ShadowScene : public AppScene {
 public:
  static constexpr float kPanelSize = 280;
  static constexpr float kSnap = 30;
  static constexpr float kFigureLimit = 112;  // 40 % of the panel
  static constexpr float kOutOfSight = 300;
  static constexpr double kPanelDelayMs = 700, kPanelMs = 750, kGrowMs = 1500;
  static constexpr double kCarryMs = 750, kBackMs = 750, kPanelBackMs = 500;
  static constexpr double kPulseAfterMs = 1000, kPulseMs = 300, kNextFigureMs = 1200;
  static constexpr float kPulseScale = 1.2f;

  static constexpr double kCheerMs = 400, kBaloonsMs = 1400, kNextMs = 6900;

  explicit ShadowScene(AppContext& context);
  ~ShadowScene() override;

  // The scale a figure of w x h waits at on the panel.
  static float waitingScale(float w, float h);

  int slideNumber() const { return slideNumber_; }
  Slide* slide() const { return slide_.get(); }
  float slideScale() const { return s_; }
  const std::vector<std::string>& order() const { return order_; }
  ShadowFigure* figure() const { return figure_.get(); }
  engine::Image* panel() const { return panel_.get(); }
  Button* backButton() const { return back_.get(); }
  Button* nextButton() const { return next_.get(); }
  Celebration& celebration() const { return *celebration_; }

 protected:
  void create(const SceneParams& params) override;
  void enter(const SceneParams& params) override;
  void exit() override;

 private:
  void bringIn();
  bool onFigureTouch(const std::shared_ptr<ShadowFigure>& f, const engine::TouchEvent& e);
  void miss(ShadowFigure& f);
  void snap(const std::shared_ptr<ShadowFigure>& f, const engine::TouchEvent& e);
  void slidePanel(float x, float y, double ms);
  void finished();
  void cheerUp();
  void showNext();
  void goNext();
  void goBack();

  int slideNumber_ = 1;
  std::string slideKey_;
  std::shared_ptr<Slide> slide_;
  float s_ = 1;
  std::vector<std::string> order_;
  size_t current_ = 0;  // the figure in play: order_[current_]
  std::shared_ptr<engine::Image> panel_;
  float panelX_ = 0, panelY_ = 0, panelOutX_ = 0, panelOutY_ = 0;
  std::shared_ptr<ShadowFigure> figure_;
  std::shared_ptr<Button> back_, next_;
  std::unique_ptr<Celebration> celebration_;
};

}  // namespace app
