#pragma once
// What the two dialogs of the mini games share: a transparent group over the
// whole screen holding a darkening backdrop that swallows every touch, and a
// panel of the `GameDialogs` sheet (drawn at globalScale) with its title and
// a row of buttons. A touch that ends on a button reports "onButtonSelected"
// with the button's section on the dialog and then clicks; the buttons take
// touches once their slide-in has begun and report every release. Where a
// section leads is the owner's affair; the dialogs take no keys.

#include <memory>
#include <string>
#include <vector>

#include "app/Assets/Interface/SpriteSheetData.h"
#include "engine/core/Group.h"
#include "engine/core/Shapes.h"
#include "engine/render/Image.h"

namespace app {

class AppContext;

struct ButtonSelected : engine::Event {
  static constexpr const char* kName = "onButtonSelected";
  ButtonSelected() : engine::Event(kName) {}
  std::string section;  // "Home", "Replay" (also Next) or "Resume"
};

class GameDialog : public engine::Group {
 public:
  static constexpr const char* kClick = "button";
  static constexpr const char* kAppearing = "button-appearing";
  static constexpr float kSlide = 40;         // the buttons rise this far as they come in
  static constexpr double kButtonInMs = 400;  // and take this long

  explicit GameDialog(AppContext& ctx);

  // The parts, for the owner's layout and for tests.
  const std::shared_ptr<engine::Rect>& backdrop() const { return backdrop_; }
  const std::shared_ptr<engine::Group>& panel() const { return panel_; }
  const std::shared_ptr<engine::Image>& panelImage() const { return panelImage_; }
  const std::shared_ptr<engine::Image>& title() const { return title_; }
  // The button that reports `section`, or nothing.
  std::shared_ptr<engine::Image> button(const std::string& section) const;

 protected:
  // The backdrop, then the panel group with its image and its title.
  void build(const std::string& panelFrame, const std::string& titleFrame);
  // A button of the row, in the panel group; laid out by layoutButtons.
  void addButton(const std::string& frame, const std::string& section);
  // Lays the row out left to right, `gap` apart, centred across the panel,
  // its tops `top` below the panel's top.
  void layoutButtons(float gap, float top);
  // Every button transparent and kSlide below its place.
  void hideButtons();
  // The button rises to its place and fades in after `delay`, "button-appearing" as it starts.
  void slideIn(size_t index, double delay);
  // The whole dialog from transparent to opaque; then `done`.
  void fadeIn(double ms, std::function<void()> done);
  size_t buttonCount() const { return buttons_.size(); }

  AppContext& ctx_;
  SheetModule sheet_;

 private:
  struct Row {
    std::shared_ptr<engine::Image> image;
    std::string section;
    float y = 0;  // its place
  };
  std::shared_ptr<engine::Rect> backdrop_;
  std::shared_ptr<engine::Group> panel_;
  std::shared_ptr<engine::Image> panelImage_, title_;
  std::vector<Row> buttons_;
};

}  // namespace app
