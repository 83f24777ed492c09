#pragma once
// A text object: a font (file or family name), a size in content units, a
// colour (the fill colour), an alignment and an optional box width that
// wraps the lines. Glyphs a font lacks come from the fallback fonts, so names
// in Arabic, Hebrew, Devanagari, Bengali, Thai or CJK show. Each line is laid
// out by TextLayout: mixed directions in visual order, wrapping at the break
// opportunities of every script. It is drawn at the screen's resolution.

#include <string>

#include "engine/core/DisplayObject.h"
#include "engine/render/SdlTexture.h"

namespace engine {

class Text : public DisplayObject {
 public:
  enum class Align { Left, Center, Right };

  Text(std::string text, std::string font = {}, float size = 16, float boxWidth = 0,
       Align align = Align::Left);

  const std::string& text() const { return text_; }
  void setText(std::string t);
  void setFont(std::string font);
  void setSize(float size);
  float size() const { return size_; }
  void setAlign(Align a);
  void setBoxWidth(float w);
  void setTextColor(Color c) { setFillColor(c); }

  // The measured size: the box width (when set) or the longest line, and the
  // height of all lines.
  float width() const override;
  float height() const override;
  Bounds localBounds() const override;
  void draw(DrawContext& ctx) override;

  // The laid-out lines (after wrapping), for tests.
  int lineCount() const;
  const TexturePtr& texture() const;

 private:
  void layout() const;
  // Pixels per unit the text is laid out at: its stage's display's; one not
  // on a stage yet is laid out for the screen the fonts are set up for.
  float pixelScale() const;

  std::string text_, font_;
  float size_, boxWidth_;
  Align align_;
  mutable StaleMark dirty_{this};
  mutable float scale_ = 0;  // pixels per unit the texture was made at
  mutable float w_ = 0, h_ = 0;
  mutable int lines_ = 0;
  mutable TexturePtr texture_;
};

}  // namespace engine
