/*
 * Holds the jigsaw's fixed data and the rules that turn it into file paths: the pictures, the
 * grids, the edge combinations a piece can have and the list of single images. The lists are built
 * on first use and returned by reference, while paths and edge sets are worked out anew on each
 * call. Tasks, checks and the overview sheet all start from these functions, so a change here
 * reaches them together.
 */
#include "themegen/jigsaw/manifest.h"

#include <cmath>

namespace themegen {

// The order matters and is not that of the names: jigsaw_config writes the entries in this order,
// check_pictures compares them by position, and the overview sheet picks entries 0 and 7 by index.
const std::vector<JigsawEntry>& jigsaw_entries() {
  static const std::vector<JigsawEntry> list = {
      {"j1", 111, 116, "dog", 560, 560},   {"j2", 40, 194, "rabbit", 420, 540},
      {"j6", 577, 150, "sheep", 420, 420}, {"j5", 65, 178, "cat", 440, 540},
      {"j3", 88, 96, "frog", 560, 560},    {"j4", 420, 120, "duck", 540, 520},
      {"j7", 609, 155, "horse", 395, 470}, {"j8", 38, 151, "lion", 640, 520},
  };
  return list;
}

nlohmann::ordered_json jigsaw_config() {
  nlohmann::ordered_json jigsaw = nlohmann::ordered_json::array();
  for (const auto& j : jigsaw_entries()) {
    // The JSON library reads a list of pairs that each start with a string as an object, so this
    // adds one object per picture. The ordered type keeps its keys as name, x, y.
    jigsaw.push_back({{"name", j.name}, {"x", std::to_string(j.x)}, {"y", std::to_string(j.y)}});
  }
  return jigsaw;
}

std::string picture_background(const std::string& name) {
  return std::string("Assets/") + kTheme + "/Jigsaw/Puzzles/" + name + "_bg.jpg";
}
std::string picture_figure(const std::string& name) {
  return std::string("Assets/") + kTheme + "/Jigsaw/Puzzles/" + name + ".png";
}
std::string picture_thumb(const std::string& name) {
  return std::string("Assets/") + kTheme + "/Jigsaw/Thumbs/" + name + ".jpeg";
}

// The last value works out to 39 for the first two grids and 32.5 for the other two. The overview
// sheet takes grids 0 and 3 by index, so reordering changes which boards it shows.
const std::vector<JigsawGrid>& jigsaw_grids() {
  static const std::vector<JigsawGrid> grids = {
      {3, 3, 30 * 1.3}, {4, 3, 30 * 1.3}, {4, 4, 25 * 1.3}, {5, 4, 25 * 1.3}};
  return grids;
}

// The top left cell of a 3x3 grid has a flat top and left and two choices for right and bottom,
// giving 4 sets. Four corners give 16, four border cells 32 and the middle one 16, 64 in all.
// Larger grids only repeat these kinds of cell, so they have 64 as well.
std::vector<PieceEdges> piece_edge_sets(const JigsawGrid& grid) {
  // A cell's edge is flat on the border and a tab or a blank inside; every
  // cell position of the grid is walked, so each possible name comes once.
  std::vector<PieceEdges> out;
  auto seen = [&](const PieceEdges& e) {
    for (const auto& o : out)
      if (o.top == e.top && o.right == e.right && o.bottom == e.bottom && o.left == e.left)
        return true;
    return false;
  };
  for (int r = 1; r <= grid.rows; ++r) {
    for (int c = 1; c <= grid.columns; ++c) {
      // A border edge still yields a list with one value, 0, so the nested loops run once for it
      // instead of skipping the cell.
      auto options = [](bool border) {
        return border ? std::vector<int>{0} : std::vector<int>{1, -1};
      };
      for (int t : options(r == 1))
        for (int rt : options(c == grid.columns))
          for (int b : options(r == grid.rows))
            for (int l : options(c == 1)) {
              // The order is top, right, bottom, left, the same as in the file names.
              const PieceEdges e{t, rt, b, l};
              if (!seen(e)) out.push_back(e);
            }
    }
  }
  return out;
}

// A piece with a flat top, a 1 on the right, a -1 at the bottom and a flat left becomes
// "puzzle_0_1_-1_0.png". The minus sign stays in the name.
std::string piece_file(const PieceEdges& e) {
  return "puzzle_" + std::to_string(e.top) + "_" + std::to_string(e.right) + "_" +
         std::to_string(e.bottom) + "_" + std::to_string(e.left) + ".png";
}
std::string piece_shape_path(const JigsawGrid& g, const PieceEdges& e) {
  return "Assets/jigsaw/pieces/" + g.label() + "/" + piece_file(e);
}
// Shape and effect share one file name and differ only in the folder, so each grid has two folders
// with equally many files.
std::string piece_effect_path(const JigsawGrid& g, const PieceEdges& e) {
  return "Assets/jigsaw/effect/" + g.label() + "/" + piece_file(e);
}

// Several files can share one painter name; the number after it then selects the variant, such as
// 1 for check-on and 0 for check-off, or 0 to 7 for the labels. Rounding up turns a drawn size of
// 531.25 x 426.7 into 532 x 427.
const std::vector<ImageSpec>& jigsaw_images() {
  // Sizes as the app draws them, rounded up.
  static const std::vector<ImageSpec> list = {
      // The board: the frame's and the end picture's shapes (only their
      // coverage counts: no "-hd" twin), and the star.
      {"Assets/jigsaw/panel.png", 535, 405, "board_panel", 0, false},
      {"Assets/jigsaw/panel-end.png", 535, 405, "end_panel", 0, false},
      {"Assets/jigsaw/Common/star.png", 13, 13, "star"},  // drawn 12.48 and 10.4
      // The chooser: the thumbnail's mask (drawn at 0.57 over 297 x 223) and frames.
      {"Assets/jigsaw/Common/thumb-clip.png", 522, 392, "thumb_clip"},
      {"Assets/Interface/slider-big-pink.png", 297, 223, "frame_pink"},
      {"Assets/Interface/slider-big-green.png", 99, 74, "frame_green"},
      // The tray.
      {"Assets/Interface/scroll-base.png", 148, 384, "scroll_base"},
      {"Assets/Interface/slider-bg.png", 8, 384, "scroll_track"},
      {"Assets/Interface/scroll-handle.png", 7, 42, "scroll_handle"},
      {"Assets/Interface/jigsaw-shadow.png", 110, 110, "piece_shadow"},
      // The settings dialog (drawn at 531.25 x 426.7, 149.6 x 47.6, 47.6, 51 x 52.2).
      {"Assets/jigsaw/Settings/panel.png", 532, 427, "settings_panel"},
      {"Assets/jigsaw/Settings/selected-option-bg.png", 150, 48, "settings_highlight"},
      {"Assets/jigsaw/Settings/check-on.png", 48, 48, "settings_check", 1},
      {"Assets/jigsaw/Settings/check-off.png", 48, 48, "settings_check", 0},
      {"Assets/jigsaw/Settings/close-button.png", 51, 53, "settings_close"},
      {"Assets/jigsaw/Settings/3x3.png", 65, 34, "settings_label", 0},
      {"Assets/jigsaw/Settings/4x3.png", 65, 34, "settings_label", 1},
      {"Assets/jigsaw/Settings/4x4.png", 65, 34, "settings_label", 2},
      {"Assets/jigsaw/Settings/5x4.png", 65, 34, "settings_label", 3},
      {"Assets/jigsaw/Settings/Background.png", 206, 40, "settings_label", 4},
      {"Assets/jigsaw/Settings/Border.png", 119, 32, "settings_label", 5},
      {"Assets/jigsaw/Settings/Autosnap.png", 162, 38, "settings_label", 6},
      {"Assets/jigsaw/Settings/Hint.png", 75, 33, "settings_label", 7},
  };
  return list;
}

}  // namespace themegen
