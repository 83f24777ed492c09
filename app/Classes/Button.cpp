/*
 * Builds buttons in two ways. Sheet buttons stack their looks in one group, show one at a time and
 * get a single touch listener, which first updates the looks and then passes the event to the
 * owner's handler in action_. Plain image buttons have only the `on` picture and no listener, so a
 * handler set on one of them is not called from here.
 */
#include "app/Classes/Button.h"

#include "app/AppContext.h"
#include "app/Assets/Interface/SpriteSheetData.h"
#include "app/Classes/Text.h"
#include "app/common/comp_sound-control.h"
#include "engine/core/Trace.h"

namespace app {

namespace {

// Both anchors hang on ax: without it ay is ignored and the look sits by its top-left, and with it
// a missing ay means the middle. An sc other than exactly 1 leaves the look unscaled; at 1 a frame
// 100 units wide shows 135 wide.
std::shared_ptr<engine::Image> look(const SheetModule& sheet, const std::string& frame,
                                    const ButtonOptions& o) {
  auto img = sheet.newImage(frame);
  if (!img)
    img = std::make_shared<engine::Image>(nullptr, 1, 1);  // an empty look keeps the button whole
  if (o.ax) {
    img->anchorX = *o.ax;
    img->anchorY = o.ay.value_or(0.5f);
  } else {
    img->anchorX = img->anchorY = 0;
  }
  if (o.sc && *o.sc == 1) img->xScale = img->yScale = Button::kSheetScale;
  return img;
}

}  // namespace

std::shared_ptr<Button> Button::constructFromSheet(AppContext& ctx, const ButtonOptions& options) {
  const SheetModule sheet = ui(ctx.platform.resources);
  auto b = std::make_shared<Button>(ctx);
  b->off = look(sheet, options.off, options);
  b->on = look(sheet, options.on, options);
  b->on->isVisible = false;
  b->insert(b->off);
  b->insert(b->on);
  if (options.disabled) {
    b->disabled = look(sheet, *options.disabled, options);
    b->disabled->isVisible = false;
    b->insert(b->disabled);
  }
  b->listen(options.onClickedOver, options.ignoreSound);
  if (options.parent) options.parent->insert(b);
  return b;
}

std::shared_ptr<Button> Button::constructBack(AppContext& ctx, engine::Group& parent,
                                              std::function<void()> onRelease) {
  ButtonOptions o;
  o.off = o.on = "button-back";
  o.parent = &parent;
  o.sc = 1;
  auto b = constructFromSheet(ctx, o);
  b->x = kBackLeft;
  b->y = kBackTop;
  b->onRelease(std::move(onRelease));
  return b;
}

void Button::listen(bool latch, bool ignoreSound) {
  DisplayObject::on<engine::TouchEvent>([this, latch, ignoreSound](engine::Event& ev) -> bool {
    auto* te = ev.as<engine::TouchEvent>();
    if (!te) return false;
    engine::TouchEvent& e = *te;
    const bool press = e.phase == engine::TouchPhase::Began;
    const bool release =
        e.phase == engine::TouchPhase::Ended || e.phase == engine::TouchPhase::Cancelled;
    // In latch mode nothing here brings `off` back or plays the click, so the pressed look stays
    // until the owner changes it.
    if (latch) {
      if (latch_.feed(e)) {
        on->isVisible = true;
        off->isVisible = false;
      }
    } else if (press) {
      on->isVisible = true;
      // A cancelled touch also restores the look and clicks, although an action given to onRelease
      // runs on Ended alone.
      off->isVisible = false;
    } else if (release) {
      on->isVisible = false;
      off->isVisible = true;
      if (!ignoreSound) ctx_.sound_controls->play_effect(kClick);
    }
    // The owner's action comes after the looks; the looks never claim the touch.
    if (action_) {
      TouchHandler keep = action_;  // the handler may clean the button
      return keep(e);
    }
    return false;
  });
}

// Takes the place of a handler set earlier. It claims every phase, not just the release. The
// action must not be empty, since calling an empty std::function throws.
void Button::onRelease(std::function<void()> action) {
  setTouchHandler([action = std::move(action)](engine::TouchEvent& e) {
    if (e.phase == engine::TouchPhase::Ended) action();
    return true;
  });
}

void Button::disable() {
  // A button from construct has neither `off` nor `disabled`, hence the checks here and in enable.
  if (off) off->isVisible = false;
  if (disabled) disabled->isVisible = true;
  enabled_ = false;
}

void Button::enable() {
  if (off) off->isVisible = true;
  if (disabled) disabled->isVisible = false;
  enabled_ = true;
}

void Button::clean() {
  action_ = nullptr;
}

std::shared_ptr<Button> Button::construct(AppContext& ctx, const ImageButtonOptions& options) {
  if (!options.parent) {
    engine::console("Button.construct: no parent for " + options.file_on);
    return nullptr;
  }
  auto b = std::make_shared<Button>(ctx);
  b->on = engine::Image::load(ctx.platform.resources, options.file_on, options.w, options.h);
  b->on->anchorX = b->on->anchorY = 0;
  b->insert(b->on);
  options.parent->insert(b);
  return b;
}

std::shared_ptr<Button> Button::constructWithLabel(AppContext& ctx,
                                                   const ImageButtonOptions& options) {
  auto b = construct(ctx, options);
  if (!b) return nullptr;
  TextStyle style;
  style.color = "ffffff";
  auto label = Text::renderWithStyle(ctx, options.label, 20, style);
  label->x = b->on->width() / 2;
  // The text's own height is added below the middle: on a picture 60 high, a text 24 high puts the
  // label at y = 54.
  label->y = b->on->height() / 2 + label->mainText()->height();
  b->insert(label);
  return b;
}

}  // namespace app
