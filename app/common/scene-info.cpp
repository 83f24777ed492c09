/*
 * Builds the whole screen once in create: four pages are filled, handed to the slide view, and
 * then joined by a tab bar whose order matches theirs. Page numbers run from 1 and page_ holds the
 * current one. Arrow taps go through ask, which changes the state only if the slide view accepts;
 * slides report back by event, which also decides which arrows show. Taps that lead out of the app
 * pass their action to grownUps. On entry the back key gets a single handler, and on exit the
 * slide view is cleaned up.
 */
#include "app/common/scene-info.h"

#include <algorithm>

#include "app/Assets/ThemeConfig.h"
#include "app/Classes/Util/Director.h"
#include "app/common/comp_backbutton.h"
#include "app/common/comp_parental-gate.h"
#include "app/common/comp_sound-control.h"
#include "engine/core/Gestures.h"

namespace app::common {
namespace {
constexpr engine::Color kLit{1, 44 / 255.0f, 0, 1};
// A step of 105 leaves 5 between banners 100 high.
constexpr float kBannerW = 204.8f, kBannerH = 100, kBannerStep = 105;
// A height of 350 shows three banners and the top 35 of a fourth (3 * 105 = 315), which hints that
// the list scrolls.
constexpr float kListTop = 75, kListW = 206, kListH = 350;
}  // namespace

engine::GroupPtr SceneInfo::makePage() {
  const engine::Display& d = ctx.runtime.display();
  auto page = std::make_shared<engine::Group>();
  // An almost clear rectangle gives each page the full content size, however little is placed on
  // it.
  auto base = page->add<engine::Rect>(0, 0, d.actualContentWidth, d.actualContentHeight);
  base->anchorX = base->anchorY = 0;
  base->setFillColor({1, 1, 1, 1});
  base->alpha = 0.01f;
  return page;
}

// Makes a tap area at the page's origin; the caller moves it over the part of the picture it
// stands for. It is marked hit-testable because its alpha is close to nothing.
std::shared_ptr<engine::Rect> SceneInfo::spot(engine::Group& page, float w, float h, float alpha,
                                              std::function<void()> act) {
  auto s = page.add<engine::Rect>(0, 0, w, h);
  s->anchorX = s->anchorY = 0;
  s->alpha = alpha;
  s->isHitTestable = true;
  engine::onTap(*s, {.slop = kHotSlop, .axes = engine::SlopAxes::Sideways}, engine::Claim::Every,
                std::move(act));
  return s;
}

void SceneInfo::create(const SceneParams&) {
  const engine::Display& d = ctx.runtime.display();
  engine::Resources& res = ctx.platform.resources;
  const std::string f = kFolder;
  auto bg =
      engine::Image::load(res, f + "main-bg.png", d.actualContentWidth, d.actualContentHeight);
  bg->anchorX = bg->anchorY = 0;
  bg->x = d.screenOriginX;
  bg->y = d.screenOriginY;
  view().insert(bg);
  auto logo = engine::Image::load(res, f + "logo.png", 121, 53);
  logo->anchorY = 0;
  logo->x = d.actualContentWidth / 2 - 20;
  logo->y = 15;
  view().insert(logo);

  std::array<engine::GroupPtr, kPages> pages;
  for (auto& p : pages) p = makePage();
  buildApps(*pages[0]);
  // The page order here has to match the icons below: apps, rating, about, connect. A tab finds
  // its page by position alone.
  buildPicturePages(*pages[1], *pages[2], *pages[3]);
  slides_ =
      SlideViewInfo::make(ctx.runtime, res, {pages.begin(), pages.end()}, {}, {}, 0, kBarBottom);
  view().insert(slides_);
  // The handler uses the arrows and the tabs, which are made further down, so no slide event may
  // arrive before create has finished.
  scope().on<SlideEvent>(slides_, [this](SlideEvent& e) {
    prev_->isVisible = e.index != 1;
    next_->isVisible = e.index != kPages;
    page_ = e.index;
    light(e.index);
    return false;
  });

  // The tab bar with its arrows.
  auto bar = view().add<engine::Group>();
  const char* icons[kPages] = {"btn-moreapps.png", "btn-rate.png", "btn-info.png",
                               "btn-connect.png"};
  const float iconSize[kPages][2] = {{20, 18}, {21, 20}, {5, 18}, {22, 20}};
  for (int i = 0; i < kPages; ++i) {
    auto t = std::make_shared<Tab>();
    t->bg = engine::Image::load(res, f + "button-bg.png", kTab, kTab);
    t->bg->anchorX = t->bg->anchorY = 0;
    t->insert(t->bg);
    t->icon = engine::Image::load(res, f + icons[i], iconSize[i][0], iconSize[i][1]);
    t->icon->x = t->icon->y = kTab / 2;
    t->insert(t->icon);
    // Tabs stand 35 apart, at 0, 35, 70 and 105 within the bar.
    t->x = (kTab + kTabGap) * static_cast<float>(i);
    bar->insert(t);
    tabs_[static_cast<size_t>(i)] = t;
    // The index is captured by value, since the tap comes long after the loop. It counts from 0
    // and pages from 1, hence the added one.
    engine::onTap(*t, {}, engine::Claim::Every, [this, i] {
      if (slides_->quickJumpTo(i + 1)) light(i + 1);
    });
  }
  next_ = engine::Image::load(res, f + "arrow-next.png", 15, 23);
  next_->anchorX = next_->anchorY = 0;
  next_->x = tabs_.back()->x + kTab + 25;
  next_->y = 12;
  prev_ = engine::Image::load(res, f + "arrow-prev.png", 15, 23);
  prev_->anchorX = prev_->anchorY = 0;
  // The arrow is 15 wide, so this leaves a gap of 12 before the first tab.
  prev_->x = -15 - 12;
  prev_->y = 12;
  prev_->isVisible = false;
  bar->insert(next_);
  bar->insert(prev_);
  // Both arrows clamp to the range 1 to kPages, so a tap at either end asks for the page already
  // shown.
  engine::onTap(*prev_, {}, engine::Claim::Every, [this] { ask(std::max(page_ - 1, 1)); });
  engine::onTap(*next_, {}, engine::Claim::Every, [this] { ask(std::min(page_ + 1, kPages)); });
  // Counts the tabs without the gap after the last: 35 * 4 - 10 = 130. The arrows hang outside
  // this width, so it is the tabs that are centred.
  const float barWidth = (kTab + kTabGap) * kPages - kTabGap;
  bar->x = (d.actualContentWidth - barWidth) / 2;
  bar->y = d.actualContentHeight - kBarBottom;
  // Has to follow the loop above, because light touches every tab.
  light(1);

  home_ = engine::Image::load(res, f + "button-home.png", 41, 36);
  home_->anchorX = home_->anchorY = 0;
  home_->x = home_->y = 10;
  view().insert(home_);
  engine::onTap(*home_, {}, engine::Claim::Every, [this] {
    // Takes off the handler that enter pushed, so the back key cannot start the same slide a
    // second time.
    ctx.backbutton->pop();
    ctx.director->animateLeftTo(scene::landing);
  });
  bar->toFront();
}

// A refused jump leaves page_ and the tabs as they were. An accepted one sets page_ at once, so a
// quick second tap counts from the new page.
void SceneInfo::ask(int n) {
  if (!slides_->quickJumpTo(n)) return;
  page_ = n;
  light(n);
}

// Goes over all tabs so that exactly one ends up lit. It does not change page_; that is left to
// the callers.
void SceneInfo::light(int n) {
  for (int i = 1; i <= kPages; ++i) {
    Tab& t = tab(i);
    t.mode = i == n ? "on" : "off";
    t.bg->alpha = i == n ? 1 : 0.01f;
    t.icon->setFillColor(i == n ? kLit : engine::Color{1, 1, 1, 1});
  }
}

void SceneInfo::buildApps(engine::Group& page) {
  const engine::Display& d = ctx.runtime.display();
  engine::ScrollView::Options o;
  o.width = kListW;
  o.height = kListH;
  list_ = std::make_shared<engine::ScrollView>(ctx.runtime, o);
  list_->x = (d.actualContentWidth - kListW) / 2;
  list_->y = kListTop;
  page.insert(list_);
  const auto& banners = ctx.themeConf->app_banners;
  // Shows at most kApps banners, and fewer when the theme lists fewer.
  for (size_t i = 0; i < banners.size() && i < kApps; ++i) {
    auto b = engine::Image::load(ctx.platform.resources, banners[i].image, kBannerW, kBannerH);
    b->anchorX = b->anchorY = 0;
    b->y = kBannerStep * static_cast<float>(i);
    list_->content().insert(b);
    // The address is built now and copied into both lambdas, as the gate may run the action well
    // after the tap.
    const std::string url = "market://details?id=" + banners[i].apk;
    engine::onTap(*b, {}, engine::Claim::Every,
                  [this, url] { grownUps([this, url] { ctx.platform.native.openURL(url); }); });
  }
  mark_ = page.add<engine::RoundedRect>(0, 0, 5, 30, 2);
  mark_->anchorX = mark_->anchorY = 0;
  mark_->setFillColor({90 / 255.0f, 90 / 255.0f, 90 / 255.0f, 1});
  mark_->x = list_->x + kListW + 5;
  mark_->y = kListTop;
  // The mark shows how far the list is scrolled, within the view's height.
  scope().frame([this](const engine::FrameEvent&) {
    const float max = list_->maxScroll();
    // A list too short to scroll has a maximum of 0; the mark then rests at the top and no
    // division by zero occurs. The mark is 30 high, so it travels 320: halfway gives 75 + 160 =
    // 235, and at the end its foot meets the list's at 425.
    mark_->y = kListTop + (max > 0 ? list_->scrollY() / max : 0) * (kListH - 30);
  });
}

void SceneInfo::grownUps(std::function<void()> action) {
  // Every way out of the app is for grown-ups: the gate comes first.
  ParentalGate::ask(ctx, view(), std::move(action));
}

// Does not ask the gate itself, so callers wrap it in grownUps. The address is read from the
// settings at each call.
void SceneInfo::mail() {
  ctx.platform.native.showMailComposer(
      {.to = {parentsSettings(*ctx.themeConf, ctx.platform.files).contact_mail},
       .subject = "Hi!",
       .body = ""});
}

void SceneInfo::buildPicturePages(engine::Group& review, engine::Group& about,
                                  engine::Group& connect) {
  const engine::Display& d = ctx.runtime.display();
  const bool wide = ctx.content.aspect == "wi";
  const float W = d.actualContentWidth, H = d.actualContentHeight;
  // Centres a picture on the page. Only anchorY is changed, so x is the picture's middle and y its
  // top edge: with H 320 and h 225, y is 47.5.
  auto picture = [&](engine::Group& page, const char* file, float w, float h) {
    auto p = engine::Image::load(ctx.platform.resources, std::string(kFolder) + file, w, h);
    p->anchorY = 0;
    p->x = W / 2;
    p->y = (H - h) / 2;
    page.insert(p);
    return p;
  };
  const ParentsSettings settings = parentsSettings(*ctx.themeConf, ctx.platform.files);

  auto r = picture(review, "review.png", 251.25f, 189.75f);
  if (wide) {
    // Scaling works from the anchor at the top centre, so the picture shrinks upwards and is then
    // moved down.
    r->xScale = r->yScale = 0.8f;
    r->y += 30;
  }
  // The id is copied, because settings is a local that is gone when the tap comes.
  spots_[0] = spot(review, 240, 191.25f, 0.01f, [this, id = settings.apkID] {
    grownUps([this, id] { ctx.platform.native.openURL("market://details?id=" + id); });
  });
  // Anchored at its middle like the picture, so the offset of 15 is between the two centres.
  spots_[0]->anchorX = 0.5f;
  spots_[0]->x = r->x + 15;
  spots_[0]->y = r->y;

  auto a = picture(about, "about.png", 321.75f, 225);
  spots_[1] = spot(about, 70, 18, 0.1f, [this] { grownUps([this] { mail(); }); });
  spots_[1]->x = a->x + 30;
  spots_[1]->y = a->y + 183.75f;
  if (wide) {
    a->xScale = a->yScale = 0.8f;
    a->y += 30;
    // The shift grows with the screen: a content width of 521.75 moves the picture 40 to the
    // right.
    a->x += 0.2f * (W - 321.75f);
  }

  auto c = picture(connect, "connect.png", 250.5f, 144.75f);
  if (wide) {
    c->xScale = c->yScale = 0.9f;
    c->y += 10;
  }
  spots_[2] = spot(connect, 90, 90, 0.01f, [this] { grownUps([this] { mail(); }); });
  spots_[3] = spot(connect, 90, 90, 0.01f, [this, settings] {
    grownUps([this, settings] {
      // The social app's own scheme is tried first; if openURL answers false, the page's ordinary
      // address is opened instead.
      if (!ctx.platform.native.openURL("fb://page/" + settings.social_page_id))
        ctx.platform.native.openURL(settings.social_page_url);
    });
  });
  // Offsets count from the picture's middle and top, after any wide shift. Without it, -125 falls
  // at the left edge, half of 250.5 being about 125.
  spots_[2]->x = c->x + (wide ? -2.7f : -125);
  spots_[2]->y = c->y + (wide ? 27 : 25);
  spots_[3]->x = c->x + (wide ? 171 : 15);
  spots_[3]->y = c->y + (wide ? 27 : 25);
}

void SceneInfo::enter(const SceneParams&) {
  ctx.scenes.discardAllExceptCurrent();
  ctx.backbutton->reset();
  // After the reset this is the only entry on the stack. It captures the context and not the
  // scene, so it does not depend on this object.
  ctx.backbutton->push([&c = ctx] { c.director->animateLeftTo(scene::landing); });
}

void SceneInfo::exit() {
  slides_->isVisible = false;
  slides_->cleanUp();
}

}  // namespace app::common
