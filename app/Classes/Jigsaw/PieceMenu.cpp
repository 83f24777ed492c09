/*
 * Lays the pieces out by slot number in one content group and scrolls by moving that group. The
 * slot height and the length of pieces_ give the content height, on which the scroll limits, the
 * handle and the centring all rest. Drags, flings and gap closing only set or tween content->y;
 * update() derives the handle from it on every frame.
 */
#include "app/Classes/Jigsaw/PieceMenu.h"

#include <algorithm>
#include <cmath>

#include "app/AppContext.h"
#include "app/Classes/Jigsaw/JigsawLayout.h"
#include "app/Classes/Jigsaw/TopLeft.h"

namespace app::jigsaw {

namespace {

constexpr const char* kBase = "Assets/Interface/scroll-base.png";
constexpr const char* kTrack = "Assets/Interface/slider-bg.png";
constexpr const char* kHandle = "Assets/Interface/scroll-handle.png";
constexpr const char* kShadowImage = "Assets/Interface/jigsaw-shadow.png";

}  // namespace

std::shared_ptr<PieceMenu> PieceMenu::construct(AppContext& ctx, std::vector<PiecePtr> pieces) {
  auto tray = std::make_shared<PieceMenu>(ctx);
  tray->name = "PieceMenu";
  tray->anchorX = tray->anchorY = 0;
  engine::Resources& res = ctx.platform.resources;
  const float H = tray->screenHeight();

  // An invisible touch area behind the pieces. It reaches 30 above the tray's top and 70 below the
  // screen height; without isHitTestable, being hidden would cost it its touches.
  tray->stripeArea = std::make_shared<engine::Rect>(0, -30, kWidth, H + 100);
  tray->stripeArea->anchorX = tray->stripeArea->anchorY = 0;
  tray->stripeArea->isVisible = false;
  tray->stripeArea->isHitTestable = true;
  tray->insert(tray->stripeArea);
  tray->background = topLeft(engine::Image::load(res, kBase, kWidth, H));
  tray->insert(tray->background);
  tray->content = std::make_shared<engine::Group>();
  tray->content->anchorX = tray->content->anchorY = 0;
  tray->insert(tray->content);
  tray->stripe = topLeft(engine::Image::load(res, kTrack, 8, H - 15));
  tray->stripe->x = kTrackX;
  tray->stripe->y = kTrackTop;
  tray->insert(tray->stripe);
  tray->handle = topLeft(engine::Image::load(res, kHandle, kHandleWidth, kHandleHeight));
  tray->handle->x = kTrackX;
  tray->handle->y = kTrackTop;
  tray->insert(tray->handle);

  const float lscalex = ctx.modules.of<JigsawLayout>().lscalex;
  // Every slot takes the first piece's height at the tray scale, so the pieces are expected to be
  // equally high. Read before the list is moved away in the next line.
  tray->slot_ = pieces.empty() ? 0 : pieces.front()->height() * lscalex;
  tray->pieces_ = std::move(pieces);
  // The shadows first, so that every piece lies over all of them.
  for (size_t i = 0; i < tray->pieces_.size(); ++i) {
    const PiecePtr& p = tray->pieces_[i];
    p->index = static_cast<int>(i) + 1;
    p->oldx = kSlotX;
    p->oldy = tray->slotY(p->index);
    p->shadow = topLeft(engine::Image::load(res, kShadowImage, kShadow, kShadow));
    p->shadow->blendMode = engine::BlendMode::Multiply;
    p->shadow->y = p->oldy;
    tray->content->insert(p->shadow);
  }
  for (const PiecePtr& p : tray->pieces_) {
    p->x = p->oldx;
    p->y = p->oldy;
    tray->content->insert(p);
  }

  std::weak_ptr<PieceMenu> weak = tray;
  tray->scroll_ = engine::Drag({.focus = &ctx.runtime.input()});
  tray->stripeArea->on<engine::TouchEvent>([weak](engine::TouchEvent& e) {
    if (auto t = weak.lock(); t && !t->isRemoved()) t->onStripe(e);
    return true;
  });
  tray->frame_ = ctx.runtime.addFrameListener([weak](const engine::FrameEvent&) {
    if (auto t = weak.lock(); t && !t->isRemoved()) t->update();
  });
  engine::Runtime* rt = &ctx.runtime;
  engine::ListenerId frame = tray->frame_;
  // The hook keeps only the runtime and the listener's id, not the tray, so it does not keep the
  // tray alive.
  tray->addRemovalHook([rt, frame] { rt->removeEventListener(frame); });
  tray->update();
  return tray;
}

float PieceMenu::screenHeight() const {
  return ctx_.runtime.display().actualContentHeight;
}

float PieceMenu::contentHeight() const {
  if (pieces_.empty()) return 0;
  return static_cast<float>(pieces_.size() - 1) * slot_ + kShadow;
}

float PieceMenu::clampY(float y) const {
  // With slots of 100, ten pieces take 9 * 100 + 110 = 1010; on a screen of 320 that allows y from
  // -690 to 0. Content shorter than the screen always gives 0.
  return std::min(0.0f, std::max(-(contentHeight() - screenHeight()), y));
}

void PieceMenu::update() {
  const float H = screenHeight(), ch = contentHeight();
  if (ch > H && !barHidden_) {
    // The scrolled share times the handle's travel: for 1010 on 320 with y at -345 it is 0.5 * 271
    // = 135.5. Equal heights never get here, which avoids a division by zero.
    handle->y = std::max(kTrackTop, (-content->y) / (ch - H) * (H - kHandleHeight - 7));
    return;
  }
  // Content that fits hides the bar for good and is centred anew on each frame, which overrides a
  // tween still moving it.
  if (ch > H) return;
  handle->isVisible = false;
  stripe->isVisible = false;
  barHidden_ = true;
  content->y = (H - ch) / 2;
}

void PieceMenu::onStripe(const engine::TouchEvent& e) {
  // Nothing to scroll: the press starts nothing.
  if (e.phase == engine::TouchPhase::Began && contentHeight() <= screenHeight()) return;
  const engine::DragStep s = scroll_.feed(e);
  switch (s.phase) {
    case engine::DragPhase::Began:
      // A new press stops a fling or a gap tween under way, so the content stays under the finger.
      if (contentTween_) ctx_.runtime.tweens().cancel(contentTween_);
      contentTween_ = 0;
      startContentY_ = content->y;
      return;
    case engine::DragPhase::Moved:
      content->y = clampY(startContentY_ - (s.press.y - e.y));
      return;
    case engine::DragPhase::Ended: {
      // A release within 200 ms of the press is a fling and carries on for three times the
      // finger's way: 40 upwards moves the content up by another 120, within the limits.
      if (e.time - s.pressTime >= kFlingMs) return;
      const float d = std::abs(s.press.y - e.y);
      const float sign = e.y <= s.press.y ? 1.0f : -1.0f;  // up (or not at all), else down
      engine::TweenParams p;
      p.props = {{engine::Prop::Y, clampY(content->y - kFlingFactor * d * sign)}};
      p.time = kFlingTweenMs;
      p.transition = engine::easing::outExpo;
      contentTween_ = ctx_.runtime.tweens().to(content, std::move(p));
      return;
    }
    case engine::DragPhase::None:
      return;
  }
}

void PieceMenu::putBack(const PiecePtr& piece) {
  // The list is not touched: a piece taken out by a drag keeps its slot until remove_piece().
  content->insert(piece);
}

// Slots count from 1, and an index outside the list is ignored. With five pieces and index 2, the
// pieces of slots 3 to 5 move to 2 to 4 with their shadows, and then the list entry is erased.
void PieceMenu::remove_piece(int index) {
  const int n = static_cast<int>(pieces_.size());
  if (index < 1 || index > n) return;
  engine::Tweens& tweens = ctx_.runtime.tweens();
  auto slide = [&](const engine::ObjectPtr& o, float y) {
    engine::TweenParams p;
    p.props = {{engine::Prop::Y, y}};
    p.time = kCloseGapMs;
    p.transition = engine::easing::outExpo;
    tweens.to(o, std::move(p));
  };
  for (int i = index; i < n; ++i) {
    const PiecePtr& below = pieces_[i];  // slot i + 1 takes slot i
    below->index = i;
    below->oldy = slotY(i);
    slide(below, below->oldy);
    if (below->shadow) slide(below->shadow, below->oldy);
  }
  pieces_.erase(pieces_.begin() + (index - 1));
  // The extent of what is left: no empty space below the last piece.
  const float H = screenHeight(), extent = contentHeight();
  // Tests the height before the removal, since the content could be scrolled then. With slots of
  // 100 on a screen of 320, going from six pieces to five leaves 510, so a content at -290 slides
  // to -190.
  if (static_cast<float>(n - 1) * slot_ + kShadow > H) {
    engine::TweenParams p;
    p.props = {
        {engine::Prop::Y, std::min(0.0f, std::max(H - extent, static_cast<float>(content->y)))}};
    p.time = kCloseGapMs;
    p.transition = engine::easing::outExpo;
    contentTween_ = tweens.to(content, std::move(p));
  }
}

// With the list empty the content height is 0, so a later press on the stripe starts no scroll
// either.
void PieceMenu::clean() {
  if (frame_) ctx_.runtime.removeEventListener(frame_);
  frame_ = 0;
  pieces_.clear();
}

}  // namespace app::jigsaw
