#pragma once
// The older puzzle screen: one shape puzzle whose layout the puzzle database
// keeps under the puzzle's name (StoredLayout.h). The outline and the pieces
// are the layout's pictures at their own size, in a 480-point-wide area
// centred across the screen. The pieces stand in place for a second, fly to
// their start places, and are dragged home one to one; the hard difficulty
// shows them as wood-tinted silhouettes over a black outline. The finished
// picture gets a cheer, balloons, its spoken and written word, a next arrow
// and a pointing hand (times from the last snap: outline fades at 0, cheer at
// 400 ms, balloons at 1400, word at 5900, next arrow and hand at 7900; the
// back key is swallowed until 5900).
//
// Parameters: `selected_object` (the puzzle's name and key) and
// `selected_object_index` (its place, from 1, in kPuzzles); without them the
// screen shows the puzzle it showed last ("apple" at first). The back arrow
// and the back key slide up to the puzzle chooser; the next arrow replays
// this screen, sliding left, with the next puzzle of kPuzzles.
//
// A layout that is missing or does not read leaves the background, a console
// line and the back arrow.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppScene.h"
#include "app/Classes/Celebration.h"
#include "app/Scenes/Puzzle/old/OlderScreen.h"
#include "app/Scenes/Puzzle/old/StoredLayout.h"
#include "engine/render/Image.h"
#include "engine/render/Snapshot.h"
#include "engine/render/Text.h"

namespace app::puzzle::old {

// The older puzzles in the order the next arrow follows.
inline constexpr std::array<const char*, 3> kPuzzles = {"apple", "fish", "duck"};

// What the screen keeps from one build to the next until it is destroyed.
struct ClonePuzzleMemory {
  std::optional<std::string> name = std::string("apple");
  int index = 1;
};

class ScenePuzzlePiecesClone : public AppScene {
 public:
  static constexpr float kArea = 480;
  static constexpr double kOpeningMs = 1000, kReturnMs = 750;
  static constexpr float kSnapEasy = 10, kSnapHard = 5;
  static constexpr float kHomeEasy = 15, kHomeHard = 5;
  static constexpr double kSayAgainMs = 1500;
  static constexpr const char* kBack = "Assets/interface/back.png";
  static constexpr const char* kNext = "Assets/interface/nextarr.png";
  static constexpr const char* kHand = "Assets/interface/pointing-tip.png";
  static constexpr const char* kStar = "Assets/interface/star.png";
  static constexpr const char* kWood = "Assets/wood-pattern.png";

  using Piece = OlderPiece;

  using AppScene::AppScene;
  ~ScenePuzzlePiecesClone() override;

  // For tests and owners.
  const std::vector<std::shared_ptr<Piece>>& pieces() const { return pieces_; }
  engine::DisplayObject* outline() const { return outline_.get(); }
  engine::Group* piecesGroup() const { return group_.get(); }
  engine::Image* backArrow() const { return back_.get(); }
  engine::Image* nextArrow() const { return next_.get(); }
  engine::Group* wordLabel() const { return label_.get(); }
  bool finished() const { return finished_; }
  int remaining() const { return remaining_; }
  bool hard() const { return ctx.settings.dificulty == "hard"; }

 protected:
  void create(const SceneParams& params) override;
  void enter(const SceneParams& params) override;
  void exit() override;
  void destroy() override;

 private:
  void build(const StoredLayout& layout);
  std::shared_ptr<engine::Snapshot> silhouette(const std::string& source,
                                               std::optional<engine::Color> wood);
  void flyOut();
  bool onTouch(Piece& piece, const engine::TouchEvent& e);
  void snap(Piece& piece, const engine::TouchEvent& e);
  void release(Piece& piece);
  void celebrate();
  void sayWord();
  void pop();
  void showNext();
  void pointingHand();
  void goBack();
  void goNext();
  void rebuildOnResume();

  std::shared_ptr<engine::Image> background_;
  engine::GroupPtr group_;
  engine::ObjectPtr outline_;
  std::string outlineSource_;
  std::vector<std::shared_ptr<Piece>> pieces_;
  std::shared_ptr<engine::Image> back_, next_, hand_;
  engine::GroupPtr label_;
  std::unique_ptr<Celebration> celebration_;
  engine::Color tint_;
  std::string name_;
  int index_ = 1;
  int remaining_ = 0;
  bool finished_ = false;
  bool popping_ = false;
  double lastSaid_ = -1e9;
  float ox_ = 0;
};

}  // namespace app::puzzle::old
