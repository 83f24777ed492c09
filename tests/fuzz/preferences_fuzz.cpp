// The preference file's reader from arbitrary bytes: no crash, and whatever it
// accepts is written back and read again to the same text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Trace.h"
#include "engine/storage/Preferences.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::setConsoleSink([](const std::string&) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto v = engine::Preferences::decode(text, "fuzz.json");
  if (!v) return 0;
  if (!v->isTable()) std::abort();
  // The first write settles numbers JSON cannot hold; from then on it is stable.
  const std::string once = engine::Preferences::encode(*v);
  const auto again = engine::Preferences::decode(once, "fuzz.json (written)");
  if (!again) std::abort();
  if (engine::Preferences::encode(*again) != once) std::abort();
  return 0;
}
