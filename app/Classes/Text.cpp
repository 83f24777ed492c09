/*
 * Builds a line of text as a group of up to three layers: a black shadow, the coloured main text
 * and a glossy canvas. The renderWithStyle overloads all lead to the one taking a string and a
 * style record, and numbers become strings through textOf on the way. The group keeps pointers to
 * its layers, which the setters use later to change text and colour.
 */
#include "app/Classes/Text.h"

#include <cmath>
#include <cstdio>

#include "app/AppContext.h"
#include "engine/core/Trace.h"
#include "engine/render/Image.h"
#include "engine/render/Snapshot.h"

namespace app {

engine::Color Text::hexColor(const std::string& hex) {
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  // The length is checked first, so the loop never reads past the end; a leading "#" makes the
  // string invalid.
  bool ok = hex.size() == 6;
  for (size_t i = 0; ok && i < 6; ++i) ok = digit(hex[i]) >= 0;
  if (!ok) {
    engine::console("Text: not a colour: " + hex);
    return {1, 1, 1, 1};
  }
  auto part = [&](size_t i) {
    // Two digits make one channel: "ff8000" gives 255, 128 and 0, so about 1, 0.5 and 0.
    return static_cast<float>(digit(hex[i]) * 16 + digit(hex[i + 1])) / 255.0f;
  };
  return {part(0), part(2), part(4), 1};
}

std::string Text::textOf(double number) {
  // Whole numbers below 1e15 are printed in full, where "%.14g" would turn 1e14 into "1e+14". The
  // rest keep 14 significant digits, which hides rounding noise: 0.1 + 0.2 shows as "0.3".
  if (std::isfinite(number) && number == std::floor(number) && std::fabs(number) < 1e15) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", number);
    return buf;
  }
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.14g", number);
  return buf;
}

std::shared_ptr<Text> Text::renderWithStyle(AppContext& ctx, const std::string& text, float size) {
  // The record is dropped after the call, so each such text draws its own random colour.
  TextStyle style;
  return renderWithStyle(ctx, text, size, style);
}

std::shared_ptr<Text> Text::renderWithStyle(AppContext& ctx, double number, float size,
                                            TextStyle& style) {
  return renderWithStyle(ctx, textOf(number), size, style);
}

std::shared_ptr<Text> Text::renderWithStyle(AppContext& ctx, double number, float size) {
  return renderWithStyle(ctx, textOf(number), size);
}

std::shared_ptr<Text> Text::renderWithStyle(AppContext& ctx, const std::string& text, float size,
                                            TextStyle& style) {
  // 1. The defaults, written into the caller's record.
  if (!style.font) style.font = kFont;
  // Without ax, a given ay is dropped too: ay = 1 alone ends as 0.
  if (!style.ax) {
    style.ax = 0;
    style.ay = 0;
  }
  if (!style.ay) style.ay = 0;
  if (!style.shadow) style.shadow = true;
  if (!style.shadowX) style.shadowX = 1;
  if (!style.shadowY) style.shadowY = 1;
  if (!style.gradient) style.gradient = false;
  // The drawn colour stays in the caller's record, so a record used again gives the next text the
  // same colour.
  if (!style.color) {
    const int i = ctx.runtime.random().integer(0, static_cast<int>(colors.size()) - 1);
    style.color = std::string(colors[static_cast<size_t>(i)]);
  }
  const engine::Color color = hexColor(*style.color);

  auto group = std::make_shared<Text>();
  auto makeText = [&] {
    auto t = std::make_shared<engine::Text>(text, *style.font, size);
    t->setFillColor(color);
    return t;
  };

  // 2. The main text.
  auto main = makeText();
  main->anchorX = *style.ax;
  main->anchorY = *style.ay;

  // 3. The gloss: the text rendered with the overlay image composed onto it.
  std::shared_ptr<engine::Snapshot> canvas;
  // The canvas takes its size from the main text, so that must exist first. Both then lie with
  // their bottom centre at the origin, whatever ax and ay say: a text of 100 by 30 starts at (-50,
  // -30).
  if (*style.gradient) {
    canvas = std::make_shared<engine::Snapshot>(main->width(), main->height());
    canvas->anchorX = 0.5f;
    canvas->anchorY = 1;
    canvas->x = -0.25f;
    canvas->y = -0.25f;
    auto inside = makeText();
    inside->anchorX = inside->anchorY = 0.5f;  // the canvas's origin is its centre
    canvas->group().insert(inside);
    // The shift varies the gloss from text to text. The 320 image still reaches at least 160 - 30
    // = 130 from the centre on every side.
    const float r1 = static_cast<float>(ctx.runtime.random().integer(-30, 30));
    const float r2 = static_cast<float>(ctx.runtime.random().integer(-30, 30));
    auto gloss = engine::Image::load(ctx.platform.resources, kGradientImage, 320, 320);
    gloss->anchorX = gloss->anchorY = 0;
    gloss->x = -160 + r1;
    gloss->y = -160 + r2;
    canvas->group().insert(gloss);
    // Source-in keeps the gloss only where the letters are; added at half strength, it brightens
    // the text below.
    canvas->setSourceIn(gloss);
    canvas->blendMode = engine::BlendMode::Add;
    canvas->alpha = 0.5f;
    // A fresh main text takes the first one's place, its bottom centre at the origin.
    main = makeText();
    main->anchorX = main->anchorY = 0;
    main->x = -main->width() / 2;
    main->y = -main->height();
  }

  // 4. The shadow: a black copy lying like the main text, a little off.
  if (*style.shadow) {
    // Copies the main text's anchor and position, so it must follow the gloss step, which may
    // replace that text. It is inserted first to lie behind.
    auto shadow = makeText();
    shadow->setFillColor({0, 0, 0, 1});
    shadow->anchorX = main->anchorX;
    shadow->anchorY = main->anchorY;
    shadow->x = main->x + *style.shadowX;
    shadow->y = main->y + *style.shadowY;
    shadow->alpha = kShadowAlpha;
    group->insert(shadow);
    group->shadow_ = shadow;
  }
  // 5. The main text, then the canvas.
  group->insert(main);
  group->main_ = main;
  if (canvas) {
    group->insert(canvas);
    group->canvas_ = canvas;
  }
  return group;
}

void Text::setTextColor(const std::string& hex) {
  // A malformed colour turns the text white instead of leaving it unchanged.
  if (main_) main_->setFillColor(hexColor(hex));
}

void Text::setText(const std::string& text) {
  if (main_) main_->setText(text);
  if (shadow_) shadow_->setText(text);
}

void Text::setText(double number) {
  setText(textOf(number));
}

}  // namespace app
