#pragma once
// An accessories phase for the washing game, ready as a component that no
// phase of the game builds: three accessories come in one after another on
// a panel at the bottom left, and the child drags each onto its black
// silhouette on the character. A piece that comes within 10 of its
// silhouette snaps there while still held; one let go elsewhere flies back.
// 1000 ms after the third is in place the group tells "onAccessoriesEnd".
//
// The silhouettes stand where the design frame of 864 x 486 puts them once
// that frame is fitted to the screen with its proportions kept, so that
// they stay on the character whatever the screen's shape.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Display.h"
#include "engine/core/Gestures.h"
#include "engine/core/Group.h"
#include "engine/core/Input.h"
#include "engine/render/Image.h"

namespace app {
class AppContext;
}

namespace app::cleaning {

struct AccessoriesEnd : engine::Event {
  static constexpr const char* kName = "onAccessoriesEnd";
  AccessoriesEnd() : engine::Event(kName) {}
};

class Accessories : public engine::Group {
 public:
  struct Accessory {
    const char* frame;
    float x, y;  // the target in the design frame
  };
  static constexpr std::array<Accessory, 3> kList = {
      {{"uacc1", 406, 328}, {"uacc3", 407, 253}, {"uacc2", 334, 97}}};
  static constexpr float kDesignW = 864, kDesignH = 486;
  static constexpr float kSnap = 10, kPanelSide = 167.2f, kPanelRest = 50, kPanelHide = 150;
  static constexpr float kShownScale = 1.5f;
  static constexpr double kPanelMs = 400, kGrowDelayMs = 400, kGrowMs = 550, kBackMs = 350;
  static constexpr double kNextMs = 1000;

  class Piece : public engine::Image {
   public:
    using engine::Image::Image;
    std::string name;
    float ox = 0, oy = 0;
    engine::Drag drag;  // every finger moves it, the first to end lets it go
    bool inPlace = false;
    engine::ListenerId touch = 0;
  };

  // The group with the first piece coming in at once; the caller inserts it.
  static std::shared_ptr<Accessories> construct(AppContext& ctx);
  explicit Accessories(AppContext& ctx) : ctx_(ctx) {}

  // Where a design-frame point lies on a screen.
  static engine::Vec2 target(const engine::Display& d, float x, float y);

  std::map<std::string, std::shared_ptr<engine::Image>> silhouettes;
  std::vector<std::shared_ptr<Piece>> pieces;  // in the order they come
  std::shared_ptr<engine::Image> panel;
  int shown = 0;

 private:
  void nextPiece(double delay);
  void comeIn(Piece& piece);
  bool onTouch(Piece& piece, const engine::TouchEvent& e);
  void place(Piece& piece);
  void showPanel(bool show);

  AppContext& ctx_;
};

}  // namespace app::cleaning
