/*
 * Builds the older puzzles and the converter's armchair, then writes their pictures, layout
 * documents, layout module and database. The older puzzles are derived from the shape puzzles'
 * subjects: a design-space layout is scaled to points, its pieces are scattered beside the
 * picture, and the result is cached together with the data needed to draw it. The armchair comes
 * from a small table of parts instead. Both end up as OlderPuzzle values, but the older puzzles
 * hold centres while the armchair holds top-left corners, so code that takes either must know
 * which it has. Picture lists, layouts and pieces are matched by index, so their order has to
 * agree throughout.
 */
#include "themegen/old/older_puzzles.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/data/Database.h"
#include "themegen/common/images.h"
#include "themegen/common/placement.h"
#include "themegen/common/puzzle_list.h"
#include "themegen/old/manifest.h"

namespace themegen::old {

namespace {

// The area the older screen centres across the screen, and where a picture
// stands in it.
constexpr double kArea = 480;
constexpr double kCentreY = 250;
constexpr double kPictureSize = 230;  // the longer side of an older picture
constexpr double kColumnGap = 28;     // between the picture and a column of pieces
// The band down which waiting pieces are spread. Its middle is kCentreY, so a column of three
// stands at 120, 250 and 380.
constexpr double kTop = 55, kBottom = 445;

// The reference points into puzzles(), so nothing is copied. An unknown subject throws instead of
// giving an empty spec.
const PuzzleSpec& spec_of(const std::string& subject) {
  for (const PuzzleSpec& p : puzzles())
    if (p.subject == subject) return p;
  throw std::out_of_range("no puzzle subject " + subject);
}

// Pieces wait in two columns beside the picture, the larger ones first,
// spread evenly down each column.
void scatter(std::vector<OlderPiece>& pieces, double picture_w) {
  std::vector<size_t> order(pieces.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Sorting indices leaves the pieces in layout order, which the picture writers depend on. The
  // stable sort keeps pieces of equal area in that order too, so the result is the same on each
  // run.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return pieces[a].w * pieces[a].h > pieces[b].w * pieces[b].h;
  });
  std::vector<size_t> columns[2];
  // Deals the sorted pieces out in turn: the largest goes left, the second right, the third left.
  // With an odd count the left column gets one more.
  for (size_t k = 0; k < order.size(); ++k) columns[k % 2].push_back(order[k]);
  for (int side = 0; side < 2; ++side) {
    const auto& col = columns[side];
    for (size_t j = 0; j < col.size(); ++j) {
      OlderPiece& p = pieces[col[j]];
      // Measured from the area's middle to the piece's centre, so the gap to the picture is
      // kColumnGap whatever the piece's width. With a picture 230 wide and a piece 60 wide this is
      // 115 + 28 + 30 = 173, which puts the centre at x 67 or 413.
      const double half = picture_w / 2 + kColumnGap + p.w / 2.0;
      p.start = {kArea / 2 + (side == 0 ? -half : half),
                 kTop + (kBottom - kTop) * (j + 0.5) / static_cast<double>(col.size())};
    }
  }
}

// Keeps the subject and its placement beside the finished puzzle, because drawing the pictures
// later needs both. `k` is the number of points per design unit.
struct Made {
  OlderPuzzle puzzle;
  Subject subject;
  SubjectPlacement at;
  double k = 1;
};

Made make_older(const std::string& name) {
  Made m;
  const PuzzleSpec& spec = spec_of(name);
  m.subject = make_subject(spec.subject);
  m.at = place_subject(spec, m.subject);
  // Entry 0 frames the whole picture and gives the scale. Pieces begin at entry 2, which is why
  // the loop below starts there.
  const LayoutEntry& sol = m.at.layout[0];
  // Scales by the longer side, so the shape is kept: a box of 920 x 460 gives k = 0.25 and a
  // picture of 230 x 115.
  m.k = kPictureSize / std::max(sol.w, sol.h);
  OlderPuzzle& p = m.puzzle;
  p.name = name;
  p.folder = std::string(kPictures) + "/" + name;
  p.shadow_w = static_cast<int>(std::ceil(sol.w * m.k));
  p.shadow_h = static_cast<int>(std::ceil(sol.h * m.k));
  p.centre = {kArea / 2, kCentreY};
  for (size_t i = 2; i < m.at.layout.size(); ++i) {
    const LayoutEntry& e = m.at.layout[i];
    OlderPiece piece;
    piece.file = e.name + ".png";
    piece.w = static_cast<int>(std::ceil(e.w * m.k));
    piece.h = static_cast<int>(std::ceil(e.h * m.k));
    // The offset between the two centres is scaled and then added to the outline's centre. At k =
    // 0.25, a piece centred 100 units right of the picture's centre lands at x 240 + 25 = 265.
    piece.place = {p.centre.x + (e.x + e.w / 2.0 - sol.x - sol.w / 2.0) * m.k,
                   p.centre.y + (e.y + e.h / 2.0 - sol.y - sol.h / 2.0) * m.k};
    p.pieces.push_back(piece);
  }
  // Has to come after the loop: it ranks the pieces against each other by size and fills in the
  // `start` that the loop leaves at zero.
  scatter(p.pieces, p.shadow_w);
  return m;
}

// Built once and never changed, so write_older_puzzle may hold a pointer into the list.
const std::vector<Made>& made() {
  static const std::vector<Made> list = [] {
    std::vector<Made> v;
    for (const std::string& name : older_puzzle_names()) v.push_back(make_older(name));
    return v;
  }();
  return list;
}

// Paints a design-space box of the picture into an image of w x h.
void paint_box(cairo_t* cr, const Made& m, const LayoutEntry& box, int w, int h, int piece,
               bool silhouette) {
  // The axes are scaled separately because w and h were rounded up one by one. A box of 300 x 201
  // at k = 230/300 becomes 230 x 155, so y is stretched slightly more than x and the box fills the
  // image to its edges.
  cairo_scale(cr, w / static_cast<double>(box.w), h / static_cast<double>(box.h));
  // Comes after the scaling so that the shift is in design units; it brings the box's corner to
  // the image's origin.
  cairo_translate(cr, -box.x, -box.y);
  if (!silhouette) {
    draw_parts(cr, m.subject, m.at, piece);
    return;
  }
  // Draws all parts into a temporary group and uses only the group's alpha, so the parts' colours
  // vanish and the outline is one flat grey. The popped pattern belongs to this function and must
  // be destroyed here.
  cairo_push_group(cr);
  draw_parts(cr, m.subject, m.at, 0);
  cairo_pattern_t* mask = cairo_pop_group(cr);
  cairo_set_source_rgb(cr, 0.50, 0.49, 0.55);
  cairo_mask(cr, mask);
  cairo_pattern_destroy(mask);
}

// ---- The armchair -----------------------------------------------------------

struct ChairPart {
  // Also selects the shape: chair_part compares it with "5.png" and "1.png", so renaming a file
  // changes how its part is drawn.
  const char* file;
  double x, y, w, h;  // in the chair's own points
  Color color;
  Point start;  // where the piece waits in the converter (top-left)
};
// The box that the parts fill together: the right arm ends at 133 + 43 = 176 and the base at 118 +
// 42 = 160. Moving or resizing a part may mean changing these as well.
constexpr double kChairW = 176, kChairH = 160;
const Color kCloth = hex(0xe8505b), kCushion = hex(0xf48a8f), kWood = hex(0x9a5b2e);
// The converter shows its group at x 0, so the chair stands at the left and
// its pieces wait to its right, within the narrowest screen.
const ChairPart kChair[] = {
    {"1.png", 24, 0, 128, 99, kCloth, {240, 50}},      // the back
    {"2.png", 0, 46, 43, 83, kCloth, {420, 60}},       // the left arm
    {"3.png", 133, 46, 43, 83, kCloth, {500, 60}},     // the right arm
    {"4.png", 29, 83, 118, 42, kCushion, {410, 200}},  // the seat
    {"5.png", 10, 118, 156, 42, kWood, {240, 380}},    // the base with its legs
};
// Where the converter shows the chair (top-left, in the area at x 0).
constexpr double kChairLeft = 30, kChairTop = 165;

// Draws in the part's own box with its corner at the origin. A piece image uses that directly,
// while the outline has to translate to the part's place first.
void chair_part(cairo_t* cr, const ChairPart& p) {
  const double w = p.w, h = p.h;
  if (std::string(p.file) == "5.png") {
    // The legs go first so that the rail covers their tops: they begin at y 16 and the rail
    // reaches down to 24. With w = 156 they stand at x 14 and 127, each 14 points from its side.
    for (double lx : {14.0, w - 29.0})
      blob(
          cr, [=](cairo_t* c) { rounded_rect(c, lx, 16, 15, h - 19, 4); }, darker(p.color, 0.15),
          3);
    blob(
        cr, [=](cairo_t* c) { rounded_rect(c, 3, 3, w - 6, 21, 8); }, p.color, 3);
    return;
  }
  blob(
      cr, [=](cairo_t* c) { rounded_rect(c, 3, 3, w - 6, h - 6, std::min(w, h) * 0.32); }, p.color,
      3.5);
  if (std::string(p.file) == "1.png") {  // buttons in the back
    // Places the buttons at 0.3, 0.5 and 0.7 of the width, evenly about the middle.
    for (int i = 0; i < 3; ++i) {
      ellipse(cr, w * (0.3 + 0.2 * i), h * 0.42, 3.5, 3.5);
      set(cr, darker(p.color, 0.3));
      cairo_fill(cr);
    }
  }
}

const OlderPuzzle& make_armchair() {
  static const OlderPuzzle chair = [] {
    OlderPuzzle p;
    p.name = kConverterPuzzle;
    p.folder = std::string(kPictures) + "/" + kConverterPuzzle;
    p.shadow_w = static_cast<int>(kChairW);
    p.shadow_h = static_cast<int>(kChairH);
    p.centre = {kChairLeft, kChairTop};  // the outline's top-left
    // Follows the table's order, so piece i is kChair[i]; write_armchair relies on this when it
    // pairs pictures with parts. The sizes in the table are whole numbers, so the casts lose
    // nothing.
    for (const ChairPart& c : kChair) {
      OlderPiece piece;
      piece.file = c.file;
      piece.w = static_cast<int>(c.w);
      piece.h = static_cast<int>(c.h);
      piece.place = {kChairLeft + c.x, kChairTop + c.y};
      piece.start = c.start;
      p.pieces.push_back(piece);
    }
    return p;
  }();
  return chair;
}

// ---- Documents --------------------------------------------------------------

std::string num(double v) {
  // The default format drops trailing zeros, so 47.0 is written as "47" and 2.5 stays "2.5". Ten
  // significant digits keep the values here out of exponent notation.
  std::ostringstream s;
  s.precision(10);
  s << v;
  return s.str();
}

// The vertical offsets of a tall screen without letterbox bands.
constexpr double kOffsetV3 = 47, kOffsetV2 = -30, kOffsetPlain = 20;

// Attributes come out in the order given. Values are not escaped, so they must not contain quotes,
// ampersands or angle brackets.
std::string layer(const std::vector<std::pair<std::string, std::string>>& attributes) {
  std::string out = "  <layer";
  for (const auto& [k, v] : attributes) out += " " + k + "=\"" + v + "\"";
  return out + "/>\n";
}

}  // namespace

