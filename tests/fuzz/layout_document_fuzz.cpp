// The older layout documents (plain, version 2, version 3) from arbitrary
// bytes: no crash, and the layers read are ones the converter can show:
// every position finite, every piece and fixed layer with a file name, the
// outline one of the layers; the export of them stays finite too.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/Scenes/Puzzle/old/LayoutDocument.h"
#include "engine/core/Trace.h"
#include "engine/data/Xml.h"

using namespace app::puzzle::old;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::setConsoleSink([](const std::string&) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto root = engine::parseXml(text, "fuzz.xml");
  if (!root) return 0;
  const DocumentKind kind = documentKind(*root);
  const float o = documentOffset(kind, true, false, 360, 320);
  const DocumentPlan plan = readLayoutDocument(*root, o, 320, "fuzz.xml");
  if (plan.outline && *plan.outline >= plan.layers.size()) std::abort();
  std::vector<ShownItem> pieces;
  for (const auto& l : plan.layers) {
    if (!std::isfinite(l.at.x + l.at.y + l.start.x + l.start.y)) std::abort();
    if (l.role != DocumentLayer::Role::Solution && l.file.empty()) std::abort();
    if (l.role == DocumentLayer::Role::Piece)
      pieces.push_back({l.file, l.start.x, l.start.y, 10, 10, l.at.x, l.at.y});
  }
  if (!plan.outline) return 0;
  const auto& outline = plan.layers[*plan.outline];
  const StoredLayout stored =
      exportLayout(kind, {outline.file, outline.at.x, outline.at.y, 10, 10, 0, 0}, pieces);
  if (!std::isfinite(stored.shadow.x + stored.shadow.y)) std::abort();
  for (const auto& p : stored.pieces)
    if (!std::isfinite(p.x + p.y + p.tx + p.ty)) std::abort();
  return 0;
}
