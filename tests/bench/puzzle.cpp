// The app's own budgets, headless on the generated theme:
//   PuzzleBoardFirstFrame    a shape-puzzle board built and first drawn (easy, hard), against
//                            the 400-ms slide that brings it in
//   PuzzleNextHundredTimes   a puzzle played to its end and "next" taken, a hundred times in a
//                            row (memory should not grow)
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "app/AppContext.h"
#include "app/Assets/ThemeConfig.h"
#include "app/Classes/Button.h"
#include "app/Classes/Puzzle/Puzzle.h"
#include "app/Classes/Puzzle/PuzzleHard.h"
#include "app/Classes/Util/Director.h"
#include "app/Classes/Util/SceneNames.h"
#include "app/Scenes/Puzzle/scene-puzzle-pieces.h"
#include "app/main.h"
#include "tests/bench/app_machine.h"

namespace {

using namespace bench;

void PuzzleBoardFirstFrame(benchmark::State& state) {
  const bool hard = state.range(0) == 1;
  Machine m;
  auto ctx = app::start(m.platform);
  m.runtime.step(2000);
  m.runtime.setRenderer(&m.renderer);
  ctx->settings.dificulty = hard ? "hard" : "easy";
  int i = 0;
  for (auto _ : state) {
    // A different puzzle each time, as "next" does.
    const std::string& id = ctx->themeConf->puzzles[static_cast<size_t>(i++ % 30)];
    std::shared_ptr<app::Puzzle> board =
        hard ? std::shared_ptr<app::Puzzle>(app::PuzzleHard::construct(*ctx, id))
             : app::Puzzle::construct(*ctx, id);
    m.runtime.stage().insert(board);
    m.runtime.render();
    state.PauseTiming();
    board->clean();
    board->removeSelf();
    state.ResumeTiming();
  }
  state.SetLabel(hard ? "hard" : "easy");
}
BENCHMARK(PuzzleBoardFirstFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Drags every piece of the board home, each pressed where it is on top.
void solve(engine::Runtime& rt, app::Puzzle& board) {
  for (const auto& piece : board.pieces()) {
    const engine::Bounds b = piece->contentBounds();
    engine::Vec2 at{};
    bool found = false;
    for (int j = 1; j < 8 && !found; ++j)
      for (int k = 1; k < 8 && !found; ++k) {
        at = {b.xMin + (b.xMax - b.xMin) * k / 8, b.yMin + (b.yMax - b.yMin) * j / 8};
        const auto hits = rt.input().hitTest(at);
        for (auto* o = hits.empty() ? nullptr : hits.front().get(); o; o = o->parent())
          found |= o == piece.get();
      }
    const float f = 3.5f - board.scale();
    rt.input().touch(1, engine::TouchPhase::Began, at.x, at.y);
    rt.input().touch(1, engine::TouchPhase::Moved, at.x + (piece->end_x - piece->x) / f,
                     at.y + (piece->end_y - piece->y) / f);
    rt.input().touch(1, engine::TouchPhase::Ended, at.x, at.y);
    rt.step(engine::Runtime::kFrameMs);
  }
}

void PuzzleNextHundredTimes(benchmark::State& state) {
  Machine m;
  m.native.environmentAnswer = "simulator";  // no advertisement on the way
  auto ctx = app::start(m.platform);
  m.runtime.step(500);
  app::SceneParams first;
  first.selected_object = "01";
  first.selected_object_index = 1;
  ctx->director->animateBottomTo(app::scene::puzzle::pieces, first);
  m.runtime.step(500);
  auto play = [&] {
    return dynamic_cast<app::puzzle::ScenePuzzlePieces*>(
        ctx->scenes.scene(app::scene::puzzle::pieces));
  };
  auto visit = [&] {
    m.runtime.step(app::Puzzle::kOpeningMs + app::Puzzle::kFlightMs);
    solve(m.runtime, *play()->board());
    // The celebration, to its next button.
    for (int t = 0; t < 60 && !play()->nextButton(); ++t) m.runtime.step(500);
    m.runtime.step(1000);
    const engine::Bounds b = play()->nextButton()->contentBounds();
    const float x = (b.xMin + b.xMax) / 2, y = (b.yMin + b.yMax) / 2;
    m.runtime.input().touch(1, engine::TouchPhase::Began, x, y);
    m.runtime.input().touch(1, engine::TouchPhase::Ended, x, y);
    m.runtime.step(1000);
  };
  double before = 0;
  for (auto _ : state) {
    for (int i = 0; i < 5; ++i) visit();  // what a run keeps: sounds, textures seen lately
    malloc_trim(0);
    before = residentMb();
    for (int i = 0; i < 100; ++i) visit();
    malloc_trim(0);
  }
  state.counters["rss_mb"] = residentMb();
  state.counters["rss_growth_mb"] = residentMb() - before;
  state.counters["puzzle"] = std::stod(ctx->modules.of<app::puzzle::PiecesMemory>().current);
}
BENCHMARK(PuzzleNextHundredTimes)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
