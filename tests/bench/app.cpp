// The app's own budgets, headless on the generated theme:
//   StartupToFirstHomeFrame  from nothing to the first drawn frame of the home screen
//   HomeFrameSubmission      one frame of the home screen: update and draw submission
//   HomeFrameRaster          the same frame drawn by the software rasterizer (apart)
//   MovingFrameRaster        a frame of the home page, the language list and the
//                            more-apps banner moving by a pixel, drawn by the software
//                            rasterizer (what a window without a GPU draws while they move)
//   VisitEveryScreen         one visit of every screen and back home (memory should not grow)
//   RaceMinute               a simulated minute of Car2 on the longest level, pedal down:
//                            update and physics per frame, the physics step apart, and the
//                            most ground pieces alive at once
//   RaceFrameSubmission      one frame of that race half way: the draw submission alone
//   PuzzleBoardFirstFrame    a shape-puzzle board built and first drawn (easy, hard), against
//                            the 400-ms slide that brings it in
//   PuzzleNextHundredTimes   a puzzle played to its end and "next" taken, a hundred times in a
//                            row (memory should not grow)
//   MascotFrameUpdate        one celebrating mascot dancing, 600 frames an iteration: the
//                            counter frame= is one frame's update
//   MascotFrameSubmission    the same, its update and the draw submission of its quads
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <malloc.h>
#include <unistd.h>

#include "app/AppContext.h"
#include "app/Assets/ThemeConfig.h"
#include "app/Classes/AnimalAnimation.h"
#include "app/Classes/Button.h"
#include "app/Classes/Games/Racing/Car.h"
#include "app/Classes/Games/Racing/Stage.h"
#include "app/Classes/Puzzle/Puzzle.h"
#include "app/Classes/Puzzle/PuzzleHard.h"
#include "app/Classes/Slider.h"
#include "app/Classes/Util/Director.h"
#include "app/Scenes/Puzzle/scene-puzzle-pieces.h"
#include "app/Scenes/SceneNames.h"
#include "app/Scenes/landing.h"
#include "app/Scenes/scene-languages.h"
#include "app/Scenes/scene-more-apps.h"
#include "app/common/comp_slideView_info.h"
#include "app/main.h"
#include "engine/scene/TypedScene.h"
#include "engine/widgets/ScrollView.h"
#include "tests/support/RaceCamera.h"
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

// A race without its screen, over an empty scene: the track of the longest
// level in a zoom group, Car2 on it, the pedal held, the race's camera.
struct Race {
  class Empty : public engine::TypedScene<app::SceneParams> {};
  explicit Race(Machine& m) : runtime(m.runtime), ctx(app::start(m.platform)) {
    ctx->scenes.registerScene<Empty>("Bench.race");
    ctx->scenes.gotoScene("Bench.race");
    runtime.step(500);
    ctx->physics.setIterations(32, 32);
    ctx->physics.start();
    zoom = runtime.stage().add<engine::Group>();
    zoom->anchorX = zoom->anchorY = 0;
    stage = app::Stage::construct(*ctx, 9);
    zoom->insert(stage);
    const engine::Vec2 at = stage->getStartPoint();
    car = app::Car::construct(*ctx, std::string("Car2"), false, at.x, at.y);
    stage->insert(car);
    stage->poly_layer->toFront();
    stage->fobsticles->toFront();
    // The physics step's own time: from the last frame listener to the hook
    // after the world's.
    runtime.addFrameListener([this](const engine::FrameEvent&) { beforePhysics = clock::now(); });
    runtime.addHook(engine::Phase::Physics, [this] {
      physicsNs += std::chrono::duration<double, std::nano>(clock::now() - beforePhysics).count();
    });
  }
  ~Race() {
    car->clean();
    zoom->removeSelf();
  }
  void frame() {
    car->accelerate();
    testsupport::followCar(*stage, *car, *zoom, runtime.display().actualContentWidth);
    runtime.step(engine::Runtime::kFrameMs);
    pieces = std::max(pieces, stage->poly_layer->pieces().size());
  }
  using clock = std::chrono::steady_clock;
  engine::Runtime& runtime;
  std::unique_ptr<app::AppContext> ctx;
  std::shared_ptr<engine::Group> zoom;
  std::shared_ptr<app::Stage> stage;
  std::shared_ptr<app::Car> car;
  clock::time_point beforePhysics;
  double physicsNs = 0;
  size_t pieces = 0;
};

void RaceMinute(benchmark::State& state) {
  constexpr int kFrames = 3600;
  size_t pieces = 0;
  double physicsNs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Machine m;
    auto race = std::make_unique<Race>(m);
    state.ResumeTiming();
    for (int i = 0; i < kFrames; ++i) race->frame();
    state.PauseTiming();
    pieces = std::max(pieces, race->pieces);
    physicsNs += race->physicsNs;
    benchmark::DoNotOptimize(race->car->body->x);
    race.reset();
    state.ResumeTiming();
  }
  const double frames = static_cast<double>(kFrames) * static_cast<double>(state.iterations());
  state.counters["per_frame"] =
      benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["physics_ms"] = physicsNs / frames / 1e6;
  state.counters["pieces_max"] = static_cast<double>(pieces);
}
BENCHMARK(RaceMinute)->Unit(benchmark::kMillisecond);

void RaceFrameSubmission(benchmark::State& state) {
  Machine m;
  Race race(m);
  for (int i = 0; i < 1800; ++i) race.frame();
  CountingRenderer counting;
  m.runtime.setRenderer(&counting);
  for (auto _ : state) m.runtime.render();
  state.counters["triangles/frame"] =
      static_cast<double>(counting.indices) / 3 / static_cast<double>(state.iterations());
  m.runtime.setRenderer(nullptr);
}
BENCHMARK(RaceFrameSubmission)->Unit(benchmark::kMicrosecond);
void PuzzleBoardFirstFrame(benchmark::State& state) {
  const bool hard = state.range(0) == 1;
  Machine m;
  auto ctx = app::start(m.platform);
  m.runtime.step(2000);
  m.runtime.setRenderer(&m.renderer);
  ctx->dificulty = hard ? "hard" : "easy";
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
