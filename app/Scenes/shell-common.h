#pragma once
// What the language chooser, the more-apps screen, the parents' area and the
// privacy notice share: the parental gate in front of every action that
// leaves the app, the click of the buttons, the usage log, and the pressed
// look of the marks they draw.

#include <functional>
#include <string>

#include "app/AppContext.h"
#include "engine/core/Group.h"
#include "engine/core/Input.h"

namespace app {

inline constexpr engine::Color kPressedTint{0.5f, 1, 1, 1};
inline constexpr engine::Color kPlainTint{1, 1, 1, 1};

// Shows the parental gate over `parent`. `onPass` runs only after the grown-up
// has answered it; a dismissed gate runs nothing. Returns the gate group, or
// null when the gate is shut after a wrong answer (the action is refused).
engine::GroupPtr openParentalGate(AppContext& ctx, engine::Group& parent,
                                  std::function<void()> onPass);

// Plays a sound effect by key ("button", "swipe").
void playEffect(AppContext& ctx, const std::string& key);

// Logs "select_content" with `content_type` "scene_enter" and the item.
void logSceneEnter(AppContext& ctx, const std::string& itemId);

// The visible content width and height.
inline float visibleWidth(AppContext& ctx) {
  return ctx.runtime.display().actualContentWidth;
}
inline float visibleHeight(AppContext& ctx) {
  return ctx.runtime.display().actualContentHeight;
}

// Whether a content point lies on the object's screen bounds taken in by the
// given amounts from each edge.
bool overInset(const engine::DisplayObject& obj, float x, float y, float left, float top,
               float right, float bottom);

// A mark that is pressed, tinted while the finger is over it (its bounds taken
// in by the insets), and acts when the touch ends less than 15 points
// sideways from where it went down. It takes every phase of the touch.
struct PressMark {
  float left = 1, top = 1, right = 1, bottom = 1;  // the insets of "over"
  std::function<void()> onPress;                   // at the press
  std::function<void()> onAct;                     // at the end, when the finger stayed
  engine::WeakObject tinted;  // what takes the tint; the mark itself when unset
};
// Attaches the behaviour; the listener goes with the object.
void attachPressMark(engine::Runtime& rt, const engine::ObjectPtr& mark, PressMark behaviour);

}  // namespace app
