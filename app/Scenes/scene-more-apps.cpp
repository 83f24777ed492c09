/*
 * Shows the configured app banners as pages of a slide view and leads from a banner to its store
 * page. create() asks bannersForVisit() for the order, builds one page per banner and hands the
 * pages to the slide view. The order lives in MoreAppsMemory, outside the screen object, so later
 * visits in the same run find it again. A tap goes through openStore() and the parental gate,
 * while the back mark and the back key both end in goBack().
 */
#include "app/Scenes/scene-more-apps.h"

#include <utility>

#include "app/Classes/Ads.h"
#include "app/Classes/Analytics.h"
#include "app/Classes/Util/Director.h"
#include "app/Classes/Util/Shuffle.h"
#include "app/Scenes/shell-common.h"
#include "app/common/comp_backbutton.h"
#include "app/common/comp_slideView_info.h"
#include "engine/core/Gestures.h"
#include "engine/core/Shapes.h"
#include "engine/render/Image.h"

namespace app {

namespace {
constexpr engine::Color kBackdrop{0.149f, 0.376f, 0.667f, 1};  // 2660AA
constexpr float kBannerW = 614.4f, kBannerH = 300;
constexpr float kTapSlop = 10;
}  // namespace

// Each call counts as a visit, so it belongs in create() once and not in a getter. Counts 1 to 3
// give the configured order. A run that starts with a count above 3 shuffles on its first visit
// and keeps that order for the visits after it.
std::vector<AppBanner> bannersForVisit(AppContext& ctx) {
  const int64_t count = ctx.settings.countMoreAppsVisit();

  MoreAppsMemory& memory = ctx.modules.of<MoreAppsMemory>();
  const std::vector<AppBanner>& configured = ctx.themeConf->app_banners;
  if (count > 3 && !memory.has_shuffled) {
    // Places are shuffled, not banners, so pictures and links still come from the theme. With
    // three banners the order 2, 0, 1 shows the third, the first and the second.
    std::vector<size_t> order(configured.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    shuffle(ctx.runtime.random(), order);
    memory.app_banner_order = std::move(order);
    memory.has_shuffled = true;
  }
  if (!memory.has_shuffled) return configured;
  std::vector<AppBanner> shown;
  // A remembered place beyond the end of the configured list is skipped, which keeps the index in
  // range.
  for (size_t i : memory.app_banner_order)
    if (i < configured.size()) shown.push_back(configured[i]);
  return shown;
}

void SceneMoreApps::create(const SceneParams&) {
  auto& res = ctx.platform.resources;
  const float W = visibleWidth(ctx), H = visibleHeight(ctx);
  const float ox = ctx.runtime.display().screenOriginX, oy = ctx.runtime.display().screenOriginY;

  auto backdrop = view().add<engine::Rect>(ox, oy, W, H + 100);
  backdrop->anchorX = backdrop->anchorY = 0;
  backdrop->setFillColor(kBackdrop);

  auto logo = engine::Image::load(res, "common/Images/parents/logo.png", 123, 51);
  logo->x = ox + W / 2;
  // The logo is placed by its middle, so its top edge lies 20 under the screen origin: 20 + 25.5 =
  // 45.5.
  logo->y = oy + 20 + 51.0f / 2;
  view().insert(logo);

  banners_ = bannersForVisit(ctx);
  std::vector<engine::ObjectPtr> pages;
  for (const auto& banner : banners_) {
    auto page = std::make_shared<engine::Group>();
    // The transparent rectangle spans the whole screen, so a page is as large as the view and not
    // just as large as its banner.
    auto frame = page->add<engine::Rect>(0, 0, W, H);
    frame->anchorX = frame->anchorY = 0;
    frame->setFillColor({1, 1, 1, 0});
    auto picture = engine::Image::load(res, banner.image, kBannerW, kBannerH);
    picture->x = W / 2;
    picture->y = H / 2;
    picture->name = banner.apk;
    page->insert(picture);
    pictures_.push_back(picture);

    // A tap opens the store page; the touch goes on to the slide view, so a
    // drag on the banner turns the pages.
    const std::string apk = banner.apk;
    engine::onTap(*picture, {.slop = kTapSlop}, engine::Claim::None,
                  [this, apk] { openStore(apk); });
    pages.push_back(page);
  }

  auto holder = view().add<engine::Group>();
  auto holderBack = holder->add<engine::Rect>(ox, oy, W, H);
  holderBack->anchorX = holderBack->anchorY = 0;
  holderBack->setFillColor({1, 1, 1, 1});
  holderBack->alpha = 0.01f;
  // The pages are moved into the slide view, so the local vector is not to be used after this
  // call. The callback lets the slide view play its sounds through the screen's context.
  slides_ =
      SlideViewInfo::make(ctx.runtime, res, std::move(pages), {.shownav = true, .showpage = true},
                          {}, 0, 70, [this](const std::string& key) { playEffect(ctx, key); });
  holder->insert(slides_);

  back_ = engine::Image::load(res, "common/Images/parents/btnback.png", 45, 45);
  back_->anchorX = back_->anchorY = 0;
  back_->x = ox + 10;
  back_->y = oy + 10;
  view().insert(back_);
  attachPressMark(ctx.runtime, back_,
                  {.left = 5,
                   .top = 2,
                   .right = 5,
                   .bottom = 5,
                   .onPress = {},
                   .onAct =
                       [this] {
                         playEffect(ctx, "button");
                         // enter() pushed a handler for the back key, and this way out does not go
                         // through that key, so the entry is taken off here. Otherwise it would
                         // stay on the stack after the screen is left.
                         ctx.backbutton->pop();
                         goBack(ctx);
                       },
                   .tinted = {}});
}

// Unlike the home and language screens, this one pushes its handler without a reset, so entries
// below it remain.
void SceneMoreApps::enter(const SceneParams&) {
  ctx.scenes.discardAllExceptCurrent();
  // The handler may outlive the screen on the stack: it holds only the context.
  ctx.backbutton->push([&c = ctx] { goBack(c); });
  logSceneEnter(ctx, usage::kMoreAppsShow);
  ctx.ads->hideAd();
}

void SceneMoreApps::goBack(AppContext& c) {
  c.director->animateBottomTo(c.director->previousScene);
}

void SceneMoreApps::openStore(const std::string& apk) {
  // Leaving the app is for grown-ups: the store opens only past the gate.
  openParentalGate(ctx, view(), [this, apk] {
    // The logging sits inside the gate's callback, so a tap that does not get past the gate is not
    // recorded as an opened link. The callback holds its own copy of apk, because it may run after
    // openStore() has returned.
    logSceneEnter(ctx, usage::appLinkOpen(apk));
    // A link the system cannot open is ignored.
    ctx.platform.native.openURL(kStoreLink + apk);
  });
}

}  // namespace app