std::vector<ImageSpec> OlderPuzzle::pictures() const {
  std::vector<ImageSpec> v;
  // The outline must stay first: both writers take specs[0] as the outline and the following
  // entries as the pieces in order.
  v.push_back({path("Shadow.png"), shadow_w, shadow_h, "older"});
  for (const OlderPiece& p : pieces) v.push_back({path(p.file), p.w, p.h, "older"});
  return v;
}

const std::vector<OlderPuzzle>& older_puzzles() {
  static const std::vector<OlderPuzzle> list = [] {
    std::vector<OlderPuzzle> v;
    for (const Made& m : made()) v.push_back(m.puzzle);
    return v;
  }();
  return list;
}

void write_older_puzzle(const fs::path& root, const OlderPuzzle& puzzle) {
  const Made* m = nullptr;
  // Looks the puzzle up by name, so a copy of an older puzzle works too. The armchair is not in
  // this list and would throw; it has its own writer.
  for (const Made& x : made())
    if (x.puzzle.name == puzzle.name) m = &x;
  if (!m) throw std::out_of_range("no older puzzle " + puzzle.name);
  const auto specs = puzzle.pictures();
  write_picture(root, specs[0], [&](cairo_t* cr) {
    paint_box(cr, *m, m->at.layout[0], specs[0].width, specs[0].height, 0, true);
  });
  for (size_t i = 1; i < specs.size(); ++i) {
    write_picture(root, specs[i], [&](cairo_t* cr) {
      // The picture list has one entry before the pieces and the layout has two, hence i + 1:
      // specs[1] is drawn from layout[2] as piece 1. Piece numbers start at 1 because 0 means
      // every part.
      paint_box(cr, *m, m->at.layout[i + 1], specs[i].width, specs[i].height, static_cast<int>(i),
                false);
    });
  }
}

