#pragma once
// A display object that owns an ordered list of children, drawn first to last
// (the last on top).

#include <memory>
#include <vector>

#include "engine/core/DisplayObject.h"

namespace engine {

class Group : public DisplayObject {
 public:
  Group() = default;

  // Makes a T, inserts it on top and returns it: group.add<Rect>(x, y, w, h).
  template <class T, class... Args>
  std::shared_ptr<T> add(Args&&... args) {
    auto obj = std::make_shared<T>(std::forward<Args>(args)...);
    insert(obj);
    return obj;
  }

  // Inserts (or moves here from its old parent) at index, or on top when index
  // is past the end. Inserting a removed object does nothing.
  void insert(const ObjectPtr& child, size_t index = SIZE_MAX);
  size_t numChildren() const { return children_.size(); }
  const ObjectPtr& child(size_t i) const { return children_.at(i); }
  const std::vector<ObjectPtr>& children() const { return children_; }
  // Removes every child (each one marked removed).
  void clear();

  Bounds localBounds() const override;
  bool containsLocal(Vec2 p) const override;
  void draw(DrawContext& ctx) override;
  Group* asGroup() override { return this; }
  // False where a touch at this point (own coordinates) must not reach the
  // children: a clipping container answers false outside its clip.
  virtual bool childrenHitAt(Vec2 local) const {
    (void)local;
    return true;
  }

 protected:
  virtual void drawChildren(DrawContext& ctx);

 private:
  friend class DisplayObject;
  ObjectPtr detach(DisplayObject* child);
  std::vector<ObjectPtr> children_;
};

using GroupPtr = std::shared_ptr<Group>;

}  // namespace engine
