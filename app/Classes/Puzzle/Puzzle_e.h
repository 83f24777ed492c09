#pragma once
// The layout-editing board: the easy board of puzzle "30" (whatever id it
// is given) for preparing puzzle layouts. It opens as the easy board does,
// but every piece is then dragged freely, without snapping, and stays where
// it is let go. A release on the white square in the screen's bottom-right
// corner writes to the console one layout line per piece, in layout order:
//
//   conf[#conf+1]={ name="1", sx="1304", sy="170", x="499", y="429", w="414", h="450" }
//
// with the piece's current place (rounded, halves up) as its waiting place
// `sx`, `sy`, and its solved place `x`, `y` and its own size `w`, `h` as
// the layout gives them, so that printing the board as it was opened gives
// back its layout unchanged. No screen of the app loads it.

#include <memory>
#include <string>

#include "app/Classes/Puzzle/Puzzle.h"

namespace engine {
class Rect;
}

namespace app {

class Puzzle_e : public Puzzle {
 public:
  static constexpr const char* kPuzzle = "30";
  static constexpr float kSquare = 50;
  static constexpr float kCaptionSize = 40, kCaptionBottom = 30;

  // The board of puzzle "30", whatever `id` says; nothing (with a console
  // line) when that puzzle is not complete.
  static std::shared_ptr<Puzzle_e> construct(AppContext& ctx, const std::string& id);

  using Puzzle::Puzzle;

  // Blocks touches for 1.5 s and lowers the music; half a second later says
  // the puzzle's word (and its sound, when the theme has one) and pops the
  // picture; the first call also shows the word as a caption.
  void say_my_name() override;

  // The layout lines of every piece as they stand now.
  std::string layoutLines() const;
  engine::Rect& printSquare() const { return *square_; }
  engine::Group* caption() const { return caption_.get(); }

 protected:
  bool snaps() const override { return false; }
  bool animates() const override { return false; }

 private:
  void addPrintSquare();
  void showCaption();

  std::shared_ptr<engine::Rect> square_;
  engine::GroupPtr caption_;
};

}  // namespace app
