/*
 * Turns the stored JSON text of an older puzzle into a StoredLayout and back. parseStoredLayout
 * parses the text, then puts the outline and each piece through isPicturePath and coordinates,
 * which relies on numberOf and, for strings, decimalOf. The outline is checked first: without a
 * good one the layout is refused and the pieces are not looked at. storedLayoutJson goes the other
 * way and checks nothing, so its caller answers for the values.
 */
#include "app/Scenes/Puzzle/old/StoredLayout.h"

#include <charconv>
#include <cmath>

#include "engine/core/Trace.h"
#include "engine/data/Json.h"

namespace app::puzzle::old {

namespace {

bool endsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The four coordinates of a record, or nothing when one is missing or bad.
bool coordinates(const engine::Value& record, std::initializer_list<const char*> keys,
                 std::initializer_list<double*> out) {
  // Keys and targets pair up by position, so out must hold at least as many pointers as there are
  // keys. Targets before a bad key are already written when this returns false, so the caller must
  // drop the record.
  auto o = out.begin();
  for (const char* key : keys) {
    const auto n = numberOf(record[key]);
    if (!n) return false;
    **o++ = *n;
  }
  return true;
}

}  // namespace

bool isPicturePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
      path.find('\0') != std::string_view::npos)
    return false;
  // No part may climb out of the resource folder or be empty.
  size_t start = 0;
  // The bound is <= so that a path ending in a slash is caught: for "a/" the second round starts
  // at 2, which is the size, and finds an empty part.
  while (start <= path.size()) {
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return endsWith(path, ".png") || endsWith(path, ".jpg");
}

std::optional<double> decimalOf(std::string_view text) {
  text = trimmed(text);
  double v = 0;
  const char* end = text.data() + text.size();
  auto r = std::from_chars(text.data(), end, v);
  // from_chars stops at the first character it cannot use, so r.ptr must have reached the end:
  // "12px" stops after 12 and is refused. It also reads "inf" and "nan", which the isfinite test
  // turns away.
  if (text.empty() || r.ec != std::errc() || r.ptr != end || !std::isfinite(v)) return std::nullopt;
  return v;
}

double asWritten(float v) {
  if (!std::isfinite(v)) return v;
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, v).ptr;
  double d = v;
  std::from_chars(text, end, d);
  return d;
}

std::optional<double> numberOf(const engine::Value& v) {
  if (v.isNumber()) {
    const double n = v.asNumber();
    return std::isfinite(n) ? std::optional<double>(n) : std::nullopt;
  }
  if (v.isString()) return decimalOf(v.asString());
  return std::nullopt;
}

std::optional<StoredLayout> parseStoredLayout(std::string_view json, const std::string& name) {
  const std::string where = "the stored layout of " + name;
  const auto doc = engine::parseJson(json, where);
  if (!doc) return std::nullopt;
  if (!doc->isTable()) {
    engine::console(where + " is not an object");
    return std::nullopt;
  }
  StoredLayout layout;
  const engine::Value& shadow = (*doc)["shadow"];
  layout.shadow.source = shadow["source"].asString();
  if (!shadow.isTable() || !isPicturePath(layout.shadow.source) ||
      !coordinates(shadow, {"x", "y"}, {&layout.shadow.x, &layout.shadow.y})) {
    engine::console(where + " has no usable outline");
    return std::nullopt;
  }
  const engine::Value& pieces = (*doc)["pieces"];
  for (size_t i = 0; i < pieces.size() && pieces.isArray(); ++i) {
    const engine::Value& record = pieces[i];
    StoredPiece p;
    p.source = record["source"].asString();
    if (!record.isTable() || !isPicturePath(p.source) ||
        !coordinates(record, {"tx", "ty", "x", "y"}, {&p.tx, &p.ty, &p.x, &p.y})) {
      // The number counts from 1 over the stored array, skipped pieces included, so it still
      // points at the right record after an earlier piece was dropped.
      engine::console(where + ": piece " + std::to_string(i + 1) + " is skipped, it is not usable");
      continue;
    }
    layout.pieces.push_back(std::move(p));
  }
  if (layout.pieces.empty()) {
    engine::console(where + " has no usable piece");
    return std::nullopt;
  }
  return layout;
}

std::string storedLayoutJson(const StoredLayout& layout) {
  engine::Value shadow = engine::Value::table();
  shadow.set("source", layout.shadow.source);
  shadow.set("x", layout.shadow.x);
  shadow.set("y", layout.shadow.y);
  engine::Value pieces = engine::Value::array();
  for (const StoredPiece& p : layout.pieces) {
    engine::Value record = engine::Value::table();
    record.set("source", p.source);
    record.set("tx", p.tx);
    record.set("ty", p.ty);
    record.set("x", p.x);
    record.set("y", p.y);
    pieces.push(std::move(record));
  }
  engine::Value doc = engine::Value::table();
  doc.set("shadow", std::move(shadow));
  doc.set("pieces", std::move(pieces));
  return engine::toJson(doc);
}

}  // namespace app::puzzle::old
