/*
 * Small helpers shared by several screens: thin forwards to the parental gate, the sound effects
 * and the usage log, and the press behaviour of drawn marks. In attachPressMark one shared state
 * holds the drag tracker and the caller's callbacks across the events of a touch. overInset picks
 * the tint while the finger moves, and the distance covered decides at the end whether the action
 * runs.
 */
#include "app/Scenes/shell-common.h"

#include <memory>

#include "app/Classes/Analytics.h"
#include "app/common/comp_backbutton.h"
#include "app/common/comp_parental-gate.h"
#include "app/common/comp_sound-control.h"
#include "engine/core/Gestures.h"
#include "engine/core/Shapes.h"

namespace app {

namespace {
constexpr engine::TapRule kMarkSlop{.slop = 15};
}

engine::GroupPtr openParentalGate(AppContext& ctx, engine::Group& parent,
                                  std::function<void()> onPass) {
  return ParentalGate::ask(ctx, parent, std::move(onPass));
}

void playEffect(AppContext& ctx, const std::string& key) {
  ctx.sound_controls->play_effect(key);
}

void logSceneEnter(AppContext& ctx, const std::string& itemId) {
  ctx.analytics->selectContent(usage::kSceneEnter, itemId);
}

bool overInset(const engine::DisplayObject& obj, float x, float y, float left, float top,
               float right, float bottom) {
  const engine::Bounds b = obj.contentBounds();
  // The limits themselves count as inside: bounds from 100 to 140 with insets of 1 accept x from
  // 101 to 139.
  return x >= b.xMin + left && x <= b.xMax - right && y >= b.yMin + top && y <= b.yMax - bottom;
}

void attachPressMark(engine::Runtime& rt, const engine::ObjectPtr& mark, PressMark behaviour) {
  struct State {
    PressMark b;
    engine::Drag drag;  // the last finger down holds the mark
  };
  auto state =
      std::make_shared<State>(State{std::move(behaviour), engine::Drag({.focus = &rt.input()})});
  // The mark owns this listener, so a strong pointer captured here would keep the mark alive for
  // ever.
  engine::WeakObject weakMark = mark;
  mark->on<engine::TouchEvent>([state, weakMark](engine::TouchEvent& e) {
    auto m = weakMark.lock();
    if (!m) return true;
    auto tinted = state->b.tinted.lock();
    // Covers both a target that was never set and one that has since been freed.
    if (!tinted) tinted = m;
    // Fed before the switch in every phase, so that held() and the step already include this
    // event.
    const engine::DragStep s = state->drag.feed(e);
    switch (e.phase) {
      case engine::TouchPhase::Began:
        tinted->setFillColor(kPressedTint);
        if (state->b.onPress) state->b.onPress();
        break;
      case engine::TouchPhase::Moved:
        if (state->drag.held())
          tinted->setFillColor(
              overInset(*m, e.x, e.y, state->b.left, state->b.top, state->b.right, state->b.bottom)
                  ? kPressedTint
                  : kPlainTint);
        break;
      case engine::TouchPhase::Ended:
      case engine::TouchPhase::Cancelled:
        // The tint goes before the distance is tested, so a finger that slid too far to act still
        // leaves the mark plain.
        tinted->setFillColor(kPlainTint);
        // A cancel acts as a release would.
        if (s.phase == engine::DragPhase::Ended && kMarkSlop.within(s.moved().x, s.moved().y) &&
            state->b.onAct)
          state->b.onAct();
        break;
    }
    return true;
  });
}

}  // namespace app