const OlderPuzzle& armchair() {
  return make_armchair();
}

void write_armchair(const fs::path& root) {
  const OlderPuzzle& chair = armchair();
  const auto specs = chair.pictures();
  write_picture(root, specs[0], [&](cairo_t* cr) {
    cairo_push_group(cr);
    for (const ChairPart& c : kChair) {
      // Save and restore undo each part's shift; without them the offsets would add up from part
      // to part.
      cairo_save(cr);
      cairo_translate(cr, c.x, c.y);
      chair_part(cr, c);
      cairo_restore(cr);
    }
    cairo_pattern_t* mask = cairo_pop_group(cr);
    cairo_set_source_rgb(cr, 0.50, 0.49, 0.55);
    cairo_mask(cr, mask);
    cairo_pattern_destroy(mask);
  });
  for (size_t i = 0; i < std::size(kChair); ++i)
    write_picture(root, specs[i + 1], [&](cairo_t* cr) { chair_part(cr, kChair[i]); });

  // The layout module of the puzzle, in the design space (four units a point),
  // which the converter writes to the console.
  nlohmann::ordered_json module = nlohmann::ordered_json::array();
  auto design = [](double v) { return num(std::round(v * 4)); };
  // Moves the chair's centre to (1024, 768) in the design space. The centre is at (118, 245)
  // points, or (472, 980) units, so dx = 552 and dy = -212, and the chair's left edge lands at 120
  // + 552 = 672.
  const double dx = 1024 - (kChairLeft + kChairW / 2) * 4, dy = 768 - (kChairTop + kChairH / 2) * 4;
  auto entry = [&](const std::string& name, double x, double y, double w, double h,
                   const Point* start) {
    nlohmann::ordered_json e;
    e["name"] = name;
    // The outline records have no waiting place, so sx and sy are left out, not written as zero.
    // The ordered JSON type keeps the fields in the order they are set here.
    if (start) {
      e["sx"] = num(std::round(start->x * 4 + dx));
      e["sy"] = num(std::round(start->y * 4 + dy));
    }
    e["x"] = num(std::round(x * 4 + dx));
    e["y"] = num(std::round(y * 4 + dy));
    e["w"] = design(w);
    e["h"] = design(h);
    module.push_back(e);
  };
  entry("Solution", kChairLeft, kChairTop, kChairW, kChairH, nullptr);
  entry("Shadow", kChairLeft, kChairTop, kChairW, kChairH, nullptr);
  for (size_t i = 0; i < chair.pieces.size(); ++i) {
    const OlderPiece& p = chair.pieces[i];
    entry(std::to_string(i + 1), p.place.x, p.place.y, p.w, p.h, &p.start);
  }
  write_file(
      root,
      std::string("Assets/Pelmo/Puzzles/") + kConverterPuzzle + "/" + kConverterPuzzle + ".json",
      module.dump(1) + "\n");
}

