/*
 * Decides which car and level a race gets and keeps the stored rotation moving. constructGame
 * prefers the turn named by the parameters, falls back to the stored one, and then advances the
 * rotation.
 */
#include "app/Scenes/Games/scene-racing.h"

#include "app/AppContext.h"
#include "app/Classes/Games/Racing/Racing.h"
#include "app/Classes/Util/SceneParams.h"

namespace app {

std::string RacingTurn::car() const {
  // carIndex counts from 1, the array from 0; at throws for an index outside 1 to 4.
  return SceneRacing::kCars.at(static_cast<size_t>(carIndex - 1));
}

RacingTurn SceneRacing::storedTurn(AppContext& ctx) {
  const RacingRotation r = ctx.settings.racingRotation(static_cast<int>(kCars.size()), kLevels);
  return RacingTurn{r.car, r.level};
}

void SceneRacing::advance(AppContext& ctx, const RacingTurn& turn) {
  // The remainder comes before the + 1, so both stay 1-based: car 4 on level 4 is followed by car
  // 1 on level 5.
  ctx.settings.setRacingRotation(
      {turn.carIndex % static_cast<int>(kCars.size()) + 1, turn.level % kLevels + 1});
}

std::optional<RacingTurn> SceneRacing::chosenTurn(const SceneParams& params) {
  if (!params.car || !params.level || *params.level < 1 || *params.level > kLevels) return {};
  for (size_t i = 0; i < kCars.size(); ++i)
    if (*params.car == kCars[i]) return RacingTurn{static_cast<int>(i) + 1, *params.level};
  return {};
}

std::shared_ptr<MiniGame> SceneRacing::constructGame(AppContext& ctx, const SceneParams& params) {
  // A race chosen on the selection screen is raced as chosen; the rotation
  // advances on every build all the same.
  const RacingTurn turn = chosenTurn(params).value_or(storedTurn(ctx));
  auto game = Racing::construct(ctx, turn.car(), turn.level);
  // Advances from the stored turn, not the raced one: with car 2, level 5 stored, a chosen race of
  // car 4, level 9 still leaves car 3, level 6.
  advance(ctx, storedTurn(ctx));
  return game;
}

}  // namespace app
