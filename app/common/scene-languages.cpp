/*
 * Lays the languages out in columns, stores the one tapped and slides away. create fixes the scene
 * to return to and builds the labels. Picking a language and closing both end in leave, while the
 * back key has its own way out to the director's home scene. All three share leaving_, which lets
 * only the first of them act.
 */
#include "app/common/scene-languages.h"

#include <algorithm>
#include <cmath>

#include "app/Classes/Background.h"
#include "app/Classes/Util/Director.h"
#include "app/common/comp_backbutton.h"
#include "app/common/comp_localization.h"
#include "app/common/comp_sound-control.h"
#include "engine/core/Gestures.h"
#include "engine/core/Trace.h"

namespace app::common {

void SceneLanguages::create(const SceneParams& params) {
  returnScene_ = params.coming_from.value_or(scene::landing);
  // A caller may name a scene that is not registered; it is replaced here, so that leave has a
  // valid target.
  if (!ctx.scenes.isRegistered(returnScene_)) {
    engine::console("common.scene-languages: no scene " + returnScene_ + ", returning home");
    returnScene_ = scene::landing;
  }
  leaving_ = false;
  const engine::Display& d = ctx.runtime.display();
  view().insert(Background::construct(ctx));

  const auto& list = ctx.localization->the_lang_list();
  const float top = d.screenOriginY + 2 * kMargin, left = d.screenOriginX + 2 * kMargin;
  // Ends the list one kMargin above the close button, which sits in the bottom left corner.
  const float bottom = d.screenOriginY + d.actualContentHeight - 2 * kMargin - kCloseSize;
  // At least one row, which also keeps the next line from dividing by zero.
  const int rows = std::max(1, static_cast<int>((bottom - top) / kRow));
  // Rounds up: 23 languages in 10 rows give (23 + 9) / 10 = 3 columns. An empty list still counts
  // as one.
  const int columns = std::max(1, static_cast<int>((list.size() + rows - 1) / rows));
  const float width = d.actualContentWidth - 4 * kMargin;
  // Columns keep their full width while they fit and otherwise share what there is.
  const float step = std::min(kColumn, width / static_cast<float>(columns));
  const float boxWidth = std::min(kLabelWidth, step - 2 * kMargin - 15);
  // The block of columns is centred across the screen.
  const float x0 = left + (width - step * static_cast<float>(columns)) / 2 + 25;

  for (size_t i = 0; i < list.size(); ++i) {
    // Fills downwards first: with 10 rows, entry 13 goes to column 1, row 3, both counted from 0.
    const int col = static_cast<int>(i) / rows, row = static_cast<int>(i) % rows;
    Entry e{list[i].name, list[i].value, nullptr};
    e.label = view().add<engine::Text>(e.value, kFont, kSize, boxWidth);
    e.label->anchorX = 0;
    e.label->x = x0 + step * static_cast<float>(col);
    e.label->y = top + kRow * (static_cast<float>(row) + 0.5f);
    e.label->setFillColor({0, 0, 0, 1});
    entries_.push_back(e);
  }
  for (const Entry& e : entries_) {
    const std::string name = e.name;
    // Keeps a copy of the name and searches at the tap, so it holds no reference into the vector.
    engine::onTap(*e.label, {}, engine::Claim::Every, [this, name] {
      for (const Entry& x : entries_)
        if (x.name == name) return choose(x);
    });
    if (e.name == ctx.settings.language) {
      check_ = engine::Image::load(ctx.platform.resources, kCheck, 19, 18);
      check_->x = e.label->x - 15;
      check_->y = e.label->y;
      view().insert(check_);
    }
  }

  close_ = engine::Image::load(ctx.platform.resources, kClose, kCloseSize, kCloseSize);
  close_->anchorX = close_->anchorY = 0;
  close_->x = d.screenOriginX + kMargin;
  close_->y = d.screenOriginY + d.actualContentHeight - kMargin - kCloseSize;
  view().insert(close_);
  engine::onTap(*close_, {}, engine::Claim::Every, [this] {
    if (leaving_) return;
    ctx.sound_controls->play_effect("buttons-click");
    leave();
  });
}

void SceneLanguages::choose(const Entry& e) {
  if (leaving_) return;
  ctx.sound_controls->play_effect("buttons-click");
  // The setting is stored before the texts are rebuilt, so construct runs with the new language in
  // place.
  ctx.settings.setLanguage(e.name, e.value);
  ctx.localization->construct();
  leave();
}

void SceneLanguages::leave() {
  // Set before the slide starts, so taps during the animation do nothing.
  leaving_ = true;
  ctx.director->animateTopTo(returnScene_);
}

void SceneLanguages::enter(const SceneParams&) {
  ctx.scenes.discardAllExceptCurrent();
  ctx.backbutton->reset();
  // The list hears the keys itself; the stack only keeps the back key from
  // leaving the app while it is shown.
  swallow_ = ctx.backbutton->pushSwallowing();
  // A press begun on the previous screen does not count: its release arrives here without a press
  // and is ignored.
  backDown_ = false;
  scope().on<engine::KeyEvent>(
      [this](engine::Event& ev) { return onKey(ev.as<engine::KeyEvent>()); });
}

void SceneLanguages::exit() {
  swallow_.reset();
}

// Acts on the release, and only if the press was seen here too. The back key is reported as
// handled in every case, even while the screen is leaving; other keys pass through.
bool SceneLanguages::onKey(const engine::KeyEvent* key) {
  engine::console("onBackButtonPressed langs");
  if (!key || key->keyName != "back") return false;
  if (key->down) {
    backDown_ = true;
  } else if (backDown_ && !leaving_) {
    backDown_ = false;
    leaving_ = true;
    ctx.director->animateBottomTo(ctx.director->home);
  }
  return true;
}

}  // namespace app::common
