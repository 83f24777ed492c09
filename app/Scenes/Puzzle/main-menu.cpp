/*
 * Lays the playable puzzles out as cells on pages, hands the pages to a slider and opens the play
 * screen for the cell that is tapped. The page groups are shared: the slider shows them, while
 * pages_ lets pageOf, exit and destroy reach the cells again. A cell carries its puzzle's position
 * in the theme's full list, and that number is what goes out to the play screen and is looked up
 * on the way back. Taps are unhooked in exit(), before destroy() takes the pages apart.
 */
#include "app/Scenes/Puzzle/main-menu.h"

#include "app/Assets/Interface/SpriteSheetData.h"
#include "app/Assets/PuzzleLayout.h"
#include "app/Assets/ThemeConfig.h"
#include "app/Classes/Ads.h"
#include "app/Classes/Analytics.h"
#include "app/Classes/BackButton.h"
#include "app/Classes/Background.h"
#include "app/Classes/MoreAppsButton.h"
#include "app/Classes/Slider.h"
#include "app/Classes/Util/Director.h"
#include "app/common/comp_backbutton.h"
#include "app/common/comp_sound-control.h"
#include "engine/core/Gestures.h"
#include "engine/render/Image.h"

namespace app::puzzle {

// Counts from 1 and wraps after each full page. With w = h = 118, k = 7 is column 1, row 1, so x =
// 128 + 59 = 187 and y = 128; k = 11 lands on the same spot as k = 1, on the next page.
engine::Vec2 MainMenu::cellPlace(int k, float w, float h) {
  const int c = (k - 1) % kColumns, r = (k - 1) / kColumns % kRows;
  return {static_cast<float>(c) * (w + kGap) + w / 2, static_cast<float>(r) * (h + kGap)};
}

std::shared_ptr<Cell> MainMenu::makeCell(const SheetModule& sheet, const std::string& id,
                                         int index) {
  auto cell = std::make_shared<Cell>();
  cell->name = id;
  cell->index = index;
  auto square = cell->add<engine::Rect>(0, 0, Cell::kSquare, Cell::kSquare);
  square->isVisible = false;
  cell->thumbnail = sheet.newImage(id);
  // A picture the sheet cannot give is replaced by an empty 1 x 1 image, because the lines below
  // and exit() use the thumbnail without a null check.
  if (!cell->thumbnail) cell->thumbnail = std::make_shared<engine::Image>(nullptr, 1, 1);
  cell->thumbnail->anchorX = 0.5f;
  cell->thumbnail->anchorY = 1;
  // With the anchor on the bottom edge, y = 59 stands the picture on the lower side of the square,
  // whatever its height.
  cell->thumbnail->y = Cell::kSquare / 2;
  cell->insert(cell->thumbnail);
  // The slider hears the same touch: a swipe that starts on a thumbnail pages.
  Cell* raw = cell.get();
  // The handler holds a raw pointer: the listener sits on a thumbnail the cell owns, so a shared
  // pointer would make the cell keep itself alive.
  cell->tap = engine::onTap(*cell->thumbnail, {.slop = kTapSlop, .axes = engine::SlopAxes::Both},
                            engine::Claim::None, [this, raw] { open(*raw); });
  return cell;
}

void MainMenu::open(const Cell& cell) {
  ctx.sound_controls->play_effect("button");
  ctx.analytics->selectContent(usage::kPuzzleSelection, cell.name);
  SceneParams p;
  p.selected_object = cell.name;
  p.selected_object_index = cell.index;
  ctx.director->animateBottomTo(scene::puzzle::pieces, p);
}

// Searches by stored index instead of dividing, since left-out puzzles shift the cells. If puzzle
// 3 is left out, puzzle 11 is the tenth cell shown and sits on page 1, where (11 - 1) / 10 would
// point to page 2.
int MainMenu::pageOf(int index) const {
  for (size_t p = 0; p < pages_.size(); ++p)
    for (const auto& c : pages_[p]->children())
      if (auto* cell = dynamic_cast<Cell*>(c.get()); cell && cell->index == index)
        return static_cast<int>(p) + 1;
  return 1;
}

void MainMenu::create(const SceneParams& params) {
  engine::Group& v = view();
  v.insert(Background::construct(ctx));

  const SheetModule sheet = sheetModule(ctx.platform.resources, kSheet);
  int shown = 0;
  const auto& ids = ctx.themeConf->puzzles;
  for (size_t i = 0; i < ids.size(); ++i) {
    if (!completePuzzle(ctx.platform.files, ctx.platform.resources, ids[i])) continue;
    // Tested before the count goes up, so a page is started only when there is a cell to put on
    // it: at 0, 10, 20 cells shown.
    if (shown % kPerPage == 0) pages_.push_back(std::make_shared<engine::Group>());
    // The index comes from the full list, not from the count of cells shown, so it names the same
    // puzzle even when others are left out.
    auto cell = makeCell(sheet, ids[i], static_cast<int>(i) + 1);
    ++shown;
    const engine::Vec2 at = cellPlace(shown, cell->width(), cell->height());
    cell->x = at.x;
    cell->y = at.y;
    pages_.back()->insert(cell);
  }

  SliderOptions o;
  o.images = pages_;
  o.pagination_padding = 10;
  o.pagination_top_padding = 30;
  o.sensitivity = 40;
  o.slideTime = 500;
  o.slideTopPadding = 40;
  slider_ = Slider::construct(ctx, o);
  if (slider_) {
    v.insert(slider_);
    scope().on<SlideJump>(slider_, [this](SlideJump&) { ctx.ads->showAds(); });
    if (params.bobject_index) slider_->jumpToSlide(pageOf(*params.bobject_index), 0);
  }

  BackButtonOptions home;
  home.name = "button-home";
  BackButton::construct(ctx, v, ctx.director->home, home);
  MoreAppsButton::construct(ctx, v, scene::more_apps);

  const float H = ctx.runtime.display().actualContentHeight;
  settings_ =
      engine::Image::load(ctx.platform.resources, kSettingsIcon, kSettingsSize, kSettingsSize);
  settings_->anchorX = settings_->anchorY = 0;
  settings_->x = kSettingsX;
  // The icon is 55 high and hangs from its top-left corner 60 above the bottom, which leaves 5
  // units below it.
  settings_->y = H - kSettingsBottom;
  v.insert(settings_);
  // Only a release whose press began on the icon opens the difficulty screen.
  engine::onTap(*settings_, {}, engine::Claim::Every,
                [this] { ctx.director->animateBottomTo(scene::puzzle::settings); });

  ctx.ads->showPanel();
}

void MainMenu::enter(const SceneParams&) {
  ctx.scenes.discardAllExceptCurrent();
  // The stack is emptied first, so that the handler pushed next is the one that answers.
  ctx.backbutton->reset();
  AppContext& app = ctx;
  ctx.backbutton->push([&app] { app.director->animateBottomTo(app.director->home); });
}

void MainMenu::exit() {
  for (const auto& page : pages_)
    for (const auto& c : page->children())
      if (auto* cell = dynamic_cast<Cell*>(c.get())) {
        cell->thumbnail->removeEventListener(cell->tap);
        cell->tap = 0;
      }
  if (slider_) slider_->clean();
  ctx.ads->hidePanel();
  ctx.ads->loadPanel();
}

void MainMenu::destroy() {
  // Takes the last child each time until none is left; a range loop would walk a list that
  // removeSelf is changing.
  for (const auto& page : pages_)
    while (page->numChildren() > 0) page->child(page->numChildren() - 1)->removeSelf();
  pages_.clear();
}

}  // namespace app::puzzle
