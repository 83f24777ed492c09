/*
 * Builds a strip of pages out of a touch area, the pages and an optional bar of dots and arrows,
 * and keeps one page current. A press on the area starts a drag, a runtime-wide touch watcher
 * moves the current page and its neighbours with the finger, and the release either turns the page
 * or slides all three back. Drags and arrows meet in nextPage and prevPage, while the jumps place
 * the pages first and then arrange or settle them. All animations carry one tag per view and are
 * recorded with their targets, so that they can be stopped together and a page still on its way is
 * not moved by the arranging.
 */
#include "app/common/comp_slideView_info.h"

#include <cmath>
#include <cstdint>

#include "engine/core/Shapes.h"
#include "engine/render/Image.h"

namespace app {

namespace {

constexpr engine::Color kPressedTint{0.5f, 1, 1, 1};
constexpr engine::Color kPlain{1, 1, 1, 1};
// Dot i sits at 20 + 16 * i, so the first is at 36 and the second at 52; a step of 16 leaves 4
// between dots 12 wide.
constexpr float kDotSize = 12, kDotStep = 16, kDotStart = 20;
constexpr float kArrowSize = 24.75f;
constexpr float kBarBelowMiddle = 220;

engine::ObjectPtr loadImage(engine::Resources& res, const std::string& path, float w, float h) {
  return engine::Image::load(res, path, w, h);
}

// Whether a content point lies on the object's screen bounds shrunk by `inset`.
bool over(const engine::DisplayObject& obj, float x, float y, float inset) {
  const engine::Bounds b = obj.contentBounds();
  return x >= b.xMin + inset && x <= b.xMax - inset && y >= b.yMin + inset && y <= b.yMax - inset;
}

}  // namespace

std::shared_ptr<SlideViewInfo> SlideViewInfo::make(engine::Runtime& rt, engine::Resources& res,
                                                   std::vector<engine::ObjectPtr> pages,
                                                   Options options,
                                                   std::optional<std::string> background, float top,
                                                   float bottom, PlayEffect playEffect) {
  // Building is a separate step because it calls shared_from_this, which works only once a
  // shared_ptr owns the view; inside the constructor it would throw.
  auto view = std::make_shared<SlideViewInfo>(rt, res, options, std::move(playEffect));
  view->build(std::move(pages), background, top, bottom);
  return view;
}

SlideViewInfo::SlideViewInfo(engine::Runtime& rt, engine::Resources& res, Options options,
                             PlayEffect playEffect)
    : rt_(rt), res_(res), options_(options), playEffect_(std::move(playEffect)) {
  W_ = rt.display().actualContentWidth;
  H_ = rt.display().actualContentHeight;
  // The address makes the tag differ between live views, so cancelling it stops this view's slides
  // and no other's.
  tag_ = "comp_slideView_info:" + std::to_string(reinterpret_cast<uintptr_t>(this));
}

SlideViewInfo::~SlideViewInfo() {
  // cleanUp sets watcher_ to 0, so a view already cleaned up does not unwatch a second time.
  if (watcher_) rt_.input().unwatchTouches(watcher_);
  rt_.tweens().cancelTag(tag_);
}

void SlideViewInfo::build(std::vector<engine::ObjectPtr> pages,
                          const std::optional<std::string>& background, float top, float bottom) {
  anchorX = anchorY = 0;
  x = 0;
  y = rt_.display().screenOriginY + top;

  // The touch area: the caller's picture, or an all but invisible rectangle.
  if (background && !background->empty()) {
    area_ = loadImage(res_, *background, 0, 0);
  } else {
    auto rect = std::make_shared<engine::Rect>(0, 0, W_, H_ - top - bottom);
    rect->setFillColor({0, 0, 0, 1});
    rect->alpha = 0.01f;
    area_ = rect;
  }
  area_->anchorX = area_->anchorY = 0;
  // The area goes in before the pages and the bar, which keeps it beneath them.
  insert(area_);

  pages_ = std::move(pages);
  for (size_t i = 0; i < pages_.size(); ++i) {
    auto& p = pages_[i];
    if (!p) {
      engine::console("comp_slideView_info: page " + std::to_string(i + 1) +
                      " is missing, an empty one is used");
      // An empty group keeps the numbering intact and lets later code use every page without a
      // null check.
      p = std::make_shared<engine::Group>();
    }
    p->anchorX = p->anchorY = 0;
    p->x = i == 0 ? shownX(p->width()) : parkedRightX(p->width());
    insert(p);
  }

  if (options_.showpage) buildBar();

  // The handlers hold the view weakly: a strong pointer in a listener on the view's own child
  // would keep the view alive for good.
  std::weak_ptr<SlideViewInfo> self = std::static_pointer_cast<SlideViewInfo>(shared_from_this());
  auto id = area_->on<engine::TouchEvent>([self](engine::TouchEvent& e) {
    auto v = self.lock();
    return v ? v->onAreaTouch(e) : false;
  });
  listeners_.push_back({area_, id});
  watcher_ = rt_.input().watchTouches([self](const engine::TouchEvent& e) {
    auto v = self.lock();
    return v ? v->watch(e) : false;
  });
  refresh();
}

void SlideViewInfo::buildBar() {
  bar_ = std::make_shared<engine::Group>();
  bar_->anchorX = bar_->anchorY = 0;
  const int n = count();
  for (int i = 1; i <= n; ++i) {
    const float cx = kDotStart + kDotStep * static_cast<float>(i);
    auto off = loadImage(res_, "common/Images/parents/pg-inactive.png", kDotSize, kDotSize);
    auto on = loadImage(res_, "common/Images/parents/pg-active.png", kDotSize, kDotSize);
    off->x = on->x = cx;
    on->isVisible = false;
    bar_->insert(off);
    bar_->insert(on);
    inactiveDots_.push_back(off);
    activeDots_.push_back(on);
  }
  // The arrows live in the bar, so they are built only when showpage is set as well; refresh
  // therefore tests the pointers too.
  if (options_.shownav) {
    const float lastDot = kDotStart + kDotStep * static_cast<float>(n);
    prev_ = loadImage(res_, "common/Images/parents/prev.png", kArrowSize, kArrowSize);
    next_ = loadImage(res_, "common/Images/parents/next.png", kArrowSize, kArrowSize);
    prev_->x = 0;
    // With three dots the last is at 68, which puts this arrow at 68 + 12 + 20 = 100.
    next_->x = lastDot + kDotSize + kGap;
    bar_->insert(prev_);
    bar_->insert(next_);
    std::weak_ptr<SlideViewInfo> self = std::static_pointer_cast<SlideViewInfo>(shared_from_this());
    for (auto [arrow, isNext] : {std::pair{prev_, false}, std::pair{next_, true}}) {
      std::weak_ptr<engine::DisplayObject> weakArrow = arrow;
      auto id =
          arrow->on<engine::TouchEvent>([self, weakArrow, isNext = isNext](engine::TouchEvent& e) {
            auto v = self.lock();
            auto a = weakArrow.lock();
            return v && a ? v->onArrowTouch(a, isNext, e) : false;
          });
      listeners_.push_back({arrow, id});
    }
  }
  const engine::Bounds b = bar_->localBounds();
  // Subtracting xMin allows for contents that do not start at the bar's own zero. With an area 400
  // wide and contents from 30 to 110, x is 200 - 40 - 30 = 130, and the contents span 160 to 240,
  // centred.
  bar_->x = area_->width() / 2 - bar_->width() / 2 - (b.empty() ? 0 : b.xMin);
  bar_->y = area_->height() / 2 + kBarBelowMiddle;
  insert(bar_);
}

// Turning and arranging.

void SlideViewInfo::nextPage() {
  // current_ is 1 even when there are no pages, so this test also covers the empty view.
  if (current_ >= count()) return;
  const float w = widthOf(current_);
  slide(page(current_), parkedLeftX(w), false);
  slide(page(current_ + 1), shownX(w), false);
  // current_ must change after the two slides, which address the old and new page through it, and
  // before the arranging, which refreshes the dots and arrows from it.
  ++current_;
  arrangeNeighbours(current_);
}

void SlideViewInfo::prevPage() {
  if (current_ <= 1) return;
  const float w = widthOf(current_);
  slide(page(current_), parkedRightX(w), false);
  slide(page(current_ - 1), shownX(w), false);
  --current_;
  arrangeNeighbours(current_);
}

// Parks the pages on both sides of page i, updates the bar and dispatches the event. After a turn
// from page 2 to 3, page 2 is still sliding out and is left alone, while page 4 is put at its
// right parking place at once.
void SlideViewInfo::arrangeNeighbours(int i) {
  // A neighbour that is sliding to its parking place keeps sliding there; the
  // one that just left is exactly that page.
  auto sliding = [this](const engine::ObjectPtr& p) {
    for (auto id : slides_)
      if (rt_.tweens().isRunning(id) && slideTargets_.count(id) && slideTargets_[id] == p.get())
        return true;
    return false;
  };
  if (i < count() && !sliding(page(i + 1))) page(i + 1)->x = parkedRightX(widthOf(i + 1));
  if (i > 1 && !sliding(page(i - 1))) page(i - 1)->x = parkedLeftX(widthOf(i - 1));
  refresh();
  dispatchSlide(i);
}

void SlideViewInfo::refresh() {
  if (options_.showpage) {
    for (size_t k = 0; k < activeDots_.size(); ++k) {
      const bool on = static_cast<int>(k) + 1 == current_;
      activeDots_[k]->isVisible = on;
      inactiveDots_[k]->isVisible = !on;
    }
  }
  if (options_.shownav && prev_ && next_) {
    next_->isVisible = current_ < count();
    prev_->isVisible = current_ > 1;
  }
}

// Slides the current page and its neighbours to their resting places from wherever a drag or a
// quick jump left them. The empty case returns early because page(current_) would read past the
// end of the list.
void SlideViewInfo::settle() {
  if (pages_.empty()) {
    quickJump_ = false;
    return;
  }
  slide(page(current_), shownX(widthOf(current_)), true);
  if (current_ < count()) slide(page(current_ + 1), parkedRightX(widthOf(current_ + 1)), true);
  if (current_ > 1) slide(page(current_ - 1), parkedLeftX(widthOf(current_ - 1)), true);
}

// Stops every slide and places all pages without animation. With a view and pages 400 wide,
// earlier pages go to -400, later ones to 420 and page n to -20; settle then has 20 to cover to
// bring page n to 0 and its left neighbour to -420.
void SlideViewInfo::jumpPlacement(int n) {
  stopSlides();
  for (int k = 1; k <= count(); ++k) {
    const float w = widthOf(k);
    if (k < n)
      page(k)->x = -W_ / 2 - w / 2;
    else if (k > n)
      page(k)->x = parkedRightX(w);
    else
      page(k)->x = W_ / 2 - kGap - w / 2;
  }
  current_ = n;
}

void SlideViewInfo::slide(const engine::ObjectPtr& obj, float toX, bool settling) {
  engine::TweenParams p;
  p.props = {{engine::Prop::X, toX}};
  p.time = kSlideMs;
  p.transition = engine::easing::outExpo;
  p.tag = tag_;
  if (settling) {
    std::weak_ptr<SlideViewInfo> self = std::static_pointer_cast<SlideViewInfo>(shared_from_this());
    // Each of the up to three settling slides clears the flag, so the first to finish allows the
    // next quick jump.
    p.onComplete = [self](engine::DisplayObject*) {
      if (auto v = self.lock()) v->quickJump_ = false;
    };
  }
  const engine::TweenId id = rt_.tweens().to(obj, std::move(p));
  // Forget the animations that have ended.
  std::erase_if(slides_, [this](engine::TweenId t) {
    if (rt_.tweens().isRunning(t)) return false;
    slideTargets_.erase(t);
    return true;
  });
  slides_.push_back(id);
  // The raw pointer is only compared with a page's address, never followed, so it does not keep
  // the page alive.
  slideTargets_[id] = obj.get();
}

void SlideViewInfo::stopSlides() {
  rt_.tweens().cancelTag(tag_);
  slides_.clear();
  slideTargets_.clear();
  // A settling that is stopped never ends by itself: the quick jump is over.
  quickJump_ = false;
}

void SlideViewInfo::dispatchSlide(int index) {
  SlideEvent e;
  e.index = index;
  dispatchEvent(e);
}

void SlideViewInfo::play(const std::string& key) {
  if (playEffect_) playEffect_(key);
}

// The jumps.

void SlideViewInfo::jumpToImage(int n) {
  // The range is checked here because page() itself does no checking; with no pages every n is
  // refused.
  if (n < 1 || n > count()) {
    engine::console("comp_slideView_info: jumpToImage " + std::to_string(n) + " is not a page");
    return;
  }
  jumpPlacement(n);
  arrangeNeighbours(n);
}

bool SlideViewInfo::quickJumpTo(int n) {
  if (quickJump_) return false;
  if (n < 1 || n > count()) {
    engine::console("comp_slideView_info: quickJumpTo " + std::to_string(n) + " is not a page");
    return false;
  }
  jumpPlacement(n);
  // Set after jumpPlacement, whose stopSlides clears the flag, and before settle, whose slides
  // clear it when they end.
  quickJump_ = true;
  settle();
  dispatchSlide(n);
  return true;
}

void SlideViewInfo::cleanUp() {
  for (auto& [obj, id] : listeners_)
    if (auto o = obj.lock()) o->removeEventListener(id);
  listeners_.clear();
  if (watcher_) rt_.input().unwatchTouches(watcher_);
  watcher_ = 0;
  drag_.stop();
}

// Touches.

bool SlideViewInfo::onAreaTouch(const engine::TouchEvent& e) {
  // Only a press on the area starts the drag; the later phases reach it through watch, and feeding
  // them here as well would hand it each of them twice.
  if (e.phase == engine::TouchPhase::Began) drag_.feed(e);
  return true;  // the area takes every phase
}

// Follows the touch that began on the area wherever the finger goes, without
// taking it from what lies over the area (a banner hears its own release).
bool SlideViewInfo::watch(const engine::TouchEvent& e) {
  if (e.phase == engine::TouchPhase::Began) return false;  // the area's to take
  const engine::DragStep s = drag_.feed(e);
  switch (s.phase) {
    case engine::DragPhase::Moved:
      // Running slides must stop first, or they would go on setting x against the finger. This
      // also ends a quick jump that is still settling.
      stopSlides();
      if (pages_.empty()) break;
      page(current_)->x += s.step.x;
      if (current_ < count()) page(current_ + 1)->x += s.step.x;
      if (current_ > 1) page(current_ - 1)->x += s.step.x;
      break;
    case engine::DragPhase::Ended:
      endDrag(s.moved().x);
      break;
    default:
      break;
  }
  return false;
}

// Decides by the whole sideways distance of the drag: -41 turns to the next page, while -40
// exactly slides back, as does any drag towards a side that has no page.
void SlideViewInfo::endDrag(float d) {
  if (pages_.empty()) return;
  if (d < -kTurnDistance && current_ < count()) {
    nextPage();
    play("swipe");
  } else if (d > kTurnDistance && current_ > 1) {
    prevPage();
    play("swipe");
  } else {
    settle();
  }
}

bool SlideViewInfo::onArrowTouch(const engine::ObjectPtr& arrow, bool isNext,
                                 const engine::TouchEvent& e) {
  // The mark is fed in every phase, since it judges the touch from press to release; its answer is
  // used only at the end. The tint follows the finger separately and does not decide whether the
  // arrow acts.
  const bool acts = arrowMark_.feed(e);
  switch (e.phase) {
    case engine::TouchPhase::Began:
      arrow->setFillColor(kPressedTint);
      break;
    case engine::TouchPhase::Moved:
      arrow->setFillColor(over(*arrow, e.x, e.y, 1) ? kPressedTint : kPlain);
      break;
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Cancelled:
      arrow->setFillColor(kPlain);
      if (acts) {
        play("swipe");
        if (isNext)
          nextPage();
        else
          prevPage();
      }
      break;
  }
  return true;  // the arrow takes every phase
}

}  // namespace app
