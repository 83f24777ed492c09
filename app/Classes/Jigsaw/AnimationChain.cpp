/*
 * Plays a sequence of poses on one display object as a set of delayed tweens. Poses gather a
 * target per channel, tracks append them as timed steps, and start hands the steps to a shared Run
 * that the tween callbacks keep alive. Each step reads its starting values when it begins, so it
 * carries on from wherever the object then is. One last tween marks the end of the chain, and its
 * cancellation stops the steps and puts the object back.
 */
#include "app/Classes/Jigsaw/AnimationChain.h"

#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "engine/render/EffectGroup.h"

namespace app::jigsaw {

namespace {

// The table is indexed by the channel's number, so its order must match the first 13 values of
// Channel. Later channels give nothing and are handled as blur.
std::optional<engine::Prop> propOf(Channel c) {
  using engine::Prop;
  static constexpr std::array<Prop, 13> props = {
      Prop::X,      Prop::Y,      Prop::XScale, Prop::YScale, Prop::Rotation,
      Prop::PathX1, Prop::PathY1, Prop::PathX2, Prop::PathY2, Prop::PathX3,
      Prop::PathY3, Prop::PathX4, Prop::PathY4};
  const auto i = static_cast<size_t>(c);
  if (i < props.size()) return props[i];
  return std::nullopt;
}

// False when the object has no such property (corners of a group, the blur
// of anything but an effect group).
bool read(const engine::DisplayObject& o, Channel c, float& out) {
  if (auto p = propOf(c)) return o.getProperty(*p, out);
  auto* fx = dynamic_cast<const engine::EffectGroup*>(&o);
  if (!fx) return false;
  out = c == Channel::BlurSize ? fx->blur().size : fx->blur().sigma;
  return true;
}

// A channel the object lacks is passed over silently. The blur is read first, so that changing the
// size keeps the sigma and the other way round; it is always written as vertical only.
void write(engine::DisplayObject& o, Channel c, float v) {
  if (auto p = propOf(c)) {
    o.setProperty(*p, v);
    return;
  }
  auto* fx = dynamic_cast<engine::EffectGroup*>(&o);
  if (!fx) return;
  engine::EffectGroup::Blur b = fx->blur();
  (c == Channel::BlurSize ? b.size : b.sigma) = v;
  b.horizontal = false;
  b.vertical = true;
  fx->setBlur(b);
}

constexpr Channel kCorners[] = {Channel::X1, Channel::Y1, Channel::X2, Channel::Y2,
                                Channel::X3, Channel::Y3, Channel::X4, Channel::Y4};

// The object as a chain found it, to put it back.
struct Found {
  // Corners that cannot be read stay empty, and restore then leaves them alone.
  explicit Found(const engine::DisplayObject& o)
      : x(o.x),
        y(o.y),
        xScale(o.xScale),
        yScale(o.yScale),
        rotation(o.rotation),
        anchorY(o.anchorY) {
    for (size_t i = 0; i < corners.size(); ++i)
      if (float v = 0; read(o, kCorners[i], v)) corners[i] = v;
    if (auto* fx = dynamic_cast<const engine::EffectGroup*>(&o)) blur = fx->blur();
  }
  void restore(engine::DisplayObject& o) const {
    o.anchorY = anchorY;
    o.x = x;
    o.y = y;
    o.xScale = xScale;
    o.yScale = yScale;
    o.rotation = rotation;
    for (size_t i = 0; i < corners.size(); ++i)
      if (corners[i]) write(o, kCorners[i], *corners[i]);
    if (auto* fx = dynamic_cast<engine::EffectGroup*>(&o); fx && blur) fx->setBlur(*blur);
  }
  float x, y, xScale, yScale, rotation, anchorY;
  std::array<std::optional<float>, 8> corners;
  std::optional<engine::EffectGroup::Blur> blur;
};

// Falls back to the content size when the display reports no actual size.
float visibleW(const engine::Display& d) {
  return d.actualContentWidth > 0 ? d.actualContentWidth : d.contentWidth;
}
float visibleH(const engine::Display& d) {
  return d.actualContentHeight > 0 ? d.actualContentHeight : d.contentHeight;
}

Value constant(float v) {
  return [v](const engine::DisplayObject&) { return v; };
}

}  // namespace

// ---- Poses ------------------------------------------------------------------

Pose& Pose::set(Channel c, Value v) {
  // Targets are appended, not merged. If a channel is set twice, both are written each frame and
  // the later one wins.
  targets_.push_back({c, std::move(v)});
  return *this;
}
Pose& Pose::x(float v) {
  return set(Channel::X, constant(v));
}
Pose& Pose::y(float v) {
  return set(Channel::Y, constant(v));
}
// Measured from the chain's base position, not from the last pose: dx(30) in two poses in a row
// ends at x0 + 30, not x0 + 60.
Pose& Pose::dx(float d) {
  return x(c_->x0 + d);
}
Pose& Pose::dy(float d) {
  return y(c_->y0 + d);
}
Pose& Pose::home() {
  return x(c_->x0).y(c_->y0);
}
// Multiplies the scale the object had at first: with sx0 at 0.5, a factor of 1.2 gives 0.6.
Pose& Pose::xScale(float s) {
  return set(Channel::XScale, constant(c_->sx0 * s));
}
Pose& Pose::yScale(float s) {
  return set(Channel::YScale, constant(c_->sy0 * s));
}
Pose& Pose::scale(float s) {
  return xScale(s).yScale(s);
}
Pose& Pose::mirror() {
  // Read when the step begins, so it flips whatever scale the object has by then: 0.5 goes to
  // -0.5, and a second mirror brings it back.
  return set(Channel::XScale, [](const engine::DisplayObject& o) { return -o.xScale; });
}
Pose& Pose::rotation(float deg) {
  return set(Channel::Rotation, constant(c_->r0 + deg));
}
Pose& Pose::corner(Channel c, float v) {
  return set(c, constant(v));
}
Pose& Pose::blur(float size, float sigma) {
  return set(Channel::BlurSize, constant(size)).set(Channel::BlurSigma, constant(sigma));
}

// ---- Tracks -----------------------------------------------------------------

Chain::Track& Chain::Track::then(double ms, engine::easing::Curve curve, const Pose& pose) {
  // The step starts at the track's current time, which then moves on by its length. Steps of 200
  // and 300 start at 0 and 200 and leave the track at 500.
  c_->steps_.push_back({t_, ms, curve, pose.targets(), {}});
  t_ += ms;
  return *this;
}

Chain::Track& Chain::Track::act(std::function<void(engine::DisplayObject&, Animated&)> action) {
  // A step of no length and no targets: the action runs when it starts, and the track's time stays
  // where it is.
  c_->steps_.push_back({t_, 0, engine::easing::linear, {}, std::move(action)});
  return *this;
}

Chain::Track& Chain::Track::again() {
  return after(c_->delay);
}

// ---- The chain ----------------------------------------------------------------

Chain::Chain(engine::Runtime& rt, AnimationTarget target, double delayMs)
    : x0(target.object->x),
      y0(target.object->y),
      w(target.object->width()),
      h(target.object->height()),
      W(visibleW(rt.display())),
      H(visibleH(rt.display())),
      sx0(target.object->xScale),
      sy0(target.object->yScale),
      r0(target.object->rotation),
      delay(delayMs > 0 ? delayMs : 0),
      rt_(rt),
      target_(std::move(target)) {}

int Chain::whole(int lo, int hi) const {
  return static_cast<int>(rt_.random().integer(lo, hi));
}

// The number is drawn when a step asks for its target, not when the pose is built; whole draws at
// once. With offset 100 and sign -1, a draw of 7 gives 93. The generator belongs to the runtime,
// which must outlive the chain's tweens.
Value Chain::drawn(int lo, int hi, float sign, float offset) const {
  engine::Random* random = &rt_.random();
  return [random, lo, hi, sign, offset](const engine::DisplayObject&) {
    return offset + sign * static_cast<float>(random->integer(lo, hi));
  };
}

// Moves the anchor to the bottom edge while keeping a non-group object where it appears. An object
// 100 high, unscaled and anchored at 0.5, shifts y by 50, or x by -50 when turned by 90 degrees.
// Call it before building poses from x0 and y0, because those already built keep the old values.
void Chain::moveAnchorToBottom() {
  engine::DisplayObject& o = *target_.object;
  Animated& guard = *target_.guard;
  guard.ay = o.anchorY;
  if (!o.asGroup()) {
    const float down = (1 - guard.ay) * o.height() * o.yScale;
    const float turn = o.rotation * std::numbers::pi_v<float> / 180;
    o.x = o.x - down * std::sin(turn);
    o.y = o.y + down * std::cos(turn);
  }
  o.anchorY = 1;
  x0 = o.x;
  y0 = o.y;
}

// What the tweens of one played chain share.
struct Chain::Run {
  // The order of the members matters: steps is declared before spans, so it is already filled when
  // its size is used.
  Run(engine::Tweens& t, Animated& g, std::vector<Step> s, const engine::DisplayObject& o)
      : tweens(t), guard(&g), steps(std::move(s)), found(o), spans(steps.size()) {}

