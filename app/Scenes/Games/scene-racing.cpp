/*
 * Reads the stored turn, builds its race and then stores the turn after it, so the rotation moves
 * when a race is built, not when it is finished.
 */
#include "app/Scenes/Games/scene-racing.h"

#include "app/AppContext.h"
#include "app/Classes/Games/Racing/Racing.h"

namespace app {

std::string RacingTurn::car() const {
  return SceneRacing::kCars.at(static_cast<size_t>(carIndex - 1));
}

RacingTurn SceneRacing::storedTurn(AppContext& ctx) {
  RacingTurn t;
  t.carIndex = static_cast<int>(ctx.settings.whole(kCarKey, 1, kCars.size()).value_or(1));
  t.level = static_cast<int>(ctx.settings.whole(kLevelKey, 1, kLevels).value_or(1));
  return t;
}

void SceneRacing::advance(AppContext& ctx, const RacingTurn& turn) {
  // Car 3 gives 3 % 4 + 1 = 4 and car 4 gives 4 % 4 + 1 = 1; level 9 wraps to 1 the same way.
  ctx.settings.store(kCarKey, turn.carIndex % static_cast<int>(kCars.size()) + 1);
  ctx.settings.store(kLevelKey, turn.level % kLevels + 1);
}

std::shared_ptr<MiniGame> SceneRacing::constructGame(AppContext& ctx) {
  const RacingTurn turn = storedTurn(ctx);
  auto game = Racing::construct(ctx, turn.car(), turn.level);
  advance(ctx, turn);
  return game;
}

}  // namespace app
