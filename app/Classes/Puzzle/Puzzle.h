#pragma once
// The easy shape-puzzle board. It builds one puzzle from its layout, shows
// the whole picture for a moment, flies the cut-out pieces to their waiting
// places around the picture's outline and lets the child drag each one home:
// a piece snaps into place as soon as its top-left comes within 40 design
// units of its place on both axes, with a click and a star burst. The last
// snap dispatches "onPuzzleComplete"; the owner then calls showSolution and
// say_my_name.
//
// The board group is not scaled; its content group is the 2048 x 1536 design
// space fitted to the screen's height (1.1 times larger on wide screens),
// centred across. A dragged piece travels (3.5 - s) design units per screen
// unit of the finger, s being the content's scale.
//
// The hard board (PuzzleHard) is its twin and replaces only the pieces' look,
// the outline's top layer, the fitting's top and the opening's first pose.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Assets/PuzzleLayout.h"
#include "engine/core/Gestures.h"
#include "engine/core/Group.h"
#include "engine/core/Input.h"
#include "engine/core/Tweens.h"

namespace engine {
class Image;
class Snapshot;
}  // namespace engine

namespace app {

class AppContext;
class Animal;
class WaitGroup;

struct PuzzleComplete : engine::Event {
  static constexpr const char* kName = "onPuzzleComplete";
  PuzzleComplete() : engine::Event(kName) {}
};

// One layout record on the board: the Solution, the outline or a piece.
class PuzzleEntry : public engine::Group {
 public:
  // The picture: "<name>.png" at the record's size (the easy piece, the still
  // Solution, the outline's top layer) or the animated Solution.
  engine::ObjectPtr image;
  float end_x = 0, end_y = 0;      // the solved place
  float start_x = 0, start_y = 0;  // the waiting place
  // Pieces: the drop shadow behind the picture, and the drag's state.
  std::shared_ptr<engine::Image> shadow;
  float markX = 0, markY = 0;
  engine::Drag drag;
  // The outline's two tinted copies.
  engine::ObjectPtr shd2, shd3;
  // The hard board's pieces: the silhouette render in place of `image`, and
  // what it was made from (for the rebuild on resume).
  std::shared_ptr<engine::Snapshot> color;
  struct Data {
    std::string source;
    engine::Color color;
  } data;
  bool isShaking = false;  // the still Solution, while it pops
  bool snapped = false;
  engine::ListenerId touch = 0;
};

class Puzzle : public engine::Group {
 public:
  static constexpr double kOpeningMs = 1200, kFlightMs = 750, kReturnMs = 750;
  static constexpr float kSnap = 40;          // design units, on both axes
  static constexpr float kTolerance = 15;     // a release this near home is set home silently
  static constexpr float kHardTolerance = 5;  // the same while dificulty is "hard"
  static constexpr float kWideFactor = 1.1f;  // the design space on "wi" screens
  static constexpr float kShadowDx = 5, kShadowDy = 6;
  static constexpr double kNameBlockMs = 1500, kNameDelayMs = 500;

  // The board of puzzle `id`, fitted and running its opening; nothing (with a
  // console line) when the puzzle's layout or an image is missing or corrupt.
  static std::shared_ptr<Puzzle> construct(AppContext& ctx, const std::string& id);

  Puzzle(AppContext& ctx, PuzzleLayout layout);
  ~Puzzle() override;

  // Fades the whole picture in over the finished board.
  void showSolution();
  // Blocks touches for 1.5 s, lowers the music and, half a second later,
  // says the picture's name while the picture plays or pops.
  virtual void say_my_name();
  // Ends the animated picture, if there is one, and the blocker of a name
  // still being said.
  virtual void clean();

  // For owners and tests.
  const std::string& id() const { return layout_.id; }
  const PuzzleLayout& layout() const { return layout_; }
  engine::Group& content() const { return *content_; }
  PuzzleEntry& solution() const { return *solution_; }
  PuzzleEntry& outline() const { return *outline_; }
  const std::vector<std::shared_ptr<PuzzleEntry>>& pieces() const { return pieces_; }
  int remaining() const { return remaining_; }
  // The content's scale s.
  float scale() const { return content_->xScale; }
  // The release tolerance T in force.
  float tolerance() const;
  Animal* animatedSolution() const { return animal_.get(); }

 protected:
  // Builds the board: the records in order, the opening, the fitting.
  void build();
  // A piece's look (the easy board: its picture); its drop shadow comes after.
  virtual void makePiece(PuzzleEntry& piece, const LayoutEntry& record);
  // The outline's top layer is the plain picture, multiplied.
  virtual engine::Color outlineTop() const { return {1, 1, 1, 1}; }
  // Where the content's top lies, in canvas units.
  virtual float contentTop() const { return 0; }
  // The first pose of the opening: the picture over hidden pieces.
  virtual void openingPose();
  // After the fitting: the content's scale is known.
  virtual void fitted() {}
  // The board is complete (after "onPuzzleComplete").
  virtual void completed() {}
  // Whether a piece snaps home and keeps the release rule; without, it is
  // dragged freely and stays where it is let go.
  virtual bool snaps() const { return true; }
  // Whether the Solution may be the animated picture.
  virtual bool animates() const { return true; }
  // Pops the still Solution (1.1 times and back), unless a pop runs.
  void popSolution();

  // The layout of a puzzle whose images (and the `extra` ones) all load;
  // nothing, with a console line, when one is missing or does not read.
  static std::optional<PuzzleLayout> readPuzzle(AppContext& ctx, const std::string& id,
                                                const std::vector<std::string>& extra = {});

  AppContext& ctx_;

 private:
  void makeEntry(const LayoutEntry& record);
  void makeSolution(PuzzleEntry& e, const LayoutEntry& record);
  void makeOutline(PuzzleEntry& e, const LayoutEntry& record);
  void fit();
  void startOpening();
  void flyOut();
  bool onPieceTouch(PuzzleEntry& piece, const engine::TouchEvent& e);
  void snap(PuzzleEntry& piece, const engine::TouchEvent& e);
  void releaseRule(PuzzleEntry& piece);
  void react();

  PuzzleLayout layout_;
  engine::GroupPtr content_;
  std::shared_ptr<PuzzleEntry> solution_, outline_;
  std::vector<std::shared_ptr<PuzzleEntry>> pieces_;
  std::shared_ptr<Animal> animal_;
  std::weak_ptr<WaitGroup> nameBlock_;
  int remaining_ = 0;
};

}  // namespace app
