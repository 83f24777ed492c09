#include "engine/render/Text.h"

#include "RenderFixture.h"
#include "engine/render/Fonts.h"

#include <fstream>
#include <iterator>

namespace engine::testing {
namespace {

// Sums of alpha per column of a text's image (of its rows [top, bottom)).
std::vector<int> columns(const Text& t, int top = 0, int bottom = -1) {
  std::vector<int> out;
  const auto& tex = t.texture();
  if (!tex) return out;
  const Bitmap& b = tex->pixels();
  out.assign(static_cast<size_t>(b.width()), 0);
  for (int y = top; y < (bottom < 0 ? b.height() : bottom); ++y)
    for (int x = 0; x < b.width(); ++x) out[static_cast<size_t>(x)] += b.at(x, y).a;
  return out;
}

std::vector<int> joined(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

TEST(Text, MeasuresAndChangesWithItsText) {
  Runtime rt;
  Text t("Hello", "Roboto-Regular", 20);
  const float w = t.width();
  EXPECT_GT(w, 20);
  EXPECT_GT(t.height(), 15);
  t.setText("Hello, world");
  EXPECT_GT(t.width(), w * 1.5f);
  EXPECT_EQ(t.lineCount(), 1);
  Text two("one\ntwo", "Roboto-Regular", 20);
  EXPECT_EQ(two.lineCount(), 2);
  EXPECT_GT(two.height(), t.height() * 1.8f);
}

TEST(Text, WrapsInsideABoxAndAligns) {
  Runtime rt;
  Text t("the quick brown fox jumps over the lazy dog", "DejaVuSans", 14, 120, Text::Align::Right);
  EXPECT_EQ(t.width(), 120);
  EXPECT_GE(t.lineCount(), 3);
  Text cjk("你好你好你好你好你好你好你好你好", "", 14, 60);
  EXPECT_GE(cjk.lineCount(), 3) << "CJK breaks between characters";
  // Right alignment puts ink at the box's right edge.
  Text right("hi", "DejaVuSans", 14, 120, Text::Align::Right);
  const auto cols = columns(right);
  ASSERT_FALSE(cols.empty());
  EXPECT_EQ(cols.front(), 0);
  int last = 0;
  for (size_t i = 0; i < cols.size(); ++i)
    if (cols[i] > 0) last = static_cast<int>(i);
  EXPECT_GT(last, static_cast<int>(cols.size()) - 4);
}

TEST(Text, ScriptsTheFontLacksComeFromTheFallbacks) {
  Runtime rt;
  // Each name set in Roboto (which has none of these glyphs) must come out
  // exactly as set in the script's own font.
  struct Case {
    const char* text;
    const char* font;
  };
  const Case cases[] = {
      {"مرحبا", "NotoSansArabic-Regular"},    {"שלום", "NotoSansHebrew-Regular"},
      {"नमस्ते", "NotoSansDevanagari-Regular"}, {"নমস্কার", "NotoSansBengali-Regular"},
      {"สวัสดี", "NotoSansThai-Regular"},       {"你好", "wqy-microhei"}};
  for (const Case& c : cases) {
    ASSERT_FALSE(Fonts::shared().resolve(c.font).empty()) << c.font;
    Text viaFallback(c.text, "Roboto-Regular", 24);
    Text direct(c.text, c.font, 24);
    EXPECT_EQ(columns(viaFallback), columns(direct)) << c.text;
  }
}

TEST(Text, ALineThatStartsRightToLeftIsLaidOutFromTheRight) {
  Runtime rt;
  Text arabic("مرحبا", "Roboto-Regular", 24);
  Text latin("abc", "Roboto-Regular", 24);
  Text mixed("مرحبا abc", "Roboto-Regular", 24);
  const auto a = columns(arabic), l = columns(latin), m = columns(mixed);
  ASSERT_GT(m.size(), a.size() + l.size());
  // The Arabic word ends the image, the Latin one starts it.
  EXPECT_EQ(std::vector<int>(m.end() - static_cast<long>(a.size()), m.end()), a);
  EXPECT_EQ(std::vector<int>(m.begin(), m.begin() + static_cast<long>(l.size())), l);
}

TEST(Text, AMixedLabelIsDrawnInVisualOrder) {
  Runtime rt;
  // Roboto has no Arabic (a fallback font draws it); DejaVu Sans has both
  // scripts, so its runs differ only in script and direction.
  for (const char* font : {"Roboto-Regular", "DejaVuSans"}) {
    auto cols = [font](const char* s) { return columns(Text(s, font, 24)); };
    // Left to right: the Arabic name between its brackets, each where written.
    EXPECT_EQ(cols("Arabic (العربية)"), joined({cols("Arabic ("), cols("العربية"), cols(")")}))
        << font;
    // Right to left: the Latin word on the left, its closing bracket (read
    // last) drawn mirrored before it.
    const auto rtl = cols("العربية (Arabic)");
    const auto start = joined({cols("("), cols("Arabic")});
    ASSERT_GT(rtl.size(), start.size());
    EXPECT_EQ(std::vector<int>(rtl.begin(), rtl.begin() + static_cast<long>(start.size())), start)
        << font;
  }
}

TEST(Text, AHebrewLabelAlignsRightInItsBox) {
  Runtime rt;
  for (const char* font : {"Roboto-Regular", "DejaVuSans"}) {
    auto cols = [font](const char* s) { return columns(Text(s, font, 24)); };
    // "Level 12": the number reads left to right, on the left of the word.
    Text level("שלב 12", font, 24, 300, Text::Align::Right);
    const auto ink = joined({cols("12"), cols("שלב ")});
    const auto got = columns(level);
    ASSERT_GT(got.size(), ink.size());
    EXPECT_EQ(got, joined({std::vector<int>(got.size() - ink.size(), 0), ink})) << font;
    // "Hello world" in a box too narrow for both words: the first word
    // (שלום) on the first line, each line flush right.
    Text first("שלום", font, 24);
    Text wrapped("שלום עולם", font, 24, first.width() + 4, Text::Align::Right);
    ASSERT_EQ(wrapped.lineCount(), 2) << font;
    const int mid = wrapped.texture()->height() / 2, w = wrapped.texture()->width();
    auto flushRight = [&](const std::vector<int>& word) {
      return joined({std::vector<int>(static_cast<size_t>(w) - word.size(), 0), word});
    };
    EXPECT_EQ(columns(wrapped, 0, mid), flushRight(cols("שלום"))) << font;
    EXPECT_EQ(columns(wrapped, mid), flushRight(cols("עולם"))) << font;
  }
}

TEST(Text, AThaiSentenceWrapsInsideItsBox) {
  Runtime rt;
  const char* sentence = "ภาษาไทยไม่มีช่องว่างระหว่างคำ";  // no spaces between its words
  Text line(sentence, "Roboto-Regular", 24);
  Text boxed(sentence, "Roboto-Regular", 24, line.width() / 2, Text::Align::Left);
  EXPECT_GE(boxed.lineCount(), 2);
  EXPECT_EQ(boxed.texture()->width(), static_cast<int>(std::floor(line.width() / 2)));
  EXPECT_GT(boxed.height(), line.height() * 1.8f);
}

TEST(Text, UnknownFontsAndBadTextFallBack) {
  Runtime rt;
  std::vector<std::string> lines;
  setConsoleSink([&](const std::string& l) { lines.push_back(l); });
  Text t("abc", "No Such Font 12345", 20);
  EXPECT_GT(t.width(), 0);
  Text broken(std::string("a\xff\xfe"
                          "b"),
              "", 20);
  EXPECT_GT(broken.width(), 0);
  Text empty("", "", 20);
  EXPECT_EQ(empty.width(), 0);
  setConsoleSink({});
  EXPECT_EQ(lines.size(), 1u);
}

TEST(Text, AFontFileThatCannotBeUsedFallsBackToTheDefaultWithALine) {
  Runtime rt;
  TempDir dir;
  const std::string whole = Fonts::shared().resolve("");
  ASSERT_FALSE(whole.empty()) << "no default font on the machine";
  std::ifstream in(whole, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  struct Case {
    const char* name;
    std::string content;
    const char* says;
  };
  for (const Case& c : {Case{"empty.ttf", "", "cannot use the font"},
                        Case{"garbage.ttf", std::string(400, 'x'), "cannot use the font"},
                        Case{"halved.ttf", bytes.substr(0, bytes.size() / 2), "ends at byte"}}) {
    SCOPED_TRACE(c.name);
    const std::string file = dir / c.name;
    std::ofstream(file, std::ios::binary) << c.content;
    std::vector<std::string> lines;
    setConsoleSink([&](const std::string& l) { lines.push_back(l); });
    Text t("Hello", file, 20);
    Text again("Hello", file, 30);
    EXPECT_GT(t.width(), 20);
    int ink = 0;
    for (int a : columns(t)) ink += a;
    EXPECT_GT(ink, 1000) << "drawn in the default font";
    EXPECT_GT(again.width(), t.width());
    setConsoleSink({});
    ASSERT_EQ(lines.size(), 1u) << "one line for the file";
    EXPECT_NE(lines[0].find(file), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(c.says), std::string::npos) << lines[0];
  }
}

TEST(Text, AThemeFontOnlyTheSystemHasIsNamedOnTheConsole) {
  Runtime rt;
  TempDir theme;
  Fonts::shared().setResourceRoot(theme.str());
  std::vector<std::string> lines;
  setConsoleSink([&](const std::string& l) { lines.push_back(l); });
  Text t("Hello", "Roboto-Regular.ttf", 20);
  EXPECT_GT(t.width(), 20);
  setConsoleSink({});
  Fonts::shared().setResourceRoot({});
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("\"Roboto-Regular.ttf\" among the resources; using the system's /"),
            std::string::npos)
      << lines[0];
}

TEST(Text, DrawsAtTheScreensResolution) {
  Headless h(200, 100);
  h.canvas(100, 50);  // two pixels a unit
  auto t = h.runtime.stage().add<Text>("Hi", "Roboto-Regular", 20);
  t->setFillColor({1, 0, 0, 1});
  t->anchorX = t->anchorY = 0;
  const Bitmap f = h.frame();
  EXPECT_EQ(t->texture()->height(), static_cast<int>(std::lround(t->height() * 2)));
  int red = 0;
  for (const Rgba& p : f.pixels()) red += p.r > 200 && p.g < 50;
  EXPECT_GT(red, 50);
}

}  // namespace
}  // namespace engine::testing
