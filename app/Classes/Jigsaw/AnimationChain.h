#pragma once
// How the animation library's chains are told and played. A chain is a set
// of timed steps on one object, laid out when the member is called: a track
// of steps that follow each other (the chain's own track, whose end ends the
// chain) and tracks alongside it, each from a moment of its own. Every time
// counts from the end of the call's delay. A step moves properties from
// where they are when it starts to a pose whose values are worked out then;
// a jump sets a pose at once.
//
//   Chain c(rt, target, delay);
//   c.main().then(1000, easing::inSine, c.pose().x(c.W + 30).scale(2))
//       .jump(c.pose().x(-1.25f * c.w).scale(0.01f))
//       .after(800)
//       .then(2000, easing::outSine, c.pose().x(c.x0).scale(1));
//   c.start();
//
// The chain remembers what it finds at the call: position, scales, rotation,
// vertical anchor, corner offsets and blur. Poses name scales and rotations
// relative to it (scale 1 is the object's own scale, rotation 0 its own
// turn), so a chain ends where the object was. While it runs it holds the
// object's guard (Animations::begin); its end releases it, and a chain that
// is cancelled puts the object back as it found it and releases it too.

#include <functional>
#include <memory>
#include <vector>

#include "app/Classes/Jigsaw/Animations.h"
#include "engine/core/Easing.h"
#include "engine/core/Runtime.h"

namespace app::jigsaw {

// What a chain animates: the object and its guard.
struct AnimationTarget {
  engine::ObjectPtr object;
  Animated* guard = nullptr;
};

// The properties a chain moves: the tweenable ones, the vertical anchor (set
// at once) and the blur of an effect group.
enum class Channel {
  X,
  Y,
  XScale,
  YScale,
  Rotation,
  X1,
  Y1,
  X2,
  Y2,
  X3,
  Y3,
  X4,
  Y4,
  BlurSize,
  BlurSigma,
};

// A value worked out on the object when its step starts.
using Value = std::function<float(const engine::DisplayObject&)>;

class Chain;

// The targets of one step.
class Pose {
 public:
  explicit Pose(const Chain& chain) : c_(&chain) {}

  Pose& x(float v);
  Pose& y(float v);
  Pose& dx(float d);  // from x0
  Pose& dy(float d);  // from y0
  Pose& home();       // x0, y0
  // Scales as multiples of the object's own ones.
  Pose& scale(float s);
  Pose& xScale(float s);
  Pose& yScale(float s);
  // The horizontal scale negated (a mirror), from its value when the step starts.
  Pose& mirror();
  // Degrees from the object's own rotation.
  Pose& rotation(float deg);
  // Corner offsets (1 top left, 2 bottom left, 3 bottom right, 4 top right).
  Pose& corner(Channel c, float v);
  // A vertical blur of an effect group.
  Pose& blur(float size, float sigma);
  // Any channel to a value worked out when the step starts.
  Pose& set(Channel c, Value v);

  struct Target {
    Channel channel;
    Value value;
  };
  const std::vector<Target>& targets() const { return targets_; }

 private:
  const Chain* c_;
  std::vector<Target> targets_;
};

class Chain {
 public:
  // The tween engine's length of a step that names no time.
  static constexpr double kDefaultMs = 500;

  Chain(engine::Runtime& rt, AnimationTarget target, double delay);

  // A track: steps one after another from its start.
  class Track {
   public:
    Track& then(double ms, engine::easing::Curve curve, const Pose& pose);
    // An empty step: it moves nothing for the default length.
    Track& wait() { return then(kDefaultMs, engine::easing::linear, Pose(*c_)); }
    Track& jump(const Pose& pose) { return then(0, engine::easing::linear, pose); }
    // Something done to the object at once.
    Track& act(std::function<void(engine::DisplayObject&, Animated&)> action);
    Track& after(double ms) {
      t_ += ms;
      return *this;
    }
    // A pause as long as the call's delay.
    Track& again();
    double time() const { return t_; }

   private:
    friend class Chain;
    Track(Chain* c, double t) : c_(c), t_(t) {}
    Chain* c_;
    double t_;
  };

  // The chain's own track; the chain ends where it ends, unless endAt says otherwise.
  Track& main() { return main_; }
  // A track alongside, from `at` ms after the chain's start.
  Track along(double at) { return Track(this, at); }
  void endAt(double at) { end_ = at; }

  Pose pose() const { return Pose(*this); }
  // A whole number from lo to hi drawn now; offset + sign x one drawn when its step starts.
  int whole(int lo, int hi) const;
  Value drawn(int lo, int hi, float sign = 1, float offset = 0) const;

  // Moves the vertical anchor to the bottom edge now, keeping the object
  // where it is on the screen (a group's anchor moves nothing, so a group is
  // not shifted), keeps the former anchor in the guard's `ay` and takes the
  // place it leaves the object at as x0, y0.
  void moveAnchorToBottom();

  // Plays what was laid out, after the delay.
  void start();

  // What the chain found at the call, and the screen.
  float x0, y0;
  const float w, h, W, H;
  const float sx0, sy0, r0;
  const double delay;

 private:
  struct Step {
    double at, ms;
    engine::easing::Curve curve;
    std::vector<Pose::Target> targets;
    std::function<void(engine::DisplayObject&, Animated&)> action;
  };
  struct Run;

  engine::Runtime& rt_;
  AnimationTarget target_;
  Track main_{this, 0};
  std::vector<Step> steps_;
  double end_ = -1;
};

}  // namespace app::jigsaw
