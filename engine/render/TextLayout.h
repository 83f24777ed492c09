#pragma once
// Text laid out in lines of runs, as the world writes it. A line ends at
// every line feed (and every other mandatory break) and, inside a box, at the
// last break opportunity that keeps it within the box: opportunities come
// from the Unicode line-breaking rules, and Thai, written without spaces,
// breaks between the words of a dictionary. Each line is split into runs of
// one font, script and direction (the bidirectional levels of its paragraph)
// and the runs are put in visual order, left to right. Each run is shaped by
// HarfBuzz with its script and direction, so a right-to-left run reads right
// to left and mirrors its brackets. A character the text's font lacks comes
// from the first fallback font that has it.

#include <string>
#include <vector>

#include "engine/render/Bitmap.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

struct TextRun {
  TTF_Font* font = nullptr;
  std::u32string text;          // in logical (reading) order
  const char* script = "Latn";  // the OpenType script it is shaped with
  bool rightToLeft = false;
  int x = 0, width = 0;  // pixels from the line's left edge
};

struct TextLine {
  std::vector<TextRun> runs;  // in visual order, left to right
  int width = 0;              // pixels
};

class TextLayout {
 public:
  explicit TextLayout(TTF_Font* primary) { chain_.push_back(primary); }
  void addFallback(TTF_Font* f) {
    if (f) chain_.push_back(f);
  }

  // The lines of a UTF-8 text (bad bytes become U+FFFD). With maxWidth > 0
  // (pixels) long lines wrap, and a wrapped line drops the spaces at its
  // ends; a single word wider than the box keeps a line of its own.
  std::vector<TextLine> lines(const std::string& text, int maxWidth) const;

  // A line drawn white on transparent, as wide as the line, and the height
  // it takes (the tallest of its fonts).
  Bitmap draw(const TextLine& line, int& lineHeight) const;

 private:
  struct Paragraph;
  TextLine line(const Paragraph& p, size_t from, size_t to) const;
  TTF_Font* fontFor(char32_t c) const;

  std::vector<TTF_Font*> chain_;
};

}  // namespace engine
