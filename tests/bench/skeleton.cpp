// One celebrating mascot animating, headless on the generated theme, 600
// frames an iteration; the counter frame= is the time of one frame:
//   MascotFrameUpdate      the frame's update (its skeleton advanced, posed, redrawn)
//   MascotFrameSubmission  the update and the draw submission of its quads
#include <benchmark/benchmark.h>

#include "app/AppContext.h"
#include "app/Classes/AnimalAnimation.h"
#include "tests/support/RecordingPlatform.h"

namespace {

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

constexpr int kFrames = 600;

struct Stage : testsupport::RecordingPlatform {
  Stage() : RecordingPlatform(Options{1280, 720, PELMO_BENCH_RESOURCES, "bench-skeleton", 1}) {}
  std::unique_ptr<app::AppContext> ctx = makeContext();
  std::shared_ptr<app::AnimalAnimation> mascot;

  // The mascot risen onto the screen, dancing on and on.
  void dance() {
    mascot = app::AnimalAnimation::construct(*ctx, runtime.stage(), "puzzle");
    mascot->y = runtime.display().actualContentHeight;
    mascot->setAnimation("dancing", 1'000'000);
    mascot->playAnimation();
    runtime.step(500);
  }
};

void run(benchmark::State& state, bool draw) {
  Stage s;
  s.dance();
  CountingRenderer counting;
  if (draw) s.runtime.setRenderer(&counting);
  for (auto _ : state) {
    for (int i = 0; i < kFrames; ++i) s.runtime.step(engine::Runtime::kFrameMs);
  }
  if (!s.mascot->isAnimationActive()) state.SkipWithError("the mascot stopped");
  state.counters["frame"] = benchmark::Counter(
      kFrames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  if (draw) {
    state.counters["quads/frame"] = static_cast<double>(counting.indices) / 6 /
                                    static_cast<double>(state.iterations() * kFrames);
  }
  s.runtime.setRenderer(nullptr);
}

void MascotFrameUpdate(benchmark::State& state) {
  run(state, false);
}
BENCHMARK(MascotFrameUpdate)->Unit(benchmark::kMillisecond);

void MascotFrameSubmission(benchmark::State& state) {
  run(state, true);
}
BENCHMARK(MascotFrameSubmission)->Unit(benchmark::kMillisecond);

}  // namespace
