/*
 * Breaks UTF-8 text into lines, splits each line into runs that one font can shape, and draws a
 * line into a bitmap. lines() decodes the text, finds the break opportunities for all of it, cuts
 * it into paragraphs and wraps each one by measuring candidate lines with line(). Bidirectional
 * levels are resolved once per paragraph, but reordering is done per line, since it depends on
 * where the line ends. draw() then takes the runs as line() placed them. Fonts carry the direction
 * and script as settings, so both methods set these before using a font.
 */
#include "engine/render/TextLayout.h"

#include <SDL_ttf.h>
#include <fribidi.h>
#include <linebreak.h>
#include <thai/thwbrk.h>

#include <algorithm>
#include <memory>

#include "engine/core/Trace.h"
#include "engine/render/Compose.h"

namespace engine {
namespace {

// Common stands for whatever scriptOf() does not place, such as spaces, digits and punctuation;
// these characters can join a run of any script.
enum class Script {
  Common,
  Latin,
  Greek,
  Cyrillic,
  Arabic,
  Hebrew,
  Devanagari,
  Bengali,
  Thai,
  Han,
  Hiragana,
  Katakana,
  Hangul
};

// Each bad byte gives one U+FFFD and decoding resumes at the very next byte, so a broken sequence
// does not swallow the valid character after it. The bytes C3 A9 give (0x03 << 6) | 0x29, which is
// U+00E9.
std::u32string decode(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the length. A stray continuation byte matches none of them
    // and gets 0, which counts as bad.
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    bool ok = len > 0 && i + len <= s.size();
    for (int k = 1; ok && k < len; ++k) {
      const unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc >> 6) != 2) ok = false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<size_t>(len);
  }
  return out;
}

// The inverse of decode(), needed because SDL_ttf is given UTF-8. U+20AC falls in the three-byte
// range and becomes E2 82 AC.
std::string encode(const std::u32string& s) {
  std::string out;
  for (char32_t c : s) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// The multiplication and division signs (D7, F7) and the Arabic-Indic digits (660 to 669) are left
// out of their blocks, so they count as Common and do not start a run of their own script.
Script scriptOf(char32_t c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
      (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0x1E00 && c <= 0x1EFF))
    return Script::Latin;
  if (c >= 0x370 && c <= 0x3FF) return Script::Greek;
  if (c >= 0x400 && c <= 0x52F) return Script::Cyrillic;
  if (c >= 0x590 && c <= 0x5FF) return Script::Hebrew;
  if ((c >= 0x600 && c <= 0x6FF && !(c >= 0x660 && c <= 0x669)) || (c >= 0x750 && c <= 0x77F) ||
      (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF))
    return Script::Arabic;
  if (c >= 0x900 && c <= 0x97F) return Script::Devanagari;
  if (c >= 0x980 && c <= 0x9FF) return Script::Bengali;
  if (c >= 0xE00 && c <= 0xE7F) return Script::Thai;
  if (c >= 0x3040 && c <= 0x309F) return Script::Hiragana;
  if (c >= 0x30A0 && c <= 0x30FF) return Script::Katakana;
  if ((c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x1100 && c <= 0x11FF)) return Script::Hangul;
  if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF))
    return Script::Han;
  return Script::Common;
}

// Latin and Common both end in the default, so a run of digits or punctuation alone is shaped as
// Latin.
const char* tag(Script s) {
  switch (s) {
    case Script::Greek:
      return "Grek";
    case Script::Cyrillic:
      return "Cyrl";
    case Script::Arabic:
      return "Arab";
    case Script::Hebrew:
      return "Hebr";
    case Script::Devanagari:
      return "Deva";
    case Script::Bengali:
      return "Beng";
    case Script::Thai:
      return "Thai";
    case Script::Han:
      return "Hani";
    case Script::Hiragana:
      return "Hira";
    case Script::Katakana:
      return "Kana";
    case Script::Hangul:
      return "Hang";
    default:
      return "Latn";
  }
}

// The characters that end a paragraph (after them a break is mandatory).
bool endsParagraph(char32_t c) {
  return c == 0x0A || c == 0x0B || c == 0x0C || c == 0x0D || c == 0x85 || c == 0x2028 ||
         c == 0x2029;
}

