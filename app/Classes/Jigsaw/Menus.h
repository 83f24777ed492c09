#pragma once
// Three menus of the jigsaw that no screen loads, beside the settings dialog
// the chooser opens (Settings.h). Every tap sound of theirs is "buttons-click"
// (the app's button sound, unless something registered another under that key).
//
//   SettingsMenu: a settings button in the screen's bottom-right corner;
//     a tap tells "onSettingSelected" (action "settings") to its owner.
//   SettingsWindow: a modal window of on/off switches for the music, the
//     sounds and the four jigsaw options, each change applied to `config`
//     and stored at once. It asks to close ("onClose") on a tap on its close
//     button or its dim layer, or on the back key; the owner calls close().
//   SizeMenu: a button showing the chosen grid that fans the older grids out
//     on an arc above itself; a choice is applied to `selected_size`, its
//     label stored under that key (as the start-up reads it), and
//     "onSizeSelected" told 200 ms later, even when the back key closes the
//     fan meanwhile.

#include <memory>
#include <string>
#include <vector>

#include "app/Classes/Jigsaw/Settings.h"
#include "app/Settings.h"
#include "engine/core/Event.h"
#include "engine/core/Group.h"
#include "engine/core/Shapes.h"
#include "engine/render/Image.h"
#include "engine/widgets/OnOffSwitch.h"

namespace app {
class AppContext;
}

namespace app::jigsaw {

inline constexpr const char* kClickSound = "buttons-click";

struct SettingSelected : engine::Event {
  static constexpr const char* kName = "onSettingSelected";
  SettingSelected() : engine::Event(kName) {}
  std::string action = "settings";
};

class SettingsMenu : public engine::Group {
 public:
  static constexpr float kSide = 38, kInset = 8;
  static std::shared_ptr<SettingsMenu> construct(AppContext& ctx);
  explicit SettingsMenu(AppContext& ctx) : ctx_(ctx) {}
  void init();

  std::shared_ptr<engine::Image> settingsMenuButton;

 private:
  AppContext& ctx_;
};

struct OptionUpdate : engine::Event {
  static constexpr const char* kName = "onOptionUpdate";
  OptionUpdate() : engine::Event(kName) {}
  std::string action;
  bool value = false;
};

class SettingsWindow : public engine::Group {
 public:
  static constexpr float kPanelW = 247.5f, kPanelH = 196.5f, kCloseSide = 76.0f / 3;
  static constexpr float kRowHeight = 18;  // a switch at half size

  struct Row {
    const char* label;
    const char* action;
    float left;  // the switch's offset from the row's left
    bool rightColumn;
  };
  static const std::vector<Row>& rows();

  static std::shared_ptr<SettingsWindow> construct(AppContext& ctx, engine::Group& parent);
  explicit SettingsWindow(AppContext& ctx) : ctx_(ctx) {}
  // One option row, showing `on`; its switch's taps tell "onOptionUpdate".
  static std::shared_ptr<engine::Group> get_node(AppContext& ctx, const Row& row, bool on);
  void close();

  std::shared_ptr<engine::Rect> overlay;
  std::shared_ptr<engine::Group> panel;
  std::shared_ptr<engine::Image> close_btn;
  std::vector<std::shared_ptr<engine::OnOffSwitch>> switches;  // in the order of rows()

 private:
  void askClose(bool fromTap);
  void update(const OptionUpdate& e);

  AppContext& ctx_;
  bool handlerOnStack_ = false;
};

// A size chosen in the fan, told 200 ms after the choice.
struct SizeSelected : engine::Event {
  static constexpr const char* kName = "onSizeSelected";
  SizeSelected() : engine::Event(kName) {}
};

class SizeMenu : public engine::Group {
 public:
  static constexpr float kButtonW = 97, kButtonH = 74, kLabelW = 31, kLabelH = 13;
  static constexpr float kItemSide = 50, kItemLabelW = 24.8f, kItemLabelH = 10.4f;
  static constexpr float kRadius = 150, kBigCircle = 200;
  static constexpr double kChoiceMs = 200, kCloseMs = 750;

  // The button centred on (x, y) over the grids `sizes` (the older list when empty).
  static std::shared_ptr<SizeMenu> construct(AppContext& ctx, float x, float y,
                                             std::vector<GridSize> sizes = {});
  SizeMenu(AppContext& ctx, std::vector<GridSize> sizes) : ctx_(ctx), sizes_(std::move(sizes)) {}
  void init();
  void update_label();

  // Where item i (from 1) of n goes from the button's centre.
  static engine::Vec2 itemOffset(int i, int n);

  bool isOpen() const { return open_; }
  bool isBusy() const { return busy_; }
  std::shared_ptr<engine::Group> button;
  std::shared_ptr<engine::Image> label;
  // While open: the dim layer, the big circle and the items.
  std::shared_ptr<engine::Group> fan, dim;
  std::shared_ptr<engine::Image> bigCircle;
  struct Item {
    std::shared_ptr<engine::Group> group;
    std::shared_ptr<engine::Image> circle, label;
  };
  std::vector<Item> items;

 private:
  void tapButton();
  void openFan();
  void choose(size_t index);
  void mark(size_t index, bool current);
  void closeFan(bool fromTap);
  void backKey();

  AppContext& ctx_;
  std::vector<GridSize> sizes_;
  float cx_ = 0, cy_ = 0;
  bool open_ = false, busy_ = false, closing_ = false, handlerOnStack_ = false;
};

}  // namespace app::jigsaw