  struct Span {
    bool known;
    float from, to;
  };

  void begin(size_t i, engine::DisplayObject& o) {
    const Step& s = steps[i];
    // The action runs before the values are read, so the step starts from anything it changed.
    if (s.action) s.action(o, *guard);
    spans[i].clear();
    for (const auto& t : s.targets) {
      // A channel the object lacks still gets a span, marked unknown, so that spans and targets
      // keep the same index.
      Span span{false, 0, 0};
      span.known = read(o, t.channel, span.from);
      if (span.known) span.to = t.value(o);
      spans[i].push_back(span);
    }
  }

  // Going from 10 to 30, an eased value of 0.25 writes 15. Values beyond 1 overshoot the target.
  void apply(size_t i, engine::DisplayObject& o, float eased) {
    const Step& s = steps[i];
    for (size_t k = 0; k < spans[i].size(); ++k) {
      const Span& span = spans[i][k];
      if (span.known) write(o, s.targets[k].channel, span.from + (span.to - span.from) * eased);
    }
  }

  // A cancel: nothing of the chain goes on, and the object is as it was found.
  void undo(engine::DisplayObject& o) {
    // The steps are cancelled before the object is restored, or a later frame would move it again.
    for (engine::TweenId id : ids) tweens.cancel(id);
    found.restore(o);
    Animations::end(*guard);
  }

