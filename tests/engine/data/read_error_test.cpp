// A garbled file quoted in a console line: the line holds printable text
// only, and of the input no more than a short excerpt.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Printable.h"
#include "engine/data/Json.h"
#include "engine/data/Plist.h"
#include "engine/data/ReadError.h"
#include "engine/data/Xml.h"
#include "tests/engine/data/ConsoleCapture.h"

namespace engine {
namespace {

// Only printable UTF-8: no control byte, no byte outside a valid sequence.
bool printableOnly(const std::string& line) {
  return printable(line) == line;
}

std::string garbage(size_t n) {
  std::string g;
  for (size_t i = 0; i < n; ++i) g += static_cast<char>((i * 131 + 7) % 256 | (i % 3 ? 0x80 : 0));
  return g;
}

TEST(ReadError, AGarbledDocumentIsQuotedAsAShortPrintableExcerpt) {
  const std::string junk = garbage(5000);
  const std::string cases[][2] = {
      {"JSON", "{\"layers\": [\"" + junk},  // an unterminated text
      {"JSON", "{\"a\": 1" + junk},         // garbage where a comma belongs
      {"JSON", "\x1b[2J" + junk},           // terminal codes first
      {"plist", "<plist><integer>" + junk.substr(0, 300) + "</integer></plist>"},
      {"plist", "<plist><" + std::string(300, 'x') + "/></plist>"},
      {"XML", "<a>" + junk},
  };
  for (const auto& [format, text] : cases) {
    SCOPED_TRACE(format + ": " + printable(text, 40));
    testing::ConsoleCapture console;
    bool read = true;
    if (format == "JSON") read = parseJson(text, "Racing/Levels/level-1.json").has_value();
    if (format == "plist") read = parsePlist(text, "cheer/data.plist").has_value();
    if (format == "XML") read = parseXml(text, "data.xml").has_value();
    EXPECT_FALSE(read);
    ASSERT_EQ(console.lines.size(), 1u);
    const std::string& line = console.lines[0];
    EXPECT_TRUE(printableOnly(line)) << line;
    EXPECT_LT(line.size(), 2 * kDetailBytes) << line;
    EXPECT_NE(line.find(" error in "), std::string::npos) << line;
  }
}

TEST(ReadError, EveryConsoleLineIsOneLineOfPrintableText) {
  testing::ConsoleCapture console;
  engine::console("a name \x1b[31m with\nbreaks\r and \xff\xfe bytes, Deutsch, ελληνικά, ไทย");
  ASSERT_EQ(console.lines.size(), 1u);
  EXPECT_EQ(console.lines[0],
            "a name \\x1b[31m with\\x0abreaks\\x0d and \\xff\\xfe bytes, Deutsch, ελληνικά, ไทย");
  // Cut on a character's boundary, never inside one.
  EXPECT_EQ(printable("ελληνικά", 5), "ελ...");
  EXPECT_EQ(printable("\xe2\x82", 10), "\\xe2\\x82") << "a sequence cut short is not UTF-8";
  EXPECT_EQ(printable("\xc0\xaf"), "\\xc0\\xaf") << "an overlong form is not UTF-8";
}

}  // namespace
}  // namespace engine
