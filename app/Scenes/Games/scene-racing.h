#pragma once
// What the racing scene adds to the game scene shell: which car and which
// level each race gets. The rotation lives in two stored preferences,
// `saved_car_index` (1 to 4, the place in the car list) and
// `saved_level_index` (1 to 9); anything stored there that is not a whole
// number in range counts as 1. Every building of the scene races the car
// and level stored and moves both on by one (1 after the last), so a visit
// from home and a Next on the completed dialog alike take the next car on
// the next level; each of the 36 pairs comes once in every 36 races.
// A race chosen on the selection screen (the parameters `car`, a name of the
// car list, and `level`, 1 to 9) is that race; the rotation moves on all the
// same, as it does on every building of the scene.

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace app {

class AppContext;
class MiniGame;
struct SceneParams;

struct RacingTurn {
  int carIndex = 1;  // 1 to 4
  int level = 1;     // 1 to 9
  std::string car() const;
};

class SceneRacing {
 public:
  static constexpr std::array<const char*, 4> kCars = {"Car2", "Car6", "Car8", "Car10"};
  static constexpr int kLevels = 9;

  // The turn stored now.
  static RacingTurn storedTurn(AppContext& ctx);
  // Stores the turn after `turn`.
  static void advance(AppContext& ctx, const RacingTurn& turn);
  // The chosen turn of the parameters, when they name one.
  static std::optional<RacingTurn> chosenTurn(const SceneParams& params);
  // The racing row's game: the chosen race, or the stored turn's race; the
  // rotation moves on either way.
  static std::shared_ptr<MiniGame> constructGame(AppContext& ctx, const SceneParams& params);
};

}  // namespace app