  engine::Tweens& tweens;
  Animated* guard;  // the object's own: reached only while the object lives
  std::vector<Step> steps;
  Found found;
  std::vector<std::vector<Span>> spans;
  std::vector<engine::TweenId> ids;
};

// Hands the steps over, so the chain is left empty and the callbacks depend on Run alone. The
// state that a cancel returns to is taken here, not when the chain was made.
void Chain::start() {
  engine::Tweens& tweens = rt_.tweens();
  auto run = std::make_shared<Run>(tweens, *target_.guard, std::move(steps_), *target_.object);
  steps_.clear();
  Animations::begin(*target_.guard);
  for (size_t i = 0; i < run->steps.size(); ++i) {
    const Step& s = run->steps[i];
    engine::TweenParams p;
    p.time = s.ms;
    // The chain's delay shifts every step: with a delay of 100, a step at 200 starts after 300.
    p.delay = delay + s.at;
    p.transition = s.curve;
    p.onStart = [run, i](engine::DisplayObject* o) { run->begin(i, *o); };
    p.onStep = [run, i](engine::DisplayObject* o, float eased) { run->apply(i, *o, eased); };
    run->ids.push_back(tweens.to(target_.object, std::move(p)));
  }
  // The end, made last so that it runs after the steps of its frame.
  engine::TweenParams end;
  end.time = 0;
  // A non-negative end_ decides when the chain ends; otherwise the main track's time does. Other
  // tracks do not extend it, so a longer one needs end_ set.
  end.delay = delay + (end_ >= 0 ? end_ : main_.time());
  end.onComplete = [run](engine::DisplayObject*) { Animations::end(*run->guard); };
  // Just this tween reacts to a cancel, so the object is restored once and not once per step. Its
  // id is not kept in ids, so undo does not cancel the tween it is called from.
  end.onCancel = [run](engine::DisplayObject* o) { run->undo(*o); };
  tweens.to(target_.object, std::move(end));
}

}  // namespace app::jigsaw
