/*
 * Turns a parsed XML layout into a plan of layers in screen coordinates, and turns shown items
 * back into a stored layout of centres. The root's attributes fix the document kind, which then
 * decides the attributes read for each layer, the coordinate formula and the anchoring. The
 * vertical offset is worked out separately by documentOffset and passed in as `o`, so it has to be
 * made for the same kind. A bad layer is reported and dropped while reading goes on, so the plan
 * may hold fewer layers than the root has children.
 */
#include "app/Scenes/Puzzle/old/LayoutDocument.h"

#include <cmath>
#include <limits>

#include "engine/core/Trace.h"

namespace app::puzzle::old {

namespace {

// A file name inside the puzzle's folder: no folder part, nothing hidden.
bool isFileName(const std::string& name) {
  // The emptiness test has to come first, as front() on an empty string is undefined.
  return !name.empty() && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos && name.front() != '.' && isPicturePath(name);
}

// Two numbers as a point; nothing when either is beyond what a float holds.
std::optional<engine::Vec2> pointAt(double x, double y) {
  constexpr double kMost = std::numeric_limits<float>::max();
  // Written as a negated <= so that NaN, which fails every comparison, is refused too. 1e39 is
  // refused as well: it is beyond a float's largest value, about 3.4e38, and casting it would be
  // undefined.
  if (!(std::fabs(x) <= kMost) || !(std::fabs(y) <= kMost)) return std::nullopt;
  return engine::Vec2{static_cast<float>(x), static_cast<float>(y)};
}

// "x, y": cut at every run of commas and blanks.
std::optional<engine::Vec2> pointOf(const std::string* text) {
  if (!text) return std::nullopt;
  std::vector<std::string> parts;
  std::string part;
  // The added comma closes the last part. "12, 34" gives "12" and "34"; the blank after the comma
  // finds an empty part and adds nothing.
  for (char c : *text + ",") {
    if (c == ',' || c == ' ' || c == '\t') {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  // Further parts are ignored: "1 2 3" is read as (1, 2).
  if (parts.size() < 2) return std::nullopt;
  const auto x = decimalOf(parts[0]), y = decimalOf(parts[1]);
  if (!x || !y) return std::nullopt;
  return pointAt(*x, *y);
}

std::optional<engine::Vec2> pairOf(const engine::XmlElement& e, const char* xKey,
                                   const char* yKey) {
  const std::string* xs = e.attribute(xKey);
  const std::string* ys = e.attribute(yKey);
  if (!xs || !ys) return std::nullopt;
  const auto x = decimalOf(*xs), y = decimalOf(*ys);
  if (!x || !y) return std::nullopt;
  return pointAt(*x, *y);
}

// An exact, case-sensitive match; a missing attribute counts as no match.
bool is(const engine::XmlElement& e, const char* key, const char* value) {
  const std::string* v = e.attribute(key);
  return v && *v == value;
}

}  // namespace

// Only the presence of the attribute counts, not its value: v3="0" still makes a version-3
// document.
DocumentKind documentKind(const engine::XmlElement& root) {
  if (root.attribute("v3")) return DocumentKind::V3;
  if (root.attribute("v2")) return DocumentKind::V2;
  return DocumentKind::Plain;
}

float documentOffset(DocumentKind kind, bool tall, bool iPad, float H, float Hc) {
  float start = 0;
  switch (kind) {
    case DocumentKind::V3:
      start = iPad ? 37 : 47;
      break;
    case DocumentKind::V2:
      start = tall ? -30 : -20;
      break;
    case DocumentKind::Plain:
      start = tall ? 20 : 30;
      break;
  }
  // Half the band, to a sixteenth of a unit: sizes that differ by a rounding
  // error of the display's arithmetic make no band (and no stray digits in
  // what the converter exports).
  return start + std::round((H - Hc) / 2 * 16) / 16;
}

DocumentPlan readLayoutDocument(const engine::XmlElement& root, float o, float Hc,
                                const std::string& source) {
  DocumentPlan plan;
  plan.kind = documentKind(root);
  const bool v3 = plan.kind == DocumentKind::V3;
  // Read from the root, not from plan.kind: a document with both attributes has kind V3 and still
  // blends its second child.
  const bool blendsSecond = root.attribute("v2") != nullptr;
  // With Hc = 768 and o = 20, a plain (100, 200) is shown at (100, 548). With o = 47, a version-3
  // (200, 300) is shown at (100, 103).
  auto shown = [&](engine::Vec2 p) -> engine::Vec2 {
    switch (plan.kind) {
      case DocumentKind::Plain:
        return {p.x, Hc - p.y - o};
      case DocumentKind::V2:
        return {p.x, p.y + o};
      case DocumentKind::V3:
        break;
    }
    return {p.x / 2, p.y / 2 - o};
  };

  for (size_t i = 0; i < root.children.size(); ++i) {
    const engine::XmlElement& e = root.children[i];
    const std::string* nameAttr = e.attribute("name");
    const std::string name = nameAttr ? *nameAttr : "";
    if (name == "Background") continue;
    auto skip = [&](const std::string& why) {
      engine::console(source + ": layer " + std::to_string(i + 1) + " (" + name +
                      ") is skipped: " + why);
    };
    DocumentLayer layer;
    layer.name = name;
    layer.topLeft = plan.kind != DocumentKind::Plain;
    // `i` counts the root's children, so a skipped "Background" in first place still makes the
    // next layer the second.
    layer.blended = blendsSecond && i == 1;
    const bool solution = v3 ? is(e, "solution", "1") : name == "solution";
    // Handled before the file name check, because a solution layer has no picture and would be
    // dropped there.
    if (solution) {
      layer.role = DocumentLayer::Role::Solution;
      plan.layers.push_back(std::move(layer));
      continue;
    }
    if (v3) {
      // A version-3 layer without a name gets ".png", which isFileName refuses for its leading
      // dot.
      layer.file = name + ".png";
    } else if (const std::string* s = e.attribute("source")) {
      layer.file = *s;
    }
    if (!isFileName(layer.file)) {
      skip("its picture \"" + layer.file + "\" is not a picture file name");
      continue;
    }
    const bool outline = v3 && is(e, "shadow", "1");
    const bool piece = v3 ? !outline : is(e, "interactive", "true");
    if (piece) {
      const auto place = v3 ? pairOf(e, "tx", "ty") : pointOf(e.attribute("position"));
      const auto start = v3 ? pairOf(e, "x", "y") : pointOf(e.attribute("sposition"));
      if (!place || !start) {
        skip("its place or start is not two numbers");
        continue;
      }
      layer.role = DocumentLayer::Role::Piece;
      layer.at = shown(*place);
      layer.start = shown(*start);
    } else {
      const auto at = v3 ? pairOf(e, "x", "y") : pointOf(e.attribute("position"));
      if (!at) {
        skip("its position is not two numbers");
        continue;
      }
      layer.role = outline ? DocumentLayer::Role::Outline : DocumentLayer::Role::Fixed;
      layer.at = shown(*at);
    }
    plan.layers.push_back(std::move(layer));
    // The outline: the version-3 shadow layer, else the last fixed layer.
    const DocumentLayer& added = plan.layers.back();
    // Each match overwrites the one before, so the last one stays. An index is kept because later
    // push_backs can move the layers in memory.
    if (added.role == DocumentLayer::Role::Outline ||
        (!v3 && added.role == DocumentLayer::Role::Fixed))
      plan.outline = plan.layers.size() - 1;
  }
  return plan;
}

// A top-left position of 100 with a size of 50 is written as 125; in plain documents 100 is
// already the centre and stays 100.
StoredLayout exportLayout(DocumentKind kind, const ShownItem& outline,
                          const std::vector<ShownItem>& pieces) {
  const bool topLeft = kind != DocumentKind::Plain;
  // The scene's numbers are floats: each is written as its shortest text.
  auto centre = [topLeft](float at, float size) { return asWritten(topLeft ? at + size / 2 : at); };
  StoredLayout layout;
  layout.shadow = {outline.source, centre(outline.x, outline.w), centre(outline.y, outline.h)};
  for (const ShownItem& p : pieces) {
    // The order matters: the piece's place goes first, then where it stands now.
    layout.pieces.push_back(
        {p.source, centre(p.endX, p.w), centre(p.endY, p.h), centre(p.x, p.w), centre(p.y, p.h)});
  }
  return layout;
}

}  // namespace app::puzzle::old
