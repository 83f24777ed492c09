#pragma once
// The app's own tween engine, apart from the platform's tweens: cancelling
// every platform tween when a screen exits leaves these running. A tween ends
// when it completes, when it is cancelled here, or when its object has gone
// (with the console line "Transition Warning: Object Missing. Cancelling transition.").

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Easing.h"
#include "engine/core/Runtime.h"

namespace app {

// The constants of this tween engine's curves: its out-elastic swings half as
// often as the platform's.
inline constexpr engine::easing::Shape kEasingxShape{.outElasticPeriod = 0.6f};

// An easing curve of (t, start, change, duration): a curve of the engine's
// table with this tween engine's constants.
struct EasingxCurve {
  engine::easing::ShapedCurve curve = nullptr;  // linear when unset
  double operator()(double t, double b, double c, double d) const;
};
// The curve of that name; linear for a name that is none.
EasingxCurve easingxCurve(const std::string& name);

struct EasingxParams {
  // The properties that take part: a value (zero included) makes one take part.
  std::optional<float> x, y, width, height, xScale, yScale, alpha, rotation;
  std::optional<float> maskX, maskY, maskScaleX, maskScaleY, maskRotation;
  bool delta = false;  // the values are offsets from the object's own
  double time = 500;
  double delay = 0;
  std::string transition = "linear";
  std::function<void(engine::DisplayObject*)> onStart;
  std::function<void(engine::DisplayObject*)> onComplete;
  struct Frac {
    double fraction;
    std::function<void(engine::DisplayObject*)> listener;
  };
  std::optional<Frac> onFrac;
};

// A live tween; the record is its own handle.
struct EasingxTween {
  struct Channel {
    engine::Prop prop;
    double start, end, change;
  };
  engine::WeakObject obj;
  bool hasObject = false;
  std::vector<Channel> channels;  // in the order the properties are applied
  EasingxCurve transition;
  double time, delay;
  std::function<void(engine::DisplayObject*)> onStart, onComplete;
  std::optional<EasingxParams::Frac> onFrac;
  double timeScale = 1;
  double prevTime = 0;
  double timePassed = 0;
  bool isActive = true;
};
using EasingxHandle = std::shared_ptr<EasingxTween>;

class Easingx {
 public:
  explicit Easingx(engine::Runtime& runtime);
  ~Easingx();

  EasingxHandle to(const engine::ObjectPtr& obj, const EasingxParams& params);
  // Puts the object in the given state at once and tweens it back; the
  // record then holds the state it returns to.
  EasingxHandle from(const engine::ObjectPtr& obj, EasingxParams& params);
  void cancel(const EasingxHandle& tween);
  void pause(const EasingxHandle& tween);
  void resume(const EasingxHandle& tween);
  void cancelAll();
  void pauseAll();
  void resumeAll();

  size_t count() const { return live_.size(); }

 private:
  void tick(double now);
  // False when the tween ended in this step.
  bool stepOne(const EasingxHandle& t, double now);

  engine::Runtime& runtime_;
  std::vector<EasingxHandle> live_;  // oldest first
  engine::ListenerId frame_ = 0;
};

}  // namespace app
