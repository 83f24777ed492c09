#pragma once
// The mini games' particle bursts: stars, circles and confetti thrown from a
// point or around a box, drawn from the kit's effects sheet "FX". Every call
// builds one burst in a new group and returns it; the caller inserts the
// group where the burst belongs, in the coordinates it gave. A burst is a set
// of one-shot platform tweens, one a particle; each particle shows when its
// flight starts and removes itself when it lands, so a burst lasts
// count x pDelay + time ms and leaves its emptied group behind.
//
//   CartoonFX fx(ctx);
//   game->insert(fx.emitSmallStarsFromPointUpAndDown(x, y));
//   fx.emitFireworkFinale(game, &CartoonFX::emitSmallCirclesFromPoint, 1, [] { ... });

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/Assets/Interface/SpriteSheetData.h"
#include "app/Classes/Util/Overlay.h"
#include "engine/core/Group.h"

namespace app {

class AppContext;

// One burst's parameters; distances in the caller's units, times in ms.
struct BurstParams {
  int count = 0;                       // particles
  double time = 0;                     // each particle's flight
  float xSpawn = 0, ySpawn = 0;        // centre of the spawn area
  float xSpawnVar = 0, ySpawnVar = 0;  // its half-width and half-height
  float xMax = 0, yMax = 0;            // reach: a random bound (stars), the offset (confetti)
  float rotation = 0;                  // bound of the random end rotation, degrees
  int sizeMin = 10, sizeMax = 10;      // bounds of the scale, in tenths
  double pDelay = 0;                   // particle i starts after i x pDelay
  std::string pImage;                  // a frame of FX; confetti also takes "rect"
  std::optional<std::string> color;    // six hex digits (stars only; else pastel)
  std::optional<float> endAlpha;       // stars only; 1 when absent, never above 1
};

class CartoonFX {
 public:
  static constexpr const char* kSheetImage = "Assets/Pelmo/Games/Fx/FX.png";
  static constexpr const char* kRect = "rect";
  static constexpr const char* kPop = "fireworks-pop";
  // The pastel palette, one colour drawn per particle where a burst names none.
  static constexpr std::array<const char*, 9> kPastel = {
      "ffb2b9", "ffe0b8", "ffffb7", "b8ffc8", "b9e1ff", "d3dffa", "dec2e1", "f4d9e2", "f8e8de"};
  static constexpr double kFinaleStepMs = 200, kFinaleEndMs = 4500;

  using GroupPtr = std::shared_ptr<engine::Group>;
  // A point preset, as the finale takes one.
  using PointPreset = GroupPtr (CartoonFX::*)(float x, float y);

  explicit CartoonFX(AppContext& ctx);

  // The two emitters.
  GroupPtr emitSmallStars(const BurstParams& params);
  GroupPtr emitConfetti(const BurstParams& params);

  // The presets (a reach such as 10 x (10..15) is drawn once per call).
  GroupPtr emitSmallRareStarsFromPoint(float x, float y);
  GroupPtr emitSmallStarsFromPoint(float x, float y);
  GroupPtr emitSmallStarsFromPointUpAndDown(float x, float y);
  // These two play "fireworks-pop" at the call; one frame and one colour a burst.
  GroupPtr emitSmallCirclesFromPoint(float x, float y);
  GroupPtr emitSmallCirclesFromPointStrongColor(float x, float y);
  GroupPtr emitSmallStarsFromPointWithColor(float x, float y);
  // From each edge of the box, 20 confetti rectangles and 20 circles.
  GroupPtr emitConfettiAround(float left, float right, float top, float bottom);

  // The end show: ten points of the screen, each `repeats` times, shuffled;
  // a burst of `preset` at the k-th point at k x 200 ms (untagged tweens:
  // pausing a game does not hold them, cancelling every tween stops those not
  // yet thrown), each inserted into `parent` (a group at the screen's origin).
  // `onEnd` is called 4500 ms after the call by a wait that blocks nothing,
  // unless `parent` has gone by then; the returned wait can be ended early
  // (Overlay::clean) by a game that is cleaned up meanwhile.
  std::shared_ptr<WaitGroup> emitFireworkFinale(const GroupPtr& parent, PointPreset preset,
                                                int repeats, std::function<void()> onEnd);

 private:
  // A whole number from lo to hi, the bounds rounded to whole numbers.
  int whole(float lo, float hi);
  const char* pastel();
  // The point presets differ only in these.
  struct PointBurst {
    int count;
    double time;
    float spawnVar;
    float ySpawnVar;
    int reachStep;  // the reach is reachStep x a whole number of the range
    int xReachLo, xReachHi, yReachLo, yReachHi;
    int sizeMin, sizeMax;
    double pDelay;
  };
  GroupPtr pointStars(float x, float y, const PointBurst& b);
  GroupPtr pointCircles(float x, float y, const std::array<const char*, 4>& colours);
  // Adds one flying particle to `group`.
  void fly(engine::Group& group, const engine::ObjectPtr& particle, int i, const BurstParams& p,
           float tx, float ty, std::optional<float> alpha);

  AppContext& ctx_;
  SheetModule sheet_;
};

}  // namespace app
