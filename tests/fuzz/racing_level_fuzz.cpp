// The racing level files and "paralax.json" from arbitrary bytes: no crash
// while a track is built from them, scrolled from its start to its end with
// its ground made as it goes, and taken down again. The first byte chooses
// the file that the rest stands for (even: a level, odd: the parallax); the
// other file is the theme's own (or nothing, without a theme).

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "app/AppContext.h"
#include "app/Classes/Games/Racing/Stage.h"
#include "engine/core/Trace.h"
#include "engine/data/Json.h"
#include "tests/support/RecordingPlatform.h"

namespace {

struct Machine {
  testsupport::RecordingPlatform platform{
      testsupport::RecordingPlatform::Options{1280, 720, PELMO_FUZZ_RESOURCES, "fuzz-racing", 1}};
  std::unique_ptr<app::AppContext> ctx = platform.makeContext();
  engine::Value themeLevel = read(app::Stage::levelFile(1));
  engine::Value themeParallax = read(app::Stage::kParallaxFile);
  Machine() {
    ctx->physics.setGravity({0, 9.8f});
    ctx->physics.start();
  }
  engine::Value read(const std::string& path) {
    const auto text = platform.files.read(engine::Files::Root::Resources, path);
    const auto doc = text ? engine::parseJson(*text, path) : std::nullopt;
    return doc ? *doc : engine::Value();
  }
};

Machine* machine = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::setConsoleSink([](const std::string&) {});
  machine = new Machine;  // kept for the whole run
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const bool parallax = data[0] % 2;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const auto doc = engine::parseJson(text, "fuzz.json");
  if (!doc) return 0;
  Machine& m = *machine;
  auto stage =
      app::Stage::build(*m.ctx, parallax ? *doc : m.themeLevel, parallax ? m.themeParallax : *doc);
  if (!stage) std::abort();
  m.platform.runtime.stage().insert(stage);
  const engine::Vec2 start = stage->getStartPoint();
  const auto [from, to] = stage->getBounds();
  if (!std::isfinite(start.x + start.y)) std::abort();
  // Along the track in a few steps, as the camera would go.
  if (std::isfinite(from) && std::isfinite(to)) {
    for (int i = 0; i <= 8; ++i) {
      const float x = from + (to - from) * static_cast<float>(i) / 8;
      stage->moveTo(-x, -start.y);
      m.platform.runtime.step(engine::Runtime::kFrameMs);
    }
  }
  stage->removeSelf();
  m.platform.runtime.step(engine::Runtime::kFrameMs);
  return 0;
}
