// The app's own budgets, headless on the generated theme:
//   StartupToFirstHomeFrame  from nothing to the first drawn frame of the home screen
//   HomeFrameSubmission      one frame of the home screen: update and draw submission
//   HomeFrameRaster          the same frame drawn by the software rasterizer (apart)
//   VisitEveryScreen         one visit of every screen and back home (memory should not grow)
//   MascotFrameUpdate        one celebrating mascot dancing, 600 frames an iteration: the
//                            counter frame= is one frame's update
//   MascotFrameSubmission    the same, its update and the draw submission of its quads
//   JumpingFrameSubmission   one frame of the jumping game while the dino hops along the
//                            row (a hop every 40 frames): update and draw submission
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <malloc.h>
#include <unistd.h>

#include "app/AppContext.h"
#include "app/Classes/AnimalAnimation.h"
#include "app/Classes/Games/Jumping/Jumping.h"
#include "app/Classes/Util/Director.h"
#include "app/Scenes/Games/GameScene.h"
#include "app/Scenes/SceneNames.h"
#include "app/main.h"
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

// Resident memory of this process, in MB.
double residentMb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
         (1024.0 * 1024.0);
}

// As the launcher does: large image buffers in their own mappings.
const int mmapThreshold = mallopt(M_MMAP_THRESHOLD, 1 << 20);

// Everything the app needs, from recording fakes, with a fresh data folder.
struct Machine : testsupport::RecordingPlatform {
  Machine() : RecordingPlatform(Options{1280, 720, PELMO_BENCH_RESOURCES, "bench", 1}) {}
};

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

// The jumping game in its screen; a new game whenever one has reached the finish.
std::shared_ptr<app::Jumping> openJumping(Machine& m, app::AppContext& ctx) {
  if (ctx.scenes.currentSceneName() != app::kHomeScene) {
    ctx.director->jumpToScene(app::kHomeScene);
    m.runtime.step(100);
  }
  ctx.director->jumpToScene(app::scene::games::jumping);
  m.runtime.step(600);
  auto* scene = dynamic_cast<app::GameScene*>(ctx.scenes.scene(app::scene::games::jumping));
  return std::dynamic_pointer_cast<app::Jumping>(scene->game());
}

void JumpingFrameSubmission(benchmark::State& state) {
  Machine m;
  auto ctx = app::start(m.platform);
  m.runtime.step(2000);
  auto game = openJumping(m, *ctx);
  CountingRenderer counting;
  m.runtime.setRenderer(&counting);
  int frame = 0;
  for (auto _ : state) {
    if (game->finished()) {
      state.PauseTiming();
      m.runtime.setRenderer(nullptr);
      game = openJumping(m, *ctx);
      m.runtime.setRenderer(&counting);
      state.ResumeTiming();
    }
    if (++frame % 40 == 0) {
      // Two fields whenever the second is a stone, else one: never into the water.
      const auto& stones = game->stage()->stones();
      game->release(stones.count(game->stage()->currentField() + 2) > 0);
    }
    m.runtime.step(engine::Runtime::kFrameMs);
  }
  state.counters["triangles/frame"] =
      static_cast<double>(counting.indices) / 3 / static_cast<double>(state.iterations());
  m.runtime.setRenderer(nullptr);
}
BENCHMARK(JumpingFrameSubmission)->Unit(benchmark::kMicrosecond);

}  // namespace
