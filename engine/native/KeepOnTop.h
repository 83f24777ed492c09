#pragma once
// Keeps an object the last (topmost) child of its parent, frame after frame,
// as a phone keeps its native views over the app's drawing. The hook ends by
// itself when the object is removed.

#include "engine/core/Runtime.h"

namespace engine {

HookId keepOnTop(Runtime& rt, const ObjectPtr& obj);

}  // namespace engine
