#pragma once
// How one scene hands over to the next: an effect and its duration. An effect
// of None, or a duration of 0 or less, changes at once.

#include <string_view>

#include "engine/core/DisplayObject.h"

namespace engine {

enum class SceneEffect { None, SlideDown, SlideUp, SlideLeft, SlideRight, CrossFade };

struct Transition {
  SceneEffect effect = SceneEffect::None;
  double time = 0;  // ms

  static Transition instant() { return {}; }
  static Transition slideDown(double ms) { return {SceneEffect::SlideDown, ms}; }
  static Transition slideUp(double ms) { return {SceneEffect::SlideUp, ms}; }
  static Transition slideLeft(double ms) { return {SceneEffect::SlideLeft, ms}; }
  static Transition slideRight(double ms) { return {SceneEffect::SlideRight, ms}; }
  static Transition crossFade(double ms) { return {SceneEffect::CrossFade, ms}; }

  bool isInstant() const { return effect == SceneEffect::None || time <= 0; }

  // Places both views for a progress from 0 (start) to 1 (end) of the effect.
  // Slides move both views by one screen (width w or height h): slide down
  // moves them downwards, the new one entering from the top; slide up the
  // other way; slide left moves them leftwards, the new one entering from the
  // right; slide right the other way. A cross-fade fades the old view out while
  // the new one fades in. Either view may be missing.
  void place(float progress, DisplayObject* outgoing, DisplayObject* incoming, float w,
             float h) const;
};

// "slideDown", "slideUp", "slideLeft", "slideRight", "crossFade"; anything else is None.
SceneEffect sceneEffectByName(std::string_view name);
const char* sceneEffectName(SceneEffect e);

}  // namespace engine
