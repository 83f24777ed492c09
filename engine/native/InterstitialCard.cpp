/*
 * Lays out a shade, a card, a badge and two texts around the centre of the visible screen, added
 * back to front. Input is handled on the group itself: the touch handler remembers a press, and
 * the tap handler closes only after one.
 */
#include "engine/native/InterstitialCard.h"

#include <algorithm>

#include "engine/core/Shapes.h"
#include "engine/render/Text.h"

namespace engine {

InterstitialCard::InterstitialCard(const Display& d, const std::string& source,
                                   std::function<void()> onTap) {
  name = "interstitial";
  float w = std::max(d.actualContentWidth, d.contentWidth);
  float h = std::max(d.actualContentHeight, d.contentHeight);
  if (!(w > 0) || !(h > 0)) w = 480, h = 320;
  const float left = d.screenOriginX, top = d.screenOriginY;
  const float cx = left + w / 2, cy = top + h / 2;

  auto shade = add<Rect>(cx, cy, w, h);
  shade->setFillColor({0.05f, 0.06f, 0.1f, 0.92f});

  // The fallback screen of 480 by 320 gives a card of 336 by 192; the caps take over above 800
  // wide or about 567 high.
  const float cw = std::min(w * 0.7f, 560.0f), ch = std::min(h * 0.6f, 340.0f);
  auto card = add<RoundedRect>(cx, cy, cw, ch, 18);
  card->setFillColor({0.98f, 0.83f, 0.25f, 1});
  card->setStrokeColor({1, 1, 1, 1});
  card->strokeWidth = 4;
  auto badge = add<Circle>(cx, cy - ch * 0.12f, std::min(cw, ch) * 0.18f);
  badge->setFillColor({0.93f, 0.35f, 0.3f, 1});

  auto title =
      add<Text>("Advertisement", "", std::max(14.0f, ch * 0.11f), cw - 40, Text::Align::Center);
  title->x = cx;
  title->y = cy + ch * 0.2f;
  title->setTextColor({0.15f, 0.12f, 0.1f, 1});
  auto hint = add<Text>(source + " - tap to close", "", std::max(10.0f, ch * 0.06f), cw - 40,
                        Text::Align::Center);
  hint->x = cx;
  hint->y = cy + ch * 0.36f;
  hint->setTextColor({0.3f, 0.25f, 0.2f, 1});

  on<TouchEvent>([this](TouchEvent& e) {
    // Ended leaves the flag alone, so it is still set if the tap arrives afterwards.
    if (e.phase == TouchPhase::Began) pressed_ = true;
    if (e.phase == TouchPhase::Cancelled) pressed_ = false;
    return true;
  });
  on<TapEvent>([this, onTap = std::move(onTap)](TapEvent&) {
    // A tap whose press began before the card appeared is swallowed without closing it. The flag
    // is cleared before onTap, which may remove the card.
    if (!pressed_) return true;
    pressed_ = false;
    if (onTap) onTap();
    return true;
  });
}

}  // namespace engine
