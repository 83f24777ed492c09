/*
 * Checks Value through its public calls: how a table orders and replaces entries, how chained
 * lookups and typed reads fall back, and when two values count as equal.
 */
#include "engine/data/Value.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Value, TablesKeepInsertionOrderAndReplaceInPlace) {
  Value t = Value::table();
  t.set("b", 1);
  t.set("a", "x");
  t.set("c", true);
  t.set("a", false);  // replaced where it stands
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t.entries()[0].first, "b");
  EXPECT_EQ(t.entries()[1].first, "a");
  EXPECT_EQ(t.entries()[1].second, Value(false));
  // remove answers whether the key was there, so the second call gives false. The entries behind
  // it move up: "a" goes from index 1 to 0.
  EXPECT_TRUE(t.remove("b"));
  EXPECT_FALSE(t.remove("b"));
  EXPECT_EQ(t.entries()[0].first, "a");
}

TEST(Value, MissingStepsReadAsNothingAndWrongTypesAsTheFallback) {
  Value t = Value::table();
  Value inner = Value::table();
  inner.set("n", 3.5);
  t.set("inner", inner);
  EXPECT_EQ(t["inner"]["n"].asNumber(), 3.5);
  EXPECT_TRUE(t["inner"]["missing"]["deeper"].isNull());
  EXPECT_TRUE(t["inner"][7].isNull());
  EXPECT_EQ(t["inner"]["n"].asString("fb"), "fb");
  EXPECT_EQ(t["inner"].asNumber(-1), -1);
  // A stored false is a value, not an absence.
  t.set("off", false);
  EXPECT_TRUE(t.has("off"));
  EXPECT_FALSE(t["off"].asBool(true));
}

TEST(Value, EqualityLooksAtTypeAndContent) {
  EXPECT_NE(Value(1), Value("1"));
  // Equality converts nothing: a number, a string, a boolean and null stay apart even where they
  // look alike.
  EXPECT_NE(Value(0), Value(false));
  EXPECT_NE(Value(), Value(""));
  Value a = Value::array();
  a.push(1);
  a.push("two");
  Value b = Value::array();
  b.push(1);
  EXPECT_NE(a, b);
  b.push("two");
  EXPECT_EQ(a, b);
  EXPECT_EQ(describe(a), "[1, \"two\"]");
}

}  // namespace
}  // namespace engine
