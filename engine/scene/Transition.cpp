/*
 * Turns a transition's progress into positions or alphas for the two views, and translates effects
 * to names and back through one table. place keeps no state, so calling it again with the same
 * progress gives the same picture.
 */
#include "engine/scene/Transition.h"

#include <utility>

namespace engine {

void Transition::place(float p, DisplayObject* outgoing, DisplayObject* incoming, float w,
                       float h) const {
  // Direction the views travel in, in screens.
  float dx = 0, dy = 0;
  switch (effect) {
    case SceneEffect::SlideDown:
      dy = 1;
      break;
    case SceneEffect::SlideUp:
      dy = -1;
      break;
    case SceneEffect::SlideLeft:
      dx = -1;
      break;
    case SceneEffect::SlideRight:
      dx = 1;
      break;
    case SceneEffect::CrossFade:
      if (outgoing) outgoing->alpha = 1 - p;
      if (incoming) incoming->alpha = p;
      return;
    case SceneEffect::None:
      return;
  }
  // The views stay exactly one screen apart. For slideLeft with w 320 and p 0.25, the old view is
  // at x = -80 and the new one at 240; at p 1 they reach -320 and 0.
  if (outgoing) {
    outgoing->x = dx * w * p;
    outgoing->y = dy * h * p;
  }
  if (incoming) {
    incoming->x = dx * w * (p - 1);
    incoming->y = dy * h * (p - 1);
  }
}

namespace {
// Serves both directions; names must match exactly, including case.
constexpr std::pair<SceneEffect, const char*> kNames[] = {
    {SceneEffect::None, "none"},
    {SceneEffect::SlideDown, "slideDown"},
    {SceneEffect::SlideUp, "slideUp"},
    {SceneEffect::SlideLeft, "slideLeft"},
    {SceneEffect::SlideRight, "slideRight"},
    {SceneEffect::CrossFade, "crossFade"},
};
}  // namespace

SceneEffect sceneEffectByName(std::string_view name) {
  for (const auto& [e, n] : kNames)
    if (name == n) return e;
  return SceneEffect::None;
}

const char* sceneEffectName(SceneEffect e) {
  for (const auto& [k, n] : kNames)
    if (k == e) return n;
  return "none";
}

}  // namespace engine
