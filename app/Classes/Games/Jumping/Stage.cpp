/*
 * Draws a random row of stones and gaps, then slides the whole row under the dino by one or two
 * fields. construct() lays the row out as booleans first and keys the stone images by field
 * number, so a gap is simply a key that stones_ lacks. step() changes currentField_ before its
 * tween runs, so checkField() and splash() already work on the field being reached while the row
 * still moves.
 */
#include "app/Classes/Games/Jumping/Stage.h"

#include <string>

#include "app/AppContext.h"
#include "app/Classes/Games/Jumping/Dance.h"
#include "app/Classes/Games/Jumping/JumpingSheet.h"
#include "app/Classes/Games/Jumping/Splash.h"

namespace app::jumping {

namespace {
constexpr const char* kPlatforms[] = {"platform1", "platform2", "platform3"};
constexpr float kUnicornDx = -10, kUnicornLift = 0.7f, kUnicornDrop = 20;
}  // namespace

std::shared_ptr<Stage> Stage::construct(AppContext& ctx, double jumpTime) {
  auto stage = std::make_shared<Stage>(ctx, jumpTime);
  stage->name = "stage";
  engine::Random& random = ctx.runtime.random();

  // The row: true for a stone, false for a gap.
  std::vector<bool> row;
  // Every run has at least one stone and closes with one gap, so field 1 is a stone and no two
  // gaps touch: a two-field step can clear any of them.
  for (int run = 0; run < kRuns; ++run) {
    row.insert(row.end(), static_cast<size_t>(random.integer(1, kLongestRun)), true);
    row.push_back(false);
  }
  row.insert(row.end(), kFinishStones, true);
  stage->fieldCount_ = static_cast<int>(row.size());

  // One platform picture a run; the closing stones share the last.
  const SheetModule& sheet = JumpingSheet::of(ctx);
  const char* platform = kPlatforms[random.integer(0, 2)];
  for (int i = 1; i <= stage->fieldCount_; ++i) {
    if (!row[static_cast<size_t>(i - 1)]) {
      platform = kPlatforms[random.integer(0, 2)];
      continue;
    }
    const auto frame = sheet.getFrameIndex(platform);
    auto stone = std::make_shared<Stone>(sheet.imageSheet(), frame.value_or(1));
    stone->anchorY = 0;
    stone->x = kField * static_cast<float>(i - 1) + kStoneX;
    stone->y = kStoneY;
    // In a row of 61 fields this marks 59, 60 and 61.
    stone->finish = i > stage->fieldCount_ - kFinishStones;
    stage->insert(stone);
    stage->stones_[i] = stone;
  }

  // The end unicorn on the last stone, in front of it.
  const Stone& last = *stage->stones_.at(stage->fieldCount_);
  auto unicorn = sheet.newImage("end-unicorn");
  // Without the sheet's picture, an empty 1 x 1 image keeps unicorn_ non-null for the placing
  // below and for happy().
  if (!unicorn) unicorn = std::make_shared<engine::Image>(nullptr, 1, 1);
  const float h = unicorn->height();
  unicorn->xScale = unicorn->yScale = kUnicornScale;
  unicorn->x = last.x + kUnicornDx;
  unicorn->y = last.y - kUnicornLift * h + kUnicornDrop;
  stage->oy_ = unicorn->y;
  stage->insert(unicorn);
  stage->unicorn_ = unicorn;
  return stage;
}

const Stone* Stage::checkField() const {
  const auto it = stones_.find(currentField_);
  return it == stones_.end() ? nullptr : it->second.get();
}

float Stage::restingX(int field) const {
  return gridX_.value_or(x) - kField * static_cast<float>(field - 1);
}

void Stage::step(int fields) {
  // Must come before currentField_ changes. A stage at x 200 on field 1 gives 200, so field 2
  // rests at 105 and field 3 at 10, wherever an interrupted tween left x.
  if (!gridX_) gridX_ = x - kField * static_cast<float>(currentField_ - 1);
  currentField_ += fields;
  engine::Tweens& tweens = ctx_.runtime.tweens();
  tweens.cancel(stepTween_);
  engine::TweenParams t;
  t.props = {{engine::Prop::X, restingX(currentField_)}};
  t.time = jumpTime_;
  t.transition = engine::easing::outExpo;
  t.tag = kTag;
  stepTween_ = tweens.to(shared_from_this(), std::move(t));
}

void Stage::splash() {
  auto splash = Splash::construct(ctx_);
  splash->x = kField * static_cast<float>(currentField_ - 1) + kStoneX;
  splash->y = kStoneY;
  splash->xScale = splash->yScale = kSplashScale;
  // The listener is held by the splash itself, so a strong pointer here would keep the splash
  // alive for good.
  std::weak_ptr<engine::DisplayObject> weak = splash;
  splash->on<engine::SpriteEvent>([weak](engine::SpriteEvent& e) {
    if (e.phase != "ended") return;
    if (auto s = weak.lock()) s->removeSelf();
  });
  insert(splash);
}

void Stage::happy() {
  dance(ctx_.runtime.tweens(), unicorn_, oy_, danceTilt(ctx_.runtime.random()), kUnicornDelayMs);
}

}  // namespace app::jumping
