/*
 * Builds the car carousel once, then drives it from one number, position_, which counts cars from
 * 1. Swipes, arrows and page dots all end in showCar, which stores the new position and has show
 * swap the picture and switch the dots. The touch handlers capture the carousel as a raw pointer,
 * so they must not run after it is destroyed.
 */
#include "app/Classes/Games/Racing/UI/CarSelect.h"

#include <cmath>

#include "app/AppContext.h"
#include "app/common/comp_sound-control.h"
#include "engine/core/Gestures.h"

namespace app {

namespace {
constexpr const char* kUi = "Assets/Pelmo/Games/Racing/UI/";

std::shared_ptr<engine::Image> image(AppContext& ctx, const std::string& file, float w, float h) {
  auto im = engine::Image::load(ctx.platform.resources, kUi + file, w, h);
  im->anchorX = im->anchorY = 0;
  return im;
}
}  // namespace

std::shared_ptr<CarSelect> CarSelect::construct(AppContext& ctx, const std::string& carName) {
  auto c = std::make_shared<CarSelect>(ctx);
  c->panel = image(ctx, "Car-Select-Panel.png", kPanelW, kPanelH);
  c->insert(c->panel);
  for (size_t i = 0; i < kCars.size(); ++i)
    if (carName == kCars[i].name) c->position_ = static_cast<int>(i) + 1;

  // A swipe: a touch that began on the panel ends on it far enough sideways.
  CarSelect* self = c.get();
  c->panel->on<engine::TouchEvent>([self](engine::TouchEvent& e) {
    if (e.phase != engine::TouchPhase::Ended) return true;
    const engine::Bounds b = self->panel->contentBounds();
    // Only the start of the touch has to lie on the panel. Travel of exactly kSwipe does not
    // count: from x 100, ending at 120 changes nothing, while 121 goes to the previous car.
    if (!b.contains({e.xStart, e.yStart}) || std::abs(e.x - e.xStart) <= kSwipe) return true;
    self->ctx_.sound_controls->play_effect("swipe");
    if (e.x > e.xStart)
      self->previous();
    else
      self->next();
    return true;
  });

  // The control row under the car: previous, the four dots, next.
  const float rowX = (kPanelW - kRowW) / 2, rowY = kPanelH / 2 + kRowBelowMiddle;
  c->prev = image(ctx, "btn-prev.png", kArrowW, kArrowH);
  c->prev->x = rowX;
  c->prev->y = rowY;
  c->insert(c->prev);
  // The row starts at (211.5 - 134) / 2 = 38.75, which puts the first dot at 70.25 and the next
  // arrow at 151.25. That arrow ends at 172.75, exactly kRowW from the start, so a change to a
  // size, gap or the number of cars needs a new kRowW.
  const float dotsX = rowX + kArrowW + kGap;
  for (size_t i = 0; i < kCars.size(); ++i) {
    auto dot = std::make_shared<engine::Group>();
    dot->x = dotsX + static_cast<float>(i) * kDotStep;
    dot->y = rowY + kDotTop;
    // show relies on this order: child 0 is the full image, child 1 the empty one.
    dot->insert(image(ctx, "pg-full.png", kDot, kDot));
    dot->insert(image(ctx, "pg-empty.png", kDot, kDot));
    c->insert(dot);
    c->dots.push_back(dot);
    const int position = static_cast<int>(i) + 1;
    engine::onTap(*dot, {}, engine::Claim::Every, [self, position] {
      self->ctx_.sound_controls->play_effect("button");
      self->showCar(position);
    });
  }
  c->nextButton = image(ctx, "btn-next.png", kArrowW, kArrowH);
  c->nextButton->x = dotsX + 3 * kDotStep + kDot + kGap;
  c->nextButton->y = rowY;
  c->insert(c->nextButton);
  engine::onTap(*c->prev, {}, engine::Claim::Every, [self] {
    self->ctx_.sound_controls->play_effect("button");
    self->previous();
  });
  engine::onTap(*c->nextButton, {}, engine::Claim::Every, [self] {
    self->ctx_.sound_controls->play_effect("button");
    self->next();
  });
  // Comes last because show switches only the dots already in the list.
  c->show();
  return c;
}

void CarSelect::previous() {
  showCar(position_ == 1 ? static_cast<int>(kCars.size()) : position_ - 1);
}

void CarSelect::next() {
  // The remainder wraps the 1-based position: 3 % 4 + 1 gives 4, and 4 % 4 + 1 gives 1.
  showCar(position_ % static_cast<int>(kCars.size()) + 1);
}

// The position must lie between 1 and kCars.size(), since show uses it as an index without
// checking.
void CarSelect::showCar(int position) {
  position_ = position;
  show();
}

void CarSelect::show() {
  if (picture) picture->removeSelf();
  const Car& car = kCars[static_cast<size_t>(position_ - 1)];
  picture = engine::Image::load(ctx_.platform.resources, std::string(kUi) + car.name + ".png",
                                car.w, car.h);
  // Anchored at the middle of its bottom edge, so cars of different heights all stand on the
  // panel's middle line.
  picture->anchorX = 0.5f;
  picture->anchorY = 1;
  picture->x = kPanelW / 2;
  picture->y = kPanelH / 2;
  insert(picture);
  for (size_t i = 0; i < dots.size(); ++i) {
    const bool current = static_cast<int>(i) + 1 == position_;
    dots[i]->child(0)->isVisible = current;
    dots[i]->child(1)->isVisible = !current;
  }
}

}  // namespace app
