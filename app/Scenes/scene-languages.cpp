/*
 * Lists the languages as touchable rows in a scroll view and applies the one chosen. create()
 * fills rows_ from the localization list in a first pass and hooks up the taps in a second, then
 * adds the scroll view and the close mark. choose() and the close mark both test and set leaving_,
 * so once one of them has fired the other does nothing while the screen moves away. Both leave
 * through goBack() to the previous scene, whereas the back key leads to the home screen.
 */
#include "app/Scenes/scene-languages.h"

#include "app/Classes/Analytics.h"
#include "app/Classes/Background.h"
#include "app/Classes/Util/Director.h"
#include "app/Scenes/shell-common.h"
#include "app/common/comp_backbutton.h"
#include "app/common/comp_localization.h"
#include "engine/core/Gestures.h"
#include "engine/core/Shapes.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/widgets/ScrollView.h"

namespace app {

// The English case is tested on the finished label: "English" with the native name "English"
// becomes "English (International)", but with a different native name it keeps the usual form with
// brackets.
std::string languageLabel(const std::string& name, const std::string& value) {
  const std::string label = name == value ? name : name + " (" + value + ")";
  return label == "English" ? "English (International)" : label;
}

void SceneLanguages::create(const SceneParams&) {
  auto& res = ctx.platform.resources;
  const float W = visibleWidth(ctx), H = visibleHeight(ctx);

  view().insert(Background::construct(ctx));
  // Black at 0.7 lets 30 percent of the background through. The scroll view gets a transparent
  // background, so this dimming stays visible behind the rows.
  auto dark = view().add<engine::Rect>(0, 0, W, H);
  dark->anchorX = dark->anchorY = 0;
  dark->setFillColor({0, 0, 0, 1});
  dark->alpha = 0.7f;

  auto list = std::make_shared<engine::Group>();
  check_ = engine::Image::load(res, "Assets/Interface/checkmark.png", 22 * globalScale,
                               17 * globalScale);
  // The mark belongs to the list group, so it scrolls with the rows and its position is in list
  // coordinates.
  list->insert(check_);

  const std::vector<Localization::Language> languages = ctx.localization->the_lang_list();
  int currentRow = -1;
  for (size_t i = 0; i < languages.size(); ++i) {
    Row row{languages[i].name, languages[i].value, list->add<engine::Group>(), nullptr, nullptr};
    const float top = kRowHeight * static_cast<float>(i);
    row.group->y = top;
    auto area = row.group->add<engine::Rect>(0, 0, W, kRowHeight);
    area->anchorX = area->anchorY = 0;
    area->setFillColor({1, 1, 1, 1});
    // Hidden but hit-testable, the rectangle takes touches over the row's full width without being
    // drawn. For the current row it is made visible at 0.1 and serves as the highlight.
    area->isVisible = false;
    area->isHitTestable = true;
    auto line = row.group->add<engine::Rect>(0, kRowHeight - 1, W, 1);
    line->anchorX = line->anchorY = 0;
    line->setFillColor({1, 1, 1, 1});
    line->alpha = 0.1f;
    auto label =
        std::make_shared<engine::Text>(languageLabel(row.name, row.value), "Helvetica", 30);
    label->anchorX = 0;
    label->x = 30;
    label->y = kRowHeight / 2;
    row.group->insert(label);
    row.area = area;
    row.label = label;
    if (row.name == ctx.settings.language) {
      area->isVisible = true;
      area->alpha = 0.1f;
      currentRow = static_cast<int>(i);
    }
    rows_.push_back(std::move(row));
  }
  // The check mark on the current row; on the list's corner when there is none.
  check_->x = currentRow >= 0 ? 15 : 0;
  // Row 2, counted from 0, puts the mark at 2 * 60 + 30 = 150, the middle of that row.
  check_->y = currentRow >= 0 ? kRowHeight * static_cast<float>(currentRow) + 30 : 0;
  if (currentRow < 0)
    engine::console("scene-languages: " + ctx.settings.language +
                    " has no row in the language list");

  // A touch on a row chooses on its release; once the finger goes more than
  // 10 points from where it went down, the scroll view takes it over (the row
  // gets a cancel and chooses nothing). The row takes every phase.
  for (size_t i = 0; i < rows_.size(); ++i) {
    // The handler keeps the index and looks the row up at the tap. rows_ gets no entries after
    // this point, so the reference handed to choose() is not moved by a growing vector.
    scope().adopt(rows_[i].area, engine::onTap(*rows_[i].area, {}, engine::Claim::Every,
                                               [this, i] { choose(rows_[i]); }));
  }

  engine::ScrollView::Options options;
  options.width = W;
  options.height = H;
  options.threshold = kScrollThreshold;
  options.background = {0, 0, 0, 0};
  options.scrollHeight = kRowHeight * static_cast<float>(rows_.size());
  scroll_ = std::make_shared<engine::ScrollView>(ctx.runtime, options);
  scroll_->content().insert(list);
  view().insert(scroll_);

  close_ =
      engine::Image::load(res, "Assets/Interface/close.png", 40 * globalScale, 39 * globalScale);
  close_->x = W - 30;
  close_->y = 40;
  view().insert(close_);
  // This acts as the finger goes down, while the rows wait for the release.
  scope().on<engine::TouchEvent>(close_, [this](engine::TouchEvent& e) {
    if (e.phase == engine::TouchPhase::Began && !leaving_) {
      leaving_ = true;
      playEffect(ctx, "button");
      goBack(ctx);
    }
    return true;
  });
}

// The new setting is stored before construct(), which gets no language passed to it. leaving_ is
// not cleared again, so one screen object takes a single choice. The row is still read after
// goBack(), so the reference has to outlast that call.
void SceneLanguages::choose(const Row& row) {
  if (leaving_) return;
  leaving_ = true;
  playEffect(ctx, "button");
  ctx.settings.setLanguage(row.name, row.value);
  ctx.localization->construct();
  goBack(ctx);
  ctx.analytics->selectContent(usage::kSceneEnter, usage::languageSelected(row.name));
}

void SceneLanguages::enter(const SceneParams&) {
  ctx.scenes.discardAllExceptCurrent();
  ctx.backbutton->reset();
  // The reset comes first, so handlers left by earlier screens are gone before this one goes on.
  // It captures the context and not the screen object.
  ctx.backbutton->push([&c = ctx] { c.director->animateTopTo(c.director->home); });
}

void SceneLanguages::goBack(AppContext& c) {
  c.director->animateBottomTo(c.director->previousScene);
}

}  // namespace app
