/*
 * Runs one race by wiring the physics world, the display tree and the player's touches together.
 * Touches only set the wanted drive or start a jump; the frame step then applies the drive to the
 * car and moves the camera after it. Events sent by the car come back through weak references and
 * lead to coin scoring, the cheer, the joy jumps, the fireworks and finally the game-over event.
 * construct has to come first because the other methods use the track, car and pedals it makes,
 * and clean undoes the listeners and input mode it sets up.
 */
#include "app/Classes/Games/Racing/Racing.h"

#include <algorithm>

#include "app/AppContext.h"
#include "app/Classes/Games/CartoonFX.h"
#include "app/Classes/Games/Racing/GameConfig.h"
#include "app/common/comp_sound-control.h"

namespace app {

namespace {
constexpr float kGravity = 9.8f;
constexpr int kIterations = 32;
}  // namespace

// The edges are excluded, so where the forward and reverse pedals touch, a point exactly on the
// shared edge belongs to neither.
bool Racing::Pedal::holds(float px, float py) const {
  const engine::Bounds b = contentBounds();
  return px > b.xMin && px < b.xMax && py > b.yMin && py < b.yMax;
}

Racing::Racing(AppContext& ctx) : ctx_(ctx), scope_(ctx.runtime) {}

// Both looks are loaded at the same size and stacked at the group's origin, so pressing a pedal
// only toggles the visibility of the upper one and the touch box keeps its size. The pedal goes in
// front of whatever the game already holds.
std::shared_ptr<Racing::Pedal> Racing::pedal(const char* name, const char* image, float x,
                                             float y) {
  auto p = std::make_shared<Pedal>();
  p->name = name;
  const std::string ui = std::string(kFolder) + "UI/" + image;
  p->normal = engine::Image::load(ctx_.platform.resources, ui + ".png", kPedalW, kPedalH);
  p->on = engine::Image::load(ctx_.platform.resources, ui + "-on.png", kPedalW, kPedalH);
  for (const auto& i : {p->normal, p->on}) {
    i->anchorX = i->anchorY = 0;
    p->insert(i);
  }
  p->on->isVisible = false;
  p->x = x;
  p->y = y;
  insert(p);
  return p;
}

std::shared_ptr<Racing> Racing::construct(AppContext& ctx, const std::string& carName, int level) {
  auto game = std::make_shared<Racing>(ctx);
  game->name = "racing";
  game->carName_ = carName;
  game->level_ = level;
  const std::string sounds = std::string(kFolder) + "Sounds/";
  ctx.sound_controls->prepare_effect({{"jump", sounds + "jump.mp3"},
                                      {"jumpend", sounds + "jumpend.mp3"},
                                      {"coin", sounds + "coin.mp3"},
                                      {"cheer", sounds + "cheer.mp3"},
                                      {"bcoin", sounds + "bigcoin.mp3"}});
  // The world is set up before the track and the car, because building the track already adds
  // static bodies to it.
  ctx.physics.setGravity({0, kGravity});
  ctx.physics.setIterations(kIterations, kIterations);
  ctx.physics.start();

  const auto& d = ctx.runtime.display();
  const float W = d.actualContentWidth, H = d.actualContentHeight;
  game->x = d.screenOriginX;
  game->y = d.screenOriginY;
  auto bg = engine::Image::load(ctx.platform.resources, kBackground, W, H);
  bg->anchorX = bg->anchorY = 0;
  game->insert(bg);
  // The zoom group wraps the track alone. The label, counter and pedals are inserted beside it, so
  // they keep their size while the camera zooms.
  game->zoom_ = std::make_shared<engine::Group>();
  game->zoom_->anchorX = game->zoom_->anchorY = 0;
  game->insert(game->zoom_);
  game->track_ = Stage::construct(ctx, level);
  game->zoom_->insert(game->track_);
  game->coinCount_ = game->track_->getCoinsCount();

  TextStyle style;
  style.color = kLabelColor;
  style.font = kLabelFont;
  style.ax = style.ay = 0;
  game->label_ = Text::renderWithStyle(ctx, "level " + std::to_string(level), kLabelSize, style);
  game->label_->x = (W - game->label_->width()) / 2;
  game->label_->y = kLabelY;
  game->insert(game->label_);

  game->counter_ = CoinsCounter::construct(ctx);
  game->counter_->x = W - game->counter_->width();
  game->counter_->y = kCounterY;
  game->insert(game->counter_);

  // The car, behind the ground's edge and the front obstacles.
  const engine::Vec2 start = game->track_->getStartPoint();
  game->car_ = Car::construct(ctx, carName, false, start.x, start.y);
  // The car is owned by the game and keeps these listeners, so a shared pointer in them would form
  // a cycle and the game would not be freed. The lock also turns a late event into a no-op.
  std::weak_ptr<Racing> weak = game;
  // Wraps a member function that needs no event data as a listener; returning false leaves the
  // event unconsumed.
  auto heard = [weak](void (Racing::*fn)()) {
    return [weak, fn](engine::Event&) {
      if (auto g = weak.lock()) (g.get()->*fn)();
      return false;
    };
  };
  game->car_->on<CoinCollected>([weak](CoinCollected& e) {
    if (auto g = weak.lock()) g->coin(e, kCoin);
  });
  game->car_->on<BigCoinCollected>([weak](CoinCollected& e) {
    if (auto g = weak.lock()) g->coin(e, kBigCoin);
  });
  game->car_->on<EndReached>(heard(&Racing::endReached));
  game->car_->on<JumpedForJoy>(heard(&Racing::jumpedForJoy));
  game->track_->insert(game->car_);
  // The order of these two calls matters: the last one sent forward ends up in front, so the
  // obstacles cover the ground and not the reverse.
  game->track_->poly_layer->toFront();
  game->track_->fobsticles->toFront();
  const auto [minX, maxX] = game->track_->getBounds();
  game->minX_ = minX;
  game->maxX_ = maxX;

  // The forward pedal is made first because the reverse pedal takes its x from it and stands
  // directly to its left.
  game->forward_ = game->pedal("forward", "fw", W - kPedalInset, H - kPedalInset);
  game->rew_ = game->pedal("rew", "bw", game->forward_->x - kPedalW, H - kPedalInset);
  game->jump_ = game->pedal("jump", "jump", kJumpX, H - kPedalInset);
  game->flying_ = std::make_shared<engine::Group>();
  game->flying_->name = "flying coins";
  game->insert(game->flying_);

  game->scope_.frame([weak](const engine::FrameEvent&) {
    if (auto g = weak.lock()) g->frame();
  });
  game->scope_.on<engine::TouchEvent>([weak](engine::Event& e) {
    auto g = weak.lock();
    auto* t = e.as<engine::TouchEvent>();
    return g && t && g->touched(*t);
  });
  // Multitouch lets the player press jump while another finger holds a drive pedal.
  ctx.runtime.input().setMultitouch(true);
  return game;
}

// The drive is applied on each frame for as long as it is set, and the camera step comes after it.
// With no drive neither call is made and the car is left to the physics.
void Racing::frame() {
  if (drive_ == Drive::Forward) car_->accelerate();
  if (drive_ == Drive::Reverse) car_->deaccelerate();
  followCar();
}

void Racing::followCar() {
  const float W = ctx_.runtime.display().actualContentWidth;
  Stage& t = *track_;
  const auto& body = *car_->body;
  // The track moves left as the car moves right. With minX_ 0 and the car's left edge at 1000, the
  // inner minimum is -800 and the target -850, which puts the car 150 from the left before zoom.
  // The outer maximum stops the track at its far end: with maxX_ 5000 and W 1000 it goes no
  // further than -4000.
  const float tx = std::max(std::min(minX_, kCarLeft - body.x) - kTrackMargin, -(maxX_ - W));
  const float ty = kCarMiddle - (body.y + body.height() / 2);
  // Close enough to its target, the camera stands still: easing on by
  // ever smaller steps would move nothing one could see, and would draw
  // every frame of a car at rest.
  auto ease = [](const std::optional<float>& last, float target, float share, float still) {
    if (!last) return target;
    return std::fabs(target - *last) < still ? *last : *last + (target - *last) * share;
  };
  // Going through moveTo, rather than setting x and y, also shifts the background layers and lets
  // the ground build its next piece.
  t.moveTo(ease(t.lastX, tx, kFollow, kStillMove), ease(t.lastY, ty, kFollow, kStillMove));
  t.lastX = t.x;
  t.lastY = t.y;
  // At rest the target is 1.4; at speed 450 it reaches 0.5 and faster driving changes nothing
  // more. A negative speed would raise it, up to 1.5.
  const float zt =
      std::max(kZoomMin, std::min(kZoomMax, kZoomRest - car_->getSpeed() / kZoomSpeed));
  const float z = ease(t.lastScale, zt, 1 / kZoomEase, kStillZoom);
  zoom_->xScale = zoom_->yScale = z;
  t.lastScale = z;
}

bool Racing::touched(engine::TouchEvent& e) {
  using engine::TouchPhase;
  if (e.phase == TouchPhase::Began) {
    if (forward_->holds(e.x, e.y)) {
      // The drive is remembered under the touch's id, so that the end of this finger can be
      // matched to its pedal even if it has slid off it. A jump is done at once and needs no such
      // entry.
      touches_[e.id] = Drive::Forward;
      drive_ = Drive::Forward;
      forward_->on->isVisible = true;
    } else if (jump_->holds(e.x, e.y)) {
      jump_->on->isVisible = true;
      car_->jump();
    } else if (rew_->holds(e.x, e.y)) {
      rew_->on->isVisible = true;
      touches_[e.id] = Drive::Reverse;
      drive_ = Drive::Reverse;
    }
    return false;
  }
  // Moves are ignored: sliding a finger does not change the drive. A cancelled touch counts as a
  // lifted one, otherwise the pedal would stay held.
  if (e.phase != TouchPhase::Ended && e.phase != TouchPhase::Cancelled) return false;
  const auto it = touches_.find(e.id);
  if (it != touches_.end()) {
    drive_ = Drive::None;
    if (it->second == Drive::Forward) {
      car_->endAcceleration();
      forward_->on->isVisible = false;
    } else {
      rew_->on->isVisible = false;
    }
    touches_.erase(it);
  }
  jump_->on->isVisible = false;
  return false;
}

// The total is saved before the flight begins, so a coin counts even when the race is cleaned up
// while its picture is in the air. The worth also picks the picture: 30 means the big coin.
void Racing::coin(const CoinCollected& e, int worth) {
  GameConfig& config = ctx_.modules.of<GameConfig>();
  config.global_coin_count += worth;
  config.save_game_config();
  collected_ += worth;

  const bool big = worth == kBigCoin;
  auto flying = engine::Image::load(ctx_.platform.resources, big ? kBigCoinImage : kCoinImage,
                                    big ? kBigCoinW : kCoinW, big ? kBigCoinH : kCoinH);
  // Where the coin stood on the screen, through the track and the zoom.
  const engine::Vec2 at = contentToLocal(track_->localToContent({e.x, e.y}));
  flying->x = at.x;
  flying->y = at.y;
  flying_->insert(flying);
  engine::TweenParams t;
  t.props = {{engine::Prop::X, counter_->x + kCoinToCounterX},
             {engine::Prop::Y, counter_->y + kCoinToCounterY}};
  t.time = kCoinFlightMs;
  t.transition = engine::easing::outSine;
  // The counter is refreshed only on landing, and only if it still exists; the picture removes
  // itself in either case.
  std::weak_ptr<CoinsCounter> counter = counter_;
  t.onComplete = [counter](engine::DisplayObject* o) {
    if (auto c = counter.lock()) c->update();
    o->removeSelf();
  };
  ctx_.runtime.tweens().to(flying, std::move(t));
}

// The joy jumps end in the car's JumpedForJoy event, which continues in jumpedForJoy.
void Racing::endReached() {
  ctx_.sound_controls->play_effect("cheer");
  car_->jump4joy();
}

void Racing::jumpedForJoy() {
  ctx_.sound_controls->play_effect("aplause");
  CartoonFX fx(ctx_);
  // The handle is kept so that clean can take down a finale that is still running.
  finale_ = fx.emitFireworkFinale(std::static_pointer_cast<engine::Group>(shared_from_this()),
                                  &CartoonFX::emitSmallCirclesFromPointStrongColor, 2, [this] {
                                    GameOver over;
                                    over.stars = starsFor(collected_, coinCount_);
                                    dispatchEvent(over);
                                  });
}

int Racing::starsFor(double collected, int coinCount) {
  // A level without coins: any coin taken is all of them.
  if (coinCount == 0) return collected > 0 ? 3 : 0;
  // The track's count can come out below zero, and a share of it would make no sense.
  if (coinCount < 0) return 0;
  // Thresholds are inclusive: 20 of 30 is 66.7 per cent and gives two stars, and exactly 80 gives
  // three. Big coins can push the share above 100, which still gives three.
  const double p = collected / coinCount * 100;
  return p >= kThreeStars ? 3 : p >= kTwoStars ? 2 : p >= kOneStar ? 1 : 0;
}

// The flag makes a repeated call harmless, so the physics world gets one pause for each resume.
void Racing::pause() {
  if (paused_) return;
  paused_ = true;
  ctx_.physics.pause();
}

void Racing::resume() {
  if (!paused_) return;
  paused_ = false;
  ctx_.physics.start();
}

// Ending the scope stops the frame and touch callbacks, after which the drive and the remembered
// touches can be reset without being set again. The finale exists only once the joy jumps are
// done, hence the check.
void Racing::clean() {
  car_->clean();
  scope_.end();
  drive_ = Drive::None;
  touches_.clear();
  flying_->clear();
  if (finale_) ctx_.overlay.clean(finale_);
  finale_.reset();
  ctx_.modules.unload<GameConfig>();
  ctx_.runtime.input().setMultitouch(false);
}

}  // namespace app
