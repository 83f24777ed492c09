/*
 * Builds the home screen from a table of eight cards, spreads them over slider pages of four and
 * sets the title and footer around them. create() makes the cards with makeCard(), places them
 * with cardOrigin() and then turns the slider to the page that pageOf() finds for the remembered
 * scene. A tap runs open(), which writes that scene to LandingMemory before the move, so the next
 * create() can read it. Card numbers, places and pages count from 1, array slots from 0.
 */
#include "app/Scenes/landing.h"
#include "app/Classes/Util/SceneNames.h"

#include "app/Assets/ThemeConfig.h"
#include "app/Classes/Ads.h"
#include "app/Classes/Analytics.h"
#include "app/Classes/Background.h"
#include "app/Classes/Button.h"
#include "app/Classes/Footer.h"
#include "app/Classes/Slider.h"
#include "app/Classes/Text.h"
#include "app/Classes/Util/Director.h"
#include "app/common/comp_backbutton.h"
#include "app/common/comp_sound-control.h"
#include "engine/core/Gestures.h"
#include "engine/render/Image.h"

namespace app {

// The position in the table fixes a card's page and place, so a reorder moves cards on screen. The
// class keeps its cards in an array of eight, which has to match this size. pageOf() stops at the
// first match, so a scene listed twice would reopen on the earlier card's page.
const std::array<HomeCard, 8> kHomeCards = {{
    {scene::puzzle::main_menu, "Assets/Pelmo/Interface/home-1.png", "home-1"},
    {scene::jigsaw::main_menu, "Assets/Pelmo/Interface/home-2.png", "home-2"},
    {scene::shadow::main_menu, "Assets/Pelmo/Interface/home-3.png", "home-3"},
    {scene::memory::memory, "Assets/Pelmo/Interface/home-4.png", "home-4"},
    {scene::games::washing, "Assets/Pelmo/Games/card-washing.png", "home-1"},
    {scene::games::cards, "Assets/Pelmo/Games/card-cards.png", "home-2"},
    {scene::games::jumping, "Assets/Pelmo/Games/card-jumping.png", "home-3"},
    {scene::games::racing, "Assets/Pelmo/Games/card-race.png", "home-4"},
}};

namespace {
constexpr int kCardsPerPage = 4;
constexpr float kSpacing = 5, kWideSpacing = 20;
constexpr float kCardLeft = 60 + 10, kCardTop = 20;
constexpr float kTitleTop = 30;
constexpr float kTitleMaxWidth = 0.8f;
constexpr float kFooterBottom = 5;
}  // namespace

int Landing::pageOf(const std::optional<std::string>& scene) {
  if (!scene) return 1;
  // Integer division turns the slot into a page: slot 3 gives (3 + 4) / 4 = 1 and slot 4 gives (4
  // + 4) / 4 = 2.
  for (size_t i = 0; i < kHomeCards.size(); ++i)
    if (*scene == kHomeCards[i].scene) return static_cast<int>((i + kCardsPerPage) / kCardsPerPage);
  return 1;
}

// Cards step by their scaled width plus the scaled gap. With the narrow gap that is 120 * 1.25 + 5
// * 1.25 = 156.25, so place 1 lies at x 70 and place 2 at 226.25; with the aspect "wi" the step is
// 175 and place 2 lies at 245. The height is the same for every place, 191 / 2 + 20 = 115.5, with
// the frame's height taken unscaled.
engine::Vec2 Landing::cardOrigin(int place, const std::string& aspect) {
  const float s = aspect == "wi" ? kWideSpacing : kSpacing;
  return {(kFrameWidth * kCardScale + s * kCardScale) * static_cast<float>(place - 1) + kCardLeft,
          kFrameHeight / 2 + kCardTop};
}

// Expects an index from 1 to 8 and does not check it. Picture and frame share one group, so the
// scale of 1.25 applies to both and the tap covers the whole card.
engine::GroupPtr Landing::makeCard(int index) {
  const HomeCard& card = kHomeCards[index - 1];
  auto group = std::make_shared<engine::Group>();
  group->xScale = group->yScale = kCardScale;
  group->add<engine::Image>(ctx.platform.resources.texture(card.picture), kPictureWidth,
                            kPictureHeight);
  ButtonOptions frame;
  frame.off = frame.on = card.frame;
  frame.parent = group.get();
  frame.ax = 0.5f;
  frame.ay = 0.5f;
  Button::constructFromSheet(ctx, frame);

  // A tap opens the card; a sideways drag is the slider's. The handler claims
  // nothing, so the frame and the slider see the same touch.
  engine::onTap(*group, {.slop = kTapTolerance}, engine::Claim::None,
                [this, index] { this->open(index); });
  cards_[index - 1] = group;
  return group;
}

void Landing::open(int index) {
  const std::string scene = kHomeCards[index - 1].scene;
  ctx.sound_controls->play_effect("button");
  ctx.analytics->selectContent(usage::kMainMenuSelection, scene);
  ctx.modules.of<LandingMemory>()._G_LAST_SCENE = scene;
  ctx.director->animateBottomTo(scene);
}

void Landing::buildTitle() {
  // This value shows only when the theme has neither a title for the current language nor an
  // English one.
  std::string title = std::string(current_teheme);
  // A language the theme has no title for shows the English one.
  if (auto t = ctx.themeConf->titleFor(ctx.settings.language))
    title = *t;
  else if (auto en = ctx.themeConf->titleFor("English"))
    title = *en;
  const bool english = ctx.settings.language == "English" || ctx.settings.language == "English(UK)";
  TextStyle style;
  style.color = kTitleColor;
  style.ax = 0.5f;
  style.ay = 1;
  style.font = english ? kTitleFont : Text::kFont;
  title_ = Text::renderWithStyle(ctx, title, english ? 60.0f : 50.0f, style);
  view().insert(title_);
  const float W = ctx.runtime.display().actualContentWidth;
  // The height is taken before any shrinking, so the anchor stays at h + 30 whatever the title's
  // width. With the bottom anchor an unscaled title has its top edge at 30; a shrunk one starts a
  // little lower.
  const float h = title_->height();
  // With W at 1000 the limit is 800, so a title 1000 wide gets the scale 0.8; a title within the
  // limit keeps its size.
  if (title_->width() > kTitleMaxWidth * W)
    title_->xScale = title_->yScale = kTitleMaxWidth * W / title_->width();
  title_->x = ctx.runtime.display().contentWidth / 2;
  title_->y = h + kTitleTop;
}

void Landing::create(const SceneParams&) {
  ctx.analytics->selectContent(usage::kSceneEnter, usage::kLanding);
  engine::Group& v = view();
  v.insert(Background::constructLanding(ctx));

  SliderOptions o;
  engine::GroupPtr page;
  for (int i = 1; i <= static_cast<int>(kHomeCards.size()); ++i) {
    // Cards 1 and 5 start a new page, and the place restarts with them: card 6 gets (6 - 1) % 4 +
    // 1 = 2 on the second page.
    if ((i - 1) % kCardsPerPage == 0) {
      page = std::make_shared<engine::Group>();
      o.images.push_back(page);
    }
    auto card = makeCard(i);
    const engine::Vec2 at = cardOrigin((i - 1) % kCardsPerPage + 1, ctx.content.aspect);
    card->x = at.x;
    card->y = at.y;
    page->insert(card);
  }
  const engine::Display& d = ctx.runtime.display();
  o.pagination_padding = 10;
  o.pagination_top_padding = 20;
  o.sensitivity = 40;
  o.slideTime = 500;
  o.slideTopPadding = 10;
  o.nextAndPrevRepos = true;
  o.nextX = d.actualContentWidth - 10;
  o.nextY = d.actualContentHeight / 2;
  o.prevX = 10;
  o.prevY = d.actualContentHeight / 2;
  slider_ = Slider::construct(ctx, o);
  // Without a slider the title and footer are still built.
  if (slider_) {
    v.insert(slider_);
    slider_->jumpToSlide(pageOf(ctx.modules.of<LandingMemory>()._G_LAST_SCENE), 0);
  }

  buildTitle();

  footer_ = Footer::construct(ctx, v);
  // The position comes from the footer's own size, so it can be set only once the footer is
  // constructed.
  footer_->x = (d.actualContentWidth - footer_->width()) / 2;
  footer_->y = d.actualContentHeight - footer_->height() - kFooterBottom;
  footer_->on<InfoSelected>(
      [this](InfoSelected&) { ctx.director->animateBottomTo(scene::parents); });
  footer_->on<MoreAppsSelected>(
      [this](MoreAppsSelected&) { ctx.director->animateBottomTo(scene::more_apps); });
  footer_->on<LanguageSelected>(
      [this](LanguageSelected&) { ctx.director->animateTopTo(scene::languages); });
}

void Landing::enter(const SceneParams&) {
  ctx.scenes.discardAllExceptCurrent();
  ctx.backbutton->reset();
  ctx.ads->hideAd();
  ctx.ads->hidePanel();
}

}  // namespace app
