// The washing game's spot table from arbitrary bytes: no crash, and what is
// read is a table of pictures with their points.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/Classes/Games/Cleaning/CleaningData.h"
#include "engine/core/Trace.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::setConsoleSink([](const std::string&) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto spots = app::cleaning::CleaningData::parseSpots(text, "Spots.json");
  for (const auto& [id, record] : spots)
    if (id.empty() && record.stains.empty() && record.leafs.empty()) std::abort();
  return 0;
}
