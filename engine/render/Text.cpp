#include "engine/render/Text.h"

#include <SDL_ttf.h>

#include <cmath>

#include "engine/core/Geometry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/render/Compose.h"
#include "engine/render/Fonts.h"

namespace engine {
namespace {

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

std::u32string decode(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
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

bool rtl(Script s) {
  return s == Script::Arabic || s == Script::Hebrew;
}
bool breaksAnywhere(char32_t c) {
  const Script s = scriptOf(c);
  return s == Script::Han || s == Script::Hiragana || s == Script::Katakana;
}

struct Run {
  TTF_Font* font = nullptr;
  Script script = Script::Common;
  std::u32string text;
};

// Splits lines into runs of one font and script, measures and draws them.
class Shaper {
 public:
  explicit Shaper(TTF_Font* primary) { chain_.push_back(primary); }
  void addFallback(TTF_Font* f) {
    if (f) chain_.push_back(f);
  }

  std::vector<Run> runs(const std::u32string& line) const {
    std::vector<Run> out;
    for (char32_t c : line) {
      const Script s = scriptOf(c);
      Run* cur = out.empty() ? nullptr : &out.back();
      if (cur && TTF_GlyphIsProvided32(cur->font, c) &&
          (s == Script::Common || cur->script == s || cur->script == Script::Common)) {
        if (cur->script == Script::Common) cur->script = s;
        cur->text.push_back(c);
        continue;
      }
      TTF_Font* f = fontFor(c);
      if (cur && cur->font == f &&
          (s == Script::Common || cur->script == s || cur->script == Script::Common)) {
        if (cur->script == Script::Common) cur->script = s;
        cur->text.push_back(c);
        continue;
      }
      out.push_back({f, s, std::u32string(1, c)});
    }
    return out;
  }

  static void prepare(const Run& r) {
    TTF_SetFontDirection(r.font, rtl(r.script) ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(r.font, tag(r.script));
  }

  int width(const std::u32string& line) const {
    int total = 0;
    for (const Run& r : runs(line)) {
      prepare(r);
      int w = 0, h = 0;
      if (TTF_SizeUTF8(r.font, encode(r.text).c_str(), &w, &h) == 0) total += w;
    }
    return total;
  }

  // One line drawn white on transparent, with its height and baseline.
  Bitmap draw(const std::u32string& line, int& lineHeight) const {
    const std::vector<Run> rs = runs(line);
    int ascent = TTF_FontAscent(chain_.front()), descent = -TTF_FontDescent(chain_.front());
    lineHeight = TTF_FontLineSkip(chain_.front());
    bool rightToLeft = false, decided = false;
    for (const Run& r : rs) {
      ascent = std::max(ascent, TTF_FontAscent(r.font));
      descent = std::max(descent, -TTF_FontDescent(r.font));
      lineHeight = std::max(lineHeight, TTF_FontLineSkip(r.font));
      if (!decided && r.script != Script::Common) {
        rightToLeft = rtl(r.script);
        decided = true;
      }
    }
    lineHeight = std::max(lineHeight, ascent + descent);
    std::vector<Bitmap> parts;
    std::vector<int> tops;
    int total = 0;
    for (const Run& r : rs) {
      prepare(r);
      SDL_Surface* s =
          TTF_RenderUTF8_Blended(r.font, encode(r.text).c_str(), SDL_Color{255, 255, 255, 255});
      if (!s) continue;
      parts.push_back(Bitmap::fromSurface(s));
      SDL_FreeSurface(s);
      tops.push_back(ascent - TTF_FontAscent(r.font));
      total += parts.back().width();
    }
    Bitmap out(std::max(1, total), lineHeight);
    int x = rightToLeft ? total : 0;
    for (size_t i = 0; i < parts.size(); ++i) {
      if (rightToLeft) x -= parts[i].width();
      compose::over(out, parts[i], x, tops[i]);
      if (!rightToLeft) x += parts[i].width();
    }
    if (total == 0) out = Bitmap(0, lineHeight);
    return out;
  }

 private:
  TTF_Font* fontFor(char32_t c) const {
    for (TTF_Font* f : chain_)
      if (TTF_GlyphIsProvided32(f, c)) return f;
    return chain_.front();
  }
  std::vector<TTF_Font*> chain_;
};

std::u32string trimEnd(std::u32string s) {
  while (!s.empty() && s.back() == U' ') s.pop_back();
  return s;
}

// Greedy wrapping at spaces and between CJK characters.
std::vector<std::u32string> wrap(const std::u32string& para, int maxWidth, const Shaper& shaper) {
  std::vector<std::u32string> pieces;
  std::u32string cur;
  for (char32_t c : para) {
    if (breaksAnywhere(c) && !cur.empty()) {
      pieces.push_back(cur);
      cur.clear();
    }
    cur.push_back(c);
    if (c == U' ' || breaksAnywhere(c)) {
      pieces.push_back(cur);
      cur.clear();
    }
  }
  if (!cur.empty()) pieces.push_back(cur);
  std::vector<std::u32string> lines;
  std::u32string line;
  for (const auto& p : pieces) {
    const std::u32string candidate = line + p;
    if (!line.empty() && shaper.width(trimEnd(candidate)) > maxWidth) {
      lines.push_back(trimEnd(line));
      line = p;
      while (!line.empty() && line.front() == U' ') line.erase(line.begin());
    } else {
      line = candidate;
    }
  }
  lines.push_back(trimEnd(line));
  return lines;
}

}  // namespace

Text::Text(std::string text, std::string font, float size, float boxWidth, Align align)
    : text_(std::move(text)),
      font_(std::move(font)),
      size_(size > 0 ? size : 16),
      boxWidth_(boxWidth),
      align_(align) {}

void Text::setText(std::string t) {
  if (t == text_) return;
  text_ = std::move(t);
  dirty_ = true;
}
void Text::setFont(std::string font) {
  font_ = std::move(font);
  dirty_ = true;
}
void Text::setSize(float size) {
  if (size > 0) size_ = size;
  dirty_ = true;
}
void Text::setAlign(Align a) {
  align_ = a;
  dirty_ = true;
}
void Text::setBoxWidth(float w) {
  boxWidth_ = w;
  dirty_ = true;
}

float Text::width() const {
  layout();
  return w_;
}
float Text::height() const {
  layout();
  return h_;
}
int Text::lineCount() const {
  layout();
  return lines_;
}
const TexturePtr& Text::texture() const {
  layout();
  return texture_;
}

Bounds Text::localBounds() const {
  layout();
  return Bounds::of(-anchorX * w_, -anchorY * h_, w_, h_);
}

float Text::pixelScale() const {
  const Stage* s = stage();
  Runtime* rt = s ? s->runtime() : nullptr;
  const float scale = rt ? rt->display().contentScale : Fonts::shared().pixelScale();
  return scale > 0 ? scale : 1;
}

void Text::layout() const {
  const float scale = pixelScale();
  if (!dirty_ && scale == scale_) return;
  dirty_ = false;
  scale_ = scale;
  Fonts& fonts = Fonts::shared();
  const int px = std::max(1, static_cast<int>(std::lround(size_ * scale)));
  TTF_Font* primary = fonts.open(fonts.resolve(font_), px);
  texture_.reset();
  lines_ = 0;
  if (!primary) {
    w_ = std::max(0.0f, boxWidth_);
    h_ = size_;
    return;
  }
  Shaper shaper(primary);
  for (const auto& f : fonts.fallbacks()) shaper.addFallback(fonts.open(f, px));
  const int maxW = boxWidth_ > 0 ? static_cast<int>(std::floor(boxWidth_ * scale)) : 0;
  std::vector<std::u32string> lines;
  const std::u32string all = decode(text_);
  size_t start = 0;
  while (true) {
    const size_t nl = all.find(U'\n', start);
    const std::u32string para =
        all.substr(start, nl == std::u32string::npos ? std::u32string::npos : nl - start);
    if (maxW > 0) {
      for (auto& l : wrap(para, maxW, shaper)) lines.push_back(std::move(l));
    } else {
      lines.push_back(para);
    }
    if (nl == std::u32string::npos) break;
    start = nl + 1;
  }
  std::vector<Bitmap> drawn;
  std::vector<int> heights;
  int widest = 0, total = 0;
  for (const auto& l : lines) {
    int lh = 0;
    drawn.push_back(shaper.draw(l, lh));
    heights.push_back(lh);
    widest = std::max(widest, drawn.back().width());
    total += lh;
  }
  lines_ = static_cast<int>(lines.size());
  const int outW = maxW > 0 ? maxW : widest;
  w_ = maxW > 0 ? boxWidth_ : outW / scale;
  h_ = total / scale;
  if (outW <= 0 || total <= 0 || widest <= 0) return;
  Bitmap out(outW, total);
  int y = 0;
  for (size_t i = 0; i < drawn.size(); ++i) {
    const int free = outW - drawn[i].width();
    const int x = align_ == Align::Left ? 0 : align_ == Align::Center ? free / 2 : free;
    compose::over(out, drawn[i], x, y);
    y += heights[i];
  }
  texture_ = SdlTexture::make(std::move(out), scale);
}

void Text::draw(DrawContext& ctx) {
  layout();
  if (!texture_) return;
  Color c = fill_;
  c.a *= ctx.alpha;
  if (c.a <= 0) return;
  const Bounds b = Bounds::of(-anchorX * w_, -anchorY * h_, texture_->width() / scale_,
                              texture_->height() / scale_);
  geometry::drawQuad(ctx, texture_.get(), b, c, blendMode);
}

}  // namespace engine
