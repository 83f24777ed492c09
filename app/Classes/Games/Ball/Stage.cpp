/*
 * Builds the ball game's scene and keeps it running through events. construct() inserts the layers
 * from back to front, then brings in one dino per row and the first ball. A touch on the ball
 * starts a gesture, the gesture's end throws it, and its fall brings the next ball. Dinos circle
 * through dinoOut() and enterDino() with a random wait between, and count_ is the score both rows
 * share. Once cleaned_ is set, both loops end at the head of their enter methods.
 */
#include "app/Classes/Games/Ball/Stage.h"

#include "app/AppContext.h"
#include "app/Assets/Interface/SpriteSheetData.h"
#include "app/Classes/Games/Ball/BallThrow.h"
#include "app/Classes/Games/CartoonFX.h"
#include "app/Classes/Games/MiniGame.h"
#include "app/Classes/Games/TiledRect.h"
#include "app/common/comp_sound-control.h"
#include "engine/core/Easing.h"
#include "engine/core/Input.h"
#include "engine/core/Shapes.h"

namespace app::ball {

namespace {
constexpr const char* kWall = "Assets/Pelmo/Games/Ball/wall.png";
constexpr const char* kWallCap = "Assets/Pelmo/Games/Ball/wallcap.png";
constexpr float kWallTile = Stage::kWallHeight * 1.25f;
constexpr float kBarScale = 1.25f;

std::shared_ptr<Sensor> line(const char* name, float x, float top, float w) {
  auto s = std::make_shared<Sensor>(x, top, w, 10);
  s->anchorX = s->anchorY = 0;
  s->name = name;
  s->isVisible = false;
  return s;
}
}  // namespace

std::shared_ptr<Stage> Stage::construct(AppContext& ctx) {
  auto stage = std::make_shared<Stage>(ctx);
  stage->name = "stage";
  const auto& d = ctx.runtime.display();
  const float left = d.screenOriginX, top = d.screenOriginY;
  const float W = d.actualContentWidth, H = d.actualContentHeight;
  const SheetModule sheet = sheetModule(ctx.platform.resources, kSheetImage);

  // 1. The progress bar.
  stage->progress_ = ProgressIndicator::construct(ctx);
  if (stage->progress_->base) {
    stage->progress_->x = left + (W - stage->progress_->base->width()) / 2;
    stage->progress_->y = top + 30;
  }
  stage->progress_->xScale = stage->progress_->yScale = kBarScale;
  stage->progress_->setPC(0);
  stage->insert(stage->progress_);

  // 2. The back row behind its bushes, as wide as the screen.
  Row& back = stage->back_;
  back.level = 2;
  back.group = std::make_shared<engine::Group>();
  back.rockWrap = std::make_shared<engine::Group>();
  if (auto mirrored = sheet.newImage("shrub"), plain = sheet.newImage("shrub"); mirrored && plain) {
    mirrored->anchorX = mirrored->anchorY = 0;
    mirrored->xScale = -1;
    mirrored->x = mirrored->width();  // mirrored about its own left edge: its left edge at 0
    plain->anchorX = plain->anchorY = 0;
    plain->x = kShrubGap;
    back.rockWrap->insert(mirrored);
    back.rockWrap->insert(plain);
    // The pair spans kShrubGap plus one shrub's width, and k stretches that to W: a shrub 550 wide
    // on a W of 1200 gives 1200 / 800 = 1.5.
    const float k = W / (kShrubGap + plain->width());
    back.rockWrap->xScale = back.rockWrap->yScale = k;
  }
  back.rockWrap->x = left;
  back.rockWrap->y = top + H - 2 * kWallHeight + (ctx.content.aspectRatio < 1.7 ? 30 : 0);
  back.group->insert(back.rockWrap);
  stage->insert(back.group);

  // 3. The front row behind its wall.
  Row& front = stage->front_;
  front.level = 1;
  front.group = std::make_shared<engine::Group>();
  front.rockWrap = std::make_shared<engine::Group>();
  for (const char* tile : {kWall, kWallCap}) {
    auto band = std::make_shared<TiledRect>(0, 0, W, kWallHeight, &d);
    band->anchorX = band->anchorY = 0;
    band->fill.texture = ctx.platform.resources.texture(tile);
    band->fill.tileWidth = band->fill.tileHeight = kWallTile;
    front.rockWrap->insert(band);
  }
  front.rockWrap->x = left;
  front.rockWrap->y = top + H - kWallHeight;
  front.group->insert(front.rockWrap);
  stage->insert(front.group);

  // 4. The first dino figures.
  stage->enterDino(front, false);
  // enterDino() reads the row's rockWrap->y, so the bands have to be placed first.
  stage->enterDino(back, true);

  // 5. The lines a ball crosses.
  stage->high = line("groundHigh", left, back.rockWrap->y + 20, W);
  stage->low = line("groundLow", left, front.rockWrap->y - 60, W);
  stage->zero = line("groundZero", 0, top + H + 50, 20000);
  stage->zero->isVisible = true;  // below the screen
  for (const auto& s : {stage->high, stage->low, stage->zero}) {
    stage->insert(s);
    engine::FixtureDef f = engine::FixtureDef::objectBox();
    f.isSensor = true;
    ctx.physics.addBody(s, {engine::BodyType::Static, {f}});
  }

  // 6. The first ball.
  stage->enterBall();
  return stage;
}

Stage::~Stage() {
  // The watcher's callback holds a bare pointer to this stage and must not outlive it.
  stopGesture();
}

// Puts a new dino behind the row's band and lets it pop up. It is placed and, if asked, flipped
// before addBody(), which builds the body where the figure stands.
void Stage::enterDino(Row& row, bool mirrored) {
  if (cleaned_) return;
  if (!shapes_) shapes_ = PhysicsShapeData::load(ctx_.platform.files, kShapes).physicsData(0.625f);
  const auto& d = ctx_.runtime.display();
  auto dino = Dino::construct(ctx_, row.level);
  row.dino = dino;
  row.group->insert(dino, 0);  // behind the band

  const float bandTop = row.rockWrap->y;
  dino->ox = d.screenOriginX + static_cast<float>(ctx_.runtime.random().integer(
                                   100, static_cast<int64_t>(0.75f * d.actualContentWidth)));
  dino->oy = bandTop + 20 + (row.level == 2 ? 40 : 0);
  dino->x = dino->ox;
  // The figure is placed by its bottom edge, so its top starts 10 below the band's top. With
  // bandTop 500 and height 120 it starts at 630 and rises to 520, or to 560 in the back row.
  dino->y = bandTop + dino->height() + 10;
  if (mirrored) dino->xScale = -dino->xScale;
  dino->addBody(*shapes_);

  Row* r = &row;
  std::weak_ptr<Dino> weak = dino;
  dino->on<DinoOut>([this, r](engine::Event&) { dinoOut(*r); });
  engine::TweenParams rise;
  rise.props = {{engine::Prop::Y, dino->oy}};
  rise.time = kRiseMs;
  rise.transition = engine::easing::outBack;
  rise.tag = kTag;
  rise.onStart = [&ctx = ctx_](engine::DisplayObject*) {
    ctx.sound_controls->play_effect("dino-appear");
  };
  rise.onComplete = [weak](engine::DisplayObject*) {
    if (auto dd = weak.lock()) dd->move();
  };
  ctx_.runtime.tweens().to(dino, std::move(rise));
  // The bar moves as a dino enters, not at the knock-out itself; after 5 outs it shows 5 / 25 =
  // 0.2. The cast avoids an integer division.
  progress_->setPC(static_cast<float>(count_) / kGoal);
}

// Serves both rows. The equality test reports completion once; the other row's dino can still be
// knocked out later, and the second test then ends without a replacement.
void Stage::dinoOut(Row& row) {
  ++count_;
  row.dino.reset();
  if (count_ == kGoal) {
    GameComplete done;
    dispatchEvent(done);
    return;
  }
  if (count_ > kGoal) return;
  const double wait = static_cast<double>(ctx_.runtime.random().integer(15, 35) * 100);
  Row* r = &row;
  after(
      ctx_.runtime.tweens(), shared_from_this(), wait, [this, r] { enterDino(*r, false); }, kTag);
}

void Stage::enterBall() {
  if (cleaned_) return;
  const auto& d = ctx_.runtime.display();
  const float x = d.screenOriginX + d.actualContentWidth / 2;
  const float y = d.screenOriginY + 0.9f * d.actualContentHeight;
  insert(CartoonFX(ctx_).emitSmallCirclesFromPoint(x, y));
  ball_ = Ball::construct(ctx_, x, y);
  insert(ball_);

  std::weak_ptr<Ball> weak = ball_;
  touch_ = ball_->on<engine::TouchEvent>([this](engine::TouchEvent& e) {
    if (e.phase == engine::TouchPhase::Began) gestureBegan();
    return true;
  });
  ball_->on<ReachedMax>([this](engine::Event&) { reachedMax(); });
  ball_->on<BallHit>([this](BallHit& e) {
    insert(CartoonFX(ctx_).emitSmallStarsFromPoint(e.x, e.y));
    if (ball_) ball_->toFront();
  });
  // Keeps a weak handle to this very ball, because enterBall() puts another into ball_. After
  // clean() the fallen ball is still removed but no new one comes.
  ball_->on<Fallen>([this, weak](engine::Event&) {
    after(ctx_.runtime.tweens(), ball_, kBallGoneMs, [this, weak] {
      if (auto b = weak.lock()) b->removeSelf();
      enterBall();
    });
  });
  ball_->comeIn();
}

// Removing the ball's own listener allows one gesture per ball. From here the touch is watched
// across the screen, so a release off the ball counts too.
void Stage::gestureBegan() {
  ball_->removeEventListener(touch_);
  touch_ = 0;
  ball_->toFront();
  gesture_ = ctx_.runtime.input().watchTouches([this](const engine::TouchEvent& e) {
    if (e.phase == engine::TouchPhase::Ended) {
      const float dx = e.x - e.xStart, dy = e.y - e.yStart;
      gestureEnded(dx, dy);
    }
    return false;
  });
}

// Turns the drag into a throw. A movement under 10 on an axis gets a default: a plain tap becomes
// dx -10 and dy -150 to -220, which is upwards, and a dx of 9 also becomes -10. From 10 on, either
// way, the drag is used as it is.
void Stage::gestureEnded(float dx, float dy) {
  stopGesture();
  if (std::abs(dx) < 10) dx = -10;
  if (std::abs(dy) < 10) dy = -static_cast<float>(ctx_.runtime.random().integer(150, 220));
  if (ball_) ball_->throwBy(dx, dy);
}

void Stage::stopGesture() {
  if (gesture_) ctx_.runtime.input().unwatchTouches(gesture_);
  gesture_ = 0;
}

// Sets the ball's depth by raising the rows around it. At level 1 the front row covers it, leaving
// it between the rows; at level 2 both do, the back row raised first so that the front one stays
// on top.
void Stage::reachedMax() {
  if (!ball_) return;
  if (ball_->passedLevel == 1) {
    front_.group->toFront();
  } else if (ball_->passedLevel == 2) {
    back_.group->toFront();
    front_.group->toFront();
  }
}

// Waits already running are not cancelled here; when they fire they find cleaned_ set and make
// nothing new.
void Stage::clean() {
  stopGesture();
  cleaned_ = true;
}

}  // namespace app::ball
