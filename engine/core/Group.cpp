/*
 * Keeps the child list and each child's parent_ in step, changing both together in insert() and
 * detach(). Bounds, hit tests and drawing are then answered by walking the children.
 */
#include "engine/core/Group.h"

#include <algorithm>

namespace engine {

void Group::insert(const ObjectPtr& child, size_t index) {
  if (!child || child.get() == this || child->isRemoved() || isRemoved()) return;
  // child may refer to the slot in the old parent's list that detach() erases, so only keep is
  // used after that.
  ObjectPtr keep = child;
  Stage* before = child->stage();
  if (child->parent_) child->parent_->detach(child.get());
  // Clamped after the detach, so in a move within one group the index counts the list without the
  // child.
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), keep);
  keep->parent_ = this;
  lookChanged();
  Stage* now = stage();
  if (now && now != before) keep->announceStage(*now);
}

ObjectPtr Group::detach(DisplayObject* child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&](const ObjectPtr& c) { return c.get() == child; });
  if (it == children_.end()) return nullptr;
  ObjectPtr out = *it;
  children_.erase(it);
  out->parent_ = nullptr;
  lookChanged();
  return out;
}

// Ends only because removeSelf() takes the child out of children_.
void Group::clear() {
  while (!children_.empty()) children_.back()->removeSelf();
}

Bounds Group::localBounds() const {
  Bounds b;
  for (const auto& c : children_) b.add(c->localTransform().apply(c->localBounds()));
  return b;
}

bool Group::containsLocal(Vec2 p) const {
  for (const auto& c : children_) {
    if (c->containsLocal(c->localTransform().inverse().apply(p))) return true;
  }
  return false;
}

void Group::draw(DrawContext& ctx) {
  drawChildren(ctx);
}

void Group::drawChildren(DrawContext& ctx) {
  for (const auto& c : children_) c->render(ctx.renderer, ctx.world, ctx.alpha);
}

}  // namespace engine
