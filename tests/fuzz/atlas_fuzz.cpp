// Skeleton atlases from arbitrary bytes: no crash, and an atlas that reads
// has every region inside its page.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Trace.h"
#include "engine/skeleton/Atlas.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::setConsoleSink([](const std::string&) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto atlas = engine::Atlas::parse(text, &error);
  if (!atlas) return 0;
  for (const auto& r : atlas->regions()) {
    const engine::Bounds uv = atlas->uv(r);
    if (uv.xMin < 0 || uv.yMin < 0 || uv.xMax > 1 || uv.yMax > 1) std::abort();
  }
  return 0;
}
