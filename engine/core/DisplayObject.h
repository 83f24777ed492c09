#pragma once
// The node of the display list. A parent owns its children through shared
// pointers; everything else (tweens, timers, touch focus, physics bodies) holds
// weak ones. Removing an object detaches it, marks it and its subtree removed,
// drops its listeners and runs its removal hooks, so that nothing acts on it
// afterwards.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Draw.h"
#include "engine/core/Event.h"
#include "engine/core/Types.h"

namespace engine {

class Group;

// The properties a tween can move. Subclasses answer the ones they have.
enum class Prop {
  X,
  Y,
  XScale,
  YScale,
  Rotation,
  Alpha,
  Width,
  Height,
  MaskX,
  MaskY,
  MaskScaleX,
  MaskScaleY,
  MaskRotation,
  PathX1,
  PathY1,
  PathX2,
  PathY2,
  PathX3,
  PathY3,
  PathX4,
  PathY4,          // quad corner offsets
  EffectProgress,  // a fill effect's progress
};

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  DisplayObject() = default;
  virtual ~DisplayObject() = default;
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  // Placement in the parent's coordinates. Rotation in degrees, clockwise.
  float x = 0, y = 0;
  float xScale = 1, yScale = 1;
  float rotation = 0;
  float alpha = 1;
  bool isVisible = true;
  // Receives touches even when invisible or fully transparent.
  bool isHitTestable = false;
  // Which point of the object's own box sits at (x, y): 0 left/top, 1 right/bottom.
  // A group's anchor does not move its children.
  float anchorX = 0.5f, anchorY = 0.5f;
  BlendMode blendMode = BlendMode::Normal;
  // Placement of an image mask, when one is set.
  float maskX = 0, maskY = 0, maskScaleX = 1, maskScaleY = 1, maskRotation = 0;
  // A name for traces and tests.
  std::string name;

  // The unscaled size. Shapes and images can be resized; a group's size is
  // that of its content and setting it does nothing.
  virtual float width() const { return localBounds().width(); }
  virtual float height() const { return localBounds().height(); }
  virtual void setWidth(float) {}
  virtual void setHeight(float) {}

  // Tinted or filled colour: a shape's fill colour, an image's or text's tint.
  virtual void setFillColor(Color c) { fill_ = c; }
  Color fillColor() const { return fill_; }

  // Tweenable properties by name; false when the object lacks the property.
  virtual bool getProperty(Prop p, float& out) const;
  virtual bool setProperty(Prop p, float v);

  // Tree.
  Group* parent() const { return parent_; }
  // Detaches the object and marks it and everything under it removed.
  void removeSelf();
  bool isRemoved() const { return removed_; }
  void toFront();
  void toBack();
  // Runs once when the object is removed (physics bodies, focus, sounds...).
  void addRemovalHook(std::function<void()> hook) { removalHooks_.push_back(std::move(hook)); }

  // Geometry. localBounds is the object's own box in its coordinates (after
  // its anchor, before its own transform).
  virtual Bounds localBounds() const { return {}; }
  Affine localTransform() const { return Affine::make(x, y, rotation, xScale, yScale); }
  Affine contentTransform() const;  // own coordinates -> content
  Bounds contentBounds() const;
  Vec2 localToContent(Vec2 p) const { return contentTransform().apply(p); }
  Vec2 contentToLocal(Vec2 p) const { return contentTransform().inverse().apply(p); }
  // True when the point, in the object's own coordinates, lies on it.
  virtual bool containsLocal(Vec2 p) const { return localBounds().contains(p); }

  // Events dispatched on the object ("touch", "tap", components' own events).
  ListenerId addEventListener(std::string eventName, Listener fn) {
    return events_.add(std::move(eventName), std::move(fn));
  }
  template <class E, class F>
  ListenerId on(std::string eventName, F fn) {
    return events_.on<E>(std::move(eventName), std::move(fn));
  }
  bool removeEventListener(ListenerId id) { return events_.remove(id); }
  bool hasEventListener(const std::string& eventName) const { return events_.has(eventName); }
  // Sets the event's target and calls the listeners; true when one claimed it.
  bool dispatchEvent(Event& e);

  // Drawing: render() skips invisible objects and hands the rest to draw().
  void render(Renderer& renderer, const Affine& parentWorld, float parentAlpha);
  virtual void draw(DrawContext& ctx) { (void)ctx; }

  virtual Group* asGroup() { return nullptr; }

 protected:
  Color fill_{1, 1, 1, 1};

 private:
  friend class Group;
  void markRemoved();

  Group* parent_ = nullptr;
  bool removed_ = false;
  EventDispatcher events_;
  std::vector<std::function<void()>> removalHooks_;
};

using ObjectPtr = std::shared_ptr<DisplayObject>;
using WeakObject = std::weak_ptr<DisplayObject>;

// True while the handle names an object that is still on the display list's side of life.
inline bool alive(const WeakObject& w) {
  auto p = w.lock();
  return p && !p->isRemoved();
}

}  // namespace engine
