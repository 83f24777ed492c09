#pragma once
// The coin toss of the utility package: one of two opposite non-zero values,
// 1 or -1, each as likely, drawn from the app's random generator.

#include "engine/core/Random.h"

namespace app {

inline int coinToss(engine::Random& random) {
  return random.integer(1, 2) == 1 ? 1 : -1;
}

}  // namespace app
