#pragma once
// The washing game: a puzzle picture dirtied with leaves and stains, washed
// in four phases, each with its tool: the blower blows the leaves off, the
// sponge turns the stains into foam, the shower rinses the foam off and the
// sun dries the drops. A phase ends when its dirt is gone and the child lets
// go of the tool; the tool vanishes, the character hops and 2 s later the
// next tool comes. After the fourth: applause, 4 s later the firework
// finale, and 4.5 s after that "onGameEnd" with `score` 3. There is no way
// to lose, and nothing to pause: pause() and resume() do nothing.
//
// The game's timed steps are tweens (they go when the screen cancels every
// tween) and waits of the overlay, which clean() ends, so leaving the screen
// at any moment builds nothing more, throws no firework over the next screen
// and sends no "onGameEnd". clean() also silences a tool still held and
// drops the washing modules' memory, so the next game loads them afresh.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Classes/Games/Cleaning/Pony.h"
#include "app/Classes/Games/Cleaning/ProgressIndicator.h"
#include "app/Classes/Games/Cleaning/Tool.h"
#include "app/Classes/Games/MiniGame.h"
#include "app/Classes/Util/Overlay.h"

namespace app {
class AppContext;
}

namespace app::cleaning {

class Cleaning : public MiniGame {
 public:
  static constexpr const char* kSounds = "Assets/Pelmo/Games/Cleaning/Sounds/";
  // The sounds it registers: key and file in kSounds.
  static constexpr const char* kSoundFiles[][2] = {{"appear", "appear.mp3"},
                                                   {"vanish", "vanish.mp3"},
                                                   {"wind", "wind.wav"},
                                                   {"sponge-loop", "sponge-loop.mp3"},
                                                   {"rain", "rain.wav"},
                                                   {"sun", "sun.wav"},
                                                   {"leaf-detach", "leaf-detach.mp3"},
                                                   {"bubble-pop", "bubble-pop.mp3"},
                                                   {"water_fire1", "water_fire1.mp3"},
                                                   {"water_fire2", "water_fire2.mp3"},
                                                   {"Star", "Star.mp3"}};
  static constexpr int kPhases = 4;
  static constexpr int kScore = 3;
  static constexpr double kVanishMs = 700, kNextPhaseMs = 2000, kFinaleMs = 4000;
  static constexpr float kBarScale = 1.25f, kBarTop = 30;
  static constexpr float kToolX = 0.8f, kShowerLift = 100;
  static constexpr float kCharacterX = 0.4f, kCharacterY = 0.6f, kBarX = 0.25f;

  // The game with its sounds registered and phase 1 started.
  static std::shared_ptr<Cleaning> construct(AppContext& ctx);
  explicit Cleaning(AppContext& ctx);

  void pause() override {}
  void resume() override {}
  void clean() override;

  // State, for the scene and tests.
  int phase() const { return phase_; }
  const std::shared_ptr<Tool>& tool() const { return tool_; }
  const std::shared_ptr<Pony>& pony() const { return pony_; }
  const std::shared_ptr<ProgressIndicator>& bar() const { return bar_; }
  bool cleaned() const { return cleaned_; }

 private:
  struct Phase;
  static const Phase& phaseOf(int n);
  void build();
  void startPhase(int n);
  void phaseEnd();
  void letGo();
  void finale();
  // A wait of the overlay that blocks nothing and belongs to the game;
  // clean() ends it.
  void waitFor(double ms, std::function<void()> then);
  void forget(engine::ListenerId& id);

  AppContext& ctx_;
  int phase_ = 0;
  std::shared_ptr<Pony> pony_;
  std::shared_ptr<ProgressIndicator> bar_;
  std::shared_ptr<Tool> tool_;
  engine::ListenerId moved_ = 0, picked_ = 0, released_ = 0;
  std::vector<std::shared_ptr<WaitGroup>> waits_;
  bool cleaned_ = false;
};

}  // namespace app::cleaning
