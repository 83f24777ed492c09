#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/render/Fonts.h"

namespace engine::testing {
namespace {

std::u32string u32(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += static_cast<size_t>(len);
  }
  return out;
}

// A font at 24 pixels with the fallback chain, as a text object has it.
TextLayout layoutIn(const char* font = "Roboto-Regular") {
  Fonts& fonts = Fonts::shared();
  TextLayout layout(fonts.open(fonts.resolve(font), 24));
  for (const auto& f : fonts.fallbacks()) layout.addFallback(fonts.open(f, 24));
  return layout;
}

// A line as the reader meets it from the left: stretches of one direction,
// each with its characters in reading order ('L' or 'R').
struct Stretch {
  std::u32string text;
  char direction;
  friend bool operator==(const Stretch&, const Stretch&) = default;
};
std::vector<Stretch> stretches(const TextLine& line) {
  std::vector<Stretch> out;
  for (const TextRun& r : line.runs) {
    const char d = r.rightToLeft ? 'R' : 'L';
    if (out.empty() || out.back().direction != d)
      out.push_back({r.text, d});
    else if (d == 'R')
      out.back().text = r.text + out.back().text;  // further left reads later
    else
      out.back().text += r.text;
  }
  return out;
}
std::string text(const TextLine& line) {
  std::string out;
  for (const TextRun& r : line.runs)
    for (char32_t c : r.text) out += c < 0x80 ? std::string(1, static_cast<char>(c)) : "?";
  return out;
}

TEST(TextLayout, PutsMixedDirectionsInVisualOrder) {
  struct Case {
    const char* text;
    std::vector<std::pair<const char*, char>> want;  // from the left
  };
  const Case cases[] = {
      // A left-to-right label: the brackets stay where they are written.
      {"Arabic (العربية)", {{"Arabic (", 'L'}, {"العربية", 'R'}, {")", 'L'}}},
      {"Malay (هاس ملايو)", {{"Malay (", 'L'}, {"هاس ملايو", 'R'}, {")", 'L'}}},
      // A right-to-left label: the Latin word and its brackets on the left.
      {"العربية (Arabic)", {{")", 'R'}, {"Arabic", 'L'}, {"العربية (", 'R'}}},
      // Numbers read left to right inside right-to-left text.
      {"עמוד 12 מתוך 30", {{"30", 'L'}, {" מתוך ", 'R'}, {"12", 'L'}, {"עמוד ", 'R'}}},
      {"Hello, world", {{"Hello, world", 'L'}}},
  };
  // Roboto lacks Arabic and Hebrew; DejaVu Sans has them beside Latin.
  for (const char* font : {"Roboto-Regular", "DejaVuSans"}) {
    const TextLayout layout = layoutIn(font);
    for (const Case& c : cases) {
      const auto lines = layout.lines(c.text, 0);
      ASSERT_EQ(lines.size(), 1u) << c.text;
      std::vector<Stretch> want;
      for (auto& [t, d] : c.want) want.push_back({u32(t), d});
      EXPECT_EQ(stretches(lines[0]), want) << font << ": " << c.text;
      // The runs tile the line from the left.
      int x = 0;
      for (const TextRun& r : lines[0].runs) {
        EXPECT_EQ(r.x, x) << c.text;
        x += r.width;
      }
      EXPECT_EQ(lines[0].width, x) << c.text;
    }
  }
}

TEST(TextLayout, ThaiWrapsBetweenItsWords) {
  // "Thai has no spaces between words": ภาษา|ไทย|ไม่|มี|ช่องว่าง|ระหว่าง|คำ
  const std::vector<std::string> words = {"ภาษา", "ไทย", "ไม่", "มี", "ช่องว่าง", "ระหว่าง", "คำ"};
  std::string sentence;
  for (const auto& w : words) sentence += w;
  const TextLayout layout = layoutIn();
  const int full = layout.lines(sentence, 0).at(0).width;
  for (int box : {full / 2, full / 3}) {
    const auto lines = layout.lines(sentence, box);
    ASSERT_GE(lines.size(), 2u) << box;
    // Every line is whole words, in order, and fits unless it is one word.
    size_t next = 0;
    for (const TextLine& l : lines) {
      std::u32string got;
      for (const TextRun& r : l.runs) got += r.text;
      std::u32string expect;
      size_t n = 0;
      while (next + n < words.size() && expect.size() < got.size())
        expect += u32(words[next + n++]);
      EXPECT_EQ(got, expect) << "box " << box << ": a line that splits a word";
      EXPECT_TRUE(l.width <= box || n == 1) << "box " << box;
      next += n;
    }
    EXPECT_EQ(next, words.size()) << box;
  }
  // In a box as narrow as one pixel every word has a line of its own.
  EXPECT_EQ(layout.lines(sentence, 1).size(), words.size());
}

TEST(TextLayout, WrapsAtBreakOpportunitiesAndEndsParagraphsAtMandatoryBreaks) {
  struct Case {
    const char* text;
    int box;  // in widths of the letter n; 0: no box
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"one\ntwo", 0, {"one", "two"}},
      {"one\r\ntwo", 0, {"one", "two"}},
      {"one\xE2\x80\xA9two", 0, {"one", "two"}},  // the paragraph separator
      {"one\n", 0, {"one", ""}},
      {"", 0, {""}},
      // Spaces at the break go; a hyphen is a place to break after.
      {"aaa bbb", 4, {"aaa", "bbb"}},
      {"aaa-bbb", 5, {"aaa-", "bbb"}},
      {"aaaaaaaa b", 3, {"aaaaaaaa", "b"}},
  };
  const TextLayout layout = layoutIn();
  const int n = layout.lines("n", 0).at(0).width;
  for (const Case& c : cases) {
    std::vector<std::string> got;
    for (const TextLine& l : layout.lines(c.text, c.box * n)) got.push_back(text(l));
    EXPECT_EQ(got, c.lines) << c.text;
  }
}

}  // namespace
}  // namespace engine::testing