// Each kind states the same places in its own coordinates. The outline's corner (30, 165) becomes
// x 60, y 424 in "v3", which adds 47 and then doubles, and "30, 195" in "v2". The plain form gives
// the centre, counted from the bottom: "118, 222", from 487 - 245 - 20. A kind that is neither
// "v3" nor "v2" gets the plain form.
std::string layout_document(const std::string& kind) {
  const OlderPuzzle& chair = armchair();
  const double Hc = kDocumentCanvasHeight;
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  if (kind == "v3") {
    auto twice = [](double v) { return num(v * 2); };
    out += "<puzzle name=\"armchair\" v3=\"1\">\n";
    out += layer({{"name", "Background"}});
    out += layer({{"name", "Shadow"},
                  {"shadow", "1"},
                  {"x", twice(chair.centre.x)},
                  {"y", twice(chair.centre.y + kOffsetV3)}});
    out += layer({{"name", "solution"}, {"solution", "1"}});
    for (const OlderPiece& p : chair.pieces) {
      // Cuts the four characters of ".png", so the layer is named "1", "2" and so on.
      out += layer({{"name", p.file.substr(0, p.file.size() - 4)},
                    {"x", twice(p.start.x)},
                    {"y", twice(p.start.y + kOffsetV3)},
                    {"tx", twice(p.place.x)},
                    {"ty", twice(p.place.y + kOffsetV3)}});
    }
  } else if (kind == "v2") {
    // The offset is negative, so subtracting it moves the point down by 30.
    auto at = [](Point p) { return num(p.x) + ", " + num(p.y - kOffsetV2); };
    out += "<puzzle name=\"armchair\" v2=\"1\">\n";
    out += layer({{"name", "Background"}, {"source", "Background.png"}});
    out += layer({{"name", "Shadow"},
                  {"source", "Shadow.png"},
                  {"interactive", "false"},
                  {"position", at(chair.centre)}});
    out += layer({{"name", "solution"}});
    for (const OlderPiece& p : chair.pieces) {
      out += layer({{"name", "piece " + p.file},
                    {"source", p.file},
                    {"interactive", "true"},
                    {"position", at(p.place)},
                    {"sposition", at(p.start)}});
    }
  } else {
    // Centres, y counted up from the canvas's bottom.
    auto at = [Hc](Point p, double w, double h) {
      return num(p.x + w / 2) + ", " + num(Hc - (p.y + h / 2) - kOffsetPlain);
    };
    out += "<puzzle name=\"armchair\">\n";
    out += layer({{"name", "Background"}, {"source", "Background.png"}});
    out += layer({{"name", "Shadow"},
                  {"source", "Shadow.png"},
                  {"interactive", "false"},
                  {"position", at(chair.centre, chair.shadow_w, chair.shadow_h)}});
    out += layer({{"name", "solution"}});
    for (const OlderPiece& p : chair.pieces) {
      out += layer({{"name", "piece " + p.file},
                    {"source", p.file},
                    {"interactive", "true"},
                    {"position", at(p.place, p.w, p.h)},
                    {"sposition", at(p.start, p.w, p.h)}});
    }
  }
  return out + "</puzzle>\n";
}

