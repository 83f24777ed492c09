/*
 * Parses a small JSON text and compares the lines dumpLines makes of it with the exact lines
 * expected, then does the same for a bare string.
 */
#include "engine/data/Dump.h"

#include <gtest/gtest.h>

#include "engine/data/Json.h"

namespace {

// Keys keep their input order, so "w" stays last, while list items are numbered from 1. Quotes
// keep the text "672" distinct from the number 704.
TEST(Dump, WritesEveryEntryIndentedUnderItsKeyInItsOrder) {
  const auto v = engine::parseJson(
      R"({"name":"Solution","x":"672","pieces":[1.5,true,null,{}],"w":704})", "test");
  ASSERT_TRUE(v);
  const std::vector<std::string> want = {"table: {",
                                         "  [name] => \"Solution\"",
                                         "  [x] => \"672\"",
                                         "  [pieces] => list: {",
                                         "    [1] => 1.5",
                                         "    [2] => true",
                                         "    [3] => nil",
                                         "    [4] => table: {",
                                         "    }",
                                         "  }",
                                         "  [w] => 704",
                                         "}"};
  EXPECT_EQ(engine::dumpLines(*v), want);
  EXPECT_EQ(engine::dumpLines(engine::Value("plain")), std::vector<std::string>{"\"plain\""});
}

}  // namespace
