#pragma once
// The screen one shape puzzle is played on: the easy or the hard board (by
// `dificulty`) over the interface background, with the back button. When the
// board is complete the celebration runs: the back key is locked, the whole
// picture fades in, after 2 s the mascot rises, performs and sinks; from the
// moment it has gone the cheer (0.4 s), the balloons (1.4 s), the picture's
// name (6 s) and at 8 s the taps on the picture, the next button, the
// pointing hand and the back key's unlock. "Next" opens the following puzzle
// (after the last, the first) on this screen again, through the transition
// scenes. Both backs lead to the chooser, on the page of this puzzle.

#include <memory>
#include <string>

#include "app/AppScene.h"

namespace engine {
class Image;
}

namespace app {

class Button;
class Celebration;
class Puzzle;

namespace puzzle {

// What the screen keeps between visits: the puzzle shown and its place in
// `puzzles` (from 1).
struct PiecesMemory {
  std::string current;
  int index = 0;
};

class ScenePuzzlePieces : public AppScene {
 public:
  static constexpr double kSolutionMs = 2000;
  static constexpr double kCheerMs = 400, kBaloonsMs = 1400, kNameMs = 6000, kFinishMs = 8000;
  static constexpr float kNextRight = 20;
  static constexpr const char* kHand = "Assets/Interface/pointing-tip.png";
  static constexpr float kHandWidth = 95, kHandHeight = 46;

  explicit ScenePuzzlePieces(AppContext& ctx);
  ~ScenePuzzlePieces() override;

  // The puzzle that follows the one at `index` (after the last, the first),
  // skipping puzzles that cannot be played: its id and index.
  static std::pair<std::string, int> nextPuzzle(AppContext& ctx, int index);

  Puzzle* board() const { return board_.get(); }
  Button* backButton() const { return back_.get(); }
  Button* nextButton() const { return next_.get(); }
  engine::Image* hand() const { return hand_.get(); }
  Celebration& celebration() const { return *celebration_; }

 protected:
  void create(const SceneParams& params) override;
  void enter(const SceneParams& params) override;
  void exit() override;

 private:
  void completed();
  void celebrate();
  void answerTaps();
  void showNext();
  void showHand();
  void goNext();
  void goBack();

  std::shared_ptr<Puzzle> board_;
  std::shared_ptr<Button> back_, next_;
  std::shared_ptr<engine::Image> hand_;
  std::unique_ptr<Celebration> celebration_;
};

}  // namespace puzzle
}  // namespace app
