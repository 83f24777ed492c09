// The older puzzles: each drawn at its natural size in points, for the older
// puzzle screen that centres a 480-point-wide area across the screen; their
// stored layouts in the puzzle database; the layout converter's armchair
// with its three layout documents and its layout module.
#pragma once

#include <string>
#include <vector>

#include "themegen/common/assets.h"
#include "themegen/common/canvas.h"
#include "themegen/common/util.h"

namespace themegen::old {

struct Point {
  double x = 0, y = 0;
};

// A picture of an older puzzle; `place` and `start` are centres in the
// 480-point area (y from the top of the canvas).
struct OlderPiece {
  std::string file;  // "1.png" ..
  int w = 0, h = 0;
  Point place, start;
};

struct OlderPuzzle {
  std::string name;
  std::string folder;  // "Assets/Pelmo/images/<name>"
  int shadow_w = 0, shadow_h = 0;
  Point centre;  // of the outline
  std::vector<OlderPiece> pieces;

  std::string path(const std::string& file) const { return folder + "/" + file; }
  // The outline ("Shadow.png") and the pieces, with their "-hd" twins.
  std::vector<ImageSpec> pictures() const;
};

// The older puzzles of the older puzzle screen, in the order of their names.
const std::vector<OlderPuzzle>& older_puzzles();
void write_older_puzzle(const fs::path& root, const OlderPuzzle& puzzle);

// The converter's armchair: its outline and pieces as the converter shows
// them on a 1280 x 720 screen (top-left corners here, in `place` and `start`).
const OlderPuzzle& armchair();
void write_armchair(const fs::path& root);
// The canvas height of a 1280 x 720 screen, which the plain document counts from.
inline constexpr double kDocumentCanvasHeight = 487;

// The layout documents, the stored layout text of each older puzzle and of
// the armchair (as the converter exports it from its documents), and the
// database holding them.
std::string layout_document(const std::string& kind);
std::string stored_layout_text(const OlderPuzzle& puzzle);
std::string armchair_export_text();
void write_documents(const fs::path& root);
void write_database(const fs::path& root, ScratchDir& scratch);

}  // namespace themegen::old
