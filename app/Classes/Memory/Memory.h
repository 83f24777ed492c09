#pragma once
// The memory game's board: a grid of closed boxes, each hiding the thumbnail
// of a puzzle picture, every picture in exactly two boxes. The child opens
// two boxes one after the other: equal pictures stay open with stars and the
// picture's spoken name, others close again. "onGameFinished" comes at the
// match that reaches every box, or the level's limit of boxes (a limit below
// the number of boxes hides one pair). With the shuffle flag, the pair found
// leaves the board and two swaps of closed boxes follow each match.
//
// Every wait of the board (judging a pair) blocks touches, and belongs to the
// board: once the board has gone with its screen, no wait acts on it.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Group.h"
#include "engine/render/Image.h"

namespace app {

class AppContext;

struct GameFinished : engine::Event {
  static constexpr const char* kName = "onGameFinished";
  GameFinished() : engine::Event(kName) {}
};

// One box: the open box, the thumbnail at 0.8 of its size in the middle and
// the lid over it. `cIndex` is the cell it stands in, `data` its picture.
class MemoryBox : public engine::Group {
 public:
  static constexpr float kWidth = 126, kHeight = 129;
  static constexpr float kThumbScale = 0.8f;
  static constexpr double kLidMs = 750, kLidShowMs = 250;

  explicit MemoryBox(AppContext& ctx) : ctx_(ctx) {}

  int cIndex = 0;
  std::string data;

  // The lid swings up and away, and the box comes to the top of the grid.
  void open();
  // The lid comes back over the thumbnail.
  void close();

  engine::Image* lid() const { return lid_.get(); }
  engine::Image* thumbnail() const { return thumbnail_.get(); }
  // Whether a release over it still acts (not once it is matched).
  bool reacts = true;

 private:
  friend class Memory;
  AppContext& ctx_;
  std::shared_ptr<engine::Image> bottom_, thumbnail_, lid_;
};

class Memory : public engine::Group {
 public:
  static constexpr float kGap = 10;  // between boxes
  static constexpr double kMissMs = 1000, kMatchMs = 1500;
  static constexpr double kLeaveDelayMs = 1000, kLeaveMs = 500, kShuffleAfterMs = 1600;
  static constexpr double kSwapDelayMs = 100, kSwapMs = 800;

  // A board of columns x rows boxes (their product even). The limit, when
  // given, is the number of boxes whose matching finishes the game.
  static std::shared_ptr<Memory> construct(AppContext& ctx, int columns, int rows, bool shuffle,
                                           std::optional<int> limit = std::nullopt);
  // Wraps a thumbnail into a closed box.
  static std::shared_ptr<MemoryBox> constructBox(AppContext& ctx,
                                                 std::shared_ptr<engine::Image> thumbnail);

  explicit Memory(AppContext& ctx) : ctx_(ctx) {}

  int columns() const { return columns_; }
  int rows() const { return rows_; }
  // The grid's size before the screen scales it.
  float gridWidth() const { return columns_ * (MemoryBox::kWidth + kGap) - kGap; }
  float gridHeight() const { return rows_ * (MemoryBox::kHeight + kGap) - kGap; }

  // The box in a cell (from 1, row by row), or null once it has left.
  MemoryBox* boxAt(int cell) const;
  // Every box, in the order they were made (cell order at the start).
  const std::vector<std::shared_ptr<MemoryBox>>& boxes() const { return boxes_; }
  // Where a cell's box stands, in grid units.
  engine::Vec2 cellPlace(int cell) const { return places_.at(cell - 1); }
  int matched() const { return matched_; }
  MemoryBox* firstOpen() const { return first_.get(); }
  MemoryBox* secondOpen() const { return second_.get(); }
  engine::Group& grid() const { return *grid_; }

 private:
  void build(bool swaps, std::optional<int> limit);
  void tapped(const std::shared_ptr<MemoryBox>& box);
  void judge();
  void matchedPair(const std::shared_ptr<MemoryBox>& a, const std::shared_ptr<MemoryBox>& b);
  void shuffleStep();
  void wait(double ms, std::function<void()> then);

  AppContext& ctx_;
  int columns_ = 0, rows_ = 0;
  bool shuffle_ = false;
  std::optional<int> limit_;
  engine::GroupPtr grid_;
  std::vector<std::shared_ptr<MemoryBox>> boxes_;
  std::vector<engine::Vec2> places_;
  std::vector<std::shared_ptr<MemoryBox>> cells_;  // null: the box has left
  std::shared_ptr<MemoryBox> first_, second_;
  int matched_ = 0;
};

}  // namespace app
