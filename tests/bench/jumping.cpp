// The app's own budgets, headless on the generated theme:
//   JumpingFrameSubmission   one frame of the jumping game while the dino hops along the
//                            row (a hop every 40 frames): update and draw submission
//   JumpingFrameRaster       the same frames drawn by the software rasterizer into the
//                            1280 x 720 target (what a window without a GPU draws)
#include <benchmark/benchmark.h>

#include <memory>

#include "app/AppContext.h"
#include "app/Classes/Games/Jumping/Jumping.h"
#include "app/Classes/Util/Director.h"
#include "app/Classes/Util/SceneNames.h"
#include "app/Scenes/Games/GameScene.h"
#include "app/main.h"
#include "tests/bench/app_machine.h"

namespace {

using namespace bench;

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

// Frames of the game hopping along, each drawn by the given renderer (the
// machine's own software rasterizer when there is none).
void hopAlong(benchmark::State& state, engine::Renderer* given) {
  Machine m;
  engine::Renderer* renderer = given ? given : &m.renderer;
  auto ctx = app::start(m.platform);
  m.runtime.step(2000);
  auto game = openJumping(m, *ctx);
  m.runtime.setRenderer(renderer);
  int frame = 0;
  for (auto _ : state) {
    if (game->finished()) {
      state.PauseTiming();
      m.runtime.setRenderer(nullptr);
      game = openJumping(m, *ctx);
      m.runtime.setRenderer(renderer);
      state.ResumeTiming();
    }
    if (++frame % 40 == 0) {
      // Two fields whenever the second is a stone, else one: never into the water.
      const auto& stones = game->stage()->stones();
      game->release(stones.count(game->stage()->currentField() + 2) > 0);
    }
    m.runtime.step(engine::Runtime::kFrameMs);
  }
  m.runtime.setRenderer(nullptr);
}

void JumpingFrameSubmission(benchmark::State& state) {
  CountingRenderer counting;
  hopAlong(state, &counting);
  state.counters["triangles/frame"] =
      static_cast<double>(counting.indices) / 3 / static_cast<double>(state.iterations());
}
BENCHMARK(JumpingFrameSubmission)->Unit(benchmark::kMicrosecond);

void JumpingFrameRaster(benchmark::State& state) {
  hopAlong(state, nullptr);
}
BENCHMARK(JumpingFrameRaster)->Unit(benchmark::kMillisecond);

}  // namespace
