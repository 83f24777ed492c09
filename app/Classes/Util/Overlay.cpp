/*
 * Runs timed waits, each a group on the stage with a timer and, unless told otherwise, a blocker.
 * The map holds each wait until its timer fires or someone cleans it, and both ways end in the
 * same clean.
 */
#include "app/Classes/Util/Overlay.h"

namespace app {

Blocker::Blocker(float width, float height) : engine::TouchBlocker(0, 0, width, height) {
  anchorX = 0;
  anchorY = 0;
  alpha = 0;
}

std::shared_ptr<Blocker> Overlay::getOverlay() {
  const auto& d = runtime_.display();
  const float w = d.actualContentWidth > 0 ? d.actualContentWidth : d.contentWidth;
  const float h = d.actualContentHeight > 0 ? d.actualContentHeight : d.contentHeight;
  auto b = std::make_shared<Blocker>(w, h);
  b->x = d.screenOriginX;
  b->y = d.screenOriginY;
  b->attach();
  return b;
}

std::shared_ptr<WaitGroup> Overlay::overlayAndWait(double ms, std::function<void()> callback,
                                                   bool noBlock) {
  return overlayAndWait(engine::Lifeline(), ms, std::move(callback), noBlock);
}

std::shared_ptr<WaitGroup> Overlay::overlayAndWait(engine::Lifeline owner, double ms,
                                                   std::function<void()> callback, bool noBlock) {
  auto group = runtime_.stage().add<WaitGroup>();
  group->name = "overlayAndWait";
  if (!noBlock) {
    group->gr = getOverlay();
    group->insert(group->gr);
  } else {
    group->isVisible = false;
  }
  // A weak pointer, so the pending timer does not itself keep the group alive.
  std::weak_ptr<WaitGroup> weak = group;
  group->timer = runtime_.timers().performWithDelay(ms, [this, weak, owner, callback] {
    // The callback runs before the blocker goes and may clean this wait itself, hence the check of
    // ended afterwards.
    if (callback && owner.alive()) callback();
    if (auto g = weak.lock(); g && !g->ended) clean(g);
  });
  add(group);
  return group;
}

void Overlay::add(const std::shared_ptr<WaitGroup>& group) {
  global_overlays_[group.get()] = group;
}

void Overlay::remove(const WaitGroup* group) {
  global_overlays_.erase(group);
}

void Overlay::clean(const std::shared_ptr<WaitGroup>& group) {
  if (!group || group->ended) return;
  // Marked first, so a repeated clean does nothing.
  group->ended = true;
  runtime_.timers().cancel(group->timer);
  if (group->gr) group->gr->clean();
  remove(group.get());
  group->removeSelf();
}

void Overlay::clean() {
  // Cleaning a wait erases it from the member map, which would break a loop over that map; the
  // loop runs over a moved-out copy.
  auto all = std::move(global_overlays_);
  global_overlays_.clear();
  for (auto& [key, g] : all) clean(g);
}

}  // namespace app
