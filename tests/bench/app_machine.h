// What the app's benchmarks share: the recording platform with a fresh data
// folder, a renderer that only counts what it is given, the resident memory.
#pragma once

#include <benchmark/benchmark.h>

#include <fstream>
#include <span>
#include <string>

#include <malloc.h>
#include <unistd.h>

#include "engine/core/Draw.h"
#include "tests/support/RecordingPlatform.h"

namespace bench {

class CountingRenderer : public engine::Renderer {
 public:
  void drawTriangles(const engine::Texture*, std::span<const engine::Vertex>,
                     std::span<const int> idx, engine::BlendMode) override {
    indices += idx.size();
  }
  void pushClip(const engine::Bounds&) override {}
  void popClip() override {}
  size_t indices = 0;
};

// Resident memory of this process, in MB.
inline double residentMb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
         (1024.0 * 1024.0);
}

// As the launcher does: large image buffers in their own mappings.
inline const int mmapThreshold = mallopt(M_MMAP_THRESHOLD, 1 << 20);

// Everything the app needs, from recording fakes, with a fresh data folder.
struct Machine : testsupport::RecordingPlatform {
  explicit Machine(const std::string& preferencesText = {})
      : RecordingPlatform(Options{1280, 720, PELMO_BENCH_RESOURCES, "bench", 1}, preferencesText) {}
};

// A preference file of `keys` foreign keys besides the app's own (a damaged
// or foreign file: 200,000 keys make about 5 MB).
inline std::string foreignPreferences(int64_t keys) {
  std::string text = "{\n";
  for (int64_t i = 0; i < keys; ++i)
    text += "  \"foreign-" + std::to_string(i) + "\": " + std::to_string(i * 7919 % 100000) + ",\n";
  return text + "  \"music\": \"on\"\n}\n";
}

}  // namespace bench
