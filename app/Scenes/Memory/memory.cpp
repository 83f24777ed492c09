/*
 * Builds one memory board for the requested level and carries the player from its last match to
 * the next level or back home. create() sizes the board from the level table and listens for
 * GameFinished on it; that event starts the timed finale, whose last step makes the next button.
 * The button asks for this same scene again with a higher level, so progress travels in
 * SceneParams. exit() cleans up the finale at whatever point it has reached.
 */
#include "app/Scenes/Memory/memory.h"

#include <algorithm>
#include <array>

#include "app/Classes/Ads.h"
#include "app/Classes/Background.h"
#include "app/Classes/Button.h"
#include "app/Classes/Celebration.h"
#include "app/Classes/Memory/Memory.h"
#include "app/Classes/Util/Director.h"
#include "app/common/comp_backbutton.h"

namespace app {

namespace {
const std::array<MemoryLevel, MemoryScene::kLevels> kLevelTable = {{
    {3, 2, false, std::nullopt},
    {4, 2, false, 6},
    {4, 2, false, std::nullopt},
    {4, 3, false, 10},
    {4, 3, true, std::nullopt},
}};
}  // namespace

MemoryScene::MemoryScene(AppContext& context) : AppScene(context) {}
MemoryScene::~MemoryScene() = default;

// Caps from above only: 6 becomes 5, while 0 passes through and is raised to 1 by the clamp in
// levelTable.
int MemoryScene::levelOf(std::optional<int> level) {
  return std::min(level.value_or(1), kLevels);
}

const MemoryLevel& MemoryScene::levelTable(int level) {
  return kLevelTable.at(static_cast<size_t>(std::clamp(level, 1, kLevels) - 1));
}

float MemoryScene::fitScale(float gridWidth, float gridHeight, float W, float H) {
  // The smaller ratio keeps both limits: a 400 x 300 grid on a 1024 x 768 screen gives min(1.792,
  // 2.304) = 1.792.
  return std::min(kHeightShare * H / gridHeight, kWidthShare * W / gridWidth);
}

void MemoryScene::create(const SceneParams& params) {
  level_ = levelOf(params.level);
  next_.reset();
  celebration_ = std::make_unique<Celebration>(ctx, scope());
  engine::Group& v = view();
  v.insert(Background::construct(ctx));

  const MemoryLevel& l = levelTable(level_);
  board_ = Memory::construct(ctx, l.columns, l.rows, l.shuffle, l.limit);
  v.insert(board_);
  scope().on<GameFinished>(board_, [this](GameFinished&) { finished(); });
  const engine::Display& d = ctx.runtime.display();
  const float W = d.actualContentWidth, H = d.actualContentHeight;
  const float s = fitScale(board_->gridWidth(), board_->gridHeight(), W, H);
  board_->xScale = board_->yScale = s;
  board_->x = (W - board_->gridWidth() * s) / 2;
  board_->y = (H - board_->gridHeight() * s) / 2;

  back_ = Button::constructBack(ctx, v, [this] { goBack(); });
}

void MemoryScene::enter(const SceneParams&) {
  ctx.scenes.discardAllExceptCurrent();
  ctx.ads->loadInterstitial();
  ctx.backbutton->reset();
  // The handler may outlive the screen on the stack: it holds the context only.
  AppContext& app = ctx;
  ctx.backbutton->push([&app] { app.director->animateBottomTo(app.director->home); });
}

void MemoryScene::exit() {
  ctx.runtime.tweens().cancelAll();
  // However the screen is left, nothing of the finale outlives it: the back
  // key is unlocked, the waits and the balloons end.
  if (celebration_) celebration_->clean();
}

void MemoryScene::finished() {
  Celebration& c = *celebration_;
  c.lockBack();
  c.steps({{kCheerMs, [&c] { c.cheer(); }},
           {kBaloonsMs, [&c] { c.balloons(); }},
           {kNextMs, [&c] { c.unlockBack(); }},
           {kNextMs, [this] { showNext(); }}});
}

void MemoryScene::showNext() {
  next_ = celebration_->nextButtonBeside(view(), [this] { goNext(); });
}

void MemoryScene::goNext() {
  SceneParams p;
  // From level 5 this asks for 6, which levelOf turns back into 5.
  p.level = level_ + 1;
  if (takeAdvertisementRoute(ctx, scene::memory::memory, p)) return;
  // Set only once the advertisement route has declined; the pass-through screen is told here where
  // to go on to.
  p.next_scene = scene::memory::memory;
  ctx.director->animateFadeTo(scene::transition_helper, p);
}

// Used by the on-screen button. The back key's handler in enter() goes home directly, without
// trying the advertisement route.
void MemoryScene::goBack() {
  Director& director = *ctx.director;
  if (!takeAdvertisementRoute(ctx, director.home)) director.animateTopTo(director.home);
}

}  // namespace app
