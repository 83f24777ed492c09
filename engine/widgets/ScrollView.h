#pragma once
// A vertical scroll view: a clipped viewport over a content group. A touch that
// starts in the viewport goes to the content as usual; once it moves more than
// the threshold from where it went down, the view takes it over: the child
// that had it gets a "cancelled" phase and the rest of the touch scrolls the
// content, which stays between its top and its bottom edge.
//
// Placed by its top-left corner at (x, y); add what scrolls to content().

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Shapes.h"

namespace engine {

// Dispatched on the view as "scroll": began when it takes a touch over, moved
// while it scrolls, ended when the touch ends.
struct ScrollEvent : Event {
  static constexpr const char* kName = "scroll";
  ScrollEvent() : Event(kName) {}
  TouchPhase phase = TouchPhase::Began;
  float scrollY = 0;
};

class ScrollView : public Group {
 public:
  struct Options {
    float width = 0, height = 0;
    // The height scrolled through; 0 takes the content's own (its bottom edge).
    float scrollHeight = 0;
    // How far (content units, along either axis) a touch moves before the view takes it.
    float threshold = 10;
    // Whether a sideways move beyond the threshold takes the touch over too.
    bool sidewaysTakesOver = true;
    // Behind the content; it receives the touches that no child takes.
    Color background{0, 0, 0, 0};
  };

  // The runtime must outlive the view.
  ScrollView(Runtime& rt, Options options);
  ~ScrollView() override;

  Group& content() { return *content_; }
  const GroupPtr& contentPtr() const { return content_; }
  float viewWidth() const { return options_.width; }
  float viewHeight() const { return options_.height; }

  void setScrollHeight(float h);
  float scrollHeight() const;
  // How far the content is scrolled up: 0 at the top, maxScroll() at the bottom.
  float scrollY() const { return scrollY_; }
  float maxScroll() const;
  // Scrolls to y, kept within 0..maxScroll().
  void scrollTo(float y);
  // True while the view holds a touch it took over.
  bool isDragging() const { return dragging_; }

  Bounds localBounds() const override { return Bounds::of(0, 0, options_.width, options_.height); }
  bool childrenHitAt(Vec2 local) const override { return localBounds().contains(local); }

 protected:
  void drawChildren(DrawContext& ctx) override;

 private:
  bool watch(const TouchEvent& e);
  bool reachable(Vec2 point, std::vector<WeakObject>& candidates) const;
  bool holds(const DisplayObject* o) const;
  void takeOver(const TouchEvent& e);
  void notify(TouchPhase phase);
  void stopWatching();

  Runtime& rt_;
  Options options_;
  std::shared_ptr<Rect> background_;
  GroupPtr content_;
  ListenerId watcher_ = 0;
  float scrollY_ = 0;

  // The touch being followed (one at a time).
  bool tracking_ = false;
  bool dragging_ = false;
  int touchId_ = 0;
  float dragY_ = 0, dragScroll_ = 0;    // finger and scroll where the drag took over
  std::vector<WeakObject> candidates_;  // what was under the press, top first
};

}  // namespace engine
