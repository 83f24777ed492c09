/*
 * Finds a chain by name in two family tables, shakes before vehicles, and lets the found member
 * lay its steps on a fresh Chain, which then starts. The name list, the lookup and the guarded
 * flag read the same tables, so a new entry there is listed and playable at once. A plain move
 * bypasses both chain and guard and goes straight to the tween engine.
 */
#include "app/Classes/Jigsaw/AnimationLibrary.h"

#include <string>

#include "engine/core/Trace.h"

namespace app::jigsaw {

namespace {

const chains::Member* find(std::string_view name) {
  for (const auto* family : {&chains::shakes(), &chains::vehicles()})
    for (const chains::Member& m : *family)
      if (m.name == name) return &m;
  return nullptr;
}

}  // namespace

const std::vector<std::string_view>& AnimationLibrary::names() {
  static const std::vector<std::string_view> all = [] {
    std::vector<std::string_view> v;
    for (const auto* family : {&chains::shakes(), &chains::vehicles()})
      for (const chains::Member& m : *family) v.push_back(m.name);
    return v;
  }();
  return all;
}

bool AnimationLibrary::has(std::string_view name) {
  return find(name) != nullptr;
}

bool AnimationLibrary::isGuarded(std::string_view name) {
  const chains::Member* m = find(name);
  return m && m->guarded;
}

void AnimationLibrary::playOn(engine::Runtime& rt, std::string_view name,
                              const AnimationTarget& target, double delay) {
  const chains::Member* m = find(name);
  if (!m) {
    engine::console("Animations: no animation " + std::string(name));
    return;
  }
  if (!target.object || !target.guard || target.object->isRemoved()) return;
  // An unguarded member passes this line and starts even while the guard is set.
  if (m->guarded && target.guard->isShaking) return;
  Chain chain(rt, target, delay);
  // Building only lays the steps out; start has to follow it.
  m->build(chain);
  chain.start();
}

void AnimationLibrary::animate_to(engine::Runtime& rt, const engine::ObjectPtr& object, double time,
                                  float x, float y) {
  if (!object) return;
  engine::TweenParams p;
  p.props = {{engine::Prop::X, x}, {engine::Prop::Y, y}};
  p.time = time;
  p.delay = kMoveWaitMs;
  p.transition = engine::easing::outExpo;
  rt.tweens().to(object, std::move(p));
}

}  // namespace app::jigsaw
