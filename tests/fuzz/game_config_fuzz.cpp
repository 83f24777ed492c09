// The stored "game_config" from arbitrary bytes, as the preference file of an
// earlier run: no crash while the racing game loads its record, and a coin
// added to the total is stored and read back by the next start, whatever
// else the file held.

#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/Classes/Games/Racing/GameConfig.h"
#include "app/Settings.h"
#include "engine/core/Trace.h"
#include "engine/storage/Preferences.h"

namespace {
std::filesystem::path folder;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::setConsoleSink([](const std::string&) {});
  char pattern[] = "/tmp/pelmo-fuzz-game-config-XXXXXX";
  if (!::mkdtemp(pattern)) std::abort();
  folder = pattern;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(folder, ec))
    std::filesystem::remove_all(e.path(), ec);
  const std::filesystem::path file = folder / "preferences.json";
  // The bytes stand for the record itself; a file of them alone is tried too.
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::ofstream(file, std::ios::binary)
      << (size && data[0] == '{' ? bytes : "{\"game_config\": " + bytes + "}");
  double total = 0;
  {
    engine::Preferences store(file);
    app::Settings settings(store);
    app::GameConfig config(settings);
    if (!std::isfinite(config.global_coin_count) || config.global_coin_count < 0) std::abort();
    if (config.global_coin_count > 1e15) return 0;  // past what adding a coin shows
    config.global_coin_count += 1;
    total = config.global_coin_count;
    config.save_game_config();
  }
  engine::Preferences again(file);
  app::Settings settings(again);
  app::GameConfig config(settings);
  if (config.global_coin_count != total) std::abort();
  return 0;
}
