/*
 * Reads the layout of a shape puzzle and checks that the puzzle can be shown. completePuzzle calls
 * loadPuzzleLayout, which finds the file and passes its text to parsePuzzleLayout; there readEntry
 * checks one record at a time. Unlike a list that skips bad items, a layout is all or nothing: the
 * first fault or missing image gives no puzzle. The path helpers keep the layout, its images and
 * the skeleton under one folder.
 */
#include "app/Assets/PuzzleLayout.h"

#include <charconv>
#include <cmath>

#include "app/config.h"
#include "engine/core/Trace.h"
#include "engine/data/Json.h"
#include "engine/render/Resources.h"
#include "engine/storage/Files.h"

namespace app {

namespace {

using engine::Value;

// The number a decimal text denotes ("0499" is 499); a number is taken as it
// is. Nothing for anything else, or for a value that is not finite.
std::optional<double> decimal(const Value& v) {
  double out = 0;
  if (v.isNumber()) {
    out = v.asNumber();
  } else if (v.isString()) {
    const std::string s = v.asString();
    const char* first = s.data();
    const char* last = s.data() + s.size();
    // std::from_chars does not accept a leading plus sign, so it is stepped over.
    if (first != last && *first == '+') ++first;
    const auto [end, ec] = std::from_chars(first, last, out);
    // The whole text must be used up: "12px" stops at the p and is refused. A lone "+" leaves
    // nothing to read and is refused as well.
    if (ec != std::errc() || end != last || first == last) return std::nullopt;
  } else {
    return std::nullopt;
  }
  // std::from_chars also accepts "inf" and "nan", which are no use as a place or size.
  if (!std::isfinite(out)) return std::nullopt;
  return out;
}

// The record's fault, or nothing when it is a good record named `want`.
std::optional<std::string> readEntry(const Value& r, const std::string& want, bool piece,
                                     LayoutEntry& e) {
  if (!r.isTable()) return "record " + want + " is not a record";
  // PuzzleLayout finds its entries by position, so a record in the wrong place would be taken for
  // another one.
  if (r["name"].asString() != want) return "record " + want + " is missing or out of order";
  e.name = want;
  for (auto [key, field] : {std::pair{"x", &e.x}, {"y", &e.y}, {"w", &e.w}, {"h", &e.h}}) {
    const auto n = decimal(r[key]);
    if (!n) return "record " + want + " has no number " + key;
    *field = *n;
  }
  if (e.w <= 0 || e.h <= 0) return "record " + want + " has no size";
  // A waiting place is optional but must be whole: one of sx and sy without the other is a fault.
  // With neither, startX and startY fall back to the solved place.
  if (piece && (r.has("sx") || r.has("sy"))) {
    e.sx = decimal(r["sx"]);
    e.sy = decimal(r["sy"]);
    if (!e.sx || !e.sy) return "record " + want + " has a bad waiting place";
  }
  return std::nullopt;
}

}  // namespace

std::string puzzleFolder(const std::string& id) {
  return "Assets/" + std::string(current_teheme) + "/Puzzles/" + id + "/";
}

std::string entryImage(const std::string& id, const std::string& name) {
  return puzzleFolder(id) + name + ".png";
}

std::string animationSkeleton(const std::string& id) {
  return puzzleFolder(id) + "Animation/" + id + ".json";
}

std::optional<PuzzleLayout> parsePuzzleLayout(std::string_view text, const std::string& id,
                                              const std::string& source) {
  const std::optional<Value> doc = engine::parseJson(text, source);
  if (!doc) return std::nullopt;
  auto bad = [&](const std::string& why) -> std::optional<PuzzleLayout> {
    engine::console("puzzle layout " + source + ": " + why);
    return std::nullopt;
  };
  if (!doc->isArray()) return bad("not a list of records");
  // The smallest layout has Solution, Shadow and one piece.
  if (doc->size() < 3) return bad("no pieces");
  PuzzleLayout layout;
  layout.id = id;
  for (size_t i = 0; i < doc->size(); ++i) {
    // Pieces are numbered from 1 and start at index 2, so index 2 must be named "1" and index 4
    // must be named "3".
    const std::string want = i == 0 ? "Solution" : i == 1 ? "Shadow" : std::to_string(i - 1);
    LayoutEntry e;
    if (auto fault = readEntry((*doc)[i], want, i >= 2, e)) return bad(*fault);
    layout.entries.push_back(std::move(e));
  }
  return layout;
}

std::optional<PuzzleLayout> loadPuzzleLayout(const engine::Files& files, const std::string& id) {
  const std::string path = puzzleFolder(id) + id + ".json";
  if (!files.exists(engine::Files::Root::Resources, path)) {
    engine::console("puzzle " + id + ": no layout " + path);
    return std::nullopt;
  }
  const auto text = files.read(engine::Files::Root::Resources, path);
  if (!text) return std::nullopt;
  return parsePuzzleLayout(*text, id, path);
}

std::optional<PuzzleLayout> completePuzzle(const engine::Files& files,
                                           const engine::Resources& resources,
                                           const std::string& id) {
  auto layout = loadPuzzleLayout(files, id);
  if (!layout) return std::nullopt;
  for (const LayoutEntry& e : layout->entries) {
    const std::string image = entryImage(id, e.name);
    // An empty file name means that the resources found no file for this image.
    if (resources.choose(image).file.empty()) {
      engine::console("puzzle " + id + ": no image " + image);
      return std::nullopt;
    }
  }
  return layout;
}

}  // namespace app
