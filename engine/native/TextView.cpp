/*
 * Builds a panel that shows a text in a vertical scroll view, with an optional backing card and an
 * optional badge that runs a callback. The constructor does everything: it adds the card, the
 * scroll view with its paragraphs, then the badge, so the badge is the last child. fill() writes
 * into scroll_, so it runs only once that is set.
 */
#include "engine/native/TextView.h"

#include <algorithm>

#include "engine/core/Shapes.h"
#include "engine/render/Text.h"

namespace engine {

TextView::TextView(Runtime& rt, const WebViewRequest& r, const std::string& text,
                   std::function<void()> onClose) {
  anchorX = 0;
  anchorY = 0;
  x = r.x;
  y = r.y;
  name = "webview";
  const float w = r.width, h = r.height;
  if (!r.transparent) {
    auto back = add<RoundedRect>(w / 2, h / 2, w, h, 8);
    back->setFillColor({1, 1, 1, 1});
    back->setStrokeColor({0, 0, 0, 0.25f});
    back->strokeWidth = 1;
  }
  ScrollView::Options o;
  o.width = w;
  o.height = h;
  scroll_ = add<ScrollView>(rt, o);
  // The column leaves room for the padding and the badge: a panel 320 wide gives 320 - 24 - 32 =
  // 264. The floor of 1 keeps the width positive on a very narrow panel.
  fill(text, r.transparent ? Color{1, 1, 1, 1} : Color{0.1f, 0.1f, 0.12f, 1},
       std::max(1.0f, w - 2 * kPadding - 2 * kCloseRadius));

  // Without a mark close_ stays null and onClose is dropped uncalled.
  if (!r.closeMark) return;
  // The close mark: a round badge with a cross, half outside the top right corner.
  auto mark = add<Group>();
  mark->x = w - kCloseRadius / 2;
  mark->y = kCloseRadius / 2;
  auto disc = mark->add<Circle>(0, 0, kCloseRadius);
  disc->setFillColor({0.15f, 0.15f, 0.18f, 0.9f});
  disc->setStrokeColor({1, 1, 1, 1});
  disc->strokeWidth = 2;
  const float k = kCloseRadius * 0.4f;
  for (const float s : {1.0f, -1.0f}) {
    auto bar = mark->add<Line>(-k, -k * s, k, k * s);
    bar->setStrokeColor({1, 1, 1, 1});
    bar->strokeWidth = 3;
  }
  mark->on<TouchEvent>([](TouchEvent&) { return true; });
  mark->on<TapEvent>([onClose = std::move(onClose)](TapEvent&) {
    if (onClose) onClose();
    return true;
  });
  close_ = mark;
}

// One text object a paragraph, stacked, so that no single texture grows with the file.
void TextView::fill(const std::string& text, Color color, float boxWidth) {
  float top = kPadding;
  size_t start = 0;
  // With <= an empty text still gets one pass, and a final newline adds one blank paragraph.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string para = text.substr(start, end - start);
    if (!para.empty() && para.back() == '\r') para.pop_back();
    if (para.find_first_not_of(" \t") == std::string::npos) {
      top += kTextSize * 0.6f;
    } else {
      auto t = scroll_->content().add<Text>(para, "", kTextSize, boxWidth);
      t->anchorX = 0;
      t->anchorY = 0;
      t->x = kPadding;
      t->y = top;
      t->setTextColor(color);
      top += std::max(t->height(), kTextSize) + kTextSize * 0.3f;
    }
    start = end + 1;
  }
  scroll_->setScrollHeight(top + kPadding);
}

}  // namespace engine
