#pragma once
// The hard shape-puzzle board: the easy board's twin (the same layout, drag,
// snap, star bursts, release rule, completion, showSolution and say_my_name)
// in which every piece shows only its shape. A piece is a silhouette of
// tinted wood grain, one colour for the whole board drawn from the palette;
// the outline's top layer is black; the opening shows the assembled
// silhouettes instead of the picture; the design space sits 30 units higher.
//
// A silhouette is rendered once, at twice the piece image's own size: the
// image at its own size and at double size, centred, and the grain composed
// source-in over them. When the app comes back to the foreground during play
// (off Apple devices) every silhouette is rendered again, as it was.

#include <memory>
#include <string>

#include "app/Classes/Puzzle/Puzzle.h"
#include "engine/core/Runtime.h"

namespace app {

class PuzzleHard : public Puzzle {
 public:
  static constexpr const char* kWood = "Assets/wood-pattern.png";
  static constexpr float kWoodSize = 2048;
  static constexpr float kTop = -30;

  static std::shared_ptr<PuzzleHard> construct(AppContext& ctx, const std::string& id);

  PuzzleHard(AppContext& ctx, PuzzleLayout layout);
  ~PuzzleHard() override;

  void clean() override;

  engine::Color boardColor() const { return color_; }
  bool isComplete() const { return complete_; }

 protected:
  void makePiece(PuzzleEntry& piece, const LayoutEntry& record) override;
  engine::Color outlineTop() const override { return {0, 0, 0, 1}; }
  float contentTop() const override { return kTop; }
  void openingPose() override;
  void fitted() override;
  void completed() override { complete_ = true; }

 private:
  // A fresh silhouette of the piece from its image, on top of its entry group.
  void render(PuzzleEntry& piece);
  void onSystem(const engine::SystemEvent& e);

  engine::Runtime& runtime_;
  engine::Color color_;
  bool complete_ = false;
  engine::ListenerId resume_ = 0;
};

}  // namespace app
