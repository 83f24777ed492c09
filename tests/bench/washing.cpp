// The app's own budgets, headless on the generated theme:
//   WashingFrameSubmission   one frame of the washing game at its busiest: the sponge held
//                            and swept to and fro over the character, its eight stains
//                            turned into forty clusters of foam, soap bubbles rising from
//                            every reported movement: update and draw submission
#include <benchmark/benchmark.h>

#include <memory>

#include "app/AppContext.h"
#include "app/Classes/Games/Cleaning/Cleaning.h"
#include "app/Classes/Util/Director.h"
#include "app/Classes/Util/SceneNames.h"
#include "app/Scenes/Games/GameScene.h"
#include "app/main.h"
#include "engine/core/Shapes.h"
#include "tests/bench/app_machine.h"

namespace {

using namespace bench;
using app::cleaning::Dirt;

// The washing game in its screen, in its second phase with every stain made
// foam. The setup takes the leaves and stains with one sensor over the whole
// screen and ends the first phase by the blower's "released".
std::shared_ptr<app::cleaning::Cleaning> openSpongePhase(Machine& m, app::AppContext& ctx) {
  ctx.director->jumpToScene(app::scene::games::washing);
  m.runtime.step(600);
  auto* scene = dynamic_cast<app::GameScene*>(ctx.scenes.scene(app::scene::games::washing));
  auto game = std::dynamic_pointer_cast<app::cleaning::Cleaning>(scene->game());
  auto everything = std::make_shared<engine::Rect>(0, 0, 5000, 5000);
  everything->isVisible = false;
  m.runtime.stage().insert(everything);
  auto& pony = *game->pony();
  while (pony.left(Dirt::Leaves) > 0) pony.checkCollisionWithLeaves(everything.get());
  pony.checkCollisionWithLeaves(everything.get());  // the end of the leaves
  app::cleaning::ToolReleased released;
  game->tool()->dispatchEvent(released);
  m.runtime.step(app::cleaning::Cleaning::kVanishMs + app::cleaning::Cleaning::kNextPhaseMs +
                 app::cleaning::Tool::kTouchDelayMs + 100);
  while (pony.left(Dirt::Stains) > 0) pony.checkCollisionWithDirt(everything.get());
  everything->removeSelf();
  return game;
}

void WashingFrameSubmission(benchmark::State& state) {
  Machine m;
  auto ctx = app::start(m.platform);
  m.runtime.step(2000);
  auto game = openSpongePhase(m, *ctx);
  if (game->phase() != 2) {
    state.SkipWithError("the sponge phase did not come");
    return;
  }
  engine::Input& input = m.runtime.input();
  const engine::Vec2 grip = game->tool()->localToContent({0, 0});
  input.touch(1, engine::TouchPhase::Began, grip.x, grip.y);
  m.runtime.step(engine::Runtime::kFrameMs);
  // To and fro across the character, one sweep in two seconds.
  const engine::Vec2 from = game->pony()->localToContent({-100, 0});
  const engine::Vec2 to = game->pony()->localToContent({100, 0});
  const int sweep = 120;
  CountingRenderer counting;
  m.runtime.setRenderer(&counting);
  int frame = 0;
  for (auto _ : state) {
    const int k = frame++ % (2 * sweep);
    const float f = static_cast<float>(k < sweep ? k : 2 * sweep - k) / sweep;
    input.touch(1, engine::TouchPhase::Moved, from.x + (to.x - from.x) * f,
                from.y + (to.y - from.y) * f);
    m.runtime.step(engine::Runtime::kFrameMs);
  }
  state.counters["foam"] = static_cast<double>(game->pony()->left(Dirt::Foam));
  state.counters["triangles/frame"] =
      static_cast<double>(counting.indices) / 3 / static_cast<double>(state.iterations());
  m.runtime.setRenderer(nullptr);
  input.touch(1, engine::TouchPhase::Ended, to.x, to.y);
}
BENCHMARK(WashingFrameSubmission)->Unit(benchmark::kMicrosecond);

}  // namespace
