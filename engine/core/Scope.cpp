/*
 * Each method makes its timer, tween or listener through the runtime or an object and queues a
 * closure that undoes it by id. end() runs those closures in the order they were added. The
 * closures hold this scope's address or a weak object, so they never keep an object alive.
 */
#include "engine/core/Scope.h"

namespace engine {

TimerId Scope::timer(double delayMs, std::function<void()> fn, int iterations, WeakObject boundTo) {
  const TimerId id =
      rt_.timers().performWithDelay(delayMs, std::move(fn), iterations, std::move(boundTo));
  // The entry stays until end(), even if the timer has finished by then.
  enders_.push_back([this, id] { rt_.timers().cancel(id); });
  return id;
}

TweenId Scope::tween(const ObjectPtr& obj, TweenParams params) {
  const TweenId id = rt_.tweens().to(obj, std::move(params));
  enders_.push_back([this, id] { rt_.tweens().cancel(id); });
  return id;
}

TweenId Scope::tweenFrom(const ObjectPtr& obj, TweenParams params) {
  const TweenId id = rt_.tweens().from(obj, std::move(params));
  enders_.push_back([this, id] { rt_.tweens().cancel(id); });
  return id;
}

ListenerId Scope::frame(std::function<void(const FrameEvent&)> fn) {
  const ListenerId id = rt_.addFrameListener(std::move(fn));
  enders_.push_back([this, id] { rt_.removeEventListener(id); });
  return id;
}

ListenerId Scope::listen(std::string eventName, Listener fn) {
  const ListenerId id = rt_.events().add(std::move(eventName), std::move(fn));
  enders_.push_back([this, id] { rt_.removeEventListener(id); });
  return id;
}

ListenerId Scope::listen(const ObjectPtr& obj, std::string eventName, Listener fn) {
  const ListenerId id = obj->addEventListener(std::move(eventName), std::move(fn));
  adopt(obj, id);
  return id;
}

void Scope::adopt(const ObjectPtr& obj, ListenerId id) {
  // Held weakly, so an object already freed is skipped when the scope ends.
  WeakObject weak = obj;
  enders_.push_back([weak, id] {
    if (auto o = weak.lock()) o->removeEventListener(id);
  });
}

Lifeline Scope::lifeline() {
  // One token serves all lifelines until end() drops it; its value is never read, only its
  // ownership counts.
  if (!token_) token_ = std::make_shared<const char>(0);
  return Lifeline(std::weak_ptr<const void>(token_));
}

void Scope::end() {
  // Dropped first, so lifelines already read as gone while the closures run.
  token_.reset();
  // Moved out before the loop, so a closure that adds to the scope fills the new list, kept for
  // the next end(), and does not disturb this loop.
  auto enders = std::move(enders_);
  enders_.clear();
  for (auto& e : enders) e();
}

}  // namespace engine
