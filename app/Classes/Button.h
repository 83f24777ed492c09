#pragma once
// Image buttons, above all the two-look buttons of the interface sheet `ui`.
// A button only shows its looks and clicks; its owner acts, in the touch
// handler it sets on the button (setTouchHandler), on the release phase.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Gestures.h"
#include "engine/core/Group.h"
#include "engine/core/Input.h"
#include "engine/render/Image.h"

namespace app {

class AppContext;

struct ButtonOptions {
  std::string off, on;              // frames of `ui` (required)
  engine::Group* parent = nullptr;  // inserted there when given
  std::optional<float> sc;          // exactly 1: the looks scaled by 1.35
  std::optional<float> ax, ay;      // anchor of the looks (used when ax is given); else top-left
  bool ignoreSound = false;         // no click on release
  bool onClickedOver = false;       // latches the pressed look on release, silently
  std::optional<std::string> disabled;  // frame of the disabled look
};

// Options of construct and constructWithLabel.
struct ImageButtonOptions {
  std::string file_on;  // image path
  float w = 0, h = 0;
  engine::Group* parent = nullptr;  // required
  std::string label;                // constructWithLabel only
};

class Button : public engine::Group {
 public:
  static constexpr const char* kSheetImage = "Assets/Interface/ui.png";
  static constexpr float kSheetScale = 1.35f;
  static constexpr const char* kClick = "button";

  using TouchHandler = std::function<bool(engine::TouchEvent&)>;

  explicit Button(AppContext& ctx) : ctx_(ctx) {}

  static std::shared_ptr<Button> constructFromSheet(AppContext& ctx, const ButtonOptions& options);
  // The play screens' back button: "button-back" (sc 1) in `parent` with its
  // top-left at (10, 10); a release calls `onRelease`.
  static constexpr float kBackLeft = 10, kBackTop = 10;
  static std::shared_ptr<Button> constructBack(AppContext& ctx, engine::Group& parent,
                                               std::function<void()> onRelease);
  // An image at w x h, its top-left at the origin, in `parent`; no touch
  // handling. Nothing (with a console line) without a parent.
  static std::shared_ptr<Button> construct(AppContext& ctx, const ImageButtonOptions& options);
  static std::shared_ptr<Button> constructWithLabel(AppContext& ctx,
                                                    const ImageButtonOptions& options);

  bool isEnabled() const { return enabled_; }
  void disable();
  void enable();
  // Detaches the owner's handler; the looks and the click stay.
  void clean();

  // The owner's own touch handler (one; a new one replaces the old). It sees
  // every phase after the button's look handling.
  void setTouchHandler(TouchHandler handler) { action_ = std::move(handler); }
  // Shorthand: an action on the release phase.
  void onRelease(std::function<void()> action);
  bool hasTouchHandler() const { return static_cast<bool>(action_); }

  // The looks (disabled only when asked for). The field `on` hides the
  // template on<E>() of DisplayObject here: listen with DisplayObject::on<E>,
  // or give the owner's handler to setTouchHandler / onRelease.
  std::shared_ptr<engine::Image> off, on, disabled;

 private:
  void listen(bool latch, bool ignoreSound);

  AppContext& ctx_;
  bool enabled_ = true;
  engine::TapMark latch_{{.cancelActs = true}};  // a press latches the look at its end
  TouchHandler action_;
};

}  // namespace app
