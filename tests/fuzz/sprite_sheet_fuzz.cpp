// Sprite sheet descriptors from arbitrary bytes: no crash, and a descriptor
// that reads names only frames it has: every frame index and every sequence
// frame is a frame number of the sheet, every size finite.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Trace.h"
#include "engine/render/SpriteSheet.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::setConsoleSink([](const std::string&) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  std::vector<std::string> warnings;
  const auto sheet = engine::SpriteSheetData::parse(text, &error, &warnings);
  if (!sheet) {
    if (error.empty()) std::abort();  // a refusal says why
    return 0;
  }
  const int frames = static_cast<int>(sheet->frames.size());
  for (const auto& f : sheet->frames)
    if (!std::isfinite(f.x + f.y + f.width + f.height + f.fullWidth() + f.fullHeight()))
      std::abort();
  for (const auto& [name, n] : sheet->frameIndex)
    if (n < 1 || n > frames) std::abort();
  for (const auto& s : sheet->sequences)
    for (int n : s.frames)
      if (n < 1 || n > frames) std::abort();
  return 0;
}
