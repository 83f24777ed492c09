#pragma once
// The jigsaw play screen. It cuts the chosen picture into tab-and-blank
// pieces on the grid chosen in the settings, lays the board out beside the
// piece tray and fills the tray in random order (jigsaw-board.cpp); the child
// drags the pieces onto the board, where they snap into place or fly back
// (jigsaw-drag.cpp); the last piece placed starts the celebration and the
// way on to the next picture (jigsaw-completion.cpp).
//
// Layers, back to front: the interface background, the board panel, the
// tray, the pieces layer (the outline layer, the hint images, the pieces
// placed or held), the back button. The balloon layer lies on the stage,
// above the whole screen and the celebration's touch blocker.
//
// The picture comes from `selected_object_index` and `selected_object_data`
// (the first picture without them). An empty picture list, an index out of
// range or a picture without its images gives a console line and the
// chooser.

#include <memory>
#include <optional>
#include <vector>

#include "app/AppScene.h"
#include "app/Classes/Celebration.h"
#include "app/Classes/Jigsaw/JigsawGrid.h"
#include "app/Classes/Jigsaw/Piece.h"
#include "app/Classes/Util/SceneParams.h"
#include "engine/render/SdlTexture.h"

namespace app {
class Button;
class AnimalAnimation;
}  // namespace app

namespace app::jigsaw {

class PieceMenu;
class Fx;
class FinalImage;

class Jigsaw : public AppScene {
 public:
  static constexpr float kPanelWidth = 535, kPanelHeight = 405;
  static constexpr float kBorder = 7.5f;  // the frame around the board field
  static constexpr float kSnap = 25;      // a piece this close on both axes snaps
  static constexpr double kHintWaitMs = 2000;
  static constexpr double kFlyBackMs = 500;
  // The celebration, from the mascot's end.
  static constexpr double kMascotDelayMs = 1000, kBaloonsMs = 1500, kFinalImageMs = 6000,
                          kUnlockMs = 10000;
  static constexpr double kFadeDelayMs = 350, kFadeMs = 500, kTraySlideMs = 1000,
                          kNextPanelMs = 1500;
  static constexpr float kNextWidth = 93, kNextHeight = 70;

  using AppScene::AppScene;

  // The picture a change of screen asks for: its index (from 1) and entry, or
  // nothing (with a console line) when there is none to show.
  struct Picture {
    int index = 1;
    JigsawEntry entry;
  };
  static std::optional<Picture> pictureOf(AppContext& ctx, const SceneParams& params);

  // ---- What tests and the owner look at ----
  const Grid& grid() const { return grid_; }
  int index() const { return picture_.index; }
  const JigsawEntry& entry() const { return picture_.entry; }
  int remaining() const { return remaining_; }
  const std::vector<PiecePtr>& pieces() const { return pieces_; }
  PieceMenu* tray() const { return tray_.get(); }
  engine::Group* board() const { return board_.get(); }
  engine::Group* boardOverlay() const { return overlay_.get(); }
  engine::Group* piecesLayer() const { return piecesLayer_.get(); }
  engine::Group* outlineLayer() const { return outlineLayer_.get(); }
  Fx* fx() const { return fx_.get(); }
  FinalImage* finalImage() const { return finalImage_.get(); }
  engine::Group* nextPanel() const { return nextPanel_.get(); }
  Button* backButton() const { return backButton_.get(); }
  AnimalAnimation* mascot() const { return celebration_ ? celebration_->theMascot() : nullptr; }
  Hint* blinkingHint() const { return blinking_.lock().get(); }
  bool hintPending() const { return hintTimer_ != 0; }
  bool invalid() const { return !valid_; }

 protected:
  void create(const SceneParams& params) override;
  void enter(const SceneParams& params) override;
  void exit() override;
  void destroy() override;

 private:
  // jigsaw-board.cpp
  void buildBoard();
  std::shared_ptr<engine::Group> constructBoard();
  PiecePtr constructPiece(const Edges& edges, int column, int row);
  engine::ObjectPtr pictureRender(bool cache, float w, float h);

  // jigsaw-drag.cpp
  void attachTouch(const PiecePtr& piece);
  bool onPieceTouch(const PiecePtr& piece, const engine::TouchEvent& e);
  bool nearTarget(const Piece& piece) const;
  void place(const PiecePtr& piece);
  void flyBack(const PiecePtr& piece);
  void startHint(const std::shared_ptr<Hint>& hint);
  void stopHint();

  // jigsaw-completion.cpp
  Celebration::Options celebrationOptions();
  void complete();
  void celebrate();
  void showFinalImage();
  void showNextPanel();
  void clearBoard();
  void playFigureSound();
  void goNext(int index, const JigsawEntry& entry);

  // jigsaw.cpp
  void goBack();  // the on-screen back button
  void backToChooser() const;
  void pushBackHandler();
  void onSystem(const std::string& type);

  bool valid_ = false;
  Picture picture_;
  Grid grid_;
  int remaining_ = 0;
  std::vector<PiecePtr> pieces_;  // grid order: row by row, left to right
  std::shared_ptr<engine::DisplayObject> background_;
  engine::TexturePtr pictureTexture_;  // the one render of the picture
  std::shared_ptr<engine::Group> board_, overlay_;
  std::shared_ptr<PieceMenu> tray_;
  std::shared_ptr<engine::Group> piecesLayer_, outlineLayer_;
  std::shared_ptr<Fx> fx_;
  std::shared_ptr<Button> backButton_;
  std::shared_ptr<FinalImage> finalImage_;
  std::shared_ptr<engine::Group> nextPanel_;
  std::unique_ptr<Celebration> celebration_;
  engine::TimerId hintTimer_ = 0;
  std::weak_ptr<Hint> blinking_;
  bool suspendedHere_ = false;
};

}  // namespace app::jigsaw
