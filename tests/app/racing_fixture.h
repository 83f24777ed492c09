#pragma once
// A race without its screen: the shared components on a headless 1280 x 720
// context, the physics world as the race runs it, a zoom group holding a
// track, and a car on it. A frame drives the car as a held pedal would and
// moves the race's camera after it, so the ground streams.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Classes/Games/Racing/Car.h"
#include "app/Classes/Games/Racing/Stage.h"
#include "app/common/comp_sound-control.h"
#include "components_fixture.h"
#include "engine/core/Trace.h"
#include "engine/data/Json.h"
#include "tests/support/RaceCamera.h"

namespace racingtest {

// Console lines caught while it lives.
struct Console {
  std::vector<std::string> lines;
  Console() {
    engine::setConsoleSink([this](const std::string& l) { lines.push_back(l); });
  }
  ~Console() { engine::setConsoleSink(nullptr); }
  bool mentions(const std::string& part) const {
    for (const auto& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
};

struct Race : comptest::Components {
  Race() {
    ctx->physics.setGravity({0, 9.8f});
    ctx->physics.setIterations(32, 32);
    ctx->physics.start();
    ctx->sound_controls->prepare_effect(
        {{"jump", "Assets/Pelmo/Games/Racing/Sounds/jump.mp3"},
         {"jumpend", "Assets/Pelmo/Games/Racing/Sounds/jumpend.mp3"},
         {"coin", "Assets/Pelmo/Games/Racing/Sounds/coin.mp3"},
         {"bcoin", "Assets/Pelmo/Games/Racing/Sounds/bigcoin.mp3"}});
    zoom = p.runtime.stage().add<engine::Group>();
    zoom->anchorX = zoom->anchorY = 0;
  }
  ~Race() {
    if (car) car->clean();
    zoom->removeSelf();
  }

  // The generated theme's level, or a track from decoded files.
  void level(int n) { put(app::Stage::construct(*ctx, n)); }
  void track(const std::string& parallax, const std::string& level) {
    put(app::Stage::build(*ctx, *engine::parseJson(parallax, "parallax fixture"),
                          *engine::parseJson(level, "level fixture")));
  }
  void put(std::shared_ptr<app::Stage> s) {
    stage = std::move(s);
    zoom->insert(stage);
  }
  // The car at the track's start point, in front of the layers, behind the
  // ground and the front obstacles.
  app::Car& drive(const std::string& name) {
    const engine::Vec2 at = stage->getStartPoint();
    car = app::Car::construct(*ctx, name, false, at.x, at.y);
    stage->insert(car);
    stage->poly_layer->toFront();
    stage->fobsticles->toFront();
    for (const char* e : {"onCoinColected", "onBigCoinColected", "onEndReached", "onJumpedForJoy"})
      car->addEventListener(e, [this, e](engine::Event&) {
        events.push_back(e);
        return false;
      });
    return *car;
  }

  void camera() { testsupport::followCar(*stage, *car, *zoom, display().actualContentWidth); }

  // One frame with the given pedal work done first.
  void frame(const std::function<void(app::Car&)>& pedal = {}) {
    if (pedal && car) pedal(*car);
    if (stage && car) camera();
    p.runtime.step(engine::Runtime::kFrameMs);
  }
  // Frames until `done` or the simulated time runs out; the time taken.
  double until(const std::function<bool()>& done, double maxMs,
               const std::function<void(app::Car&)>& pedal = {}) {
    const double start = p.runtime.now();
    while (!done() && p.runtime.now() - start < maxMs) frame(pedal);
    return p.runtime.now() - start;
  }
  bool heard(const std::string& e) const {
    return std::find(events.begin(), events.end(), e) != events.end();
  }
  int count(const std::string& e) const {
    return static_cast<int>(std::count(events.begin(), events.end(), e));
  }
  // Plays of a sound file so far.
  int plays(const std::string& file) const {
    int n = 0;
    for (const auto& l : p.sound->log)
      if (l.rfind("play ", 0) == 0 && l.find(file) != std::string::npos) ++n;
    return n;
  }

  std::shared_ptr<engine::Group> zoom;
  std::shared_ptr<app::Stage> stage;
  std::shared_ptr<app::Car> car;
  std::vector<std::string> events;
};

// A small track: a high rise at the start, level ground at y 400 from x 460
// to 3000 and a rise at the end; the start flag at 700, two coins, a big
// coin, a haystack, a mud puddle and the end flag. `extra` adds elements to
// the coins layer; `layers` replaces the level's layers.
inline std::string elementJson(const std::string& file, float w, float h, float x, float y) {
  return R"({"name": ")" + file + R"(", "src": "Assets/Pelmo/Games/Racing/Scenes/River/)" + file +
         R"(", "width": )" + std::to_string(w) + R"(, "height": )" + std::to_string(h) +
         R"(, "x": )" + std::to_string(x) + R"(, "y": )" + std::to_string(y) +
         R"(, "rotation": 0})";
}
inline std::string groundText() {
  std::string text = "0,1600";
  for (int x = 6; x <= 3600; x += 6) {
    const float y = x < 200    ? 0
                    : x < 460  ? 400 * (x - 200) / 260.0f
                    : x < 3000 ? 400
                               : 400 - (x - 3000) * 0.6f;
    text += "," + std::to_string(x) + "," + std::to_string(y);
  }
  return text;
}
inline std::string levelJson(const std::string& layers = "") {
  const std::string all = layers.size()
                              ? layers
                              : R"([{"name": "back", "elements": [)" +
                                    elementJson("tree1.png", 120, 170, 900, 238) +
                                    R"(]}, {"name": "coins", "elements": [)" +
                                    elementJson("startflag.png", 50, 90, 700, 310) + "," +
                                    elementJson("coin.png", 12, 15, 1000, 378) + "," +
                                    elementJson("coin.png", 12, 15, 1040, 378) + "," +
                                    elementJson("bcoin.png", 40, 50, 1200, 330) + "," +
                                    elementJson("endflag.png", 50, 90, 2400, 310) +
                                    R"(]}, {"name": "obsticles", "elements": [)" +
                                    elementJson("o4.png", 159, 105, 1520, 295) +
                                    R"(]}, {"name": "sensors", "elements": [)" +
                                    elementJson("sinkhole.png", 160, 28, 1800, 380) + "]}]";
  return R"({"config": {"height": 1600}, "level": )" + all + R"(, "polygon": ")" + groundText() +
         "\"}";
}
inline std::string parallaxJson() {
  return R"({"level": [{"name": "clouds", "elements": [)" +
         elementJson("cloud1.png", 200, 90, 40, 200) + R"(]}, {"name": "hills", "elements": [)" +
         elementJson("cloud2.png", 150, 70, 0, 0) + R"(]}, {"name": "pattern", "elements": [)" +
         elementJson("hedge.png", 320, 130, 0, 310) + "]}]}";
}

inline void forward(app::Car& c) {
  c.accelerate();
}

}  // namespace racingtest
