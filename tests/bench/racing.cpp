// The app's own budgets, headless on the generated theme:
//   RaceMinute               a simulated minute of Car2 on the longest level, pedal down:
//                            update and physics per frame, the physics step apart, and the
//                            most ground pieces alive at once
//   RaceFrameSubmission      one frame of that race half way: the draw submission alone
//   RacingFrameSubmission    one frame of the race in its screen, the forward pedal held,
//                            level after level: update, physics and draw submission, the
//                            physics step apart. Each coin stores the coin total at once,
//                            an atomic write synced to disk (coins/frame); run it with
//                            TMPDIR=/dev/shm to see the frame without the disk's syncs
//   RacingCoinFrame/KEYS     one frame of that race in which the car takes a coin (the frame
//                            that stores the coin total), with KEYS foreign keys in the
//                            preference file (200,000: about 5 MB)
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "app/AppContext.h"
#include "app/Classes/Games/Racing/Car.h"
#include "app/Classes/Games/Racing/Racing.h"
#include "app/Classes/Games/Racing/Stage.h"
#include "app/Classes/Util/Director.h"
#include "app/Classes/Util/SceneNames.h"
#include "app/Scenes/Games/GameScene.h"
#include "app/main.h"
#include "engine/scene/TypedScene.h"
#include "tests/bench/app_machine.h"
#include "tests/support/RaceCamera.h"

namespace {

using namespace bench;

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

// The race in its screen, the next of the rotation, its forward pedal held.
// `coins` counts the coins its car takes.
std::shared_ptr<app::Racing> openRace(Machine& m, app::AppContext& ctx, int64_t& coins) {
  if (ctx.scenes.currentSceneName() != app::kHomeScene) {
    m.runtime.input().touch(1, engine::TouchPhase::Ended, 0, 0);
    ctx.director->jumpToScene(app::kHomeScene);
    m.runtime.step(100);
  }
  ctx.director->jumpToScene(app::scene::games::racing);
  m.runtime.step(600);
  auto* scene = dynamic_cast<app::GameScene*>(ctx.scenes.scene(app::scene::games::racing));
  auto race = std::dynamic_pointer_cast<app::Racing>(scene->game());
  for (const char* e : {"onCoinColected", "onBigCoinColected"})
    race->car()->addEventListener(e, [&coins](engine::Event&) {
      ++coins;
      return false;
    });
  const engine::Bounds b = race->forward()->contentBounds();
  m.runtime.input().touch(1, engine::TouchPhase::Began, (b.xMin + b.xMax) / 2,
                          (b.yMin + b.yMax) / 2);
  m.runtime.step(engine::Runtime::kFrameMs);
  return race;
}

void RacingFrameSubmission(benchmark::State& state) {
  using clock = std::chrono::steady_clock;
  Machine m;
  auto ctx = app::start(m.platform);
  m.runtime.step(2000);
  int64_t coins = 0;
  auto race = openRace(m, *ctx, coins);
  clock::time_point beforePhysics;
  double physicsNs = 0;
  m.runtime.addFrameListener([&](const engine::FrameEvent&) { beforePhysics = clock::now(); });
  m.runtime.addHook(engine::Phase::Physics, [&] {
    physicsNs += std::chrono::duration<double, std::nano>(clock::now() - beforePhysics).count();
  });
  CountingRenderer counting;
  m.runtime.setRenderer(&counting);
  int64_t frames = 0;
  coins = 0;
  for (auto _ : state) {
    if (!race->car()->hasControl()) {  // at the end flag: on to the next race
      state.PauseTiming();
      m.runtime.setRenderer(nullptr);
      race = openRace(m, *ctx, coins);
      m.runtime.setRenderer(&counting);
      state.ResumeTiming();
    }
    m.runtime.step(engine::Runtime::kFrameMs);
    ++frames;
  }
  state.counters["triangles/frame"] =
      static_cast<double>(counting.indices) / 3 / static_cast<double>(state.iterations());
  state.counters["physics_us"] = physicsNs / static_cast<double>(frames) / 1e3;
  // Each coin stores the coin total at once (an atomic write, synced to disk).
  state.counters["coins/frame"] = static_cast<double>(coins) / static_cast<double>(frames);
  m.runtime.setRenderer(nullptr);
}
BENCHMARK(RacingFrameSubmission)->Unit(benchmark::kMicrosecond);

void RacingCoinFrame(benchmark::State& state) {
  using clock = std::chrono::steady_clock;
  Machine m(state.range(0) > 0 ? foreignPreferences(state.range(0)) : std::string());
  auto ctx = app::start(m.platform);
  m.runtime.step(2000);
  int64_t coins = 0;
  auto race = openRace(m, *ctx, coins);
  CountingRenderer counting;
  m.runtime.setRenderer(&counting);
  for (auto _ : state) {
    for (;;) {
      if (!race->car()->hasControl()) {
        m.runtime.setRenderer(nullptr);
        race = openRace(m, *ctx, coins);
        m.runtime.setRenderer(&counting);
      }
      const int64_t before = coins;
      const auto start = clock::now();
      m.runtime.step(engine::Runtime::kFrameMs);
      const double seconds = std::chrono::duration<double>(clock::now() - start).count();
      if (coins > before) {
        state.SetIterationTime(seconds);
        break;
      }
    }
  }
  m.runtime.setRenderer(nullptr);
}
BENCHMARK(RacingCoinFrame)->Arg(0)->Arg(200000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