// The line-breaking rules leave Thai (written without spaces between words)
// to a dictionary: the breaks between its words come from libthai's.
void addThaiWordBreaks(const std::u32string& s, std::vector<char>& brks) {
  static_assert(sizeof(wchar_t) == sizeof(char32_t), "libthai reads UTF-32 as wchar_t");
  // Loaded on the first call and kept for the life of the program; a null path asks libthai for
  // its default dictionary.
  static const std::unique_ptr<ThBrk, void (*)(ThBrk*)> dictionary(th_brk_new(nullptr),
                                                                   th_brk_delete);
  static bool told = false;
  auto thai = [](char32_t c) { return c >= 0xE01 && c <= 0xE5B; };
  for (size_t b = 0; b < s.size();) {
    if (!thai(s[b])) {
      ++b;
      continue;
    }
    // The whole stretch of Thai goes to the dictionary at once, since words can only be told apart
    // in context.
    size_t e = b;
    while (e < s.size() && thai(s[e])) ++e;
    if (!dictionary) {
      if (!told) console("Text: no Thai word list; Thai wraps only at spaces");
      told = true;
      return;
    }
    const std::wstring word(s.begin() + static_cast<long>(b), s.begin() + static_cast<long>(e));
    std::vector<int> pos(word.size() + 1);
    const int n = th_brk_wc_find_breaks(dictionary.get(), word.c_str(), pos.data(), pos.size());
    // A position is the index where a word starts, while brks is indexed by the character before
    // the break: a stretch at 10 with position 4 marks brks[13]. Positions at either end of the
    // stretch are skipped, which leaves those edges to the general rules.
    for (int k = 0; k < n; ++k)
      if (pos[k] > 0 && static_cast<size_t>(pos[k]) < word.size())
        brks[b + static_cast<size_t>(pos[k]) - 1] = LINEBREAK_ALLOWBREAK;
    b = e;
  }
}

// brks[i] tells whether a line may (or must) end after character i.
std::vector<char> breakOpportunities(const std::u32string& s) {
  // A static initialiser, so the library's tables are set up once and before the first use below.
  static const bool ready = (init_linebreak(), true);
  (void)ready;
  std::vector<char> brks(s.size(), LINEBREAK_NOBREAK);
  if (s.empty()) return brks;
  static_assert(sizeof(utf32_t) == sizeof(char32_t));
  set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(s.data()), s.size(), nullptr, brks.data());
  // This must follow the general pass, which fills the whole array and would overwrite the Thai
  // breaks.
  addThaiWordBreaks(s, brks);
  return brks;
}

}  // namespace

// One paragraph: its characters, their bidirectional types and resolved
// levels, its direction, and where a line may start inside it.
struct TextLayout::Paragraph {
  std::u32string text;
  std::vector<FriBidiCharType> types;
  std::vector<FriBidiLevel> levels;
  FriBidiParType direction = FRIBIDI_PAR_LTR;
  std::vector<size_t> starts;  // ascending, each inside (0, size)

  explicit Paragraph(std::u32string t) : text(std::move(t)) {
    const auto n = static_cast<FriBidiStrIndex>(text.size());
    const auto* chars = reinterpret_cast<const FriBidiChar*>(text.data());
    types.resize(text.size());
    levels.assign(text.size(), 0);
    // Bracket types let the algorithm give both brackets of a pair the same direction.
    std::vector<FriBidiBracketType> brackets(text.size());
    fribidi_get_bidi_types(chars, n, types.data());
    fribidi_get_bracket_types(chars, n, types.data(), brackets.data());
    FriBidiParType dir = FRIBIDI_PAR_ON;  // from its first strong character, else left to right
    // A return of 0 means failure. The levels are then reset to 0 together with the direction, so
    // that the two agree.
    if (n > 0 && fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &dir,
                                                     levels.data()) == 0) {
      console("Text: no bidirectional levels; the paragraph reads left to right");
      levels.assign(text.size(), 0);
      dir = FRIBIDI_PAR_LTR;
    }
    direction = dir == FRIBIDI_PAR_RTL ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
  }
};

