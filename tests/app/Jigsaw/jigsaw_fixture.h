#pragma once
// The jigsaw's tests: the app started on the test platform (its sounds
// registered, its settings made), and the play screen opened on a grid, with
// the touches a child makes on it.

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "../main_test_platform.h"
#include "app/Classes/Jigsaw/JigsawLayout.h"
#include "app/Classes/Jigsaw/PieceMenu.h"
#include "app/Classes/Util/Director.h"
#include "app/Classes/Util/SceneNames.h"
#include "app/Scenes/Jigsaw/jigsaw.h"

namespace jigsawtest {

using namespace app;
using namespace app::jigsaw;
constexpr double kFrame = engine::Runtime::kFrameMs;

inline engine::Vec2 centre(const engine::Bounds& b) {
  return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

// How often the recording audio played a file.
inline int plays(const apptest::TestPlatform& tp, const std::string& file) {
  int n = 0;
  for (const auto& l : tp.sound->log)
    if (l.rfind("play", 0) == 0 && l.find(file) != std::string::npos) ++n;
  return n;
}

struct Play : apptest::StartedApp {
  explicit Play(std::function<void(apptest::TestPlatform&)> before = {})
      : apptest::StartedApp(std::move(before)) {}

  // Opens the play screen on a grid with the parameters and lets its slide end.
  Jigsaw& open(const std::string& grid = "3x3", SceneParams params = {}) {
    ctx->settings.selected_size = ctx->settings.possible_sizes.at(grid);
    go(scene::jigsaw::jigsaw, params);
    return *screen();
  }
  Jigsaw* screen() const { return dynamic_cast<Jigsaw*>(ctx->scenes.scene(scene::jigsaw::jigsaw)); }
  std::string current() const { return ctx->scenes.currentSceneName(); }
  // How the current scene is coming in, while its transition runs: "down"
  // (from the top), "up" (from the bottom), "fade" or "" (it is in place).
  std::string arrival() const {
    const engine::Group& v = ctx->scenes.scene(current())->view();
    if (v.y < 0) return "down";
    if (v.y > 0) return "up";
    if (v.alpha < 1) return "fade";
    return "";
  }
  // Goes to a scene and lets its transition end.
  void go(const std::string& scene, SceneParams params = {}) {
    ctx->director->animateBottomTo(scene, params);
    tp.runtime.step(500);
  }
  void step(double ms) { tp.runtime.step(ms); }
  void touch(engine::TouchPhase phase, engine::Vec2 p) {
    tp.runtime.input().touch(1, phase, p.x, p.y);
    tp.runtime.step(kFrame);
  }
  void backKey() {
    tp.runtime.input().key("back", true);
    tp.runtime.input().key("back", false);
    tp.runtime.step(kFrame);
  }

  // Where a piece's middle is now, and where it is at its target.
  engine::Vec2 middleOf(const Piece& p) const { return centre(p.contentBounds()); }
  engine::Vec2 targetMiddle(const Piece& p) const {
    return screen()->piecesLayer()->localToContent(
        {p.end_x + p.width() / 2, p.end_y + p.height() / 2});
  }
  // Presses a piece in the middle (its middle stays there at full size).
  void pick(const Piece& p) { touch(engine::TouchPhase::Began, middleOf(p)); }
  // Moves the held piece so that its top-left lies (dx, dy) from its target.
  void moveNear(const Piece& p, float dx, float dy) {
    const engine::Vec2 t = targetMiddle(p);
    touch(engine::TouchPhase::Moved, {t.x + dx, t.y + dy});
  }
  void releaseNear(const Piece& p, float dx, float dy) {
    const engine::Vec2 t = targetMiddle(p);
    touch(engine::TouchPhase::Ended, {t.x + dx, t.y + dy});
  }
  // Takes the piece from the tray and drops it on its place.
  void placeOne(const Piece& p) {
    pick(p);
    moveNear(p, 0, 0);
    releaseNear(p, 0, 0);
  }
  void placeAll() {
    auto pieces = screen()->pieces();
    for (const auto& p : pieces) {
      placeOne(*p);
      step(600);
    }
  }
};

}  // namespace jigsawtest
