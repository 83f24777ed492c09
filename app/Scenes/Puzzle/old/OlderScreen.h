#pragma once
// What the older puzzle screens share: their background, the screen that
// stands for the "main menu" they lead back to (the puzzle chooser), the
// sound switch they raise, their
// pieces, the fly-out to the start places and the one-to-one drag.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/AppContext.h"
#include "app/Classes/Util/SceneNames.h"
#include "engine/core/Gestures.h"
#include "engine/core/Scope.h"
#include "engine/render/Image.h"
#include "engine/render/Snapshot.h"

namespace app::puzzle::old {

inline constexpr const char* kThemeBackground = "Assets/Pelmo/Background.jpg";
inline constexpr const char* kInterfaceBackground = "Assets/interface/Background.jpg";
inline constexpr const char* kMainMenu = scene::puzzle::main_menu;

// The theme's background when it loads, else the interface one, stretched
// over the visible screen from (0, 0).
std::shared_ptr<engine::Image> olderBackground(AppContext& ctx);

// The sound control's switch raised over the screen and placed at
// (20, Hc - 38).
inline constexpr float kSwitchX = 20, kSwitchAbove = 38;
void raiseSoundSwitch(AppContext& ctx);

// A piece: its picture at its own size, with a drop shadow behind it (the
// easy screens) or a wood layer over it (the hard one).
struct OlderPiece : engine::Group {
  std::shared_ptr<engine::Image> image, shadow;
  std::shared_ptr<engine::Snapshot> color;
  std::string source;
  engine::Color tint;
  float start_x = 0, start_y = 0, end_x = 0, end_y = 0, markX = 0, markY = 0;
  engine::Drag drag;  // every finger moves the piece, the first to end drops it
  engine::ListenerId touch = 0;
  engine::TweenId transition = 0;
};
using OlderPieces = std::vector<std::shared_ptr<OlderPiece>>;
using PieceTouch = std::function<bool(OlderPiece&, const engine::TouchEvent&)>;

inline constexpr double kFlightMs = 750;

// Flies every piece to its start (out-quart) and gives it its drag and the
// touch listener.
void flyToStarts(engine::Scope& scope, const OlderPieces& pieces, const PieceTouch& touch);

// The drag of the older screens: a press takes the piece (its running tween
// cancelled, raised, its position marked, the touch's focus taken); a move
// puts it at the mark plus the finger's travel, one to one, then runs
// `moved`; the end of the touch (a cancel ends like a release) runs `ended`
// and gives the focus up. Whether the phase was the piece's.
bool dragOneToOne(engine::Runtime& rt, OlderPiece& piece, const engine::TouchEvent& e,
                  const std::function<void()>& moved = {}, const std::function<void()>& ended = {});

}  // namespace app::puzzle::old
