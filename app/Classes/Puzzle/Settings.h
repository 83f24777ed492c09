#pragma once
// The puzzle's difficulty panel: over a dark backdrop, the theme's picture
// "diff.png" with two check boxes, easy on the left and hard on the right,
// that work as a pair of radio buttons. A release on either box makes it the
// only one on, sets `dificulty` and stores it at once. (The jigsaw's settings
// dialog is another module of the same name.)

#include <memory>
#include <string>

#include "engine/core/Group.h"
#include "engine/core/Shapes.h"
#include "engine/render/Image.h"

namespace app {

class AppContext;

namespace puzzle {

struct StateChanged : engine::Event {
  static constexpr const char* kName = "onStateChanged";
  StateChanged() : engine::Event(kName) {}
};

// A difficulty check box: an invisible 200 x 200 touch area from its origin
// and the 25 x 25 mark at (5, 10). Dispatches "onStateChanged" after every
// release of a touch on its area (following toggle), changed or not.
class CheckBox : public engine::Group {
 public:
  static constexpr float kSize = 200, kMark = 25, kMarkX = 5, kMarkY = 10;
  static constexpr const char* kOn = "Assets/Interface/check-on.png";
  static constexpr const char* kOff = "Assets/Interface/check-off.png";

  static std::shared_ptr<CheckBox> construct(AppContext& ctx);

  void on();
  void off();
  // Turns the box on when it is off; a box that is on stays on.
  void toggle();

  std::string state = "off";
  std::shared_ptr<engine::Rect> area;
  std::shared_ptr<engine::Image> checkOn, checkOff;
};

class Settings : public engine::Group {
 public:
  static constexpr const char* kPicture = "diff.png";  // in the theme's folder
  static constexpr float kPictureWidth = 496.25f, kPictureHeight = 255;
  static constexpr float kBackdropAlpha = 0.8f;

  // The backdrop and the centred panel group, showing the current choice.
  static std::shared_ptr<Settings> construct(AppContext& ctx);

  engine::Group& panel() const { return *panel_; }
  CheckBox& easy() const { return *easy_; }
  CheckBox& hard() const { return *hard_; }

 private:
  void choose(const std::string& difficulty);

  AppContext* ctx_ = nullptr;
  std::shared_ptr<engine::Rect> backdrop_;
  engine::GroupPtr panel_;
  std::shared_ptr<CheckBox> easy_, hard_;
};

}  // namespace puzzle
}  // namespace app
