#pragma once
// The jigsaw's settings dialog: the grid size as a list of four choices and
// four on/off options (the faint picture overlay, the outlines of the
// pieces' places, snapping while dragging, the blinking hint). Every change
// is stored at once and applied to `selected_size` and `config`, which the
// play screen reads when it builds the next jigsaw. The owner removes the
// dialog when it dispatches "onClose". Its backdrop takes every touch, so
// nothing behind the dialog reacts while it is open.
//
// Rows act on a touch released over them (wherever it began); a touch that
// begins on a row and ends elsewhere changes nothing.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Gestures.h"
#include "engine/core/Group.h"
#include "engine/render/Image.h"

namespace app {
class AppContext;
}

namespace app::jigsaw {

// A grid size: its highlight (hidden unless chosen, but taking touches over
// its whole area) and its label.
class SizeRow : public engine::Group {
 public:
  std::string value;  // "3x3", "4x3", "4x4", "5x4"
  std::shared_ptr<engine::Image> highlight, label;
};

// An option: its label, a touch area and its box, on or off.
class OptionRow : public engine::Group {
 public:
  std::string option;  // "overlay", "border", "autosnap", "hint"
  bool on = true;
  std::shared_ptr<engine::Image> label, boxOn, boxOff;
  std::shared_ptr<engine::Rect> area;
  void show(bool isOn);
};

// The dialog asks its owner to close it (so does SettingsWindow, Menus.h).
struct CloseAsked : engine::Event {
  static constexpr const char* kName = "onClose";
  CloseAsked() : engine::Event(kName) {}
};

// "onSelection", from a size row and then from the size list.
struct SizeSelection : engine::Event {
  static constexpr const char* kName = "onSelection";
  explicit SizeSelection(SizeRow* r) : engine::Event(kName), row(r) {}
  SizeRow* row;
};

class Settings : public engine::Group {
 public:
  static constexpr float kPanelWidth = 531.25f, kPanelHeight = 426.7f;
  static constexpr float kLabelScale = 0.85f;
  static constexpr float kRowWidth = 149.6f, kRowHeight = 47.6f;
  // Each option row lies 10 below the bottom of the one above: 58.8 apart.
  static constexpr float kOptionStep = 58.8f, kOptionAreaWidth = 250, kBox = 47.6f;

  // The dialog, showing the current values.
  static std::shared_ptr<Settings> construct(AppContext& ctx);
  explicit Settings(AppContext& ctx) : ctx_(ctx) {}

  std::shared_ptr<engine::TouchBlocker> backdrop;
  std::shared_ptr<engine::Group> panel, sizeList, optionList;
  std::shared_ptr<engine::Image> closeButton;
  std::vector<std::shared_ptr<SizeRow>> sizeRows;
  std::vector<std::shared_ptr<OptionRow>> optionRows;

 private:
  void choose(SizeRow& row);
  void toggle(OptionRow& row);

  AppContext& ctx_;
};

}  // namespace app::jigsaw
