/*
 * Builds the shade, panel and button row of a mini-game dialog and animates their entrance. A
 * derived dialog calls build() first, because addButton() inserts into the panel and
 * layoutButtons() measures its image. layoutButtons() then stores each button's resting y, from
 * which hideButtons() offsets and to which slideIn() returns. A released button dispatches its
 * section on the dialog, and the owner decides what follows.
 */
#include "app/Classes/Games/GameDialog.h"

#include "app/AppContext.h"
#include "app/common/comp_sound-control.h"
#include "app/config.h"
#include "engine/core/Gestures.h"
#include "engine/render/Compose.h"
#include "engine/render/SdlTexture.h"

namespace app {

namespace {

constexpr float kTitleTop = 30;
// The backdrop: #4B3620 at 0.75 out to half the screen's size, at full
// opacity from three quarters on, multiplied onto what lies beneath.
constexpr engine::Color kShadeInner{0x4b / 255.f, 0x36 / 255.f, 0x20 / 255.f, 0.75f};
constexpr engine::Color kShadeOuter{0x4b / 255.f, 0x36 / 255.f, 0x20 / 255.f, 1};
constexpr int kShadePixels = 64;

// The gradient is rendered on the first call and kept in a function static, so later dialogs share
// one small texture that the backdrop stretches over the screen.
std::shared_ptr<engine::SdlTexture> shadeTexture() {
  static const std::shared_ptr<engine::SdlTexture> texture =
      engine::SdlTexture::make(engine::compose::radialGradient(
          kShadePixels, kShadePixels, kShadeInner, kShadeOuter, {0.5f, 0.5f}, 0.5f, 0.75f));
  return texture;
}

}  // namespace

GameDialog::GameDialog(AppContext& ctx) : ctx_(ctx), sheet_(GameDialogs(ctx.platform.resources)) {}

void GameDialog::build(const std::string& panelFrame, const std::string& titleFrame) {
  const auto& d = ctx_.runtime.display();
  alpha = 0;
  isHitTestable = true;  // transparent, yet its backdrop swallows touches

  backdrop_ = add<engine::Rect>(d.screenOriginX, d.screenOriginY, d.actualContentWidth,
                                d.actualContentHeight);
  backdrop_->anchorX = backdrop_->anchorY = 0;
  backdrop_->fill.texture = shadeTexture();
  backdrop_->blendMode = engine::BlendMode::Multiply;
  backdrop_->isHitTestable = true;
  engine::swallowTouches(*backdrop_);

  panel_ = add<engine::Group>();
  panelImage_ = sheet_.newImage(panelFrame);
  // A missing frame leaves a 1 x 1 picture in its place, so the width() calls for the title and
  // the button row have an object to ask.
  if (!panelImage_) panelImage_ = std::make_shared<engine::Image>(nullptr, 1, 1);
  panelImage_->anchorX = panelImage_->anchorY = 0;
  panelImage_->xScale = panelImage_->yScale = globalScale;
  panel_->insert(panelImage_);

  title_ = sheet_.newImage(titleFrame);
  if (title_) {
    title_->anchorX = 0.5f;
    title_->anchorY = 0;
    title_->xScale = title_->yScale = globalScale;
    // width() does not include xScale, so the factor is applied by hand here and in
    // layoutButtons().
    title_->x = panelImage_->width() * globalScale / 2;
    title_->y = kTitleTop;
    panel_->insert(title_);
  }
}

void GameDialog::addButton(const std::string& frame, const std::string& section) {
  auto img = sheet_.newImage(frame);
  if (!img) img = std::make_shared<engine::Image>(nullptr, 59, 61);
  img->anchorX = img->anchorY = 0;
  img->xScale = img->yScale = globalScale;
  img->name = section;
  panel_->insert(img);
  img->on<engine::TouchEvent>([this, section](engine::Event& ev) {
    auto* e = ev.as<engine::TouchEvent>();
    if (e && e->phase == engine::TouchPhase::Ended) {
      // The dialog may go with the report: keep it for the click.
      auto self = shared_from_this();
      ButtonSelected selected;
      selected.section = section;
      dispatchEvent(selected);
      ctx_.sound_controls->play_effect(kClick);
    }
    return true;
  });
  buttons_.push_back({img, section, 0});
}

// With a panel 425 wide, two buttons 100 wide (all scaled) and a gap of 25, the row takes 225 and
// starts at x = 100, the second button at 225. An empty row skips the gap term, whose size() - 1
// would wrap around.
void GameDialog::layoutButtons(float gap, float top) {
  float width = 0;
  for (const Row& b : buttons_) width += b.image->width() * globalScale;
  if (!buttons_.empty()) width += gap * static_cast<float>(buttons_.size() - 1);
  float x = (panelImage_->width() * globalScale - width) / 2;
  for (Row& b : buttons_) {
    b.image->x = x;
    b.image->y = b.y = top;
    x += b.image->width() * globalScale + gap;
  }
}

std::shared_ptr<engine::Image> GameDialog::button(const std::string& section) const {
  for (const Row& b : buttons_)
    if (b.section == section) return b.image;
  return nullptr;
}

void GameDialog::hideButtons() {
  for (Row& b : buttons_) {
    b.image->alpha = 0;
    // Offset from the stored place rather than the current y, so a second call does not push the
    // button lower: a top of 250 gives 290 each time.
    b.image->y = b.y + kSlide;
  }
}

void GameDialog::slideIn(size_t index, double delay) {
  if (index >= buttons_.size()) return;
  const Row& b = buttons_[index];
  engine::TweenParams t;
  t.props = {{engine::Prop::Y, b.y}, {engine::Prop::Alpha, 1.f}};
  t.time = kButtonInMs;
  t.delay = delay;
  t.transition = engine::easing::outExpo;
  t.onStart = [this](engine::DisplayObject*) { ctx_.sound_controls->play_effect(kAppearing); };
  ctx_.runtime.tweens().to(b.image, std::move(t));
}

// The dialog must be held by a shared_ptr, and `done` must hold a callable, as it is invoked
// unchecked.
void GameDialog::fadeIn(double ms, std::function<void()> done) {
  alpha = 0;
  engine::TweenParams t;
  t.props = {{engine::Prop::Alpha, 1.f}};
  t.time = ms;
  t.transition = engine::easing::outExpo;
  t.onComplete = [done = std::move(done)](engine::DisplayObject*) { done(); };
  ctx_.runtime.tweens().to(shared_from_this(), std::move(t));
}

}  // namespace app
