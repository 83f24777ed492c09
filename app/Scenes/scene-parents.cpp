/*
 * Shows four information pages for parents, one at a time, with a tab bar to switch between them.
 * create() loads the contact settings, then builds the pages, the tabs, the back mark and the
 * privacy label. Pages, tabs and hot spots are kept in arrays by page number less one, and
 * selected_ holds the number of the page on show. A tap on a hot spot runs act(), which puts the
 * parental gate before open(), where the mail, store or social link is started.
 */
#include "app/Scenes/scene-parents.h"

#include "app/Assets/ThemeConfig.h"
#include "app/Classes/Analytics.h"
#include "app/Classes/Util/Director.h"
#include "app/Scenes/scene-privacy.h"
#include "app/Scenes/shell-common.h"
#include "app/common/comp_backbutton.h"
#include "engine/core/Gestures.h"
#include "engine/core/Shapes.h"
#include "engine/data/Json.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"

namespace app {

namespace {

constexpr engine::Color kBackdrop{0.149f, 0.376f, 0.667f, 1};  // 2660AA
constexpr float kLogoW = 184.5f, kLogoH = 76.5f, kLogoTop = 20;
// Four tabs fit the bar: their middles lie at 25, 81, 137 and 193, so the last one ends at 193 +
// 16.5 = 209.5 of 219.
constexpr float kBarW = 219, kBarH = 45, kTabSize = 33;

struct TabSpec {
  const char* plain;
  const char* selected;
};
// The order has to follow pageSpecs(), since tab i shows page i. A larger page count without new
// entries here would still compile and leave null paths for the extra tabs.
constexpr std::array<TabSpec, SceneParents::kPages> kTabs{{
    {"common/Images/parents/info.png", "common/Images/parents/info-on.png"},
    {"common/Images/parents/heart.png", "common/Images/parents/heart-on.png"},
    {"common/Images/parents/plus.png", "common/Images/parents/plus-on.png"},
    {"common/Images/parents/more.png", "common/Images/parents/more-on.png"},
}};

}  // namespace

// The table is built on the first call and shared afterwards, so the returned reference stays
// valid. Hot spots are given in the picture's unscaled units: cx counts from its middle, so a
// negative value lies to the left, and cy counts from its top edge.
const std::array<SceneParents::PageSpec, SceneParents::kPages>& SceneParents::pageSpecs() {
  using A = Action;
  static const std::array<PageSpec, kPages> specs{{
      {"common/Images/parents/kids.png", 528, 239, {{140, 30, 45, 190, A::Mail}}, 80, 270, 100},
      {"common/Images/parents/review.png",
       458,
       179,
       {{200, 179, -140, 85, A::Rate}},
       350,
       450,
       140},
      {"common/Images/parents/store.png", 538, 199, {{290, 50, 125, 174, A::Store}}, 140, 310, 120},
      {"common/Images/parents/connect.png",
       488,
       175,
       {{135, 120, -135, 120, A::Mail}, {135, 120, 125, 50, A::Social}},
       180,
       300,
       120},
  }};
  return specs;
}

void SceneParents::create(const SceneParams&) {
  auto& res = ctx.platform.resources;
  const float W = visibleWidth(ctx), H = visibleHeight(ctx);
  // Loaded before anything can be tapped, because open() takes the mail address, app id and links
  // from settings_.
  settings_ = parentsSettings(*ctx.themeConf, ctx.platform.files);

  auto backdrop = view().add<engine::Rect>(0, 0, W, H + 100);
  backdrop->anchorX = backdrop->anchorY = 0;
  backdrop->setFillColor(kBackdrop);

  auto logo = engine::Image::load(res, "common/Images/parents/logo.png", kLogoW, kLogoH);
  logo->x = W / 2;
  logo->y = kLogoTop + kLogoH / 2;
  view().insert(logo);

  // The pages go in before the tab bar, the back mark and the privacy label, so these controls
  // come later in the view than the full-screen pages.
  for (int n = 1; n <= kPages; ++n) buildPage(n);
  buildTabs();

  back_ = engine::Image::load(res, "common/Images/parents/btnback.png", 45, 45);
  back_->anchorX = back_->anchorY = 0;
  back_->x = back_->y = 10;
  view().insert(back_);
  attachPressMark(ctx.runtime, back_,
                  {.left = 5,
                   .top = 2,
                   .right = 5,
                   .bottom = 5,
                   .onPress = [this] { playEffect(ctx, "button"); },
                   .onAct =
                       [this] {
                         // Takes off the handler that enter() pushed, as leaving by this mark does
                         // not use the back key.
                         ctx.backbutton->pop();
                         goHome(ctx);
                       },
                   .tinted = {}});

  auto label = std::make_shared<engine::Text>("Privacy policy", "ZuvedoVuzeZiza.rov", 30);
  label->setFillColor({1, 1, 1, 1});
  label->anchorX = 1;
  label->x = W - 20;
  // Puts the label level with the logo's middle, 20 + 76.5 / 2 = 58.25.
  label->y = logo->y;
  view().insert(label);
  privacy_ = label;
  // A press marks it; a release on it while marked opens the notice. The
  // label does not take the touch.
  engine::onTap(*label, {}, engine::Claim::None,
                [this] { ctx.scenes.showOverlay(ScenePrivacy::kName); });
}

// Expects n from 1 to kPages. Picture and hot spots go into one content group and are scaled as a
// whole, so the spots stay on the parts of the picture they belong to at any screen size.
void SceneParents::buildPage(int n) {
  const PageSpec& spec = pageSpecs()[static_cast<size_t>(n - 1)];
  const float W = visibleWidth(ctx), H = visibleHeight(ctx);
  auto page = view().add<engine::Group>();
  page->name = "page" + std::to_string(n);
  auto frame = page->add<engine::Rect>(0, 0, W, H);
  frame->anchorX = frame->anchorY = 0;
  frame->isVisible = false;  // takes no touches

  auto content = page->add<engine::Group>();
  auto picture = engine::Image::load(ctx.platform.resources, spec.picture, spec.w, spec.h);
  picture->anchorX = 0.5f;
  picture->anchorY = 0;
  content->insert(picture);
  for (const HotSpot& spot : spec.spots) {
    auto rect = content->add<engine::Rect>(spot.cx, spot.cy, spot.w, spot.h);
    // The spot is not drawn but still takes taps; what the user sees there is the picture.
    rect->isVisible = false;
    rect->isHitTestable = true;
    const Action action = spot.action;
    rect->on<engine::TapEvent>([this, action](engine::Event&) {
      act(action);
      return true;
    });
    spots_[static_cast<size_t>(n - 1)].push_back(rect);
  }

  // Fit the picture and its hot spots together.
  const bool wide = ctx.content.aspect == "wi";
  // The margin depends on the aspect ratio, while the vertical placement further down depends on
  // the aspect name, so the two choices are made separately.
  const float margin = ctx.content.aspectRatio > 1.8 ? spec.wideMargin : spec.margin;
  const engine::Bounds b = content->localBounds();
  // The content is widened or narrowed to the screen width less the margin. With W at 960, a
  // margin of 80 and content 528 wide, the scale is 880 / 528, about 1.67. Empty content keeps
  // scale 1, which avoids a division by zero.
  float scale = b.width() > 0 ? (W - margin) / b.width() : 1;
  // Page 2 is enlarged by a quarter on screens that are not wide, so there it goes beyond the
  // width computed above.
  if (!wide && n == 2) scale *= 1.25f;
  content->xScale = content->yScale = scale;
  // Subtracting the scaled middle of the bounds centres the content even if a hot spot sticks out
  // on one side. Bounds from -264 to 280 have their middle at 8, so at scale 1 the group moves 8
  // to the left.
  content->x = W / 2 - scale * (b.xMin + b.xMax) / 2;
  // Wide screens pin the content's top edge at wideTop; the others centre it 20 below the middle
  // of the screen.
  if (wide)
    content->y = spec.wideTop - scale * b.yMin;
  else
    content->y = H / 2 - scale * (b.yMin + b.yMax) / 2 + 20;

  // Page 1 starts visible, in step with the tab that buildTabs() marks as selected.
  page->isVisible = n == 1;
  pages_[static_cast<size_t>(n - 1)] = page;
  contents_[static_cast<size_t>(n - 1)] = content;
}

void SceneParents::buildTabs() {
  auto& res = ctx.platform.resources;
  const float W = visibleWidth(ctx), H = visibleHeight(ctx);
  auto bar = view().add<engine::Group>();
  bar->anchorX = bar->anchorY = 0;
  auto bg = engine::Image::load(res, "common/Images/parents/slidebg.png", kBarW, kBarH);
  bg->anchorX = bg->anchorY = 0;
  bar->insert(bg);
  bar->x = (W - kBarW) / 2;
  bar->y = H - 20 - kBarH;
  for (int i = 1; i <= kPages; ++i) {
    Tab& t = tabs_[static_cast<size_t>(i - 1)];
    t.group = bar->add<engine::Group>();
    t.group->x = 25 + 56.0f * static_cast<float>(i - 1);
    t.group->y = 22;
    // Both pictures of a tab are loaded at the same spot, and switching only changes which one is
    // visible.
    t.plain = engine::Image::load(res, kTabs[static_cast<size_t>(i - 1)].plain, kTabSize, kTabSize);
    t.selected =
        engine::Image::load(res, kTabs[static_cast<size_t>(i - 1)].selected, kTabSize, kTabSize);
    t.group->insert(t.plain);
    t.group->insert(t.selected);
    t.plain->isVisible = i != 1;
    t.selected->isVisible = i == 1;
    attachPressMark(ctx.runtime, t.group,
                    {.left = 1,
                     .top = 1,
                     .right = 1,
                     .bottom = 1,
                     .onPress = {},
                     .onAct =
                         [this, i] {
                           // The sound comes before selectTab(), so it also plays on a tap on the
                           // tab already selected.
                           playEffect(ctx, "swipe");
                           selectTab(i);
                         },
                     .tinted = t.plain});
  }
}

// selected_ still names the old page while the visibility changes, so it is updated last. Going
// from 1 to 3 hides pages_[0], shows pages_[2] and swaps the pictures of both tabs. n is used as
// an index unchecked and has to lie between 1 and kPages.
void SceneParents::selectTab(int n) {
  if (n == selected_) return;
  pages_[static_cast<size_t>(selected_ - 1)]->isVisible = false;
  pages_[static_cast<size_t>(n - 1)]->isVisible = true;
  Tab& before = tabs_[static_cast<size_t>(selected_ - 1)];
  before.plain->isVisible = true;
  before.selected->isVisible = false;
  Tab& now = tabs_[static_cast<size_t>(n - 1)];
  now.plain->isVisible = false;
  now.selected->isVisible = true;
  selected_ = n;
}

void SceneParents::act(Action action) {
  // Every way out of the app is for grown-ups: the gate comes first.
  openParentalGate(ctx, view(), [this, action] { open(action); });
}

// Runs from the gate's callback in act(), so the usage entries count actions let through and not
// mere taps. Each case logs before it hands over to the system. There is no default case, so a new
// Action needs its own branch here to have an effect.
void SceneParents::open(Action action) {
  auto& native = ctx.platform.native;
  switch (action) {
    case Action::Mail:
      logSceneEnter(ctx, usage::kParentsMailOpen);
      native.showMailComposer({.to = {settings_.contact_mail}, .subject = "Hi!", .body = ""});
      break;
    case Action::Rate:
      logSceneEnter(ctx, usage::kParentsRateOpen);
      native.openURL("market://details?id=" + settings_.apkID);
      break;
    case Action::Store:
      logSceneEnter(ctx, usage::kParentsStorePageOpen);
      native.openURL("market://search?q=pub:" + settings_.publisher_name);
      break;
    case Action::Social:
      logSceneEnter(ctx, usage::kParentsFacebookPageOpen);
      // The social app's own page first; its web address when that fails.
      if (!native.openURL("fb://page/" + settings_.social_page_id))
        native.openURL(settings_.social_page_url);
      break;
  }
}

// The handler is pushed without a reset, so entries below it stay on the stack.
void SceneParents::enter(const SceneParams&) {
  ctx.scenes.discardAllExceptCurrent();
  // The handler may outlive the screen on the stack: it holds only the context.
  ctx.backbutton->push([&c = ctx] { goHome(c); });
  logSceneEnter(ctx, usage::kParentsShow);
}

// Leads to the home scene whatever screen came before, and being static it needs only the context,
// which lets the back-key handler use it.
void SceneParents::goHome(AppContext& c) {
  c.director->animateBottomTo(c.director->home);
}

}  // namespace app
