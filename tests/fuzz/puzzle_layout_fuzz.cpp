// Puzzle layouts from arbitrary bytes: no crash, and a layout that reads is
// one the boards can build from: Solution, Shadow, then pieces "1" to "n",
// every size positive and every value finite.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/Assets/PuzzleLayout.h"
#include "engine/core/Trace.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::setConsoleSink([](const std::string&) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto layout = app::parsePuzzleLayout(text, "01", "fuzz.json");
  if (!layout) return 0;
  if (layout->pieceCount() < 1 || layout->solution().name != "Solution" ||
      layout->shadow().name != "Shadow")
    std::abort();
  for (size_t i = 0; i < layout->entries.size(); ++i) {
    const app::LayoutEntry& e = layout->entries[i];
    if (i >= 2 && e.name != std::to_string(i - 1)) std::abort();
    if (!(e.w > 0) || !(e.h > 0) || !std::isfinite(e.x + e.y + e.w + e.h + e.startX() + e.startY()))
      std::abort();
  }
  return 0;
}
