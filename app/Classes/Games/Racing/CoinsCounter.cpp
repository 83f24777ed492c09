/*
 * Shows the coin total held in GameConfig as right-aligned text on a background, with a flash
 * image over it that fades after each change. The total is read afresh at construction and at
 * every update, and the counter keeps no copy of it.
 */
#include "app/Classes/Games/Racing/CoinsCounter.h"

#include "app/AppContext.h"
#include "app/Classes/Games/Racing/GameConfig.h"

namespace app {

double CoinsCounter::total() const {
  return ctx_.modules.of<GameConfig>().global_coin_count;
}

std::shared_ptr<CoinsCounter> CoinsCounter::construct(AppContext& ctx) {
  auto counter = std::make_shared<CoinsCounter>(ctx);
  counter->anchorX = counter->anchorY = 0;
  auto& res = ctx.platform.resources;
  counter->background = engine::Image::load(res, kBackground, kWidth, kHeight);
  counter->background->anchorX = counter->background->anchorY = 0;
  counter->insert(counter->background);

  TextStyle style;
  style.color = "ffffff";
  style.font = kFont;
  style.ax = 0;
  style.ay = 0;
  counter->text = Text::renderWithStyle(ctx, counter->total(), kTextSize, style);
  counter->insert(counter->text);
  counter->text->y = (kHeight - counter->text->mainText()->height()) / 2;
  counter->placeText();

  counter->flash = engine::Image::load(res, kFlash, kFlashWidth, kFlashHeight);
  counter->flash->anchorX = counter->flash->anchorY = 0;
  counter->flash->x = kFlashX;
  counter->flash->y = (kHeight - kFlashHeight) / 2;
  counter->flash->blendMode = engine::BlendMode::Screen;
  counter->flash->alpha = 0;
  counter->insert(counter->flash);
  return counter;
}

void CoinsCounter::placeText() {
  // Right-aligned by width, so the text must be set first: 126.25 - 21 puts the right end at
  // 105.25, and a text 30 wide starts at 75.25.
  text->x = kWidth - kTextInset - text->mainText()->width();
}

void CoinsCounter::update() {
  text->setText(total());
  placeText();
  auto& tweens = ctx_.runtime.tweens();
  // A fade still running from the previous coin would go on lowering the alpha that is raised
  // again here.
  if (flashTween_) tweens.cancel(flashTween_);
  flash->alpha = kFlashAlpha;
  engine::TweenParams p;
  p.props = {{engine::Prop::Alpha, 0}};
  p.time = kFlashMs;
  flashTween_ = tweens.to(flash, std::move(p));
}

}  // namespace app
