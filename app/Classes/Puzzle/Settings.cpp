/*
 * Builds the difficulty panel and keeps its two boxes exclusive. A release on a box's area first
 * turns that box on, then dispatches the state event from the box; the panel's listener answers by
 * turning the other box off and storing the choice. A box knows nothing of its partner, so the
 * exclusion rests entirely on that event reaching `choose`.
 */
#include "app/Classes/Puzzle/Settings.h"

#include "app/AppContext.h"
#include "app/config.h"
#include "engine/core/Input.h"

namespace app::puzzle {

std::shared_ptr<CheckBox> CheckBox::construct(AppContext& ctx) {
  auto box = std::make_shared<CheckBox>();
  box->area = box->add<engine::Rect>(0, 0, kSize, kSize);
  box->area->anchorX = box->area->anchorY = 0;
  box->area->alpha = 0;
  box->area->isHitTestable = true;  // invisible, yet touched
  auto mark = box->add<engine::Group>();
  mark->x = kMarkX;
  mark->y = kMarkY;
  for (auto [image, path] : {std::pair{&box->checkOn, kOn}, {&box->checkOff, kOff}}) {
    *image = engine::Image::load(ctx.platform.resources, path, kMark, kMark);
    (*image)->anchorX = (*image)->anchorY = 0;
    (*image)->isVisible = false;
    mark->insert(*image);
  }
  // The listener holds a raw pointer because the box owns the area and the area owns the listener;
  // a shared pointer here would keep the box alive forever.
  CheckBox* self = box.get();
  box->area->on<engine::TouchEvent>([self](engine::Event& ev) {
    auto* e = ev.as<engine::TouchEvent>();
    if (!e) return false;
    if (e->phase == engine::TouchPhase::Ended) {
      // The toggle comes before the dispatch, so listeners already see the new `state`.
      self->toggle();
      StateChanged changed;
      self->dispatchEvent(changed);
    }
    return true;  // the area takes the touch for itself
  });
  return box;
}

void CheckBox::on() {
  checkOn->isVisible = true;
  checkOff->isVisible = false;
  state = "on";
}

void CheckBox::off() {
  checkOn->isVisible = false;
  checkOff->isVisible = true;
  state = "off";
}

void CheckBox::toggle() {
  if (state == "off") on();
}

std::shared_ptr<Settings> Settings::construct(AppContext& ctx) {
  auto s = std::make_shared<Settings>();
  s->ctx_ = &ctx;
  const engine::Display& d = ctx.runtime.display();
  const float W = d.actualContentWidth, H = d.actualContentHeight;
  s->backdrop_ = s->add<engine::Rect>(0, 0, W, H);
  s->backdrop_->anchorX = s->backdrop_->anchorY = 0;
  s->backdrop_->setFillColor({0, 0, 0, kBackdropAlpha});

  s->panel_ = s->add<engine::Group>();
  auto picture = engine::Image::load(ctx.platform.resources,
                                     "Assets/" + std::string(current_teheme) + "/" + kPicture,
                                     kPictureWidth, kPictureHeight);
  picture->anchorX = picture->anchorY = 0;
  s->panel_->insert(picture);

  s->easy_ = CheckBox::construct(ctx);
  s->easy_->x = 10;
  s->easy_->y = -10;
  s->panel_->insert(s->easy_);
  s->easy_->off();
  s->hard_ = CheckBox::construct(ctx);
  s->panel_->insert(s->hard_);
  s->hard_->off();
  // Placed from the easy box's measured width, so that box must be built first: a width of 200
  // gives 10 + 250 + 40 = 300.
  s->hard_->x = s->easy_->x + s->easy_->width() * 1.25f + 40;
  s->hard_->y = -10;

  Settings* self = s.get();
  // (`on` is the box's own operation here, so the listeners name the base's.)
  s->easy_->DisplayObject::on<StateChanged>([self](engine::Event&) {
    self->choose("easy");
    return false;
  });
  s->hard_->DisplayObject::on<StateChanged>([self](engine::Event&) {
    self->choose("hard");
    return false;
  });

  // Any stored value other than "hard" shows as easy. Calling `on` and `off` directly dispatches
  // no event, so opening the panel stores nothing.
  if (ctx.settings.dificulty == "hard") {
    s->hard_->on();
    s->easy_->off();
  } else {
    s->easy_->on();
    s->hard_->off();
  }
  // Measured only after the picture and both boxes are inserted, since the boxes start 10 units
  // above the picture and count in the bounds.
  const engine::Bounds b = s->panel_->localBounds();
  s->panel_->x = (W - b.width()) / 2;
  s->panel_->y = (H - b.height()) / 2;
  return s;
}

// Only the other box needs changing, as the released one is already on; releasing a box that was
// on stores the same choice again.
void Settings::choose(const std::string& difficulty) {
  (difficulty == "easy" ? hard_ : easy_)->off();
  ctx_->settings.setDifficulty(difficulty);
}

}  // namespace app::puzzle
