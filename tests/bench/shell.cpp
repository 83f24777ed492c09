// The app's own budgets, headless on the generated theme:
//   StartupToFirstHomeFrame  from nothing to the first drawn frame of the home screen
//   HomeFrameSubmission      one frame of the home screen: update and draw submission
//   HomeFrameRaster          the same frame drawn by the software rasterizer (apart)
//   MovingFrameRaster        a frame of the home page, the language list and the
//                            more-apps banner moving by a pixel, drawn by the software
//                            rasterizer (what a window without a GPU draws while they move)
//   VisitEveryScreen         one visit of every screen and back home (memory should not grow)
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "app/AppContext.h"
#include "app/Classes/Slider.h"
#include "app/Classes/Util/Director.h"
#include "app/Classes/Util/SceneNames.h"
#include "app/Scenes/landing.h"
#include "app/Scenes/scene-languages.h"
#include "app/Scenes/scene-more-apps.h"
#include "app/common/comp_slideView_info.h"
#include "app/main.h"
#include "engine/widgets/ScrollView.h"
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

void MovingFrameRaster(benchmark::State& state) {
  Machine m;
  auto ctx = app::start(m.platform);
  const char* names[] = {app::kHomeScene, app::scene::languages, app::scene::more_apps};
  const std::string name = names[state.range(0)];
  if (name != app::kHomeScene) ctx->director->animateTopTo(name);
  m.runtime.step(2000);
  // What moves: the page strip, the list, the banner shown.
  std::function<void(float)> move;
  if (auto* home = dynamic_cast<app::Landing*>(ctx->scenes.scene(name))) {
    move = [home](float d) { home->slider()->strip().x += d; };
  } else if (auto* list = dynamic_cast<app::SceneLanguages*>(ctx->scenes.scene(name))) {
    list->scroll()->scrollTo(100);
    move = [list](float d) { list->scroll()->scrollTo(list->scroll()->scrollY() + d); };
  } else if (auto* more = dynamic_cast<app::SceneMoreApps*>(ctx->scenes.scene(name))) {
    move = [more](float d) { more->slideView()->pages()[0]->x += d; };
  }
  m.runtime.setRenderer(&m.renderer);
  float d = 1;
  for (auto _ : state) {
    move(d = -d);
    m.runtime.render();
  }
  state.SetLabel(name);
}
BENCHMARK(MovingFrameRaster)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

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
