#pragma once
// A scope gathers timers, tweens and listeners that end together: a screen
// or a game makes them through its scope and ends it in its clean-up (or lets
// the scope's destructor do so). The runtime must outlive its scopes.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Lifeline.h"
#include "engine/core/Runtime.h"

namespace engine {

class Scope {
 public:
  explicit Scope(Runtime& rt) : rt_(rt) {}
  ~Scope() { end(); }
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

  Runtime& runtime() { return rt_; }

  TimerId timer(double delayMs, std::function<void()> fn, int iterations = 1,
                WeakObject boundTo = {});
  TweenId tween(const ObjectPtr& obj, TweenParams params);
  TweenId tweenFrom(const ObjectPtr& obj, TweenParams params);
  ListenerId frame(std::function<void(const FrameEvent&)> fn);
  // A runtime-wide listener of E's (KeyEvent, SystemEvent, TouchEvent, ...).
  template <NamedEvent E, class F>
  ListenerId on(F fn) {
    return listen(E::kName, typedListener<E>(std::move(fn)));
  }
  // A listener of E's on an object; it also ends when the object goes.
  template <NamedEvent E, class F>
  ListenerId on(const ObjectPtr& obj, F fn) {
    return listen(obj, E::kName, typedListener<E>(std::move(fn)));
  }
  // The same by a name chosen at run time.
  ListenerId listen(std::string eventName, Listener fn);
  ListenerId listen(const ObjectPtr& obj, std::string eventName, Listener fn);
  // Takes a listener made on the object elsewhere (by a gesture helper, say)
  // into the scope.
  void adopt(const ObjectPtr& obj, ListenerId id);
  // Anything else that must end with the scope: `fn` runs once when it ends.
  void onEnd(std::function<void()> fn) { enders_.push_back(std::move(fn)); }

  // A handle that is gone once the scope has ended: what the scope's owner
  // hands to callbacks that may run after it (waits outside the scope).
  Lifeline lifeline();

  // Ends everything made through the scope. The scope can be used again after
  // (with a new lifeline).
  void end();

 private:
  Runtime& rt_;
  std::vector<std::function<void()>> enders_;
  std::shared_ptr<const char> token_;
};

}  // namespace engine
