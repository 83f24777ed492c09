#pragma once
// What the game scene shell asks of a mini game: a display group that the
// scene inserts into its view, plays from `show` (the games that start by
// themselves need nothing there), freezes with `pause`, continues with
// `resume` and cleans with `clean` when the screen is left. It reports its end
// once, by "onGameOver" with `stars` (0 to 3), or, for the washing game, by
// "onGameEnd" with `score`.

#include <functional>
#include <string>
#include <utility>

#include "engine/core/Group.h"
#include "engine/core/Tweens.h"

namespace app {

struct GameOver : engine::Event {
  static constexpr const char* kName = "onGameOver";
  GameOver() : engine::Event(kName) {}
  int stars = 0;
};

struct GameEnd : engine::Event {
  static constexpr const char* kName = "onGameEnd";
  GameEnd() : engine::Event(kName) {}
  int score = 0;
};

class MiniGame : public engine::Group {
 public:
  virtual void show() {}
  virtual void pause() = 0;
  virtual void resume() = 0;
  // Stops what the game keeps running outside tweens (timers, per-frame
  // steps, listeners, waits); the scene has cancelled every tween by then.
  virtual void clean() = 0;
};

// A timed step of a game as a platform tween that moves nothing: it goes
// with its owner, is held by pausing its tag (none: it runs on beneath the
// pause dialog) and ends when every tween of the app is cancelled, as a game
// scene does when it is left.
inline engine::TweenId after(engine::Tweens& tweens, const engine::ObjectPtr& owner, double ms,
                             std::function<void()> step, std::string tag = {}) {
  engine::TweenParams t;
  t.time = ms;
  t.tag = std::move(tag);
  t.onComplete = [step = std::move(step)](engine::DisplayObject*) { step(); };
  return tweens.to(owner, std::move(t));
}

}  // namespace app
