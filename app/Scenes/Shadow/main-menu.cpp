/*
 * Builds the chooser of shadow slides as a row of masked preview pages inside a Slider. create
 * makes one page per entry of shadow_slides and shares it between pages_ and the slider; a tap on
 * a page goes through open to the play screen with the slide's number. enter sets the back key and
 * shows the advertisement panel, exit hides that panel and loads it again, and destroy empties the
 * pages.
 */
#include "app/Scenes/Shadow/main-menu.h"

#include "app/Assets/ThemeConfig.h"
#include "app/Classes/Ads.h"
#include "app/Classes/Analytics.h"
#include "app/Classes/BackButton.h"
#include "app/Classes/Background.h"
#include "app/Classes/MoreAppsButton.h"
#include "app/Classes/Shadow/Slide.h"
#include "app/Classes/Slider.h"
#include "app/Classes/Util/Director.h"
#include "app/common/comp_backbutton.h"
#include "app/common/comp_sound-control.h"
#include "engine/core/Gestures.h"

namespace app {

namespace {
constexpr const char* kFrameImage = "Assets/Interface/slider-big-green.png";
constexpr const char* kMaskImage = "Assets/jigsaw/Common/thumb-clip.png";
}  // namespace

std::shared_ptr<ShadowPage> ShadowMainMenu::makePage(int i) {
  engine::Resources& res = ctx.platform.resources;
  auto page = std::make_shared<ShadowPage>();
  page->index = i;
  page->xScale = page->yScale = kPageScale;

  // Every silhouette shown, none blinking: the page never changes, so its
  // masked image is composed once and then drawn from its texture.
  page->preview = Slide::construct(ctx, "slide" + std::to_string(i), true);
  // The preview is shrunk from the slide's own size to 1024 / 3.63, about 282, by 768 / 3.63,
  // about 212, which leaves a margin inside the 297 by 223 frame.
  page->preview->xScale = kPreviewWidth / Slide::kWidth;
  page->preview->yScale = kPreviewHeight / Slide::kHeight;
  page->preview->x = kPreviewLeft;
  page->preview->y = kPreviewTop;
  page->insert(page->preview);

  // The frame goes in after the preview so that it is drawn over the preview's edges. Its top left
  // corner sits on the page's origin, and the mask position below relies on that.
  auto frame = engine::Image::load(res, kFrameImage, kFrameWidth, kFrameHeight);
  frame->anchorX = frame->anchorY = 0;
  page->insert(frame);

  page->setMask(res.texture(kMaskImage));
  page->maskScaleX = page->maskScaleY = kMaskScale;
  // Half the frame's size centres the mask on the frame, at 148.5 and 111.5.
  page->maskX = kFrameWidth / 2;
  page->maskY = kFrameHeight / 2;

  // The page shares its touch with the slider under it: a swipe turns the page.
  engine::onTap(*page, {.slop = kTapTolerance}, engine::Claim::None, [this, i] { open(i); });
  return page;
}

void ShadowMainMenu::create(const SceneParams& params) {
  engine::Group& v = view();
  v.insert(Background::construct(ctx));

  pages_.clear();
  SliderOptions o;
  const int count = static_cast<int>(ctx.themeConf->shadow_slides.size());
  // Slides count from 1, as their keys do ("slide1" is the first), so page i is stored at pages_[i
  // - 1].
  for (int i = 1; i <= count; ++i) {
    pages_.push_back(makePage(i));
    o.images.push_back(pages_.back());
  }
  // The slider's usual pace, sensitivity and dots; the pages 20 units up,
  // their neighbours peeking in.
  o.slideTopPadding = -20;
  o.showNext = true;
  slider_ = Slider::construct(ctx, o);
  // The slider may be missing, so it is tested here and again in exit.
  if (slider_) {
    slider_->y = -20;
    v.insert(slider_);
    if (params.slide_index) slider_->jumpToSlide(*params.slide_index, 0);
  }

  BackButtonOptions home;
  home.name = "button-home";
  BackButton::construct(ctx, v, ctx.director->home, home);
  MoreAppsButton::construct(ctx, v, scene::more_apps);
}

void ShadowMainMenu::open(int i) {
  ctx.sound_controls->play_effect("button");
  ctx.analytics->selectContent(usage::kSceneEnter, usage::shadowSlideSelected(i));
  SceneParams p;
  p.slide_index = i;
  ctx.director->animateBottomTo(scene::shadow::shadow, p);
}

void ShadowMainMenu::enter(const SceneParams&) {
  ctx.scenes.discardAllExceptCurrent();
  ctx.backbutton->reset();
  AppContext& app = ctx;
  ctx.backbutton->push([&app] { app.director->animateBottomTo(app.director->home); });
  ctx.ads->showPanel();
}

void ShadowMainMenu::exit() {
  if (slider_) slider_->clean();
  ctx.ads->hidePanel();
  ctx.ads->loadPanel();
}

void ShadowMainMenu::destroy() {
  // The slider was given the same page pointers, so each page is emptied first instead of counting
  // on pages_ being the last holder.
  for (auto& page : pages_) page->clear();
  pages_.clear();
  slider_.reset();
}

}  // namespace app
