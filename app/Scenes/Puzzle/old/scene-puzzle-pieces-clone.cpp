/*
 * Runs one puzzle from its stored layout to the finished picture. create settles which puzzle to
 * show and passes its layout to build, which sets the pieces in place and starts a timer for
 * flyOut. From then on onTouch drives each piece and ends in snap or release, and snap counts
 * remaining_ down until the last piece starts celebrate, whose timed steps lead to sayWord and
 * showNext. Delays and tweens run through scope(), and hard() decides at each stage whether pieces
 * carry a shadow or a silhouette.
 */
#include "app/Scenes/Puzzle/old/scene-puzzle-pieces-clone.h"

#include <cmath>

#include "app/Classes/Analytics.h"
#include "app/Classes/Celebration.h"
#include "app/Classes/Text.h"
#include "app/Classes/Util/Director.h"
#include "app/Scenes/Puzzle/old/OlderScreen.h"
#include "app/common/comp_backbutton.h"
#include "app/common/comp_db.h"
#include "app/common/comp_device.h"
#include "app/common/comp_lib_emitter.h"
#include "app/common/comp_localization.h"
#include "app/common/comp_sound-control.h"
#include "app/config.h"
#include "engine/core/Shapes.h"
#include "engine/core/Trace.h"

namespace app::puzzle::old {

ScenePuzzlePiecesClone::~ScenePuzzlePiecesClone() = default;

void ScenePuzzlePiecesClone::create(const SceneParams& params) {
  engine::Random& rnd = ctx.runtime.random();
  // The roll starts at 1, so one is taken off to index colors. It is made once per create, which
  // gives the pieces of one puzzle the same wood colour.
  tint_ =
      Text::hexColor(std::string(colors[static_cast<size_t>(rnd.integer(1, colors.size()) - 1)]));
  finished_ = false;
  ClonePuzzleMemory& memory = ctx.modules.of<ClonePuzzleMemory>();
  // Parameters overwrite the memory, and without a selected object the remembered name and index
  // stand. A name that comes without an index counts as puzzle 1.
  if (params.selected_object) {
    memory.name = *params.selected_object;
    memory.index = params.selected_object_index.value_or(1);
  }
  celebration_ = std::make_unique<Celebration>(ctx, scope());
  const engine::Display& d = ctx.runtime.display();
  // Left margin that centres the 480-point area: on a screen 568 points wide it is (568 - 480) / 2
  // = 44. It turns negative on a narrower screen, which centres the area all the same.
  ox_ = (d.actualContentWidth - kArea) / 2;
  background_ = olderBackground(ctx);
  view().insert(background_);
  group_ = view().add<engine::Group>();

  if (memory.name) {
    name_ = *memory.name;
    index_ = memory.index;
    ctx.analytics->logEvent("Puzzle Created " + name_);
    std::optional<StoredLayout> layout;
    const Db::Read stored = ctx.modules.of<Db>().read(name_);
    if (stored.value)
      layout = parseStoredLayout(*stored.value, name_);
    else if (stored.read)
      engine::console("scene-puzzle-pieces-clone: no layout stored for " + name_);
    else
      engine::console("scene-puzzle-pieces-clone: the puzzle database cannot be read, so " + name_ +
                      " has no layout");
    // Without a layout build is not called, so no opening timer starts and there are no pieces;
    // the back arrow below is still made.
    if (layout) build(*layout);
  } else {
    engine::console("scene-puzzle-pieces-clone: no puzzle to show");
  }

  back_ = engine::Image::load(ctx.platform.resources, kBack, 66, 30);
  back_->anchorX = back_->anchorY = 1;
  back_->x = d.actualContentWidth - 10;
  back_->y = d.actualContentHeight - 10;
  view().insert(back_);
  engine::onTap(*back_, {}, engine::Claim::Every, [this] { goBack(); });
  raiseSoundSwitch(ctx);
  ctx.platform.native.hideSystemBars();
}

void ScenePuzzlePiecesClone::build(const StoredLayout& layout) {
  engine::Resources& res = ctx.platform.resources;
  outlineSource_ = layout.shadow.source;
  if (hard()) {
    outline_ = silhouette(outlineSource_, std::nullopt);
    outline_->alpha = 0.5f;
  } else {
    outline_ = engine::Image::load(res, outlineSource_);
    outline_->alpha = 0.9f;
  }
  outline_->blendMode = engine::BlendMode::Multiply;
  // The outline sits directly in the view and needs the margin added here. The pieces sit in
  // group_, which is moved by the margin as a whole, so their own coordinates stay those of the
  // layout.
  outline_->x = static_cast<float>(layout.shadow.x) + ox_;
  outline_->y = static_cast<float>(layout.shadow.y);
  view().insert(outline_);
  // create inserted the group before the outline existed, so it has to be raised again or the
  // outline would cover the pieces.
  group_->toFront();
  group_->x = ox_;

  for (const StoredPiece& sp : layout.pieces) {
    auto p = std::make_shared<Piece>();
    p->source = sp.source;
    p->image = engine::Image::load(res, sp.source);
    if (!hard()) {
      p->shadow = engine::Image::load(res, sp.source);
      p->shadow->setFillColor({0, 0, 0, 64 / 255.0f});
      p->shadow->blendMode = engine::BlendMode::Multiply;
      p->shadow->x = p->shadow->y = 1;
      // The shadow goes in before the picture and so lies under it. It stays hidden while the
      // piece is in place, and flyOut shows it.
      p->shadow->isVisible = false;
      p->insert(p->shadow);
    }
    p->insert(p->image);
    if (hard()) {
      p->tint = tint_;
      p->color = silhouette(sp.source, tint_);
      // The silhouette lies on top of the full picture and hides it until celebrate fades the
      // silhouette away.
      p->insert(p->color);
    }
    p->x = p->end_x = static_cast<float>(sp.tx);
    p->y = p->end_y = static_cast<float>(sp.ty);
    p->start_x = static_cast<float>(sp.x);
    p->start_y = static_cast<float>(sp.y);
    group_->insert(p);
    pieces_.push_back(p);
  }
  // Counts the pieces really built; snap takes one off for each piece placed and the puzzle is
  // finished at 0.
  remaining_ = static_cast<int>(pieces_.size());
  engine::TweenParams wait;
  wait.time = kOpeningMs;
  wait.onComplete = [this](engine::DisplayObject*) { flyOut(); };
  // A tween without a target serves as a plain timer here.
  scope().tween(nullptr, std::move(wait));
}

// Draws the picture into a snapshot, lays a cover over it and composites the cover as source-in,
// so the cover shows just where the picture is opaque. With a colour the cover is the tinted wood
// tile, without one it is plain black.
std::shared_ptr<engine::Snapshot> ScenePuzzlePiecesClone::silhouette(
    const std::string& source, std::optional<engine::Color> wood) {
  engine::Resources& res = ctx.platform.resources;
  auto own = engine::Image::load(res, source);
  const float w = own->width(), h = own->height();
  auto shot = std::make_shared<engine::Snapshot>(w, h);
  shot->group().insert(own);
  engine::ObjectPtr cover;
  if (wood) {
    auto tile = engine::Image::load(res, kWood, 256, 256);
    tile->anchorX = tile->anchorY = 0;
    // The snapshot's group has its origin in the middle, so the tile, anchored at its top left,
    // starts at minus half the size: for a 100 by 60 picture at (-50, -30).
    tile->x = -w / 2;
    tile->y = -h / 2;
    tile->setFillColor(*wood);
    cover = tile;
  } else {
    auto black = std::make_shared<engine::Rect>(0, 0, w, h);
    black->setFillColor({0, 0, 0, 1});
    cover = black;
  }
  shot->group().insert(cover);
  shot->setSourceIn(cover);
  return shot;
}

void ScenePuzzlePiecesClone::flyOut() {
  ctx.sound_controls->play_effect("break");
  for (auto& p : pieces_)
    if (p->shadow) p->shadow->isVisible = true;
  flyToStarts(scope(), pieces_,
              [this](Piece& piece, const engine::TouchEvent& e) { return onTouch(piece, e); });
}

bool ScenePuzzlePiecesClone::onTouch(Piece& piece, const engine::TouchEvent& e) {
  const float d = hard() ? kSnapHard : kSnapEasy;
  return dragOneToOne(
      ctx.runtime, piece, e,
      [&] {
        // Both axes must be strictly within the limit, which makes the target a square and not a
        // circle. In the easy difficulty a piece 9 points off on each axis snaps, while one 10
        // points off on either axis does not.
        if (std::abs(piece.x - piece.end_x) < d && std::abs(piece.y - piece.end_y) < d)
          snap(piece, e);
      },
      [&] { release(piece); });
}

void ScenePuzzlePiecesClone::snap(Piece& piece, const engine::TouchEvent& e) {
  ctx.sound_controls->play_effect("click");
  piece.x = piece.end_x;
  piece.y = piece.end_y;
  // A placed piece gives up its touch listener so that it can't be dragged out again, and the
  // zeroed handle marks that nothing is left to remove.
  piece.removeEventListener(piece.touch);
  piece.touch = 0;
  piece.drag.stop();
  // The touch arrives in content coordinates, while the burst is placed in the view's own.
  const engine::Vec2 at = view().contentToLocal({e.x, e.y});
  BurstLook look;
  look.image = kStar;
  StarBurst::start(ctx, view(), at.x, at.y, look);
  if (piece.shadow) piece.shadow->isVisible = false;
  if (--remaining_ == 0) {
    finished_ = true;
    celebrate();
  }
}

void ScenePuzzlePiecesClone::release(Piece& piece) {
  // A piece that never left its start place makes no sound and needs no tween.
  if (piece.x == piece.start_x && piece.y == piece.start_y) return;
  const float home = hard() ? kHomeHard : kHomeEasy;
  // A drop close to the start place counts as putting the piece back, not as a wrong try. With a
  // start at (100, 200), a drop at (110, 190) is 10 off on each axis: under the easy limit of 15
  // it is set back silently, under the hard limit of 5 it sounds wrong and springs back.
  if (std::abs(piece.x - piece.start_x) < home && std::abs(piece.y - piece.start_y) < home) {
    piece.x = piece.start_x;
    piece.y = piece.start_y;
    if (piece.shadow) piece.shadow->isVisible = true;
    return;
  }
  ctx.sound_controls->play_effect("wrong");
  piece.transition = scope().tween(
      piece.shared_from_this(),
      engine::tweenTo({{engine::Prop::X, piece.start_x}, {engine::Prop::Y, piece.start_y}},
                      kReturnMs, engine::easing::outElastic));
}

void ScenePuzzlePiecesClone::celebrate() {
  celebration_->lockBack();
  if (outline_) scope().tween(outline_, engine::tweenTo({{engine::Prop::Alpha, 0}}, 400));
  celebration_->steps({
      {400,
       [this] {
         if (hard())
           for (auto& p : pieces_)
             if (p->color)
               scope().tween(p->color, engine::tweenTo({{engine::Prop::Alpha, 0}}, 400));
         celebration_->cheer();
       }},
      {1400, [this] { celebration_->balloons(); }},
      {5900,
       [this] {
         sayWord();
         celebration_->unlockBack();
       }},
      {7900, [this] { showNext(); }, true},
  });
}

void ScenePuzzlePiecesClone::sayWord() {
  // Stamped when the word is asked for, not when it is heard, so the repeat limit in showNext
  // counts from here. The music goes down at once, the word plays after 500 ms and the music comes
  // up 2000 ms later.
  lastSaid_ = ctx.runtime.now();
  ctx.sound_controls->decrease_music();
  engine::TweenParams wait;
  wait.time = 500;
  wait.onComplete = [this](engine::DisplayObject*) {
    ctx.sound_controls->prepare_effect({{"object_name", ctx.settings.lang_path + name_ + ".mp3"}});
    ctx.sound_controls->play_effect("object_name");
    pop();
    engine::TweenParams later;
    later.time = 2000;
    later.onComplete = [this](engine::DisplayObject*) { ctx.sound_controls->increase_music(); };
    scope().tween(nullptr, std::move(later));
  };
  scope().tween(nullptr, std::move(wait));
  // The label is made the first time only; later calls just repeat the sound and the pop.
  if (label_) return;
  const std::string word = ctx.localization->get(name_);
  label_ = view().add<engine::Group>();
  auto white = label_->add<engine::Text>(word, Text::kFont, 27);
  white->setFillColor({1, 1, 1, 0.7f});
  // The pale copy lies under the black word, one point up and left, and works as a light edge.
  white->x = white->y = -1;
  auto black = label_->add<engine::Text>(word, Text::kFont, 27);
  black->setFillColor({0, 0, 0, 1});
  const engine::Display& d = ctx.runtime.display();
  float below = d.actualContentHeight - 20;
  // The outline's y is its centre, so adding the full height puts the word half a picture below
  // the lower edge, but no lower than 20 points above the bottom. With y 160 and height 200 that
  // is 360, which a 320-point screen cuts to 300.
  if (outline_) below = std::min(outline_->y + outline_->height(), below);
  label_->x = d.contentWidth / 2;
  label_->y = below;
  label_->xScale = label_->yScale = 0.5f;
  label_->alpha = 0;
  scope().tween(label_, engine::tweenTo({{engine::Prop::Alpha, 1}}, 500));
  scope().tween(label_, engine::tweenTo({{engine::Prop::XScale, 1}, {engine::Prop::YScale, 1}},
                                        1500, engine::easing::outElastic));
}

void ScenePuzzlePiecesClone::pop() {
  // A second pop during the first would take the half-grown scale and position as the resting ones
  // and return the group to those, so it is ignored until the way back has ended.
  if (popping_) return;
  popping_ = true;
  const float sx = group_->xScale, sy = group_->yScale, x = group_->x, y = group_->y;
  const float w = group_->width(), h = group_->height();
  engine::TweenParams grow = engine::tweenTo({{engine::Prop::XScale, sx * 1.1f},
                                              {engine::Prop::YScale, sy * 1.1f},
                                              {engine::Prop::X, x - 0.1f * w},
                                              {engine::Prop::Y, y - 0.1f * h}},
                                             200);
  grow.onComplete = [this, sx, sy, x, y](engine::DisplayObject*) {
    engine::TweenParams back = engine::tweenTo({{engine::Prop::XScale, sx},
                                                {engine::Prop::YScale, sy},
                                                {engine::Prop::X, x},
                                                {engine::Prop::Y, y}},
                                               200);
    back.onComplete = [this](engine::DisplayObject*) { popping_ = false; };
    scope().tween(group_, std::move(back));
  };
  scope().tween(group_, std::move(grow));
}

void ScenePuzzlePiecesClone::showNext() {
  scope().on<engine::TouchEvent>(group_, [this](engine::Event& ev) {
    auto* te = ev.as<engine::TouchEvent>();
    if (!te || te->phase != engine::TouchPhase::Ended) return false;
    // The word was started at 5900 ms and this listener is added at 7900, so the first tap already
    // passes the 1500 ms limit.
    if (ctx.runtime.now() - lastSaid_ >= kSayAgainMs) sayWord();
    return true;
  });
  const engine::Display& d = ctx.runtime.display();
  next_ = engine::Image::load(ctx.platform.resources, kNext, 66, 30);
  next_->x = d.actualContentWidth - 46;
  next_->y = (d.actualContentHeight - 30) / 2;
  next_->alpha = 0;
  view().insert(next_);
  scope().tween(next_, engine::tweenTo({{engine::Prop::Alpha, 1}}, 500));
  engine::onTap(*next_, {}, engine::Claim::Every, [this] { goNext(); });
  pointingHand();
}

void ScenePuzzlePiecesClone::pointingHand() {
  const engine::Display& d = ctx.runtime.display();
  hand_ = engine::Image::load(ctx.platform.resources, kHand, 95, 46);
  hand_->x = 87.5f;
  hand_->y = d.contentHeight / 2 - 33;
  hand_->alpha = 0;
  view().insert(hand_);
  // Fade in, six moves to and fro, a rest, fade out: one chain of tweens.
  double at = 0;
  scope().tween(hand_, engine::tweenTo({{engine::Prop::Alpha, 1}}, 500));
  at += 500;
  for (int i = 0; i < 6; ++i, at += 500) {
    const float k = i % 2 == 0 ? 10.f : -10.f;
    // Targets are worked out now, from the resting position, although the tweens start later. Even
    // moves go 10 points right and down and odd ones return: x runs 87.5, 97.5, 87.5 and so on.
    const float x = hand_->x + (i % 2 == 0 ? k : 0), y = hand_->y + (i % 2 == 0 ? k : 0);
    scope().tween(hand_, engine::tweenTo({{engine::Prop::X, x}, {engine::Prop::Y, y}}, 500,
                                         engine::easing::linear, at));
  }
  // The moves end at 500 + 6 * 500 = 3500 ms, so after the rest the fade begins at 4500.
  at += 1000;
  scope().tween(hand_,
                engine::tweenTo({{engine::Prop::Alpha, 0}}, 500, engine::easing::linear, at));
}

void ScenePuzzlePiecesClone::goBack() {
  SceneParams p;
  p.bobject_index = index_;
  ctx.director->animateTopTo(kMainMenu, p);
}

void ScenePuzzlePiecesClone::goNext() {
  // Indexes count from 1 and wrap round: with three puzzles, 3 is followed by 1. The lookup below
  // takes one off for the array.
  const int next = index_ + 1 > static_cast<int>(kPuzzles.size()) ? 1 : index_ + 1;
  SceneParams p;
  p.action = "next_scene";
  p.object_name = name_;
  p.object_index = index_;
  p.selected_object = kPuzzles[static_cast<size_t>(next - 1)];
  p.selected_object_index = next;
  // The screen replays itself with the next puzzle through the pass-through screen.
  p.next_scene = scene::puzzle::old::pieces_clone;
  ctx.director->animateLeftTo(scene::transition_helper, p);
}

void ScenePuzzlePiecesClone::rebuildOnResume() {
  // The easy difficulty has no silhouettes to redraw. A finished puzzle is left alone because
  // fresh ones would come back at full strength over the uncovered pictures.
  if (ctx.device->isApple || !hard() || finished_) return;
  // old points into the object outline_ owns, so its values are copied and it is removed before
  // outline_ is replaced.
  if (auto* old = dynamic_cast<engine::Snapshot*>(outline_.get())) {
    auto fresh = silhouette(outlineSource_, std::nullopt);
    fresh->x = old->x;
    fresh->y = old->y;
    fresh->alpha = old->alpha;
    fresh->blendMode = engine::BlendMode::Multiply;
    old->removeSelf();
    outline_ = fresh;
    view().insert(outline_);
    // The new outline was inserted on top, so the pieces must be raised above it again.
    group_->toFront();
  }
  for (auto& p : pieces_) {
    if (p->color) p->color->removeSelf();
    p->color = silhouette(p->source, p->tint);
    p->insert(p->color);
  }
}

void ScenePuzzlePiecesClone::enter(const SceneParams&) {
  ctx.scenes.discardAllExceptCurrent();
  ctx.backbutton->reset();
  ctx.backbutton->push([this] { goBack(); });
  scope().on<engine::SystemEvent>([this](engine::Event& ev) {
    if (auto* s = ev.as<engine::SystemEvent>(); s && s->type == "applicationResume")
      rebuildOnResume();
    return false;
  });
}

void ScenePuzzlePiecesClone::exit() {
  for (auto& p : pieces_) {
    p->removeEventListener(p->touch);
    p->touch = 0;
  }
}

void ScenePuzzlePiecesClone::destroy() {
  pieces_.clear();
  // Forgets the name but keeps the index. A create that finds the name still empty and gets no
  // selected object shows no puzzle.
  ctx.modules.of<ClonePuzzleMemory>().name.reset();
}

}  // namespace app::puzzle::old
