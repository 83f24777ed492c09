#pragma once
// Random input as a child gives it: taps, drags, back keys, the app sent to
// the background and back, and pauses, at random places on the screen.

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "main_test_platform.h"

namespace apptest {

// One random action; it lets some time pass on the runtime.
inline void randomAction(engine::Runtime& rt, engine::Random& r, float w, float h) {
  const float x = static_cast<float>(r.real(0, w)), y = static_cast<float>(r.real(0, h));
  switch (r.integer(0, 9)) {
    case 0:
    case 1:
    case 2:
    case 3:
      tap(rt, x, y);
      break;
    case 4:
    case 5:
      drag(rt, x, y, static_cast<float>(r.real(0, w)), static_cast<float>(r.real(0, h)),
           static_cast<int>(r.integer(1, 8)));
      break;
    case 6:
      rt.input().key("back", true);
      rt.input().key("back", false);
      rt.step(engine::Runtime::kFrameMs);
      break;
    case 7:
      rt.input().system(r.integer(0, 1) ? "applicationSuspend" : "applicationResume");
      rt.step(engine::Runtime::kFrameMs);
      break;
    default:
      rt.step(static_cast<double>(r.integer(16, 1200)));
      break;
  }
}

inline void shake(engine::Runtime& rt, engine::Random& r, float w, float h, int actions) {
  for (int i = 0; i < actions; ++i) randomAction(rt, r, w, h);
}

}  // namespace apptest
