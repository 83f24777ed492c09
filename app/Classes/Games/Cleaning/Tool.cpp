/*
 * Turns raw touches on a washing tool into drag, loop sound, throttled reports and events, and
 * runs the tweens and puffs of its coming and going. A derived tool supplies its pieces, animation
 * and hooks; this base calls them from the touch handler and the tween callbacks. Touches count
 * only while a listener is registered, which awaitTouches does after its wait and stopEvents
 * undoes. Callbacks that fire later hold weak pointers and check them first, since the owner may
 * have removed the tool by then.
 */
#include "app/Classes/Games/Cleaning/Tool.h"

#include "app/AppContext.h"
#include "app/Classes/Games/CartoonFX.h"
#include "app/Classes/Games/Cleaning/CleaningData.h"
#include "app/Classes/Games/MiniGame.h"
#include "app/common/comp_sound-control.h"
#include "engine/core/Trace.h"

namespace app::cleaning {

Tool::Tool(AppContext& ctx, std::string loopKey, double throttleMs)
    : ctx_(ctx),
      sheet_(cleaningData(ctx).sheet),
      fx_(sheetModule(ctx.platform.resources, CartoonFX::kSheetImage)),
      loopKey_(std::move(loopKey)),
      throttleMs_(throttleMs),
      sounds_(ctx.sound_controls) {
  injectSpriteData(ctx);
  // A tool that goes while held takes its loop with it.
  addRemovalHook([this] { stopLoop(); });
}

void Tool::injectSpriteData(AppContext& ctx) {
  // The final 0 makes the sequence repeat without end, so the sprite reports "loop" after its
  // first pass; burst() waits for that phase to remove the puff.
  sheetModule(ctx.platform.resources, CartoonFX::kSheetImage)
      .setSequenceData({engine::SpriteSequence::range(kBurst, 1, 7, kBurstMs, 0)});
}

std::shared_ptr<engine::Image> Tool::frame(const std::string& name) const {
  auto img = sheet_.newImage(name);
  // A missing frame gives a blank 1 by 1 image, so callers can use the result without a null
  // check.
  return img ? img : std::make_shared<engine::Image>(nullptr, 1, 1);
}

int Tool::random(int lo, int hi) const {
  return static_cast<int>(ctx_.runtime.random().integer(lo, hi));
}

void Tool::awaitTouches() {
  std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
  after(ctx_.runtime.tweens(), shared_from_this(), kTouchDelayMs, [this, weak] {
    // A listener already in place is kept, so a second wait can't register the handler twice.
    if (weak.expired() || isRemoved() || listener_) return;
    drag_ = engine::Drag({.focus = &ctx_.runtime.input()});
    listener_ = on<engine::TouchEvent>([this](engine::Event& ev) {
      auto* e = ev.as<engine::TouchEvent>();
      return e && onTouch(*e);
    });
  });
}

void Tool::restAt(float px, float py) {
  rest_ = {px, py};
  x = px;
  y = py;
}

void Tool::stopLoop() {
  if (auto sounds = sounds_.lock(); sounds && loop_) sounds->stop_loop(loop_);
  // Clearing the handle makes a repeated call harmless: release, removal and stopEvents may each
  // get here for the same hold.
  loop_ = {};
}

void Tool::stopEvents() {
  if (listener_) removeEventListener(listener_);
  listener_ = 0;
  if (drag_.held()) {  // a hold that can no longer end: silence it
    drag_.stop();
    stopAnimate();
    stopLoop();
  }
}

// Tests the tool's centre in content coordinates. The visible area starts at the screen origin,
// which need not be 0: with origin -40 and width 560, x from -40 to 520 counts as on screen, edges
// included.
bool Tool::offScreen() const {
  const engine::Display& d = ctx_.runtime.display();
  const engine::Vec2 c = localToContent({0, 0});
  return c.x < d.screenOriginX || c.y < d.screenOriginY ||
         c.x > d.screenOriginX + d.actualContentWidth ||
         c.y > d.screenOriginY + d.actualContentHeight;
}

bool Tool::onTouch(engine::TouchEvent& e) {
  // The tool's x and y are in its parent's space, so the touch is converted to that space before
  // the two are compared.
  const engine::Vec2 at = parent() ? parent()->contentToLocal({e.x, e.y}) : engine::Vec2{e.x, e.y};
  switch (drag_.feed(e).phase) {
    case engine::DragPhase::Began: {
      // A pick-up may interrupt the appearance or a pulse, so the pieces go back to full size and
      // opacity before animate() starts from there.
      for (const Piece& p : pieces()) {
        p.object->xScale = p.object->yScale = p.oS;
        p.object->alpha = 1;
      }
      // Drops a glide home still running, which would otherwise pull the tool away from the
      // finger.
      ctx_.runtime.tweens().cancel(this);
      toFront();
      markX = x - at.x;
      markY = y - at.y;
      animate();
      ToolPicked picked;
      dispatchEvent(picked);
      stopLoop();  // a hold the tool never heard end
      loop_ = ctx_.sound_controls->play_loop(loopKey_);
      return true;
    }
    case engine::DragPhase::Moved: {
      // With the tool at 300 and the touch at 310, markX is -10; a finger at 350 then puts the
      // tool at 350 - 10 - 20 = 320.
      x = at.x + markX - kGrabOffset;
      y = at.y + markY - kGrabOffset;
      ctx_.runtime.input().setFocus(shared_from_this(), e.id);
      // The first movement reports at once and closes the window; later ones still move the tool
      // but report nothing until it reopens. With a 200 ms window, moves at 0, 50 and 210 ms
      // report at 0 and 210.
      if (mayReport_) {
        mayReport_ = false;
        onReported();
        ToolMoved moved;
        dispatchEvent(moved);
        // The window runs on the parent: a pick-up's cancelling does not end it.
        std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
        engine::ObjectPtr on = parent() ? parent()->shared_from_this() : shared_from_this();
        after(ctx_.runtime.tweens(), on, throttleMs_, [this, weak] {
          if (!weak.expired()) mayReport_ = true;
        });
      }
      return true;
    }
    case engine::DragPhase::Ended: {
      // A cancelled touch ends as a release would.
      auto keep = shared_from_this();  // the owner may remove the tool
      stopAnimate();
      ToolReleased released;
      dispatchEvent(released);
      stopLoop();
      // Let go off the screen, it would be lost: it glides home.
      if (listener_ && !isRemoved() && offScreen()) {
        engine::TweenParams t;
        t.props = {{engine::Prop::X, rest_.x}, {engine::Prop::Y, rest_.y}};
        t.time = kBackMs;
        t.transition = engine::easing::outQuad;
        ctx_.runtime.tweens().to(shared_from_this(), std::move(t));
      }
      return true;
    }
    case engine::DragPhase::None:
      break;
  }
  return true;
}

void Tool::explodeIn() {
  bool first = true;
  std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
  for (const Piece& p : pieces()) {
    p.object->xScale = p.object->yScale = p.oS * 0.001f;
    p.object->alpha = 0;
    engine::TweenParams t;
    t.props = {
        {engine::Prop::XScale, p.oS}, {engine::Prop::YScale, p.oS}, {engine::Prop::Alpha, 1.f}};
    t.time = kAppearMs;
    t.transition = engine::easing::inExpo;
    // Only the first piece carries the completion callback, so the tool gives one puff however
    // many pieces it has.
    if (first) {
      t.onComplete = [this, weak](engine::DisplayObject*) {
        if (weak.expired() || isRemoved()) return;
        onBurstIn();
        burst(burstInParent());
      };
    }
    first = false;
    ctx_.runtime.tweens().to(p.object, std::move(t));
  }
}

void Tool::explodeOut() {
  bool first = true;
  std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
  // The list is copied into the callback, so the pieces hidden at the end are the same ones that
  // were tweened.
  const std::vector<Piece> list = pieces();
  for (const Piece& p : list) {
    engine::TweenParams t;
    t.props = {{engine::Prop::XScale, p.oS * kVanishScale},
               {engine::Prop::YScale, p.oS * kVanishScale},
               {engine::Prop::Alpha, 0.f}};
    if (p.vanishX) t.props.push_back({engine::Prop::X, *p.vanishX});
    t.time = kAppearMs;
    t.transition = engine::easing::inExpo;
    if (first) {
      t.onComplete = [this, weak, list](engine::DisplayObject*) {
        if (weak.expired() || isRemoved()) return;
        // In the parent, so that the puff outlives the tool.
        burst(true);
        for (const Piece& q : list)
          if (q.hideWhenGone) q.object->isVisible = false;
      };
    }
    first = false;
    ctx_.runtime.tweens().to(p.object, std::move(t));
  }
}

void Tool::burst(bool inParent) {
  auto sprite = std::make_shared<engine::Sprite>(fx_.imageSheet());
  if (!sprite->setSequence(kBurst)) {
    engine::console("the effects sheet has no sequence " + std::string(kBurst));
    return;
  }
  sprite->name = "burst";
  sprite->xScale = sprite->yScale = kBurstScale;
  if (const auto tint = burstTint()) sprite->setFillColor(*tint);
  engine::Group* where = this;
  if (inParent && parent()) {
    where = parent();
    // In the parent the puff needs the tool's own position; inside the tool it stays at the
    // group's origin, the tool's centre.
    sprite->x = x;
    sprite->y = y;
  }
  where->insert(sprite);
  // Once through its frames the puff goes.
  std::weak_ptr<engine::Sprite> weak = sprite;
  // The listener holds the sprite weakly, because a sprite owning a listener that owns the sprite
  // would never be freed.
  sprite->on<engine::SpriteEvent>([weak](engine::Event& ev) {
    auto* e = ev.as<engine::SpriteEvent>();
    auto s = weak.lock();
    if (!e || !s || e->phase != "loop") return false;
    s->pause();
    s->isVisible = false;
    s->removeSelf();
    return false;
  });
  sprite->play();
  // Puffs that are gone are dropped before each new one is added, which keeps the list from
  // growing.
  std::erase_if(bursts_, [](const std::weak_ptr<engine::Sprite>& b) { return !engine::alive(b); });
  bursts_.insert(bursts_.begin(), weak);
}

// Each half of the pulse starts the other from its completion callback, and every round draws a
// new target: base 1 with a draw of 9 gives 1.09. `start` gets that full scale, not just the added
// part. The chain ends once the image or the tool is gone, or when a tween is cancelled before it
// completes.
void Tool::pulse(const std::shared_ptr<engine::Image>& image, float base,
                 std::function<void(float)> start) {
  const float target = base + static_cast<float>(random(7, 15)) / 100;
  if (start) start(target);
  std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
  std::weak_ptr<engine::Image> img = image;
  engine::TweenParams out;
  out.props = {{engine::Prop::XScale, target}, {engine::Prop::YScale, target}};
  out.time = kPulseMs;
  out.onComplete = [this, weak, img, base, start](engine::DisplayObject*) {
    auto i = img.lock();
    if (weak.expired() || !i) return;
    engine::TweenParams back;
    back.props = {{engine::Prop::XScale, base}, {engine::Prop::YScale, base}};
    back.time = kPulseMs;
    back.onComplete = [this, weak, img, base, start](engine::DisplayObject*) {
      if (auto i2 = img.lock(); i2 && !weak.expired()) pulse(i2, base, start);
    };
    ctx_.runtime.tweens().to(i, std::move(back));
  };
  ctx_.runtime.tweens().to(image, std::move(out));
}

}  // namespace app::cleaning
