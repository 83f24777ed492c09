#pragma once
// The layout of one shape puzzle: where its whole picture ("Solution") and
// the picture's outline ("Shadow") stand, and for each cut-out piece "1" to
// "n" where it belongs when solved and where it waits until the child drags
// it home. Everything is in the 2048 x 1536 design space, origin top-left,
// y downward. The layout is the JSON array "<NN>.json" in the puzzle's folder
// "Assets/<theme>/Puzzles/<NN>/", beside the entries' images; its values are
// decimal text, read here as the numbers they denote.
//
// A puzzle is complete when its layout reads and every image it names is
// there: the boards build only complete puzzles, and the chooser shows only
// those.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Files;
class Resources;
}  // namespace engine

namespace app {

inline constexpr float kDesignWidth = 2048, kDesignHeight = 1536;

struct LayoutEntry {
  std::string name;                   // "Solution", "Shadow" or the piece's number
  std::optional<double> sx, sy;       // the waiting place (pieces only)
  double x = 0, y = 0, w = 0, h = 0;  // the solved box

  // The waiting place; a record without one waits where it is solved.
  double startX() const { return sx.value_or(x); }
  double startY() const { return sy.value_or(y); }
};

struct PuzzleLayout {
  std::string id;                    // "01" .. "30"
  std::vector<LayoutEntry> entries;  // Solution, Shadow, then the pieces in order

  const LayoutEntry& solution() const { return entries.at(0); }
  const LayoutEntry& shadow() const { return entries.at(1); }
  int pieceCount() const { return static_cast<int>(entries.size()) - 2; }
};

// "Assets/Pelmo/Puzzles/<id>/" (the theme part follows current_teheme).
std::string puzzleFolder(const std::string& id);
// The image of an entry: the folder, the entry's name and ".png".
std::string entryImage(const std::string& id, const std::string& name);
// The animated picture's skeleton: "Animation/<id>.json" in the folder.
std::string animationSkeleton(const std::string& id);

// Reads a layout document. A document that is not a layout (not an array,
// records out of order, a value that is not a finite decimal, a size that is
// not positive) gives one console line naming `source` and nothing.
std::optional<PuzzleLayout> parsePuzzleLayout(std::string_view text, const std::string& id,
                                              const std::string& source);
// The layout of a puzzle from the resource folder; nothing (with a console
// line) when it is missing or corrupt.
std::optional<PuzzleLayout> loadPuzzleLayout(const engine::Files& files, const std::string& id);

// The layout of a puzzle whose layout reads and whose images ("Solution",
// "Shadow" and every piece) all exist; otherwise nothing, with a console line
// saying what is missing.
std::optional<PuzzleLayout> completePuzzle(const engine::Files& files,
                                           const engine::Resources& resources,
                                           const std::string& id);

}  // namespace app
