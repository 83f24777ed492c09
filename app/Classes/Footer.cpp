/*
 * Lays out the buttons from their measured widths, then connects their presses. Three of them
 * leave as events on the footer itself, while the rating and the music are dealt with here. No
 * separate music flag is kept: which of the two music buttons is visible is the state that the
 * next touch flips.
 */
#include "app/Classes/Footer.h"

#include "app/AppContext.h"
#include "app/Assets/ThemeConfig.h"
#include "app/common/comp_parental-gate.h"
#include "app/common/comp_sound-control.h"

namespace app {

namespace {

std::shared_ptr<Button> footerButton(AppContext& ctx, engine::Group& parent, const char* frame) {
  ButtonOptions o;
  o.off = o.on = frame;
  o.parent = &parent;
  o.sc = 1;
  return Button::constructFromSheet(ctx, o);
}

}  // namespace

std::shared_ptr<Footer> Footer::construct(AppContext& ctx, engine::Group& parent) {
  auto footer = std::make_shared<Footer>(ctx);
  parent.insert(footer);
  footer->build();
  return footer;
}

void Footer::build() {
  const float W = ctx_.runtime.display().actualContentWidth;

  info_ = footerButton(ctx_, *this, "button-info");
  rate_ = footerButton(ctx_, *this, "button-like");
  rate_->x = info_->x + info_->width() + kGap;

  music_ = add<engine::Group>();
  music_->anchorX = music_->anchorY = 0;
  musicOn_ = footerButton(ctx_, *music_, "button-music-on");
  musicOff_ = footerButton(ctx_, *music_, "button-music-off");
  // Only the exact word "off" starts the switch as off; an empty or other value counts as on.
  const bool off = ctx_.settings.music == "off";
  musicOn_->isVisible = !off;
  musicOff_->isVisible = off;
  music_->x = rate_->x + rate_->width() + kGap;

  moreApps_ = footerButton(ctx_, *this, "button-more-apps");
  moreApps_->x = (W - moreApps_->width()) / 2;

  language_ = footerButton(ctx_, *this, "button-language");
  language_->x = W - kLanguageRight - language_->width();

  TextStyle style;
  style.color = "ffffff";
  label_ = Text::renderWithStyle(ctx_, ctx_.settings.language, kLabelSize, style);
  insert(label_);
  label_->x = language_->x + (language_->width() - label_->width()) / 2;
  // Centred by the size of the rendered text, then raised by one unit: on a button 60 high at y 0,
  // a text 30 high gets y 14.
  label_->y = language_->y + (language_->height() - label_->height()) / 2 - 1;
  // The label lies over the button, so it must let the touches through to it.
  label_->isHitTestable = false;

  info_->onRelease([this] {
    InfoSelected e;
    dispatchEvent(e);
  });
  language_->onRelease([this] {
    LanguageSelected e;
    dispatchEvent(e);
  });
  moreApps_->onRelease([this] {
    MoreAppsSelected e;
    dispatchEvent(e);
  });
  rate_->onRelease([this] { askRating(); });
  // One listener on the group serves both buttons, and it acts on the release only.
  music_->on<engine::TouchEvent>([this](engine::TouchEvent& e) {
    if (e.phase == engine::TouchPhase::Ended) toggleMusic();
  });
}

void Footer::toggleMusic() {
  const bool on = !musicOn_->isVisible;
  musicOn_->isVisible = on;
  musicOff_->isVisible = !on;
  ctx_.sound_controls->switch_music(on);
}

void Footer::askRating() {
  // The gate covers the whole screen: it goes on top of the footer's owner.
  engine::Group* owner = parent();
  if (!owner) return;
  // The gate sits on the owner and may answer after the footer has gone, so the answer checks
  // `self` before it uses `this`.
  std::weak_ptr<engine::DisplayObject> self = weak_from_this();
  ParentalGate::ask(ctx_, *owner, [this, self] {
    if (self.expired()) return;
    engine::RatingRequest rating;
    rating.iOSAppId = ctx_.themeConf->appID;
    rating.androidStores = {kAndroidStore};
    ctx_.platform.native.showRatingPopup(rating);
  });
}

}  // namespace app
