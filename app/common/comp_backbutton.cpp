/*
 * Runs a stack of handlers from back-key events. Both onKey and simulate_back end in runTop, but
 * the locks and quit_ belong to onKey alone. A simulated back therefore works while locked and
 * does nothing on an empty stack.
 */
#include "app/common/comp_backbutton.h"

namespace app {

Backbutton::Backbutton(engine::Runtime& runtime, std::function<void()> quit)
    : runtime_(runtime), quit_(std::move(quit)) {}

Backbutton::~Backbutton() {
  // The listener and the timer both capture this, so neither may outlive the object.
  removelistener();
  if (releaseTimer_) runtime_.timers().cancel(releaseTimer_);
}

void Backbutton::initlistener() {
  if (listener_) return;
  listener_ =
      runtime_.events().on<engine::KeyEvent>([this](engine::KeyEvent& e) { return onKey(e); });
}

void Backbutton::removelistener() {
  if (!listener_) return;
  runtime_.removeEventListener(listener_);
  listener_ = 0;
}

void Backbutton::push(Handler handler) {
  stack_.push_back(std::move(handler));
}

void Backbutton::pop() {
  if (!stack_.empty()) stack_.pop_back();
}

void Backbutton::reset() {
  stack_.clear();
}

std::shared_ptr<void> Backbutton::pushSwallowing() {
  auto self = std::make_shared<Handler>();
  *self = [this, weak = std::weak_ptr<Handler>(self)] {
    // Held weakly, because a handler that owned itself would never be freed.
    if (auto again = weak.lock()) push(*again);
  };
  push(*self);
  return self;
}

void Backbutton::runTop() {
  // Copy: the handler may push, pop or reset while it runs.
  Handler top = stack_.back();
  top();
  // Takes off whatever is on top now: with a swallowing handler the size goes 1, 2, 1.
  pop();
}

void Backbutton::simulate_back() {
  if (!stack_.empty()) runTop();
}

bool Backbutton::onKey(const engine::KeyEvent& e) {
  if (isLocked()) return true;
  if (e.keyName != "back") return false;
  if (e.down) {
    backPressed_ = true;
    return true;
  }
  if (!backPressed_) return false;  // a release with no press of ours before it
  backPressed_ = false;
  releaseLocked_ = true;
  // isLocked() turns keys away until this fires, so two release timers never overlap.
  releaseTimer_ = runtime_.timers().performWithDelay(kReleaseLockMs, [this] {
    releaseLocked_ = false;
    releaseTimer_ = 0;
  });
  if (stack_.empty()) {
    if (quit_) quit_();
  } else {
    runTop();
  }
  return true;
}

}  // namespace app
