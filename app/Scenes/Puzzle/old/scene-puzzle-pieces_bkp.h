#pragma once
// The layout converter: an authoring screen for the older puzzle screen. It
// builds the puzzle "armchair" from a layout document (LayoutDocument.h; the
// version-3 one of its picture folder unless the converter's memory names
// another), writes the puzzle's layout data module to the console with the
// table dump, flies the pieces from their places to their start places after a
// second, and lets them be dragged anywhere, without snapping or sounds. A
// release on the white square in the top-left corner stores the layout, each
// piece's current position as its new start, in the puzzle database under
// "armchair"; when the database cannot be written it prints "write error!"
// and the layout's JSON, so nothing is lost. The back arrow slides up to the
// puzzle chooser, the back key to the home screen.

#include <memory>
#include <string>
#include <vector>

#include "app/AppScene.h"
#include "app/Scenes/Puzzle/old/LayoutDocument.h"
#include "app/Scenes/Puzzle/old/scene-puzzle-pieces-clone.h"
#include "engine/core/Shapes.h"

namespace app::puzzle::old {

// Which document the converter reads.
struct LayoutConverterMemory {
  std::string document = "Assets/Pelmo/images/armchair/armchair.xml";
};

class ScenePuzzlePiecesBkp : public AppScene {
 public:
  static constexpr const char* kPuzzle = "armchair";
  static constexpr const char* kFolder = "Assets/Pelmo/images/armchair/";
  // The puzzle's layout data module, which the converter only writes out.
  static constexpr const char* kLayoutModule = "Assets/Pelmo/Puzzles/armchair/armchair.json";
  static constexpr float kExportSize = 75;
  using Piece = OlderPiece;

  using AppScene::AppScene;

  const std::vector<std::shared_ptr<Piece>>& pieces() const { return pieces_; }
  engine::Rect* exportControl() const { return export_.get(); }
  engine::Image* backArrow() const { return back_.get(); }
  // The layout the export would store now.
  StoredLayout layoutNow() const;
  // Stores it; false (after printing it) when the database cannot be written.
  bool exportLayout();

 protected:
  void create(const SceneParams& params) override;
  void enter(const SceneParams& params) override;
  void exit() override;

 private:
  void dumpLayoutModule();
  std::shared_ptr<Piece> item(const DocumentLayer& layer);
  void flyOut();

  DocumentKind kind_ = DocumentKind::V3;
  engine::GroupPtr group_;
  std::shared_ptr<Piece> outline_;
  std::vector<std::shared_ptr<Piece>> pieces_;
  std::shared_ptr<engine::Rect> export_;
  std::shared_ptr<engine::Image> back_;
};

}  // namespace app::puzzle::old