// Earlier fonts in the chain take precedence. When none has the character the primary is used and
// shows its own missing-glyph mark; the constructor puts the primary in, so front() exists.
TTF_Font* TextLayout::fontFor(char32_t c) const {
  for (TTF_Font* f : chain_)
    if (TTF_GlyphIsProvided32(f, c)) return f;
  return chain_.front();
}

// The characters [from, to) of a paragraph as one line: runs of one level,
// font and script, put in visual order and measured.
TextLine TextLayout::line(const Paragraph& p, size_t from, size_t to) const {
  TextLine out;
  if (to <= from) return out;
  const size_t n = to - from;
  // A copy, because reordering changes levels for this line's end, and the same paragraph is
  // measured again with other ends.
  std::vector<FriBidiLevel> levels(p.levels.begin() + static_cast<long>(from),
                                   p.levels.begin() + static_cast<long>(to));
  std::vector<FriBidiStrIndex> map(n);
  for (size_t i = 0; i < n; ++i) map[i] = static_cast<FriBidiStrIndex>(i);
  // Spaces that end the line take the paragraph's level; map gives the
  // character shown at each place from the left.
  if (fribidi_reorder_line(0, p.types.data() + from, static_cast<FriBidiStrIndex>(n), 0,
                           p.direction, levels.data(), nullptr, map.data()) == 0) {
    // The map is put back to reading order in case the failed call changed it, and the line is
    // laid out left to right.
    for (size_t i = 0; i < n; ++i) map[i] = static_cast<FriBidiStrIndex>(i);
    levels.assign(n, 0);
  }

  // Runs in reading order. A neutral character (space, punctuation, digit)
  // stays with the run before it while that run's font has it.
  struct Logical {
    TTF_Font* font;
    Script script;
    FriBidiLevel level;
    size_t begin, end;
  };
  std::vector<Logical> runs;
  std::vector<size_t> runOf(n);
  for (size_t i = 0; i < n; ++i) {
    const char32_t c = p.text[from + i];
    const Script s = scriptOf(c);
    // A change of level always starts a new run, so each run has a single direction.
    Logical* cur = runs.empty() || runs.back().level != levels[i] ? nullptr : &runs.back();
    const bool fits =
        cur && (s == Script::Common || cur->script == s || cur->script == Script::Common);
    // The current run's font is kept while it has the character, even if an earlier font in the
    // chain has it too. This avoids splitting a word or its punctuation between fonts.
    TTF_Font* f = fits && TTF_GlyphIsProvided32(cur->font, c) ? cur->font : fontFor(c);
    if (fits && cur->font == f) {
      // A run that opens with neutral characters takes the first real script it meets: "12ab"
      // starts as Common and becomes Latin at the a.
      if (cur->script == Script::Common) cur->script = s;
      cur->end = i + 1;
    } else {
      runs.push_back({f, s, levels[i], i, i + 1});
    }
    runOf[i] = runs.size() - 1;
  }

  // Visual order: each run is one block of places, in the order of the map.
  for (size_t v = 0; v < n; ++v) {
    // A run's characters share a level and are adjacent, so they also stand together on screen.
    // The run is emitted at its first place from the left and its other places are skipped.
    const size_t r = runOf[static_cast<size_t>(map[v])];
    if (v > 0 && runOf[static_cast<size_t>(map[v - 1])] == r) continue;
    const Logical& l = runs[r];
    TextRun run;
    run.font = l.font;
    // The text stays in reading order even for a right-to-left run, since the shaper does the
    // reversing from the direction set below.
    run.text = p.text.substr(from + l.begin, l.end - l.begin);
    run.script = tag(l.script);
    run.rightToLeft = (l.level & 1) != 0;
    // Both settings affect shaping and so the width, and must be made before measuring. An odd
    // level means right to left.
    TTF_SetFontDirection(run.font, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(run.font, run.script);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(run.font, encode(run.text).c_str(), &w, &h) != 0) w = 0;
    // Each run starts where the previous one ended: widths 30 and 12 give x 0 and 30, and a line
    // width of 42.
    run.x = out.width;
    run.width = w;
    out.width += w;
    out.runs.push_back(std::move(run));
  }
  return out;
}

