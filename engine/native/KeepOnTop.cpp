/*
 * Registers a hook that moves the object to the front whenever another child has become last. It
 * holds the object weakly, so it does not prolong its life.
 */
#include "engine/native/KeepOnTop.h"

#include <memory>

namespace engine {

HookId keepOnTop(Runtime& rt, const ObjectPtr& obj) {
  // The hook must know its own id to remove itself, but addHook returns it only afterwards; the
  // shared cell carries it in.
  auto id = std::make_shared<HookId>(0);
  WeakObject weak = obj;
  *id = rt.addHook(
      Phase::Scenes,
      [&rt, weak, id] {
        ObjectPtr o = weak.lock();
        if (!o || o->isRemoved()) {
          rt.removeHook(*id);
          return;
        }
        Group* parent = o->parent();
        if (parent && parent->children().back() != o) o->toFront();
      },
      [] { return kNever; });  // it only answers what something else inserted
  return *id;
}

}  // namespace engine
