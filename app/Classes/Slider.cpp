/*
 * Lays the pages side by side in one strip and shows a page by sliding the strip to a negative
 * multiple of the screen width. Dots, arrows and finished drags all end in `jumpToSlide`, which
 * alone sets `current_`, updates the dots and arrows, poses neighbouring pages when they peek, and
 * dispatches the jump event. Page numbers count from 1, while the vectors behind them count from
 * 0. Each page's rest pose is recorded once during building, and later poses are worked out from
 * it.
 */
#include "app/Classes/Slider.h"

#include <algorithm>
#include <cmath>

#include "app/AppContext.h"
#include "app/Classes/Button.h"
#include "app/common/comp_sound-control.h"
#include "engine/core/Trace.h"

namespace app {

namespace {
constexpr float kArrowGap = 10;       // between an arrow and the nearest dot
constexpr float kArrowLift = 17;      // the arrows' top above the dots' middle line
constexpr float kReposScale = 1.25f;  // arrows moved to the owner's places are drawn larger
constexpr float kPeekShiftNext = 0.35f, kPeekShiftPrev = 0.6f, kPeekDrop = 0.35f, kPeekScale = 0.8f;

// A silent sheet button of the interface sheet, top-left at the origin.
std::shared_ptr<Button> sheetButton(AppContext& ctx, engine::Group& parent, const char* frame) {
  // Both looks use the same frame, and the button's own sound is off because the slider plays its
  // swipe effect itself.
  ButtonOptions o;
  o.off = o.on = frame;
  o.parent = &parent;
  o.sc = 1;
  o.ignoreSound = true;
  return Button::constructFromSheet(ctx, o);
}
}  // namespace

std::shared_ptr<Slider> Slider::construct(AppContext& ctx,
                                          const std::optional<SliderOptions>& options) {
  // Refusing an empty list here is what lets the rest of the class use the first page and the
  // first dot without checking.
  if (!options || options->images.empty()) {
    engine::console("invalid slider config");
    return nullptr;
  }
  auto slider = std::make_shared<Slider>(ctx, *options);
  slider->build();
  return slider;
}

Slider::Slider(AppContext& ctx, SliderOptions options) : ctx_(ctx), o_(std::move(options)) {}

// The order matters: the dots' row is placed below the first page's content, so the pages must
// exist first, and the opening jump touches the dots and arrows. That jump's event goes out before
// `construct` returns, so a caller cannot hear it and should read `current()` instead.
void Slider::build() {
  const engine::Display& d = ctx_.runtime.display();
  W_ = d.actualContentWidth;
  H_ = d.actualContentHeight;

  area_ = add<engine::Rect>(W_ / 2, H_ / 2, W_, H_);
  area_->isVisible = false;
  area_->isHitTestable = true;

  strip_ = add<engine::Group>();
  strip_->y = o_.slideTopPadding;
  for (size_t i = 0; i < o_.images.size(); ++i) {
    Page page;
    page.group = strip_->add<engine::Group>();
    page.group->x = W_ * static_cast<float>(i);
    // Fills the page so that a drag may also start on the empty space around the content.
    auto hit = page.group->add<engine::Rect>(W_ / 2, H_ / 2, W_, H_);
    hit->isVisible = false;
    hit->isHitTestable = true;
    // A null entry becomes an empty group, so it still takes up a page and the numbering holds.
    page.content = o_.images[i] ? o_.images[i] : std::make_shared<engine::Group>();
    page.group->insert(page.content);
    const float s = page.content->xScale;
    // Centres the content at its own scale: on a screen 1000 wide, content 600 wide at scale 0.5
    // starts at (1000 - 300) / 2 = 350.
    page.content->x = (W_ - page.content->width() * s) / 2;
    page.content->y = (H_ - page.content->height() * s) / 2;
    page.restX = page.content->x;
    page.restY = page.content->y;
    page.restScale = s;
    pages_.push_back(std::move(page));
  }
  strip_->on<engine::TouchEvent>([this](engine::TouchEvent& e) { onStripTouch(e); });

  buildPagination();
  jumpToSlide(1);
}

void Slider::buildPagination() {
  pagination_ = add<engine::Group>();
  float dotW = 0;
  for (int i = 1; i <= pageCount(); ++i) {
    Dot dot;
    dot.group = pagination_->add<engine::Group>();
    dot.on = sheetButton(ctx_, *dot.group, "button-pagination-on");
    dot.off = sheetButton(ctx_, *dot.group, "button-pagination-off");
    dot.on->isVisible = i == 1;
    dot.off->isVisible = i != 1;
    dotW = dot.on->width() * dot.on->xScale;
    dot.group->x = (dotW + o_.pagination_padding) * static_cast<float>(i - 1);
    dots_.push_back(std::move(dot));
  }
  for (int i = 1; i <= pageCount(); ++i) {
    Dot& dot = dots_[i - 1];
    // A press on a dot starts no drag: the dot takes every phase.
    dot.listener = engine::onTap(*dot.group, {}, engine::Claim::Every, [this, i] {
      // Half the slide time per page of distance, capped at one slide time: with 500 ms, a
      // neighbour takes 250 and anything farther 500. The current page's dot gives 0, which places
      // the strip at once.
      const double time = std::min(std::abs(current_ - i) * o_.slideTime / 2, o_.slideTime);
      jumpToSlide(i, time);
      swipe();
    });
  }
  const float dotH = dots_[0].on->height() * dots_[0].on->yScale;
  // There is one gap fewer than there are dots: four dots 20 wide with gaps of 10 make 80 + 30 =
  // 110.
  const float rowW = dotW * pageCount() + o_.pagination_padding * (pageCount() - 1);
  pagination_->x = (W_ - rowW) / 2;
  pagination_->y = getMaxHeight() + o_.pagination_top_padding;

  left_ = sheetButton(ctx_, *pagination_, "button-pagination-left");
  right_ = sheetButton(ctx_, *pagination_, "button-pagination-right");
  const float arrowW = left_->width(), arrowH = left_->height();
  if (o_.nextAndPrevRepos) {
    // The given places are in content coordinates, while the arrows are children of the dots' row,
    // so the row must already be placed before converting. Taking off the enlarged width puts the
    // next arrow's right edge at `nextX`; the previous arrow has its left edge at `prevX`.
    const engine::Vec2 next =
        pagination_->contentToLocal({o_.nextX - right_->width() * kReposScale, o_.nextY});
    const engine::Vec2 prev = pagination_->contentToLocal({o_.prevX, o_.prevY});
    right_->x = next.x;
    right_->y = next.y;
    left_->x = prev.x;
    left_->y = prev.y;
    for (auto* a : {left_.get(), right_.get()}) a->xScale = a->yScale = kReposScale;
  } else {
    const float top = (arrowH - dotH) / 2 - kArrowLift;
    left_->x = -kArrowGap - arrowW;
    right_->x = rowW + kArrowGap;
    left_->y = right_->y = top;
  }

  // The press reaches the strip as well; only the release that turns the
  // page is the arrow's own.
  auto arrow = [this](bool next) {
    return [this, next](engine::TouchEvent& e) {
      if (!(next ? rightMark_ : leftMark_).feed(e)) return false;
      showPage(next ? current_ + 1 : current_ - 1, o_.slideTime, true);
      return true;
    };
  };
  left_->setTouchHandler(arrow(false));
  right_->setTouchHandler(arrow(true));
}

void Slider::swipe() {
  ctx_.sound_controls->play_effect("swipe");
}

void Slider::showPage(int index, double time, bool playSwipe) {
  // Clamping turns a step past either end into a jump to the end page, so a drag beyond the first
  // page glides back instead of being rejected by `jumpToSlide`.
  jumpToSlide(std::clamp(index, 1, pageCount()), time);
  if (playSwipe) swipe();
}

void Slider::onStripTouch(const engine::TouchEvent& e) {
  const engine::DragStep s = drag_.feed(e);
  switch (s.phase) {
    case engine::DragPhase::Moved:
      strip_->x += s.step.x;
      if (s.moved().x < -o_.sensitivity) ctx_.runtime.tweens().cancel(strip_.get());
      break;
    case engine::DragPhase::Ended: {
      // Leftward movement is negative and leads to the next page. With a sensitivity of 40, a
      // release at -60 turns the page, while one at -30, or at exactly -40, slides back to the
      // current page.
      const float dx = s.moved().x;
      if (dx < -o_.sensitivity)
        showPage(current_ + 1, o_.slideTime, true);
      else if (dx > o_.sensitivity)
        showPage(current_ - 1, o_.slideTime, true);
      else
        jumpToSlide(current_);
      if (s.cancelled) jumpToSlide(current_);
      break;
    }
    case engine::DragPhase::Began:
    case engine::DragPhase::None:
      break;
  }
}

void Slider::poseContent(Page& page, float x, float y, float scale, double time, bool circular) {
  auto& tweens = ctx_.runtime.tweens();
  // A pose still under way from an earlier jump would otherwise go on writing the same properties.
  tweens.cancel(page.content.get());
  if (time <= 0) {
    page.content->x = x;
    page.content->y = y;
    page.content->xScale = page.content->yScale = scale;
    return;
  }
  engine::TweenParams p;
  p.props = {{engine::Prop::X, x},
             {engine::Prop::Y, y},
             {engine::Prop::XScale, scale},
             {engine::Prop::YScale, scale}};
  p.time = time;
  p.transition = circular ? engine::easing::outCirc : engine::easing::outExpo;
  tweens.to(page.content, std::move(p));
}

// Rejects a page out of range before changing anything. A time of zero or less moves the strip at
// once; otherwise the state and the event below run ahead of the animation, so listeners may find
// the strip still moving.
void Slider::jumpToSlide(int index, std::optional<double> time) {
  if (index < 1 || index > pageCount()) {
    engine::console("Slider: no page " + std::to_string(index));
    return;
  }
  const double t = time.value_or(o_.slideTime);
  auto& tweens = ctx_.runtime.tweens();
  tweens.cancel(strip_.get());
  // Page 3 on a screen 1000 wide puts the strip at -2000.
  const float target = -W_ * static_cast<float>(index - 1);
  if (t <= 0) {
    strip_->x = target;
  } else {
    engine::TweenParams p;
    p.props = {{engine::Prop::X, target}};
    p.time = t;
    p.transition = engine::easing::outExpo;
    tweens.to(strip_, std::move(p));
  }

  current_ = index;
  for (int i = 1; i <= pageCount(); ++i) {
    dots_[i - 1].on->isVisible = i == index;
    dots_[i - 1].off->isVisible = i != index;
  }
  left_->isVisible = right_->isVisible = true;
  if (index == 1)
    left_->isVisible = false;
  else if (index == pageCount())
    right_->isVisible = false;

  if (o_.showNext) {
    if (index < pageCount()) {
      // As `index` counts from 1, it is also the vector position of the following page, and `index
      // - 2` that of the previous one. On a screen 1000 wide, the next content moves from one full
      // screen away to 650 right of its rest place, and the previous one to 400 left of it. Both
      // finish in half the slide's time.
      Page& next = pages_[index];
      poseContent(next, next.restX - kPeekShiftNext * W_,
                  next.restY + kPeekDrop * next.content->height(), kPeekScale, t / 2, true);
    }
    if (index > 1) {
      Page& prev = pages_[index - 2];
      poseContent(prev, prev.restX + kPeekShiftPrev * W_,
                  prev.restY + kPeekDrop * prev.content->height(), kPeekScale, t / 2, true);
    }
    // Undoes the peeking pose this page may have had as a neighbour.
    Page& shown = pages_[index - 1];
    poseContent(shown, shown.restX, shown.restY, shown.restScale, t, false);
  }

  SlideJump e(index);
  dispatchEvent(e);
}

// The content's own box, not its origin: cells centred on their places
// reach above and to the left of it.
float Slider::getMinHeight() const {
  const Page& first = pages_.front();
  return strip_->y + first.restY + first.content->localBounds().yMin * first.restScale;
}

float Slider::getMaxHeight() const {
  const Page& first = pages_.front();
  return strip_->y + first.restY + first.content->localBounds().yMax * first.restScale;
}

void Slider::clean() {
  for (Dot& d : dots_) {
    if (d.listener) d.group->removeEventListener(d.listener);
    // The zeroed id makes a repeated call skip the dots.
    d.listener = 0;
  }
  left_->clean();
  right_->clean();
}

}  // namespace app
