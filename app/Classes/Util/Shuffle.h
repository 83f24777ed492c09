#pragma once
// The list shuffle of the utility package: every order equally likely, drawn
// from the app's random generator (so a seeded run shuffles the same way).

#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace app {

template <class T>
void shuffle(engine::Random& random, std::vector<T>& list) {
  for (size_t i = list.size(); i > 1; --i) {
    const auto j = static_cast<size_t>(random.integer(1, static_cast<int64_t>(i)) - 1);
    std::swap(list[i - 1], list[j]);
  }
}

// The numbers from..to (both included), shuffled.
inline std::vector<int> shuffledRange(engine::Random& random, int from, int to) {
  std::vector<int> list;
  for (int n = from; n <= to; ++n) list.push_back(n);
  shuffle(random, list);
  return list;
}

}  // namespace app