// Empty text gives one empty line, and a text ending in a line feed gives an empty last line.
std::vector<TextLine> TextLayout::lines(const std::string& utf8, int maxWidth) const {
  const std::u32string all = decode(utf8);
  const std::vector<char> brks = breakOpportunities(all);
  std::vector<TextLine> out;
  auto paragraph = [&](size_t begin, size_t end) {
    while (end > begin && endsParagraph(all[end - 1])) --end;
    Paragraph p(all.substr(begin, end - begin));
    if (maxWidth <= 0) {
      out.push_back(line(p, 0, p.text.size()));
      return;
    }
    // A break after the last character is left out because the paragraph's end is added below,
    // which makes sure the final piece is also tried.
    for (size_t i = 0; i + 1 < p.text.size(); ++i)
      if (brks[begin + i] == LINEBREAK_ALLOWBREAK) p.starts.push_back(i + 1);
    p.starts.push_back(p.text.size());
    auto trimmed = [&](size_t from, size_t to) {
      while (to > from && p.text[to - 1] == U' ') --to;
      return to;
    };
    // Greedy: each line takes pieces up to a break while it fits.
    size_t from = 0, to = 0;
    // With a box of 100 and "aa bb cc", the pieces end at 3, 6 and 8. If "aa bb" measures 90 it
    // fits; if "aa bb cc" measures 140 the line [0, 5) is emitted and the next one starts at 6.
    for (size_t next : p.starts) {
      // The candidate is measured whole and without its trailing spaces, so a space cannot push a
      // word to the next line. The to > from test accepts the first piece at any width, which
      // gives an overlong word its own line and prevents an empty one.
      if (to > from && line(p, from, trimmed(from, next)).width > maxWidth) {
        out.push_back(line(p, from, trimmed(from, to)));
        // Spaces at the start of the new line are dropped, but not past the end of the piece about
        // to be added.
        from = to;
        while (from < next && p.text[from] == U' ') ++from;
      }
      to = next;
    }
    out.push_back(line(p, from, trimmed(from, to)));
  };
  size_t begin = 0;
  // The line breaker also marks the end of the text as a mandatory break, so the character itself
  // is tested too. A carriage return and line feed pair breaks once, after the line feed, and the
  // paragraph step strips both.
  for (size_t i = 0; i < all.size(); ++i)
    if (brks[i] == LINEBREAK_MUSTBREAK && endsParagraph(all[i])) {
      paragraph(begin, i + 1);
      begin = i + 1;
    }
  paragraph(begin, all.size());
  return out;
}

Bitmap TextLayout::draw(const TextLine& l, int& lineHeight) const {
  TTF_Font* primary = chain_.front();
  // SDL_ttf gives the descent as a negative number; it is negated so that ascent + descent is a
  // height.
  int ascent = TTF_FontAscent(primary), descent = -TTF_FontDescent(primary);
  lineHeight = TTF_FontLineSkip(primary);
  for (const TextRun& r : l.runs) {
    ascent = std::max(ascent, TTF_FontAscent(r.font));
    descent = std::max(descent, -TTF_FontDescent(r.font));
    lineHeight = std::max(lineHeight, TTF_FontLineSkip(r.font));
  }
  lineHeight = std::max(lineHeight, ascent + descent);
  // An empty line has no pixels but keeps its height, so blank lines still take up space in the
  // text.
  if (l.width <= 0) return Bitmap(0, lineHeight);
  Bitmap out(l.width, lineHeight);
  for (const TextRun& r : l.runs) {
    // Set again because runs can share a font, which still holds the settings of whichever run was
    // measured last.
    TTF_SetFontDirection(r.font, r.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(r.font, r.script);
    SDL_Surface* s =
        TTF_RenderUTF8_Blended(r.font, encode(r.text).c_str(), SDL_Color{255, 255, 255, 255});
    // A run that cannot be rendered leaves its space blank and the others are still drawn.
    if (!s) continue;
    // Moving each run down by the difference in ascent puts all fonts on one baseline: with a line
    // ascent of 20, a font of ascent 16 is drawn at y 4.
    compose::over(out, Bitmap::fromSurface(s), r.x, ascent - TTF_FontAscent(r.font));
    SDL_FreeSurface(s);
  }
  return out;
}

}  // namespace engine
