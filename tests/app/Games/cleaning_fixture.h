#pragma once
// The washing game's tests: the app started on the recording platform, with
// the washing screen opened as the home card opens it, and helpers that hold
// a tool and steer its sensor onto the character's dirt.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Classes/Games/Cleaning/Cleaning.h"
#include "app/Classes/Util/Director.h"
#include "app/Classes/Util/SceneNames.h"
#include "app/Scenes/Games/GameScene.h"
#include "games_fixture.h"

namespace cleaningtest {

using app::cleaning::Dirt;

// A sound file of the washing folder, as the trace names it.
inline std::string sound(const std::string& file) {
  return "Cleaning/Sounds/" + file;
}

inline engine::Vec2 centreOf(const engine::DisplayObject& o) {
  const engine::Bounds b = o.contentBounds();
  return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

// Touches and the held tool, on any rig.
struct Hands {
  explicit Hands(gamestest::Rig& r) : r(r) {}
  gamestest::Rig& r;
  // Where the tool is held (its centre at the press) and how it follows.
  engine::Vec2 at;

  void press(const app::cleaning::Tool& tool) {
    at = tool.localToContent({0, 0});
    r.touch(engine::TouchPhase::Began, at.x, at.y);
  }
  void moveTo(engine::Vec2 p) {
    at = p;
    r.touch(engine::TouchPhase::Moved, p.x, p.y);
  }
  void end(engine::TouchPhase phase = engine::TouchPhase::Ended) { r.touch(phase, at.x, at.y); }
  // Moves the held tool so that its sensor's centre lands on `p` (the tool,
  // held at its centre, sits 20 left of and above the finger).
  void sensorTo(const app::cleaning::Tool& tool, engine::Vec2 p) {
    const engine::Vec2 offset = centreOf(*tool.sensor) - tool.localToContent({0, 0});
    moveTo({p.x - offset.x + 20, p.y - offset.y + 20});
  }
};

struct WashRig : gamestest::Rig {
  explicit WashRig(std::function<void(apptest::TestPlatform&)> before = {})
      : gamestest::Rig(std::move(before)), hands(*this) {
    ctx->director->animateBottomTo(app::scene::games::washing);
    t0 = now();
    step(450);  // the screen slides in
  }
  app::GameScene* scene() {
    return dynamic_cast<app::GameScene*>(ctx->scenes.scene(app::scene::games::washing));
  }
  std::shared_ptr<app::cleaning::Cleaning> game() {
    auto* s = scene();
    return s ? std::dynamic_pointer_cast<app::cleaning::Cleaning>(s->game()) : nullptr;
  }
  app::cleaning::Pony& pony() { return *game()->pony(); }
  app::cleaning::Tool& tool() { return *game()->tool(); }
  double since() const { return now() - t0; }
  // Steps until the tool takes touches (700 ms after it was built).
  void untilToolReady() {
    while (!(game()->tool() && tool().takesTouches())) frames(1);
  }

  // Holds the current tool and takes every item of its kind out by hit tests
  // (the tick may take some meanwhile), then brings the end event with one
  // more reported movement; the tool stays held.
  void cleanAll(Dirt d) {
    untilToolReady();
    hands.press(tool());
    for (int guard = 0; guard < 200 && !pony().items(d).empty(); ++guard) {
      hands.sensorTo(tool(), centreOf(*pony().items(d).front()));
      step(tool().throttleMs());
    }
    step(tool().throttleMs());
    hands.moveTo({hands.at.x + 1, hands.at.y});
  }
  // A whole phase: its dirt taken out, the tool let go, the 700 ms of its
  // disappearance and the 2000 ms before the next tool.
  void playPhase(Dirt d) {
    cleanAll(d);
    hands.end();
    step(2700 + 50);
  }

  Hands hands;
  double t0 = 0;
};

}  // namespace cleaningtest