// Writes the coordinates as they stand, as numbers, without converting corners to centres. The
// older puzzles already hold centres; the armchair has to go through armchair_export_text first.
std::string stored_layout_text(const OlderPuzzle& puzzle) {
  nlohmann::ordered_json doc;
  doc["shadow"] = {
      {"source", puzzle.path("Shadow.png")}, {"x", puzzle.centre.x}, {"y", puzzle.centre.y}};
  doc["pieces"] = nlohmann::ordered_json::array();
  for (const OlderPiece& p : puzzle.pieces) {
    doc["pieces"].push_back({{"source", puzzle.path(p.file)},
                             {"tx", p.place.x},
                             {"ty", p.place.y},
                             {"x", p.start.x},
                             {"y", p.start.y}});
  }
  return doc.dump();
}

std::string armchair_export_text() {
  // As the converter exports its documents right after the opening: the
  // outline (its picture alone) and every piece (its picture and its drop
  // shadow, one point larger) given by their centres.
  const OlderPuzzle& chair = armchair();
  // Works on a copy, because armchair() returns the shared instance that the other writers read as
  // corners.
  OlderPuzzle centred = chair;
  centred.centre = {chair.centre.x + chair.shadow_w / 2.0, chair.centre.y + chair.shadow_h / 2.0};
  for (OlderPiece& p : centred.pieces) {
    // The first piece, 128 x 99 at (54, 165), moves by 64.5 and 50 to (118.5, 215).
    p.place = {p.place.x + (p.w + 1) / 2.0, p.place.y + (p.h + 1) / 2.0};
    p.start = {p.start.x + (p.w + 1) / 2.0, p.start.y + (p.h + 1) / 2.0};
  }
  return stored_layout_text(centred);
}

void write_documents(const fs::path& root) {
  for (const char* kind : {"v3", "v2", "plain"})
    write_file(root, document_path(kind), layout_document(kind));
}

void write_database(const fs::path& root, ScratchDir& scratch) {
  const fs::path file = scratch.file("data.db");
  std::error_code ec;
  // Removes a leftover from an earlier run so that the table is created in a new file. With the
  // error code given, a file that does not exist is no failure.
  fs::remove(file, ec);
  {
    // The inner block ends the database object's life before the file's bytes are read below.
    engine::Database db;
    if (!db.open(file, engine::Database::Mode::Create) ||
        !db.execute("CREATE TABLE puzzles (id, value)"))
      throw std::runtime_error("the puzzle database cannot be made: " + db.lastError());
    auto add = [&](const std::string& id, const std::string& value) {
      // Bound parameters carry the JSON text with its quotes unchanged, so nothing needs escaping.
      if (!db.execute("INSERT INTO puzzles (id, value) VALUES (?, ?)", {id, value}))
        throw std::runtime_error("the puzzle database cannot take " + id);
    };
    for (const OlderPuzzle& p : older_puzzles()) add(p.name, stored_layout_text(p));
    add(kConverterPuzzle, armchair_export_text());
  }
  write_file(root, kDatabase, read_file(file));
  fs::remove(file, ec);
}

}  // namespace themegen::old
