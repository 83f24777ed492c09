#pragma once
// The memory game's screen: one board of the level's size, fitted to the
// screen, its celebration (a cheer, applause, balloons) when it is finished,
// and a next button to the following level. The home card opens level 1; the
// next button reopens this screen, one level further (level 5 stays the
// last, with new pictures each time). Both backs lead home.

#include <memory>
#include <optional>

#include "app/AppScene.h"

namespace app {

class Button;
class Celebration;
class Memory;

// One level: the board's columns and rows, whether boxes swap after each
// match, and how many boxes the level plays (one pair hidden when fewer than
// the board holds).
struct MemoryLevel {
  int columns, rows;
  bool shuffle;
  std::optional<int> limit;
};

class MemoryScene : public AppScene {
 public:
  static constexpr int kLevels = 5;
  static constexpr float kHeightShare = 0.7f, kWidthShare = 0.9f;

  // The finale, counted from the finishing match.
  static constexpr double kCheerMs = 2000, kBaloonsMs = 3000, kNextMs = 9000;

  explicit MemoryScene(AppContext& context);
  ~MemoryScene() override;

  // The level played for a `level` parameter (1 when absent, at most 5).
  static int levelOf(std::optional<int> level);
  static const MemoryLevel& levelTable(int level);
  // The board's scale on a screen of W x H: 70 % of the height, unless that
  // makes it wider than 90 % of the width.
  static float fitScale(float gridWidth, float gridHeight, float W, float H);

  int level() const { return level_; }
  Memory* board() const { return board_.get(); }
  Button* backButton() const { return back_.get(); }
  Button* nextButton() const { return next_.get(); }
  Celebration& celebration() const { return *celebration_; }

 protected:
  void create(const SceneParams& params) override;
  void enter(const SceneParams& params) override;
  void exit() override;

 private:
  void finished();
  void showNext();
  void goNext();
  void goBack();

  int level_ = 1;
  std::shared_ptr<Memory> board_;
  std::shared_ptr<Button> back_, next_;
  std::unique_ptr<Celebration> celebration_;
};

}  // namespace app
