#pragma once
// Timed waits that can shut out every touch while they run. A celebration
// chains its steps with overlayAndWait so that taps cannot disturb a sequence
// that must finish. Each wait's group lies at the top of the stage, above the
// current screen, and goes when its time is up or when it is cleaned.
//
// A wait is a timer outside any screen: a change of screen does not end it.
// A wait made with an owner (a screen's lifeline, a component's group) skips
// its callback when the owner has gone by then, so a chain of waits never
// reaches a screen or a view that has gone; its blocker still ends at its time.

#include <functional>
#include <map>
#include <memory>

#include "engine/core/Gestures.h"
#include "engine/core/Lifeline.h"
#include "engine/core/Runtime.h"
#include "engine/core/Shapes.h"

namespace app {

// A transparent rectangle over the whole visible screen, placed by its
// top-left corner, that claims every touch and tap reaching it.
class Blocker : public engine::TouchBlocker {
 public:
  Blocker(float width, float height);
  void attach() { setBlocking(true); }  // claims touches and taps (as it does when made)
  void clean() { setBlocking(false); }  // stops
};

class WaitGroup : public engine::Group {
 public:
  std::shared_ptr<Blocker> gr;  // absent when the wait does not block
  engine::TimerId timer = 0;
  bool ended = false;
};

class Overlay {
 public:
  explicit Overlay(engine::Runtime& runtime) : runtime_(runtime) {}
  ~Overlay() { clean(); }

  // Waits ms, then calls back (if given) while the blocker is still up, then
  // ends the wait. With noBlock the wait shuts out nothing.
  std::shared_ptr<WaitGroup> overlayAndWait(double ms, std::function<void()> callback = {},
                                            bool noBlock = false);
  // The same for a wait that belongs to `owner`: the callback runs only while
  // the owner is alive. Screens and components use this form.
  std::shared_ptr<WaitGroup> overlayAndWait(engine::Lifeline owner, double ms,
                                            std::function<void()> callback = {},
                                            bool noBlock = false);
  std::shared_ptr<Blocker> getOverlay();
  void add(const std::shared_ptr<WaitGroup>& group);
  void remove(const WaitGroup* group);
  // Ends one wait at once; its callback never runs.
  void clean(const std::shared_ptr<WaitGroup>& group);
  // Ends every wait at once.
  void clean();

  size_t pending() const { return global_overlays_.size(); }

 private:
  engine::Runtime& runtime_;
  std::map<const WaitGroup*, std::shared_ptr<WaitGroup>> global_overlays_;
};

}  // namespace app
