#include "engine/core/Random.h"

#include <utility>

namespace engine {

int64_t Random::integer(int64_t lo, int64_t hi) {
  if (hi < lo) std::swap(lo, hi);
  const uint64_t span = static_cast<uint64_t>(hi) - static_cast<uint64_t>(lo) + 1;
  if (span == 0) return static_cast<int64_t>(gen_());  // the whole 64-bit range
  // Rejection sampling keeps every value equally likely; the mapping is our own
  // so that draws are the same with every standard library.
  const uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
  uint64_t v;
  do {
    v = gen_();
  } while (v >= limit);
  return static_cast<int64_t>(static_cast<uint64_t>(lo) + v % span);
}

double Random::real() {
  return static_cast<double>(gen_() >> 11) * (1.0 / 9007199254740992.0);
}

}  // namespace engine
