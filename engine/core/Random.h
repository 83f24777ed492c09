#pragma once
// The one app-wide random generator. Seedable, so a test or a script run is
// the same every time; every module draws through it.

#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { this->seed(seed); }
  void seed(uint64_t s) { gen_.seed(s); }

  // A whole number uniform over [lo, hi], both ends included (hi < lo swaps them).
  int64_t integer(int64_t lo, int64_t hi);
  // A real number uniform over [0, 1).
  double real();
  // A real number uniform over [lo, hi).
  double real(double lo, double hi) { return lo + (hi - lo) * real(); }

 private:
  std::mt19937_64 gen_;
};

}  // namespace engine
