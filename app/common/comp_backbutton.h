#pragma once
// The device back key, handled in one place. Screens and dialogs push a
// handler; a back release runs the handler on top and pops it; an empty stack
// leaves the app. A screen can shut every key off for a while (lock), and each
// back release shuts them off for 500 ms so the key never acts twice at once.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Runtime.h"

namespace app {

class Backbutton {
 public:
  using Handler = std::function<void()>;
  static constexpr double kReleaseLockMs = 500;

  Backbutton(engine::Runtime& runtime, std::function<void()> quit);
  ~Backbutton();

  void initlistener();
  void removelistener();
  void push(Handler handler);
  void pop();
  void reset();
  // Pushes a handler that only puts itself back on the stack, so that every
  // press is swallowed while it is on top. It acts while the returned token
  // lives; once the token has gone it does nothing and leaves the stack.
  std::shared_ptr<void> pushSwallowing();
  void lock() { locked_ = true; }
  void unlock() { locked_ = false; }
  void simulate_back();

  size_t size() const { return stack_.size(); }
  bool isLocked() const { return locked_ || releaseLocked_; }

  // One key event: true when it is handled here (the system does nothing more).
  bool onKey(const engine::KeyEvent& e);

 private:
  void runTop();

  engine::Runtime& runtime_;
  std::function<void()> quit_;
  std::vector<Handler> stack_;
  bool locked_ = false;         // taken by a screen
  bool releaseLocked_ = false;  // the short lock after each back release
  bool backPressed_ = false;    // a back press arrived while unlocked
  engine::TimerId releaseTimer_ = 0;
  engine::ListenerId listener_ = 0;
};

}  // namespace app
