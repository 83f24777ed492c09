// The JSON, property-list and XML readers: what they yield from good input,
// and that bad input gives a console line and nothing.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/data/Json.h"
#include "engine/data/Plist.h"
#include "engine/data/Xml.h"
#include "tests/engine/data/ConsoleCapture.h"

namespace engine {
namespace {
using testing::ConsoleCapture;

TEST(Json, KeepsKeyOrderAndTypes) {
  const auto v =
      parseJson(R"({"z": 1, "a": [true, null, "s"], "m": {"x": 2.5}, "f": false})", "test.json");
  ASSERT_TRUE(v);
  ASSERT_EQ(v->size(), 4u);
  // "z" comes first as in the text, so entries are neither sorted nor hashed into another order.
  EXPECT_EQ(v->entries()[0].first, "z");
  EXPECT_EQ(v->entries()[1].first, "a");
  EXPECT_EQ((*v)["a"][0], Value(true));
  EXPECT_TRUE((*v)["a"][1].isNull());
  EXPECT_EQ((*v)["m"]["x"].asNumber(), 2.5);
  EXPECT_EQ((*v)["f"], Value(false));
}

TEST(Json, WritesWholeNumbersWithoutFractionAndRoundTrips) {
  Value t = Value::table();
  t.set("count", 30);
  t.set("scale", 0.35);
  // JSON has no form for NaN, so it is written as null. The expected table is changed to match
  // before the comparison further down.
  t.set("nan", std::nan(""));
  t.set("text", "quote \" and \\ and \n");
  Value nested = Value::table();
  // An empty table inside another must also survive the round trip.
  nested.set("River", Value::table());
  t.set("scenes", nested);
  const std::string text = toJson(t);
  // The comma is part of the search, so "30.0" would not pass.
  EXPECT_NE(text.find("\"count\":30,"), std::string::npos) << text;
  EXPECT_NE(text.find("\"nan\":null"), std::string::npos) << text;
  const auto back = parseJson(text, "round trip");
  ASSERT_TRUE(back);
  t.set("nan", Value());
  EXPECT_EQ(*back, t) << describe(*back);
}

TEST(Json, BadInputGivesNothingAndNamesTheSource) {
  // The brackets balance, so the nesting depth is the only thing wrong with this text.
  const std::string deep =
      std::string(kMaxJsonDepth + 5, '[') + std::string(kMaxJsonDepth + 5, ']');
  // Besides broken syntax, the list holds a byte that is not valid UTF-8 and a complete value
  // followed by more text. Neither may yield a partial result.
  const std::string cases[] = {"",    "{",        R"({"a": })", "[1, 2,]",
                               "nul", "\"\xff\"", deep,         R"({"a": 1} trailing)"};
  for (const auto& text : cases) {
    ConsoleCapture console;
    EXPECT_FALSE(parseJson(text, "levels/3.json")) << text.substr(0, 40);
    // Exactly one line for each failure, however deep in the text it was found.
    ASSERT_EQ(console.lines.size(), 1u) << text.substr(0, 40);
    EXPECT_NE(console.lines[0].find("levels/3.json"), std::string::npos);
  }
}

// Puts the awkward cases next to the plain ones: a comment between entries, an escaped ampersand
// after Greek letters, a number with an exponent, an empty string, and a last key that has no
// value.
constexpr const char* kLanguages = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
  <key>English</key><string>English</string>
  <key>German</key><string>Deutsch</string>
  <!-- a comment between entries -->
  <key>Greek</key><string>ελληνικά &amp; more</string>
  <key>count</key><integer>28</integer>
  <key>scale</key><real>-1.5e1</real>
  <key>on</key><true/>
  <key>off</key><false/>
  <key>list</key><array><string>a</string><dict><key>k</key><string>v</string></dict></array>
  <key>empty</key><string></string>
  <key>dangling</key>
</dict>
</plist>)";

TEST(Plist, ReadsEveryKindInFileOrder) {
  const auto v = parsePlist(kLanguages, "languages.plist");
  ASSERT_TRUE(v);
  // The keys expected, in file order. "dangling" is left out because a key without a value yields
  // no entry.
  const char* keys[] = {"English", "German", "Greek", "count", "scale",
                        "on",      "off",    "list",  "empty"};
  // The size has to match before the loop, which indexes the entries by the positions of `keys`.
  ASSERT_EQ(v->size(), std::size(keys)) << describe(*v);
  for (size_t i = 0; i < std::size(keys); ++i) EXPECT_EQ(v->entries()[i].first, keys[i]);
  EXPECT_EQ((*v)["German"], Value("Deutsch"));
  EXPECT_EQ((*v)["Greek"], Value("ελληνικά & more"));
  EXPECT_EQ((*v)["count"], Value(28));
  // -1.5e1 is -15.
  EXPECT_EQ((*v)["scale"], Value(-15.0));
  EXPECT_EQ((*v)["on"], Value(true));
  EXPECT_EQ((*v)["off"], Value(false));
  EXPECT_EQ((*v)["list"][1]["k"], Value("v"));
  // An empty element is still a value, the empty string, unlike the key that has none at all.
  EXPECT_EQ((*v)["empty"], Value(""));
  EXPECT_FALSE(v->has("dangling"));
}

TEST(Plist, BadInputGivesNothingAndOneConsoleLine) {
  // For the first two rows only the source name is looked for, and the others also fix the reason.
  // "12abc" must be refused as a whole rather than read as 12.
  struct Case {
    const char* text;
    const char* says;
  } cases[] = {
      {"", "languages.plist"},
      {"<plist><dict><key>a</key>", "languages.plist"},
      {"<plist></plist>", "no value"},
      {"<plist><dict><string>a</string><string>b</string></dict></plist>", "<key>"},
      {"<plist><dict><key>a</key><integer>12abc</integer></dict></plist>", "not a number"},
      {"<plist><array><banana/></array></plist>", "unknown element <banana>"},
  };
  for (const auto& c : cases) {
    ConsoleCapture console;
    EXPECT_FALSE(parsePlist(c.text, "languages.plist")) << c.text;
    ASSERT_EQ(console.lines.size(), 1u) << c.text;
    EXPECT_TRUE(console.contains(c.says)) << console.lines[0];
  }
  std::string deep;
  // Two levels more than the limit, with every array closed, so only the depth can cause the
  // failure.
  for (int i = 0; i < kMaxPlistDepth + 2; ++i) deep += "<array>";
  for (int i = 0; i < kMaxPlistDepth + 2; ++i) deep += "</array>";
  ConsoleCapture console;
  EXPECT_FALSE(parsePlist("<plist>" + deep + "</plist>", "deep.plist"));
  EXPECT_TRUE(console.contains("deeper"));
}

TEST(Xml, GivesAttributesInOrderTextAndChildren) {
  const auto root = parseXml(
      R"(<layout w="2048" h="1536"><piece name="1" x="10.5" y="-3"/><!-- c --><title>Hi <![CDATA[<there>]]></title><piece name="2"/></layout>)",
      "layout.xml");
  ASSERT_TRUE(root);
  EXPECT_EQ(root->name, "layout");
  ASSERT_EQ(root->attributes.size(), 2u);
  EXPECT_EQ(root->attributes[0].first, "w");
  // Attribute values stay text and are not turned into numbers. `attribute` returns a pointer,
  // which is null for a name that is absent, as the next check shows.
  EXPECT_EQ(*root->attribute("h"), "1536");
  EXPECT_EQ(root->attribute("d"), nullptr);
  // The two pieces and the title: the comment between them is not a child.
  ASSERT_EQ(root->children.size(), 3u);
  const XmlElement& piece = root->children[0];
  ASSERT_EQ(piece.attributes.size(), 3u);
  EXPECT_EQ(piece.attributes[1], (std::pair<std::string, std::string>{"x", "10.5"}));
  // Plain text and the CDATA section are joined into one string, and `<there>` is kept as text
  // rather than read as an element.
  EXPECT_EQ(root->child("title")->text, "Hi <there>");
  EXPECT_EQ(*root->children[2].attribute("name"), "2");
  EXPECT_EQ(root->child("missing"), nullptr);
}

TEST(Xml, BadInputGivesNothingAndOneConsoleLine) {
  // Nested two levels past the limit and properly closed, so depth is its only fault.
  std::string deep;
  for (int i = 0; i < kMaxXmlDepth + 2; ++i) deep += "<a>";
  for (int i = 0; i < kMaxXmlDepth + 2; ++i) deep += "</a>";
  // In order: nothing at all, text without a root element, an element closed out of order, an
  // attribute whose quote never ends, and nesting that is too deep.
  const std::string cases[] = {"", "text only", "<a><b></a>", "<a x='1>", deep};
  for (const auto& text : cases) {
    ConsoleCapture console;
    EXPECT_FALSE(parseXml(text, "layout.xml")) << text.substr(0, 30);
    ASSERT_EQ(console.lines.size(), 1u) << text.substr(0, 30);
    EXPECT_TRUE(console.contains("layout.xml"));
  }
}

}  // namespace
}  // namespace engine
