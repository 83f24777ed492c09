/*
 * The children live in content_, which is shifted up by scrollY_ and clipped to the view. A
 * watcher follows a press without claiming it, so a child can still be tapped, until the finger
 * moves past the threshold. Then takeOver cancels the press for the child and the view claims the
 * following moves as a drag. Listeners get one Began, a Moved for each further move and an Ended.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Shapes.h"

namespace engine {

ScrollView::ScrollView(Runtime& rt, Options options) : rt_(rt), options_(options) {
  anchorX = 0;
  anchorY = 0;
  options_.width = std::max(0.0f, options_.width);
  options_.height = std::max(0.0f, options_.height);
  options_.threshold = std::max(0.0f, options_.threshold);
  background_ = add<Rect>(0, 0, options_.width, options_.height);
  background_->anchorX = 0;
  background_->anchorY = 0;
  background_->setFillColor(options_.background);
  background_->isHitTestable = true;
  // Touches that no child takes stop here, so nothing under the view reacts.
  background_->on<TouchEvent>([](Event&) { return true; });
  content_ = add<Group>();
  // The callback holds a bare pointer to this view, so it has to be unregistered before the view
  // goes; the removal hook and the destructor both see to that.
  watcher_ = rt_.input().watchTouches([this](const TouchEvent& e) { return watch(e); });
  addRemovalHook([this] { stopWatching(); });
}

ScrollView::~ScrollView() {
  stopWatching();
}

void ScrollView::stopWatching() {
  // Zero marks a watcher already given back, so the second of the two calls does nothing.
  if (watcher_ == 0) return;
  rt_.input().unwatchTouches(watcher_);
  watcher_ = 0;
  tracking_ = dragging_ = false;
  candidates_.clear();
}

void ScrollView::setScrollHeight(float h) {
  options_.scrollHeight = std::max(0.0f, h);
  // Scrolls to the same place again to apply the new limit: a shorter height pulls the position
  // back.
  scrollTo(scrollY_);
}

float ScrollView::scrollHeight() const {
  // A height of 0 means that none was set, and the content's lower edge is measured instead.
  if (options_.scrollHeight > 0) return options_.scrollHeight;
  const Bounds b = content_->localBounds();
  return b.empty() ? 0 : std::max(0.0f, b.yMax);
}

float ScrollView::maxScroll() const {
  // Content 1000 high in a view of 400 scrolls up to 600; content of 300 does not scroll at all.
  return std::max(0.0f, scrollHeight() - options_.height);
}

void ScrollView::scrollTo(float y) {
  // clamp would let a NaN through, and it would then stick in the position.
  if (!std::isfinite(y)) y = 0;
  scrollY_ = std::clamp(y, 0.0f, maxScroll());
  content_->y = -scrollY_;
}

bool ScrollView::holds(const DisplayObject* o) const {
  for (const DisplayObject* p = o; p; p = p->parent()) {
    if (p == content_.get()) return true;
  }
  return false;
}

// The view follows a press only when the press can reach it: the first thing
// under the finger that listens for touches is the view's own content (or the
// view itself), not something lying over it.
bool ScrollView::reachable(Vec2 point, std::vector<WeakObject>& candidates) const {
  // Collects the content's touch listeners in hit order for takeOver, but keeps them only if the
  // walk gets to the view itself. The background listens too, yet is skipped as part of the view.
  candidates.clear();
  for (const auto& o : rt_.input().hitTest(point)) {
    if (o.get() == this) return true;
    if (holds(o.get())) {
      if (o->hasEventListener(TouchEvent::kName)) candidates.push_back(o);
      continue;
    }
    if (o == background_) continue;
    if (o->hasEventListener(TouchEvent::kName)) break;
  }
  candidates.clear();
  return false;
}

bool ScrollView::watch(const TouchEvent& e) {
  if (isRemoved()) return false;
  switch (e.phase) {
    case TouchPhase::Began:
      // One finger at a time: a second press does not disturb the one being followed.
      if (tracking_) return false;
      if (!reachable({e.x, e.y}, candidates_)) return false;
      tracking_ = true;
      dragging_ = false;
      touchId_ = e.id;
      return false;  // the press goes on to whatever is under it
    case TouchPhase::Moved: {
      if (!tracking_ || e.id != touchId_) return false;
      if (!dragging_) {
        const float dx = std::fabs(e.x - e.xStart), dy = std::fabs(e.y - e.yStart);
        const float t = options_.threshold;
        // The threshold must be exceeded: at 10, a move of exactly 10 still belongs to the child.
        if (!(dy > t || (options_.sidewaysTakesOver && dx > t))) return false;
        takeOver(e);
        return true;
      }
      // With the drag begun at y 300 and scroll 100, a finger now at 260 gives 100 - (260 - 300) =
      // 140.
      scrollTo(dragScroll_ - (e.y - dragY_));
      notify(TouchPhase::Moved);
      return true;
    }
    case TouchPhase::Ended:
    case TouchPhase::Cancelled: {
      if (!tracking_ || e.id != touchId_) return false;
      const bool took = dragging_;
      tracking_ = dragging_ = false;
      candidates_.clear();
      // A press that never became a drag sends no scroll event, and a cancelled drag is reported
      // as Ended too.
      if (took) notify(TouchPhase::Ended);
      return took;
    }
  }
  return false;
}

void ScrollView::takeOver(const TouchEvent& e) {
  dragging_ = true;
  // Measured from here and not from the start of the press, so the content does not jump by the
  // distance already moved.
  dragY_ = e.y;
  dragScroll_ = scrollY_;

  TouchEvent cancel;
  cancel.id = e.id;
  cancel.phase = TouchPhase::Cancelled;
  cancel.x = e.x;
  cancel.y = e.y;
  cancel.xStart = e.xStart;
  cancel.yStart = e.yStart;
  cancel.time = e.time;
  if (DisplayObject* f = rt_.input().focus(e.id)) {
    // Keep it alive through its own handler, which may remove it.
    ObjectPtr held = f->shared_from_this();
    // Released before the dispatch, so the handler runs with the focus already cleared.
    rt_.input().setFocus(nullptr, e.id);
    held->dispatchEvent(cancel);
  } else {
    // Moved to a local list because a handler may remove the view, and stopWatching clears
    // candidates_ during the loop.
    const auto candidates = std::move(candidates_);
    for (const auto& w : candidates) {
      ObjectPtr o = w.lock();
      if (!o || o->isRemoved()) continue;
      // The first listener that handles the cancel ends the search.
      if (o->dispatchEvent(cancel)) break;
    }
  }
  candidates_.clear();
  notify(TouchPhase::Began);
}

void ScrollView::notify(TouchPhase phase) {
  ScrollEvent ev;
  ev.phase = phase;
  ev.scrollY = scrollY_;
  dispatchEvent(ev);
}

void ScrollView::drawChildren(DrawContext& ctx) {
  ctx.renderer.pushClip(ctx.world.apply(localBounds()));
  Group::drawChildren(ctx);
  ctx.renderer.popClip();
}

}  // namespace engine
