/*
 * Holds the fixed tables of puzzles and their animations, and derives the thumbnail sheet's spec
 * from the puzzle table, so a changed row carries over to the sheet. Each table is built on the
 * first call of its function and kept for the life of the program, so the references handed out
 * stay valid. Puzzles are identified throughout by their two-digit text ids.
 */
#include "themegen/common/puzzle_list.h"

#include <stdexcept>

namespace themegen {

// The thirty puzzles: subject, piece count and the thumbnail frame's size.
// Thumbnails without the untrimmed source fields: 04 09 13 20 22 26 29.
const std::vector<PuzzleSpec>& puzzles() {
  static const std::vector<PuzzleSpec> list = [] {
    struct Row {
      const char* id;
      const char* subject;
      int pieces, tw, th;
      bool trimmed;
    };
    // Row order matters: the fixed layout below is assigned by position (index 9 is puzzle "10"),
    // and the thumbnail frames follow the same order.
    const Row rows[] = {
        {"01", "lion", 5, 112, 82, true},         {"02", "teddy", 5, 80, 97, true},
        {"03", "elephant", 6, 108, 86, true},     {"04", "fish", 5, 106, 73, false},
        {"05", "giraffe", 6, 71, 111, true},      {"06", "apple", 5, 89, 97, true},
        {"07", "train", 7, 110, 74, true},        {"08", "butterfly", 5, 104, 82, true},
        {"09", "caterpillar", 7, 110, 67, false}, {"10", "turtle", 4, 106, 73, true},
        {"11", "rocket", 5, 72, 102, true},       {"12", "horse", 5, 100, 89, true},
        {"13", "pig", 6, 104, 78, false},         {"14", "sheep", 5, 102, 80, true},
        {"15", "car", 5, 108, 71, true},          {"16", "crocodile", 5, 124, 61, true},
        {"17", "bus", 6, 110, 69, true},          {"18", "cat", 6, 89, 97, true},
        {"19", "duck", 6, 97, 89, true},          {"20", "icecream", 4, 72, 102, false},
        {"21", "frog", 5, 99, 86, true},          {"22", "robot", 7, 78, 100, false},
        {"23", "owl", 6, 84, 99, true},           {"24", "tractor", 7, 108, 84, true},
        {"25", "rabbit", 6, 80, 100, true},       {"26", "sailboat", 6, 91, 99, false},
        {"27", "dog", 6, 100, 89, true},          {"28", "cow", 6, 119, 88, true},
        {"29", "firetruck", 7, 110, 73, false},   {"30", "penguin", 6, 76, 99, true},
    };
    // Of these entries only puzzle "10" gets a fixed_layout, with six records for its 4 pieces
    // plus Solution and Shadow. A change to that row's piece count needs a matching change there.
    // place_subject refuses an exact-frame subject whose puzzle has none.
    std::vector<PuzzleSpec> out;
    for (const Row& r : rows) {
      PuzzleSpec p;
      p.id = r.id;
      p.subject = r.subject;
      p.pieces = r.pieces;
      p.thumb_w = r.tw;
      p.thumb_h = r.th;
      p.thumb_trimmed = r.trimmed;
      out.push_back(p);
    }
    // Puzzle "10" keeps exactly the layout that the boards were tuned on.
    out[9].fixed_layout = {
        {"Solution", {}, {}, 499, 403, 1049, 730}, {"Shadow", {}, {}, 499, 403, 1049, 730},
        {"1", 1303, 169, 499, 429, 414, 450},      {"2", 70, 405, 672, 403, 389, 328},
        {"3", 1608, 731, 898, 637, 369, 415},      {"4", 544, 931, 1196, 620, 357, 519},
    };
    return out;
  }();
  return list;
}

// These are subject names, not ids; each also appears as a subject in the table above.
const std::vector<std::string>& older_puzzle_names() {
  static const std::vector<std::string> names = {"apple", "fish", "duck"};
  return names;
}

// Compares ids as text, so "7" does not find "07". An unknown id throws instead of returning a
// placeholder.
const PuzzleSpec& puzzle(const std::string& id) {
  for (const auto& p : puzzles()) {
    if (p.id == id) return p;
  }
  throw std::out_of_range("no puzzle " + id);
}

// Only joins the path, without a trailing slash; an id that is not in the table is not noticed
// here.
std::string puzzle_folder(const std::string& id) {
  return "Assets/Pelmo/Puzzles/" + id;
}

// Lists only some of the puzzles, so code looking up an id must expect to find no entry.
const std::vector<PuzzleAnimation>& puzzle_animations() {
  static const std::vector<PuzzleAnimation> list = {{"05", 1, 0, -10},
                                                    {"10", 1, -6, -6},
                                                    {"15", 1, -4, 0},
                                                    {"23", 1, -4, 0},
                                                    {"25", 0.99, -25, -20}};
  return list;
}

// Calls puzzles() while building its own table; puzzles() must therefore never call back into this
// function, since re-entering a static's initialisation is undefined.
const SheetSpec& thumbnails_sheet() {
  static const SheetSpec sheet = [] {
    SheetSpec s{"mainmenu", "Assets/Pelmo/Puzzles/MainMenu", 646, 493, {}, "thumbs"};
    for (const auto& p : puzzles()) {
      FrameSpec f;
      f.name = p.id;
      f.width = p.thumb_w;
      f.height = p.thumb_h;
      f.trimmed = p.thumb_trimmed;
      // The source size equals the frame size even for frames marked trimmed: "01" has 112 x 82
      // for both.
      f.source_width = p.thumb_w;
      f.source_height = p.thumb_h;
      // Pins this one frame; the others leave fixed_at as FrameSpec sets it.
      if (p.id == "01") f.fixed_at = std::pair{450, 91};
      s.frames.push_back(f);
    }
    return s;
  }();
  return sheet;
}

}  // namespace themegen
