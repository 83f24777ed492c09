#include "engine/render/Text.h"

#include "RenderFixture.h"
#include "engine/render/Fonts.h"

namespace engine::testing {
namespace {

// Sums of alpha per column of a text's image.
std::vector<int> columns(const Text& t) {
  std::vector<int> out;
  const auto& tex = t.texture();
  if (!tex) return out;
  const Bitmap& b = tex->pixels();
  out.assign(static_cast<size_t>(b.width()), 0);
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x) out[static_cast<size_t>(x)] += b.at(x, y).a;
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
