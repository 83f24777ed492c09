#pragma once
// The root of a runtime's display list. What is on it is shown, and through
// it an object reaches the runtime that shows it: its clock and frames, its
// display (DisplayObject::stage()). Its revision is that of the whole screen.

#include "engine/core/Group.h"

namespace engine {

class Runtime;

class Stage : public Group {
 public:
  explicit Stage(Runtime& runtime) : runtime_(&runtime) {}
  // The runtime showing the stage; null once that runtime is gone (a holder
  // may keep the stage longer).
  Runtime* runtime() const { return runtime_; }
  Stage* asStage() override { return this; }

 private:
  friend class Runtime;
  Runtime* runtime_;
};

}  // namespace engine
