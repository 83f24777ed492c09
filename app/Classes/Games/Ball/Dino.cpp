/*
 * Keeps a dino walking by a chain of tweens: each call of move() makes one step, and the end of
 * that step calls move() again. Sway and squash are started beside the step under kTag, so they
 * can be paused apart from the walk. fallOut() breaks the chain, flattens the figure, reports
 * DinoOut and removes it.
 */
#include "app/Classes/Games/Ball/Dino.h"

#include "app/AppContext.h"
#include "app/Assets/Interface/SpriteSheetData.h"
#include "app/Classes/Games/Ball/BallThrow.h"
#include "app/config.h"
#include "engine/core/Easing.h"

namespace app::ball {

Dino::Dino(AppContext& ctx, engine::SheetPtr sheet, int frame, float w, float h)
    : engine::Image(std::move(sheet), frame, w, h), ctx_(ctx) {}

std::shared_ptr<Dino> Dino::construct(AppContext& ctx, int levelIndex) {
  const SheetModule sheet = sheetModule(ctx.platform.resources, kSheetImage);
  auto& random = ctx.runtime.random();
  const std::string figure = "dino_" + std::to_string(random.integer(1, 6));
  auto dino = std::make_shared<Dino>(ctx, sheet.imageSheet(),
                                     sheet.getFrameIndex(figure).value_or(1), 0.0f, 0.0f);
  dino->figure = dino->name = figure;
  dino->xScale = dino->yScale = globalScale * 0.7f;
  dino->anchorX = 0.5f;
  // The anchor is at the feet, so the dino sways and flattens about the ground it stands on.
  dino->anchorY = 1;
  dino->levelIndex = levelIndex;
  // A step takes 1500 to 2200 ms, in whole hundreds, and this dino keeps its pace for life.
  dino->stepTime = static_cast<double>(random.integer(15, 22) * 100);
  return dino;
}

void Dino::addBody(const ShapeTable& shapes) {
  // The outline is looked up by the figure's name, so it fits the picture drawn in construct().
  body = ctx_.physics.addBody(shared_from_this(), {engine::BodyType::Static, shapes.get(figure)});
}

void Dino::move() {
  if (out_ || isRemoved()) return;
  const auto& d = ctx_.runtime.display();
  const float left = d.screenOriginX, W = d.actualContentWidth;
  const float margin = levelIndex == 1 ? 100.0f : 200.0f;
  // The sign of xScale is the heading, so a flip turns both picture and walk. With left 0, W 480
  // and a margin of 100, the dino turns beyond x 380 or below x 100. The test looks at the place
  // and not the heading: a dino still past the margin at its next step turns again.
  if (x - left + margin > W) {
    xScale = -xScale;
  } else if (x - left - margin < 0) {
    xScale = -xScale;
    x = x + 30;
  }
  const float towards = xScale < 0 ? -1.0f : 1.0f;
  const double T = stepTime;
  engine::Tweens& tweens = ctx_.runtime.tweens();
  auto self = shared_from_this();
  std::weak_ptr<Dino> weak = std::static_pointer_cast<Dino>(self);

  engine::TweenParams walk;
  walk.props = {{engine::Prop::X, x + towards * kStep}};
  walk.time = T;
  // The weak pointer lets a dino that has gone end the chain quietly.
  walk.onComplete = [weak](engine::DisplayObject*) {
    if (auto dd = weak.lock()) dd->move();
  };
  tweens.to(self, std::move(walk));

  // The sway: A, -A, A at 0, 700 and 1400 ms.
  const float A = static_cast<float>(ctx_.runtime.random().integer(-10, 10));
  const float sway[3] = {A, -A, A};
  for (int i = 0; i < 3; ++i) {
    engine::TweenParams turn;
    turn.props = {{engine::Prop::Rotation, sway[i]}};
    turn.time = 0.33 * T;
    turn.delay = 700.0 * i;
    turn.tag = kTag;
    tweens.to(self, std::move(turn));
  }

  // The squash: the top corners right and up, the feet apart; back from 1000 ms.
  const float k = static_cast<float>(ctx_.runtime.random().integer(3, 7) * 2);
  engine::TweenParams squash;
  squash.props = {{engine::Prop::PathX1, k},      {engine::Prop::PathY1, -k},
                  {engine::Prop::PathX4, k},      {engine::Prop::PathY4, -k},
                  {engine::Prop::PathX2, -k / 2}, {engine::Prop::PathX3, k / 2}};
  squash.time = 0.5 * T;
  squash.tag = kTag;
  tweens.to(self, std::move(squash));
  engine::TweenParams back;
  back.props = {{engine::Prop::PathX1, 0}, {engine::Prop::PathY1, 0}, {engine::Prop::PathX4, 0},
                {engine::Prop::PathY4, 0}, {engine::Prop::PathX2, 0}, {engine::Prop::PathX3, 0}};
  back.time = 0.5 * T;
  back.delay = 1000;
  back.tag = kTag;
  tweens.to(self, std::move(back));
}

void Dino::fallOut() {
  if (out_) return;
  // Set at once, so that move() starts no further step and balls pass through while the dino is
  // still falling.
  out_ = true;
  // Must come before the new tween is made, or that one would be cancelled too.
  ctx_.runtime.tweens().cancel(this);
  // As a sensor the body still notices contacts but no longer pushes anything away.
  if (body) body->setSensor(true);
  engine::TweenParams flat;
  // xScale is left out, so the dino keeps its heading as it flattens.
  flat.props = {{engine::Prop::PathX4, 20},   {engine::Prop::PathY4, 20},
                {engine::Prop::PathX2, -10},  {engine::Prop::PathX3, 10},
                {engine::Prop::PathX1, 0},    {engine::Prop::PathY1, 0},
                {engine::Prop::YScale, 0.3f}, {engine::Prop::Rotation, 0}};
  flat.time = kFallMs;
  flat.transition = engine::easing::outBounce;
  flat.tag = kTag;
  flat.onComplete = [](engine::DisplayObject* o) {
    DinoOut outEvent;
    // Sent before the removal, so listeners still find the dino in its group.
    o->dispatchEvent(outEvent);
    o->removeSelf();
  };
  ctx_.runtime.tweens().to(shared_from_this(), std::move(flat));
}

}  // namespace app::ball
