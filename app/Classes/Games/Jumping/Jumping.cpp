/*
 * Assembles the stepping-stone game and runs its turns. A button's touch goes to release(), which
 * moves scenery, dino and stones together; the dino's Landed event then brings landed(), which
 * asks the stage what lies underfoot and records the position or starts fall(), and on a finish
 * stone also starts finish(). inputAllowed_ and finished_ help decide whether a further hop is
 * accepted. Both endings pass through gameOver(), which dispatches the result.
 */
#include "app/Classes/Games/Jumping/Jumping.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "app/AppContext.h"
#include "app/Classes/Games/CartoonFX.h"
#include "app/Classes/Games/Jumping/JumpingSheet.h"
#include "app/common/comp_sound-control.h"
#include "engine/core/Input.h"

namespace app {

namespace {
constexpr const char* kSounds[] = {"dino-fall-in-water", "dino-go-back-from-water", "JumpA1",
                                   "JumpA2", "happy"};

// A tween of the game's, with its tag unless it must run beneath the pause.
engine::TweenParams gameTween(std::vector<std::pair<engine::Prop, float>> props, double ms,
                              bool tagged = true) {
  engine::TweenParams t;
  t.props = std::move(props);
  t.time = ms;
  if (tagged) t.tag = jumping::kTag;
  return t;
}
}  // namespace

std::shared_ptr<Jumping> Jumping::construct(AppContext& ctx) {
  auto game = std::make_shared<Jumping>(ctx);
  game->name = "jumping";
  std::map<std::string, std::string> sounds;
  for (const char* key : kSounds)
    sounds[key] = std::string(jumping::kFolder) + "Sounds/" + key + ".mp3";
  ctx.sound_controls->prepare_effect(sounds);

  const auto& d = ctx.runtime.display();
  const float W = d.actualContentWidth, H = d.actualContentHeight;
  game->x = d.screenOriginX;
  game->y = d.screenOriginY;

  game->scenery_ = jumping::Background::construct(
      ctx, {.length = kLength, .jumpTime = kJumpTime, .reach = kLongestTravel});
  game->insert(game->scenery_);

  game->progress_ = jumping::ProgressIndicator::construct(ctx);
  game->progress_->xScale = game->progress_->yScale = kProgressScale;
  game->progress_->x = 0.25f * W;
  game->progress_->y = kProgressY;
  game->progress_->setPC(0);
  game->insert(game->progress_);

  // The dino's window, centred on the game's origin: its lower edge is the
  // water line.
  auto dino = jumping::Pony::construct(ctx, kJumpTime);
  const float dinoW = dino->width(), dinoH = dino->height();
  dino->x = (W - dinoW) / 2 + kDinoDx;
  dino->y = kStandAt * H - dinoH;
  const float feet = dino->y + dinoH / 2;
  // With H = 640 and a dino 100 high, y is 380 and the feet are at 430, lower than 320 + 80 = 400,
  // so the line is 430 and the window 860 high.
  const float waterLine = std::max(H / 2 + kWaterBelowMiddle, feet);
  game->window_ = std::make_shared<engine::Container>(W, 2 * waterLine);
  game->window_->insert(dino);
  game->insert(game->window_);
  game->dino_ = dino;
  game->lastX_ = dino->x;
  game->lastY_ = dino->y;

  game->lives_ = jumping::Lives::construct(ctx);
  game->lives_->x = W - game->lives_->width() - kLivesRight;
  game->lives_->y = game->lives_->height() / 2 + kLivesTop;
  game->insert(game->lives_);

  game->stage_ = jumping::Stage::construct(ctx, kJumpTime);
  game->stage_->x = (W - dinoW) / 2;
  game->stage_->y = kStandAt * H;
  game->insert(game->stage_);
  game->window_->toFront();  // the dino stands in front of the stones

  auto buttons = std::make_shared<engine::Group>();
  game->one_ = game->button("one_jump", false);
  game->two_ = game->button("two_jumps", true);
  buttons->y = H - game->one_->image->height() - kButtonLift;
  game->one_->x = kButtonMargin;
  game->two_->x = W - game->two_->image->width() - kButtonMargin;
  buttons->insert(game->one_);
  buttons->insert(game->two_);
  game->insert(buttons);

  // The game owns the dino, so a strong pointer in the dino's listener would form a cycle and keep
  // both alive.
  std::weak_ptr<Jumping> weak = game;
  dino->on<jumping::Landed>([weak](jumping::Landed&) {
    if (auto g = weak.lock()) g->landed();
  });
  return game;
}

std::shared_ptr<Jumping::Button> Jumping::button(const char* frame, bool twoFields) {
  auto b = std::make_shared<Button>();
  b->name = frame;
  b->image = jumping::JumpingSheet::of(ctx_).newImage(frame);
  if (!b->image) b->image = std::make_shared<engine::Image>(nullptr, 1, 1);
  b->image->anchorX = b->image->anchorY = 0;
  // For an 80 x 60 picture the hit area spans y from -60 to 60, and x from 0 to 120 for the left
  // button or from -40 to 80 for the right.
  const float w = b->image->width(), h = b->image->height();
  // The picture, as much again above it, and half a picture more toward the
  // middle of the screen.
  b->hit = std::make_shared<engine::Rect>(twoFields ? -w / 2 : 0, -h, 1.5f * w, 2 * h);
  b->hit->anchorX = b->hit->anchorY = 0;
  b->hit->isVisible = false;
  b->hit->isHitTestable = true;
  b->insert(b->image);
  b->insert(b->hit);
  std::weak_ptr<Jumping> weak = std::static_pointer_cast<Jumping>(shared_from_this());
  b->on<engine::TouchEvent>([weak, twoFields](engine::TouchEvent& e) {
    if (e.phase == engine::TouchPhase::Ended || e.phase == engine::TouchPhase::Cancelled) {
      if (auto g = weak.lock()) g->release(twoFields);
    }
    return true;
  });
  return b;
}

void Jumping::release(bool twoFields) {
  // Refuses a hop during a fall, after the win and while the dino can't jump. Returning before any
  // of the three moves keeps scenery, dino and stones in step.
  if (!inputAllowed_ || finished_ || !dino_->canJump()) return;
  if (twoFields) {
    scenery_->moveFor(kLongMove);
    dino_->jumpLong();
    stage_->twoStep();
  } else {
    scenery_->moveFor(kShortMove);
    dino_->jumpShort();
    stage_->oneStep();
  }
}

void Jumping::landed() {
  const jumping::Stone* stone = stage_->checkField();
  const float half = ctx_.runtime.display().actualContentWidth / 2;
  // The share of the row travelled, capped at 1: with half = 500, a row 4500 wide and x = -1500 it
  // is 2000 / 4000 = 0.5. It is set before the gap check, so a hop into the water moves the bar
  // too.
  progress_->setPC(std::min(1.0f, std::abs(stage_->x - half) / (stage_->width() - half)));
  if (!stone) return fall();
  // Recorded only when a stone was hit, so fall() can return the dino to its last standing place.
  lastX_ = dino_->x;
  lastY_ = dino_->y;
  if (stone->finish) {
    // Set before the waits begin, so release() refuses hops while the win plays out.
    finished_ = true;
    finish();
  }
}

// Without a pause the dances start 1 s after the landing, the applause and fireworks 2 s after it.
// The lives are read when the finale reports its end.
void Jumping::finish() {
  engine::Tweens& tweens = ctx_.runtime.tweens();
  after(
      tweens, shared_from_this(), kFinishWaitMs,
      [this, &tweens] {
        dino_->happy();
        stage_->happy();
        after(
            tweens, shared_from_this(), kDanceWaitMs,
            [this] {
              ctx_.sound_controls->play_effect("aplause");
              CartoonFX fx(ctx_);
              finale_ =
                  fx.emitFireworkFinale(std::static_pointer_cast<engine::Group>(shared_from_this()),
                                        &CartoonFX::emitSmallCirclesFromPoint, 1,
                                        [this] { gameOver(lives_->getLivesCount()); });
            },
            jumping::kTag);
      },
      jumping::kTag);
}

// Chains the way back through tween callbacks: 200 ms sinking, 500 ms hidden, 50 ms moving back,
// then 600 ms until the buttons work, 1350 ms in all without a pause.
void Jumping::fall() {
  inputAllowed_ = false;
  ctx_.sound_controls->play_effect("dino-fall-in-water");
  lives_->decrease();
  engine::Tweens& tweens = ctx_.runtime.tweens();
  engine::TweenParams sink = gameTween({{engine::Prop::Y, dino_->y + kSink}}, kSinkMs);
  sink.onComplete = [this, &tweens](engine::DisplayObject*) {
    dino_->isVisible = false;
    // The last fall returns here, so inputAllowed_ stays false and no further hop is taken.
    if (lives_->getLivesCount() == 0) return gameOver(0);
    engine::TweenParams back =
        gameTween({{engine::Prop::X, lastX_}, {engine::Prop::Y, lastY_}}, kBackMs);
    back.delay = kHiddenMs;
    back.onStart = [this](engine::DisplayObject*) {
      ctx_.sound_controls->play_effect("dino-go-back-from-water");
    };
    back.onComplete = [this, &tweens](engine::DisplayObject*) {
      // The stones step back while the dino is still invisible. The scenery isn't moved back,
      // which is why kLongestTravel counts an extra move for each survived fall.
      stage_->backOneStep();
      dino_->isVisible = true;
      after(tweens, shared_from_this(), kInputBackMs, [this] { inputAllowed_ = true; });
    };
    tweens.to(dino_, std::move(back));
  };
  tweens.to(dino_, std::move(sink));
  stage_->splash();
}

void Jumping::gameOver(int stars) {
  GameOver over;
  over.stars = stars;
  dispatchEvent(over);
}

void Jumping::pause() {
  if (paused_) return;
  paused_ = true;
  ctx_.runtime.tweens().pauseTag(jumping::kTag);
}

void Jumping::resume() {
  if (!paused_) return;
  paused_ = false;
  ctx_.runtime.tweens().resumeTag(jumping::kTag);
}

void Jumping::clean() {
  // finale_ is set only once a win reaches its fireworks; resetting it makes a later clean() skip
  // the overlay.
  if (finale_) ctx_.overlay.clean(finale_);
  finale_.reset();
  ctx_.modules.unload<jumping::JumpingSheet>();
}

}  // namespace app
