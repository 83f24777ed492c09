/*
 * Derives the canvas from the screen's shape, picks picture clips and tweens colours.
 * computeContent() works from the longer and the shorter side, so turning the screen does not
 * change the canvas. get_dino_sound() tries the fixed matches of its kind first and draws from the
 * caller's generator only where a choice is left, through pairRule() and randomRule().
 */
#include "app/config.h"

#include <algorithm>
#include <cmath>

namespace app {
namespace {

// Rounds a canvas side up to a whole number, forgiving the float noise of
// products such as 486.4 x 1.6.
float roundUp(double v) {
  // Noise just above a whole number would otherwise add a unit: 710.4 / 1.2 has to stay 592 and
  // not become 593.
  return static_cast<float>(std::ceil(v - 1e-9));
}

// get_if gives null when the id holds a number or nothing, so neither can match a text.
bool isText(const SoundId& id, std::string_view s) {
  auto p = std::get_if<std::string>(&id);
  return p && *p == s;
}

bool isNumber(const SoundId& id, double n) {
  auto p = std::get_if<double>(&id);
  return p && *p == n;
}

std::string pairRule(engine::Random& r) {
  return r.integer(1, 10) <= 4 ? "d13a" : "d13b";
}
std::string randomRule(engine::Random& r) {
  return "rand" + std::to_string(r.integer(1, 17));
}

}  // namespace

// A 1920x1080 screen has the ratio 1.77, cut to 1.7: "wi", 486.4 high and 826.88 rounded up to 827
// wide. A 1024x768 screen is cut to 1.3: "sq", 710.4 wide and 546.46 rounded up to 547 high. A
// ratio of 1.59 is cut to 1.5 and so still counts as "sq". A short side of zero is taken as ratio
// 1.
ContentConfig computeContent(int pixelWidth, int pixelHeight) {
  ContentConfig c;
  const int longSide = std::max(pixelWidth, pixelHeight),
            shortSide = std::min(pixelWidth, pixelHeight);
  const double ratio = shortSide > 0 ? static_cast<double>(longSide) / shortSide : 1.0;
  // Whole tenths, so that 1.5 and 1.3 compare exactly.
  const int tenths = static_cast<int>(std::floor(ratio * 10 + 1e-9));
  c.aspectRatio = tenths / 10.0;
  if (tenths > 15) {
    const double factor = 0.95;
    c.contentHeight = static_cast<float>(512 * factor);
    c.contentWidth = roundUp(512 * factor * c.aspectRatio);
    c.aspect = "wi";
  } else {
    // Every squarer screen keeps the 710.4-unit canvas the screens are laid out for.
    const double factor = 1.85;
    c.contentWidth = static_cast<float>(384 * factor);
    c.contentHeight = roundUp(384 * factor / c.aspectRatio);
    c.aspect = "sq";
  }
  return c;
}

// "puzzle" and "memory" match text ids, "jigsaw" matches numeric ones, and only "shadow" reads the
// slide. An id of the wrong type falls through to a random clip. Fixed matches use no draw, so
// adding or removing one shifts what a seeded run draws afterwards.
std::string get_dino_sound(engine::Random& random, const SoundId& id, std::string_view kind,
                           const SoundId& slide) {
  if (kind == "puzzle" || kind == "memory") {
    static const std::pair<std::string_view, std::string_view> fixed[] = {
        {"28", "d3"},  {"27", "d4"},  {"18", "d11"}, {"19", "d12"},
        {"14", "d17"}, {"13", "d18"}, {"12", "d19"}};
    for (auto [pic, clip] : fixed)
      if (isText(id, pic)) return std::string(clip);
    if (isText(id, "15") || isText(id, "17")) return pairRule(random);
    return randomRule(random);
  }
  if (kind == "shadow") {
    // Both parts have to match: "d2" gives d12 on slide 1 but d19 on slide 6.
    auto on = [&](std::string_view item, double s) {
      return isText(id, item) && isNumber(slide, s);
    };
    if (on("d2", 1)) return "d12";
    if (on("d3", 1)) return pairRule(random);
    if (on("d4", 3)) return "d18";
    if (on("d3", 5)) return "d3";
    if (on("d2", 6)) return "d19";
    if (on("d2", 7)) return pairRule(random);
    if (on("d2", 8)) return "d4";
    return randomRule(random);
  }
  if (kind == "jigsaw") {
    static const std::pair<double, std::string_view> fixed[] = {
        {1, "d4"}, {3, "d17"}, {4, "d11"}, {6, "d12"}, {7, "d19"}};
    for (auto [pic, clip] : fixed)
      if (isNumber(id, pic)) return std::string(clip);
    return randomRule(random);
  }
  return randomRule(random);
}

// Each step mixes the channels by t: red going from 1 to 0 is 0.75 at t = 0.25. Alpha is taken
// from the object's current fill, so the alphas of both colours are ignored. The step holds the
// object weakly and does nothing once it is gone or removed. An empty easing becomes linear.
engine::TweenId fromtocolor(engine::Tweens& tweens, const engine::ObjectPtr& object,
                            engine::Color from, engine::Color to, double time, double delay,
                            engine::easing::Curve easing) {
  engine::WeakObject weak = object;
  engine::TweenParams p;
  p.time = time;
  p.delay = delay;
  p.transition = easing ? easing : engine::easing::linear;
  // Shapes take it as their fill and texts as their text colour: both answer setFillColor.
  p.onStep = [weak, from, to](engine::DisplayObject*, float t) {
    auto o = weak.lock();
    if (!o || o->isRemoved()) return;
    o->setFillColor({from.r + t * (to.r - from.r), from.g + t * (to.g - from.g),
                     from.b + t * (to.b - from.b), o->fillColor().a});
  };
  return tweens.to(object, p);
}

}  // namespace app
