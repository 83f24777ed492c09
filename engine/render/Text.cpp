/*
 * Keeps a text's appearance as one cached texture and draws it as a tinted quad. The setters only
 * mark the layout stale; the size getters, the bounds and draw() each call layout() first, which
 * rebuilds the texture when something changed or the pixel scale differs. Layout works in whole
 * pixels through TextLayout and converts the results back to content units.
 */
#include "engine/render/Text.h"

#include <cmath>

#include "engine/core/Geometry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/render/Compose.h"
#include "engine/render/Fonts.h"
#include "engine/render/TextLayout.h"

namespace engine {

Text::Text(std::string text, std::string font, float size, float boxWidth, Align align)
    : text_(std::move(text)),
      font_(std::move(font)),
      size_(size > 0 ? size : 16),
      boxWidth_(boxWidth),
      align_(align) {}

// Setting the same text again keeps the texture, so this is cheap to call every frame.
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
  // The scale is compared as well because moving to a stage with another content scale changes it
  // without any setter being called.
  if (!dirty_ && scale == scale_) return;
  dirty_ = false;
  scale_ = scale;
  Fonts& fonts = Fonts::shared();
  // The font is opened at its pixel size: 16 units at scale 1.5 gives 24. It never goes below 1.
  const int px = std::max(1, static_cast<int>(std::lround(size_ * scale)));
  TTF_Font* primary = fonts.open(fonts.resolve(font_), px);
  texture_.reset();
  lines_ = 0;
  // Without a font the text still has a size, one line high, but no texture, so draw() shows
  // nothing.
  if (!primary) {
    w_ = std::max(0.0f, boxWidth_);
    h_ = size_;
    return;
  }
  TextLayout shaper(primary);
  for (const auto& f : fonts.fallbacks()) shaper.addFallback(fonts.open(f, px));
  // Rounded down so that wrapped lines stay inside the box; 0 tells the shaper not to wrap.
  const int maxW = boxWidth_ > 0 ? static_cast<int>(std::floor(boxWidth_ * scale)) : 0;
  const std::vector<TextLine> lines = shaper.lines(text_, maxW);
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
  // A boxed text is as wide as its box even when its lines are shorter, which leaves the room that
  // alignment shares out. With 100 pixels and a line of 60, free is 40 and a centred line starts
  // at 20.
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
  // The anchor uses the measured size but the quad uses the texture's. A box of 33.5 units at
  // scale 1 has a texture 33 pixels wide, which is drawn at 33 units and not stretched.
  const Bounds b = Bounds::of(-anchorX * w_, -anchorY * h_, texture_->width() / scale_,
                              texture_->height() / scale_);
  geometry::drawQuad(ctx, texture_.get(), b, c, blendMode);
}

}  // namespace engine
