/*
 * Checks that the random generator repeats its draws for a given seed and keeps integer and real
 * draws inside their ranges.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"

using engine::Random;

TEST(Random, SameSeedSameDraws) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const auto x = a.integer(1, 1000);
    EXPECT_EQ(x, b.integer(1, 1000));
    // One different draw in a hundred is enough.
    differs |= x != c.integer(1, 1000);
  }
  EXPECT_TRUE(differs);
}

TEST(Random, IntegerCoversTheInclusiveRangeAndNothingElse) {
  Random r(7);
  std::set<int64_t> seen;
  for (int i = 0; i < 2000; ++i) {
    const auto v = r.integer(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LE(v, 3);
    seen.insert(v);
  }
  // Both ends count: -2, -1, 0, 1, 2 and 3.
  EXPECT_EQ(seen.size(), 6u);
  EXPECT_EQ(r.integer(5, 5), 5);
  // Bounds given in reverse still draw from 7 to 9.
  const auto swapped = r.integer(9, 7);
  EXPECT_TRUE(swapped >= 7 && swapped <= 9);
}

TEST(Random, RealStaysInTheHalfOpenUnit) {
  Random r(1);
  for (int i = 0; i < 1000; ++i) {
    const double v = r.real();
    ASSERT_GE(v, 0.0);
    ASSERT_LT(v, 1.0);
  }
}
