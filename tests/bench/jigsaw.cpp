// The app's own budgets, headless on the generated theme:
//   JigsawPrepareFirstVisit  a 5x4 jigsaw from nothing to its first drawn frame: the picture
//                            rendered and cached, the pieces on the screen composed
//   JigsawPrepareCached      the same on a later visit, the picture read from the cache
//   JigsawFrameSubmission    one frame of the 5x4 board with its twenty pieces out of the tray:
//                            update and draw submission (JigsawFrameRaster: the rasterizer apart)
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "app/AppContext.h"
#include "app/Classes/Jigsaw/Piece.h"
#include "app/Classes/Util/Director.h"
#include "app/Classes/Util/SceneNames.h"
#include "app/Scenes/Jigsaw/jigsaw.h"
#include "app/main.h"
#include "tests/bench/app_machine.h"

namespace {

using namespace bench;

// The app on its home screen with the 5x4 grid chosen, drawing every frame.
struct Jigsaw5x4 {
  Machine m;
  std::unique_ptr<app::AppContext> ctx;
  Jigsaw5x4() {
    m.runtime.setRenderer(&m.renderer);
    ctx = app::start(m.platform);
    ctx->settings.selected_size = ctx->settings.possible_sizes.at("5x4");
    m.runtime.step(100);
  }
  // The play screen at once (no slide), to its first drawn frame.
  void open() {
    app::SceneParams p;
    p.selected_object_index = 8;
    ctx->director->jumpToScene(app::scene::jigsaw::jigsaw, p);
    m.runtime.step(engine::Runtime::kFrameMs);
  }
  // Back to the chooser, where every visit comes from.
  void chooser() {
    ctx->director->jumpToScene(app::scene::jigsaw::main_menu);
    m.runtime.step(engine::Runtime::kFrameMs);
  }
  app::jigsaw::Jigsaw* screen() const {
    return dynamic_cast<app::jigsaw::Jigsaw*>(ctx->scenes.scene(app::scene::jigsaw::jigsaw));
  }
};

void JigsawPrepareFirstVisit(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto j = std::make_unique<Jigsaw5x4>();  // a fresh data folder: no cache yet
    j->chooser();
    state.ResumeTiming();
    j->open();
    state.PauseTiming();
    j.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(JigsawPrepareFirstVisit)->Unit(benchmark::kMillisecond);

void JigsawPrepareCached(benchmark::State& state) {
  Jigsaw5x4 j;
  j.open();  // the first visit renders and caches the picture
  j.chooser();
  for (auto _ : state) {
    j.open();
    state.PauseTiming();
    j.chooser();
    state.ResumeTiming();
  }
}
BENCHMARK(JigsawPrepareCached)->Unit(benchmark::kMillisecond);

// The twenty pieces out of the tray at full size over the board, near their
// places; one of them follows a finger each frame.
void piecesOut(Jigsaw5x4& j) {
  j.open();
  j.m.runtime.step(1000);
  auto* s = j.screen();
  for (const auto& p : s->pieces()) {
    s->piecesLayer()->insert(p);
    p->xScale = p->yScale = 1;
    p->x = p->end_x + 40;
    p->y = p->end_y + 30;
  }
  j.m.runtime.step(engine::Runtime::kFrameMs);
}

void JigsawFrameSubmission(benchmark::State& state) {
  Jigsaw5x4 j;
  piecesOut(j);
  CountingRenderer counting;
  j.m.runtime.setRenderer(&counting);
  const auto& held = j.screen()->pieces().front();
  float dx = 1;
  for (auto _ : state) {
    held->x += dx;
    dx = -dx;
    j.m.runtime.step(engine::Runtime::kFrameMs);
  }
  state.counters["triangles/frame"] =
      static_cast<double>(counting.indices) / 3 / static_cast<double>(state.iterations());
  j.m.runtime.setRenderer(nullptr);
}
BENCHMARK(JigsawFrameSubmission)->Unit(benchmark::kMicrosecond);

void JigsawFrameRaster(benchmark::State& state) {
  Jigsaw5x4 j;
  piecesOut(j);
  for (auto _ : state) j.m.runtime.render();
}
BENCHMARK(JigsawFrameRaster)->Unit(benchmark::kMillisecond);

}  // namespace
