// The app's own budgets, headless on the generated theme:
//   MascotFrameUpdate        one celebrating mascot dancing, 600 frames an iteration: the
//                            counter frame= is one frame's update
//   MascotFrameSubmission    the same, its update and the draw submission of its quads
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "app/AppContext.h"
#include "app/Classes/AnimalAnimation.h"
#include "app/main.h"
#include "tests/bench/app_machine.h"

namespace {

using namespace bench;

constexpr int kFrames = 600;

struct Stage : Machine {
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

void mascotFrames(benchmark::State& state, bool draw) {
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
  mascotFrames(state, false);
}
BENCHMARK(MascotFrameUpdate)->Unit(benchmark::kMillisecond);

void MascotFrameSubmission(benchmark::State& state) {
  mascotFrames(state, true);
}
BENCHMARK(MascotFrameSubmission)->Unit(benchmark::kMillisecond);

}  // namespace
