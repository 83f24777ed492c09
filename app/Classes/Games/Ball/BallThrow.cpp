/*
 * Puts the game together and stands between its stage and whoever runs it. The physics world is
 * set going first, then the sounds, background, walls and stage follow, the later ones lying above
 * the earlier. When the stage reports that it is complete, the game plays the applause and sends
 * its own GameOver.
 */
#include "app/Classes/Games/Ball/BallThrow.h"

#include <map>
#include <string>

#include "app/AppContext.h"
#include "app/Classes/Games/TiledRect.h"
#include "app/common/comp_sound-control.h"
#include "engine/core/Shapes.h"

namespace app::ball {

namespace {
constexpr const char* kBackground = "Assets/Pelmo/Games/Ball/BgPattern.png";
constexpr const char* kSounds[] = {"throw", "hit", "ball-in", "dino-appear"};
}  // namespace

std::shared_ptr<BallThrow> BallThrow::construct(AppContext& ctx) {
  auto game = std::make_shared<BallThrow>(ctx);
  game->name = "ball";
  ctx.physics.setGravity({0, 9.8f});
  ctx.physics.start();

  std::map<std::string, std::string> sounds;
  // The keys are the names given to play_effect; "throw" becomes the path "Sounds/throw.mp3" under
  // kFolder.
  for (const char* key : kSounds) sounds[key] = std::string(kFolder) + "Sounds/" + key + ".mp3";
  ctx.sound_controls->prepare_effect(sounds);

  // The sky: the screen's size from 100 above its top, in tiles as high as the screen.
  const auto& d = ctx.runtime.display();
  auto bg = std::make_shared<TiledRect>(0, 0, d.actualContentWidth, d.actualContentHeight, &d);
  bg->anchorX = bg->anchorY = 0;
  bg->x = d.screenOriginX;
  bg->y = d.screenOriginY - kBackgroundRise;
  bg->fill.texture = ctx.platform.resources.texture(kBackground);
  bg->fill.tileWidth = bg->fill.tileHeight = d.actualContentHeight;
  game->insert(bg);

  // The left, right and top edges throw the ball back; the bottom lets it go.
  game->walls_ = PhysicsWalls::construct(ctx.physics, d, 0, kWallsBottomInset, {3, 0.5f, 0.3f});
  game->walls_->b->removeSelf();
  // From here on walls() hands out a set whose `b` is empty.
  game->walls_->b.reset();
  game->insert(game->walls_);

  game->stage_ = Stage::construct(ctx);
  game->insert(game->stage_);
  // The game holds the stage and the stage holds this listener, so a shared pointer here would
  // close a circle.
  std::weak_ptr<BallThrow> weak = game;
  game->stage_->on<GameComplete>([weak](engine::Event&) {
    auto g = weak.lock();
    if (!g) return;
    g->ctx_.sound_controls->play_effect("aplause");
    GameOver over;
    over.stars = kStars;
    g->dispatchEvent(over);
  });
  return game;
}

void BallThrow::pause() {
  // The flag makes a second pause, or a resume without a pause, do nothing.
  if (paused_) return;
  paused_ = true;
  ctx_.runtime.tweens().pauseTag(kTag);
}

void BallThrow::resume() {
  if (!paused_) return;
  paused_ = false;
  ctx_.runtime.tweens().resumeTag(kTag);
}

void BallThrow::clean() {
  // Needs the stage, which construct() sets; the constructor alone leaves it null.
  stage_->clean();
}

}  // namespace app::ball
