// The app's own budgets, headless on the generated theme:
//   StartupToFirstHomeFrame  from nothing to the first drawn frame of the home screen
//   HomeFrameSubmission      one frame of the home screen: update and draw submission
//   HomeFrameRaster          the same frame drawn by the software rasterizer (apart)
//   VisitEveryScreen         one visit of every screen and back home (memory should not grow)
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "app/AppContext.h"
#include "app/Classes/Util/Director.h"
#include "app/Scenes/SceneNames.h"
#include "app/main.h"
#include "tests/bench/app_machine.h"

namespace {

using namespace bench;

void StartupToFirstHomeFrame(benchmark::State& state) {
  for (auto _ : state) {
    Machine m;
    m.runtime.setRenderer(&m.renderer);
    auto ctx = app::start(m.platform);
    m.runtime.step(engine::Runtime::kFrameMs);
    benchmark::DoNotOptimize(ctx.get());
    state.PauseTiming();
    ctx.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(StartupToFirstHomeFrame)->Unit(benchmark::kMillisecond);

void HomeFrameSubmission(benchmark::State& state) {
  Machine m;
  auto ctx = app::start(m.platform);
  m.runtime.step(2000);  // music faded in, page settled
  CountingRenderer counting;
  m.runtime.setRenderer(&counting);
  for (auto _ : state) m.runtime.step(engine::Runtime::kFrameMs);
  state.counters["triangles/frame"] =
      static_cast<double>(counting.indices) / 3 / static_cast<double>(state.iterations());
  m.runtime.setRenderer(nullptr);
}
BENCHMARK(HomeFrameSubmission)->Unit(benchmark::kMicrosecond);

void HomeFrameRaster(benchmark::State& state) {
  Machine m;
  auto ctx = app::start(m.platform);
  m.runtime.step(2000);
  m.runtime.setRenderer(&m.renderer);
  for (auto _ : state) m.runtime.render();
}
BENCHMARK(HomeFrameRaster)->Unit(benchmark::kMillisecond);

void VisitEveryScreen(benchmark::State& state) {
  Machine m;
  auto ctx = app::start(m.platform);
  const auto scenes = ctx->scenes.registeredScenes();
  double before = 0;
  int round = 0;
  for (auto _ : state) {
    // The first round loads what is cached for the run; growth counts from the second.
    if (++round == 2) before = residentMb();
    for (const auto& name : scenes) {
      if (name == app::kHomeScene) continue;
      ctx->director->jumpToScene(name);
      m.runtime.step(600);
      ctx->director->jumpToScene(app::kHomeScene);
      m.runtime.step(100);
    }
  }
  state.counters["screens"] = static_cast<double>(scenes.size());
  state.counters["rss_mb"] = residentMb();
  if (before > 0) state.counters["rss_growth_mb"] = residentMb() - before;
}
BENCHMARK(VisitEveryScreen)->Unit(benchmark::kMillisecond);

}  // namespace
