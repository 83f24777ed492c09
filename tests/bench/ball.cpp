// The app's own budgets, headless on the generated theme:
//   BallFrameSubmission   one frame of the ball game while balls are thrown at the
//                         dinos (one flick as soon as each ball waits): update and draw
//                         submission
//   BallFrameRaster       the same frames drawn by the software rasterizer into the
//                         1280 x 720 target (what a window without a GPU draws)
#include <benchmark/benchmark.h>

#include <memory>

#include "app/AppContext.h"
#include "app/Classes/Games/Ball/BallThrow.h"
#include "app/Classes/Util/Director.h"
#include "app/Classes/Util/SceneNames.h"
#include "app/Scenes/Games/GameScene.h"
#include "app/main.h"
#include "tests/bench/app_machine.h"

namespace {

using namespace bench;
using app::ball::Ball;

// The ball game in its screen, anew (after a finished game too).
std::shared_ptr<app::ball::BallThrow> openBall(Machine& m, app::AppContext& ctx) {
  if (ctx.scenes.currentSceneName() != app::kHomeScene) {
    ctx.director->jumpToScene(app::kHomeScene);
    m.runtime.step(100);
  }
  ctx.director->jumpToScene(app::scene::games::ball);
  m.runtime.step(600);
  auto* scene = dynamic_cast<app::GameScene*>(ctx.scenes.scene(app::scene::games::ball));
  return std::dynamic_pointer_cast<app::ball::BallThrow>(scene->game());
}

// Frames of the game with a ball flicked up, to the left or right by turns,
// whenever one waits; each drawn by the given renderer (the machine's own
// software rasterizer when there is none).
void throwBalls(benchmark::State& state, engine::Renderer* given) {
  Machine m;
  engine::Renderer* renderer = given ? given : &m.renderer;
  auto ctx = app::start(m.platform);
  m.runtime.step(2000);
  auto game = openBall(m, *ctx);
  m.runtime.setRenderer(renderer);
  engine::Input& input = m.runtime.input();
  int phase = 0, throws = 0;
  engine::Vec2 at;
  for (auto _ : state) {
    if (game->stage()->knockOuts() >= app::ball::Stage::kGoal) {
      state.PauseTiming();
      m.runtime.setRenderer(nullptr);
      game = openBall(m, *ctx);
      m.runtime.setRenderer(renderer);
      state.ResumeTiming();
    }
    const auto& ball = game->stage()->ball();
    if (phase == 0 && ball && ball->body && ball->body->type() == engine::BodyType::Static &&
        ball->xScale == Ball::kOScale) {
      at = ball->localToContent({0, 0});
      input.touch(1, engine::TouchPhase::Began, at.x, at.y);
      phase = 1;
    } else if (phase > 0 && ++phase == 6) {
      const float dx = (++throws % 3 - 1) * 60.0f;
      input.touch(1, engine::TouchPhase::Ended, at.x + dx, at.y - 200);
      phase = 0;
    }
    m.runtime.step(engine::Runtime::kFrameMs);
  }
  m.runtime.setRenderer(nullptr);
  state.counters["throws"] = throws;
}

void BallFrameSubmission(benchmark::State& state) {
  CountingRenderer counting;
  throwBalls(state, &counting);
  state.counters["triangles/frame"] =
      static_cast<double>(counting.indices) / 3 / static_cast<double>(state.iterations());
}
BENCHMARK(BallFrameSubmission)->Unit(benchmark::kMicrosecond);

void BallFrameRaster(benchmark::State& state) {
  throwBalls(state, nullptr);
}
BENCHMARK(BallFrameRaster)->Unit(benchmark::kMillisecond);

}  // namespace
