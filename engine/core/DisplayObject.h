#pragma once
// The node of the display list. A parent owns its children through shared
// pointers; everything else (tweens, timers, touch focus, physics bodies) holds
// weak ones. Removing an object detaches it, marks it and its subtree removed,
// drops its listeners and runs its removal hooks, so that nothing acts on it
// afterwards.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Draw.h"
#include "engine/core/Event.h"
#include "engine/core/Tracked.h"
#include "engine/core/Types.h"

namespace engine {

class Group;
class Stage;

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
  Tracked<float, Affects::Placement> x{this, 0}, y{this, 0};
  Tracked<float, Affects::Placement> xScale{this, 1}, yScale{this, 1};
  Tracked<float, Affects::Placement> rotation{this, 0};
  Tracked<float, Affects::Placement> alpha{this, 1};
  Tracked<bool, Affects::Placement> isVisible{this, true};
  // Receives touches even when invisible or fully transparent.
  bool isHitTestable = false;
  // Which point of the object's own box sits at (x, y): 0 left/top, 1 right/bottom.
  // A group's anchor does not move its children.
  Tracked<float> anchorX{this, 0.5f}, anchorY{this, 0.5f};
  Tracked<BlendMode, Affects::Placement> blendMode{this, BlendMode::Normal};
  // Placement of an image mask, when one is set.
  Tracked<float> maskX{this, 0}, maskY{this, 0}, maskScaleX{this, 1}, maskScaleY{this, 1},
      maskRotation{this, 0};
  // A name for traces and tests.
  std::string name;

  // The unscaled size. Shapes and images can be resized; a group's size is
  // that of its content and setting it does nothing.
  virtual float width() const { return localBounds().width(); }
  virtual float height() const { return localBounds().height(); }
  virtual void setWidth(float) {}
  virtual void setHeight(float) {}

  // Tinted or filled colour: a shape's fill colour, an image's or text's tint.
  virtual void setFillColor(Color c);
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
  // The stage the object is shown on, through its parents; none while it is
  // not on one.
  Stage* stage() const;

  // Change tracking. Every change that can alter what is drawn counts up the
  // revision of the object and of every group above it, up to the stage: a
  // tracked property (the ones above and the subclasses' own), a setter
  // (size, colour, text, frame, texture, mask, effect), a child inserted,
  // removed or moved in the order. A group whose revision is the one seen last
  // has nothing new anywhere inside, and nothing walks it to find out.
  // contentRevision() leaves out the object's own placement (x, y, scales,
  // rotation, alpha, visibility, blend mode): it is what a picture of the
  // object in its own coordinates depends on. Drawing itself changes neither.
  uint64_t revision() const { return revision_; }
  uint64_t contentRevision() const { return contentRevision_; }
  // Says that what the object draws changed where no property or setter
  // says so (the pixels of a texture it draws written in place).
  virtual void invalidate() { lookChanged(); }

  // Geometry. localBounds is the object's own box in its coordinates (after
  // its anchor, before its own transform).
  virtual Bounds localBounds() const { return {}; }
  // Own coordinates -> the parent's; worked out again only after a move.
  Affine localTransform() const;
  Affine contentTransform() const;  // own coordinates -> content
  Bounds contentBounds() const;
  Vec2 localToContent(Vec2 p) const { return contentTransform().apply(p); }
  Vec2 contentToLocal(Vec2 p) const { return contentTransform().inverse().apply(p); }
  // True when the point, in the object's own coordinates, lies on it.
  virtual bool containsLocal(Vec2 p) const { return localBounds().contains(p); }

  // Events dispatched on the object (TouchEvent, TapEvent, components' own
  // events): `on<E>(fn)` listens to E's (see Event.h); addEventListener to a
  // name chosen at run time.
  template <NamedEvent E, class F>
  ListenerId on(F fn) {
    return events_.on<E>(std::move(fn));
  }
  ListenerId addEventListener(std::string eventName, Listener fn) {
    return events_.add(std::move(eventName), std::move(fn));
  }
  bool removeEventListener(ListenerId id) { return events_.remove(id); }
  bool hasEventListener(const std::string& eventName) const { return events_.has(eventName); }
  // Sets the event's target and calls the listeners; true when one claimed it.
  bool dispatchEvent(Event& e);

  // Drawing: render() skips invisible objects and hands the rest to draw().
  void render(Renderer& renderer, const Affine& parentWorld, float parentAlpha);
  virtual void draw(DrawContext& ctx) { (void)ctx; }

  virtual Group* asGroup() { return nullptr; }
  virtual Stage* asStage() { return nullptr; }

 protected:
  // For subclasses: their own look changed (a size, a frame, new geometry).
  void lookChanged() { changed(Affects::Look); }
  // Sets a value the look depends on, counting the change when it is one.
  template <class T>
  void setLook(T& field, const T& value) {
    if (field == value) return;
    field = value;
    lookChanged();
  }
  // Called on each object of a subtree that comes onto a stage (inserted
  // into a group on it), after the insertion.
  virtual void enteredStage(Stage& stage) { (void)stage; }

  Color fill_{1, 1, 1, 1};

 private:
  friend class Group;
  friend void noteChange(DisplayObject&, Affects);
  void markRemoved();
  void changed(Affects what);
  void announceStage(Stage& stage);

  uint64_t revision_ = 0, contentRevision_ = 0;
  mutable Affine local_;
  mutable bool localStale_ = true;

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
