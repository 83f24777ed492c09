/*
 * Implements what display objects share: change counting, property access by name, removal,
 * reordering, transforms and the entry to drawing. A change counts up revisions from the object to
 * the root, and a placement change also marks the cached local matrix stale, to be rebuilt at its
 * next use. Removal goes down the tree instead, marking each object dead before its hooks run.
 */
#include "engine/core/DisplayObject.h"

#include "engine/core/Group.h"

namespace engine {

void noteChange(DisplayObject& owner, Affects what) {
  owner.changed(what);
}

void DisplayObject::changed(Affects what) {
  // A look change alters the object's own picture; anything else only affects how it is placed, so
  // its contentRevision_ stays and the local matrix is rebuilt.
  if (what == Affects::Look) {
    ++contentRevision_;
  } else {
    localStale_ = true;
  }
  ++revision_;
  // To the groups above, any change inside is a change of what they draw.
  for (DisplayObject* p = parent_; p; p = p->parent_) {
    ++p->contentRevision_;
    ++p->revision_;
  }
}

void DisplayObject::setFillColor(Color c) {
  if (fill_ == c) return;
  fill_ = c;
  lookChanged();
}

Stage* DisplayObject::stage() const {
  const DisplayObject* root = this;
  while (root->parent_) root = root->parent_;
  // The root answers null unless it is a stage, so a detached subtree has none.
  return const_cast<DisplayObject*>(root)->asStage();
}

void DisplayObject::announceStage(Stage& stage) {
  enteredStage(stage);
  if (Group* g = asGroup()) {
    // Goes by index and reads the size each round, because enteredStage() may add children and
    // invalidate an iterator.
    for (size_t i = 0; i < g->children_.size(); ++i) g->children_[i]->announceStage(stage);
  }
}

bool DisplayObject::getProperty(Prop p, float& out) const {
  switch (p) {
    case Prop::X:
      out = x;
      return true;
    case Prop::Y:
      out = y;
      return true;
    case Prop::XScale:
      out = xScale;
      return true;
    case Prop::YScale:
      out = yScale;
      return true;
    case Prop::Rotation:
      out = rotation;
      return true;
    case Prop::Alpha:
      out = alpha;
      return true;
    case Prop::Width:
      out = width();
      return true;
    case Prop::Height:
      out = height();
      return true;
    case Prop::MaskX:
      out = maskX;
      return true;
    case Prop::MaskY:
      out = maskY;
      return true;
    case Prop::MaskScaleX:
      out = maskScaleX;
      return true;
    case Prop::MaskScaleY:
      out = maskScaleY;
      return true;
    case Prop::MaskRotation:
      out = maskRotation;
      return true;
    // Path corners and effect progress are left to the subclasses that have them.
    default:
      return false;
  }
}

bool DisplayObject::setProperty(Prop p, float v) {
  switch (p) {
    case Prop::X:
      x = v;
      return true;
    case Prop::Y:
      y = v;
      return true;
    case Prop::XScale:
      xScale = v;
      return true;
    case Prop::YScale:
      yScale = v;
      return true;
    case Prop::Rotation:
      rotation = v;
      return true;
    case Prop::Alpha:
      alpha = v;
      return true;
    // Reports true even where setWidth() does nothing, as in this base class; the same holds for
    // the height.
    case Prop::Width:
      setWidth(v);
      return true;
    case Prop::Height:
      setHeight(v);
      return true;
    case Prop::MaskX:
      maskX = v;
      return true;
    case Prop::MaskY:
      maskY = v;
      return true;
    case Prop::MaskScaleX:
      maskScaleX = v;
      return true;
    case Prop::MaskScaleY:
      maskScaleY = v;
      return true;
    case Prop::MaskRotation:
      maskRotation = v;
      return true;
    default:
      return false;
  }
}

void DisplayObject::removeSelf() {
  if (removed_) return;
  // Keep ourselves alive until the hooks have run, whoever held us.
  ObjectPtr keep = weak_from_this().lock();
  if (parent_) parent_->detach(this);
  markRemoved();
}

void DisplayObject::markRemoved() {
  if (removed_) return;
  // Set before the hooks run, so a hook that calls removeSelf() again returns at once.
  removed_ = true;
  events_.clear();
  // The hooks are moved out first, so one that adds another hook cannot disturb the loop; the
  // added one is not run.
  auto hooks = std::move(removalHooks_);
  removalHooks_.clear();
  for (auto& h : hooks) h();
  if (Group* g = asGroup()) {
    // Children stay owned by the removed group (a holder of the group may
    // still read them) but are dead as well.
    for (auto& c : g->children_) c->markRemoved();
  }
}

void DisplayObject::toFront() {
  if (!parent_) return;
  Group* p = parent_;
  // detach() hands over the owning pointer, which keeps the object alive until insert() takes it.
  // No removal hooks run.
  p->insert(p->detach(this));
}

void DisplayObject::toBack() {
  if (!parent_) return;
  Group* p = parent_;
  p->insert(p->detach(this), 0);
}

Affine DisplayObject::localTransform() const {
  if (localStale_) {
    local_ = Affine::make(x, y, rotation, xScale, yScale);
    localStale_ = false;
  }
  return local_;
}

Affine DisplayObject::contentTransform() const {
  Affine m = localTransform();
  // Each parent's matrix goes on the left, so a point passes through the object's own transform
  // first and the root's last.
  for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localTransform() * m;
  return m;
}

Bounds DisplayObject::contentBounds() const {
  return contentTransform().apply(localBounds());
}

bool DisplayObject::dispatchEvent(Event& e) {
  ObjectPtr keep = weak_from_this().lock();  // a listener may remove us
  e.target = this;
  return events_.dispatch(e);
}

// Alpha multiplies down the tree: 0.5 inside a parent at 0.5 draws at 0.25. An object at zero
// alpha is skipped with all it would draw.
void DisplayObject::render(Renderer& renderer, const Affine& parentWorld, float parentAlpha) {
  if (!isVisible || alpha <= 0 || removed_) return;
  DrawContext ctx{renderer, parentWorld * localTransform(), parentAlpha * alpha};
  draw(ctx);
}

}  // namespace engine
