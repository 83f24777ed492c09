/*
 * Runs a jigsaw board from its layout to the finished picture. construct checks that the layout
 * and its images load, then build makes one entry per record and starts a timer; when that fires,
 * flyOut spreads the pieces and gives them their touch listeners. From then on touches drive
 * everything: onPieceTouch moves a piece and hands it to snap or releaseRule, and snap counts
 * remaining_ down to the completion event. showSolution and say_my_name work on the same solution_
 * entry that the opening hid. Timer and tween callbacks that may fire late hold weak pointers and
 * check them first.
 */
#include "app/Classes/Puzzle/Puzzle.h"

#include <cmath>

#include "app/AppContext.h"
#include "app/Assets/ThemeConfig.h"
#include "app/Classes/Animal.h"
#include "app/common/comp_lib_emitter.h"
#include "app/common/comp_sound-control.h"
#include "engine/core/Easing.h"
#include "engine/core/Shapes.h"
#include "engine/core/Trace.h"
#include "engine/render/EffectGroup.h"
#include "engine/render/Image.h"

namespace app {

namespace {

constexpr engine::Color kShd2{60 / 255.0f, 40 / 255.0f, 20 / 255.0f, 1};
constexpr engine::Color kShd3{140 / 255.0f, 123 / 255.0f, 99 / 255.0f, 1};
constexpr float kShd2Alpha = 0.9f, kOutlineAlpha = 0.6f;
constexpr float kShd3Offset = 2, kShd3Blur = 10, kShd3Sigma = 140;
constexpr float kShadowAlpha = 0.2f;
// kFadeMs is both the length of each fade in showSolution and the wait before the second group of
// fades.
constexpr double kFadeMs = 250, kPopMs = 200;
constexpr float kPop = 1.1f, kSpeed = 3.5f;

}  // namespace

// The Solution's still image is required too, even where an animated picture will stand in for it.
std::optional<PuzzleLayout> Puzzle::readPuzzle(AppContext& ctx, const std::string& id,
                                               const std::vector<std::string>& extra) {
  auto layout = completePuzzle(ctx.platform.files, ctx.platform.resources, id);
  if (!layout) return std::nullopt;
  // Every picture is loaded now (and stays in the resources' recent list for
  // the build), so that a file that does not read leaves no half board.
  std::vector<std::string> images = extra;
  for (const LayoutEntry& e : layout->entries) images.push_back(entryImage(id, e.name));
  for (const std::string& image : images) {
    if (!ctx.platform.resources.texture(image)) {
      engine::console("puzzle " + id + ": the image " + image + " does not read");
      return std::nullopt;
    }
  }
  return layout;
}

// build runs on the finished object, not in the constructor: it calls virtual hooks that a derived
// board overrides, and startOpening needs shared_from_this, which works only once a shared_ptr
// owns the board.
std::shared_ptr<Puzzle> Puzzle::construct(AppContext& ctx, const std::string& id) {
  auto layout = readPuzzle(ctx, id);
  if (!layout) return nullptr;
  auto board = std::make_shared<Puzzle>(ctx, std::move(*layout));
  board->build();
  return board;
}

Puzzle::Puzzle(AppContext& ctx, PuzzleLayout layout) : ctx_(ctx), layout_(std::move(layout)) {
  name = "puzzle " + layout_.id;
}

Puzzle::~Puzzle() = default;

// The setting is read at each call, so a changed difficulty counts from the next release.
float Puzzle::tolerance() const {
  return ctx_.settings.dificulty == "hard" ? kHardTolerance : kTolerance;
}

void Puzzle::build() {
  content_ = add<engine::Group>();
  auto extent = content_->add<engine::Rect>(0, 0, kDesignWidth, kDesignHeight);
  extent->anchorX = extent->anchorY = 0;
  extent->isVisible = false;
  for (const LayoutEntry& record : layout_.entries) makeEntry(record);
  // Only draggable pieces are counted, not the Solution or the outline. snap takes one off for
  // each piece and completes the board at zero.
  remaining_ = static_cast<int>(pieces_.size());
  // The opening pose is set before the content has its scale; work that needs the scale belongs in
  // fitted, which comes last.
  startOpening();
  fit();
  fitted();
}

// The record's name decides its role: "Solution" and "Shadow" are reserved, and a record with any
// other name becomes a draggable piece. Each entry is first placed at its solved position, so the
// board stands assembled until flyOut sends the pieces to start_x and start_y.
void Puzzle::makeEntry(const LayoutEntry& record) {
  auto e = std::make_shared<PuzzleEntry>();
  e->name = record.name;
  e->x = e->end_x = static_cast<float>(record.x);
  e->y = e->end_y = static_cast<float>(record.y);
  e->start_x = static_cast<float>(record.startX());
  e->start_y = static_cast<float>(record.startY());
  if (record.name == "Solution") {
    makeSolution(*e, record);
    solution_ = e;
  } else if (record.name == "Shadow") {
    e->image = engine::Image::load(ctx_.platform.resources, entryImage(id(), record.name),
                                   static_cast<float>(record.w), static_cast<float>(record.h));
    makeOutline(*e, record);
    outline_ = e;
  } else {
    makePiece(*e, record);
    // The drop shadow: the piece's picture again, black, multiplied, behind it.
    e->shadow = engine::Image::load(ctx_.platform.resources, entryImage(id(), record.name),
                                    static_cast<float>(record.w), static_cast<float>(record.h));
    e->shadow->anchorX = e->shadow->anchorY = 0;
    e->shadow->x = kShadowDx;
    e->shadow->y = kShadowDy;
    e->shadow->setFillColor({0, 0, 0, 1});
    e->shadow->blendMode = engine::BlendMode::Multiply;
    e->shadow->alpha = kShadowAlpha;
    // Index 0 keeps the shadow behind whatever makePiece has inserted, so an override need not
    // know about it.
    e->insert(e->shadow, 0);
    pieces_.push_back(e);
  }
  content_->insert(e);
}

void Puzzle::makeSolution(PuzzleEntry& e, const LayoutEntry& record) {
  const float w = static_cast<float>(record.w), h = static_cast<float>(record.h);
  // The picture is centred on the group's origin, and the group moved by half
  // its size, so that it covers its box and pops about its centre.
  if (animates() &&
      ctx_.platform.files.exists(engine::Files::Root::Resources, animationSkeleton(id()))) {
    // The animated picture, shifted by the theme's offset for it.
    const PuzzleAnimation a = ctx_.themeConf->animationOf(id());
    animal_ = Animal::construct(ctx_, id(), w, h, a.s);
    e.insert(animal_);
    animal_->prepareAnimation();
    e.image = animal_;
    e.x = e.end_x = static_cast<float>(record.x) + a.x;
    e.y = e.end_y = static_cast<float>(record.y) + a.y;
  } else {
    auto picture =
        engine::Image::load(ctx_.platform.resources, entryImage(id(), record.name), w, h);
    e.image = picture;
    e.insert(picture);
  }
  e.isVisible = false;
  // Only x and y move to the centre; end_x and end_y keep the uncentred place. A still picture 400
  // wide with record x 100 gets x = 300 and end_x = 100.
  e.x += e.width() / 2;
  e.y += e.height() / 2;
}

// Stacks three layers of the same image, inserted from bottom to top: a tinted copy, a blurred
// copy and the top layer, whose colour outlineTop chooses.
void Puzzle::makeOutline(PuzzleEntry& e, const LayoutEntry& record) {
  const float w = static_cast<float>(record.w), h = static_cast<float>(record.h);
  auto copy = [&] {
    auto img = engine::Image::load(ctx_.platform.resources, entryImage(id(), record.name), w, h);
    img->anchorX = img->anchorY = 0;
    return img;
  };
  auto shd2 = copy();
  shd2->setFillColor(kShd2);
  shd2->blendMode = engine::BlendMode::Multiply;
  shd2->alpha = kShd2Alpha;
  e.insert(shd2);
  e.shd2 = shd2;

  // The tint goes on the copy inside, while the offset, blur and blend mode belong to the wrapping
  // group, so the copy is coloured first and then blurred as a whole.
  auto blurred = std::make_shared<engine::EffectGroup>();
  blurred->x = blurred->y = kShd3Offset;
  blurred->setBlur({.size = kShd3Blur, .sigma = kShd3Sigma});
  blurred->blendMode = engine::BlendMode::Add;
  auto shd3 = copy();
  shd3->setFillColor(kShd3);
  blurred->insert(shd3);
  e.insert(blurred);
  e.shd3 = blurred;

  // The unchecked cast relies on makeEntry having loaded e.image as an engine::Image just before
  // this call.
  auto top = std::static_pointer_cast<engine::Image>(e.image);
  top->anchorX = top->anchorY = 0;
  top->setFillColor(outlineTop());
  top->blendMode = engine::BlendMode::Multiply;
  e.insert(top);
  e.alpha = kOutlineAlpha;
}

void Puzzle::makePiece(PuzzleEntry& piece, const LayoutEntry& record) {
  auto picture = engine::Image::load(ctx_.platform.resources, entryImage(id(), record.name),
                                     static_cast<float>(record.w), static_cast<float>(record.h));
  picture->anchorX = picture->anchorY = 0;
  piece.image = picture;
  piece.insert(picture);
}

// Scales by height alone. With a height of 768, s is 768 / 1536 = 0.5, or 0.55 on a "wi" screen,
// where the design is 2048 * 0.55 = 1126.4 wide; on a width of 1366 that leaves x = 119.8. The
// wide factor must be applied before x is computed, or the content would stand off centre. On a
// screen narrower than the design, x is negative and both sides are cut equally.
void Puzzle::fit() {
  const engine::Display& d = ctx_.runtime.display();
  const float W = d.actualContentWidth, H = d.actualContentHeight;
  float s = H / kDesignHeight;
  content_->y = contentTop();
  if (ctx_.content.aspect == "wi") s *= kWideFactor;
  content_->xScale = content_->yScale = s;
  content_->x = (W - kDesignWidth * s) / 2;
}

void Puzzle::openingPose() {
  solution_->isVisible = true;
  solution_->toFront();
  for (auto& p : pieces_) p->isVisible = false;
}

void Puzzle::startOpening() {
  openingPose();
  // The timer holds the board weakly: it neither keeps a closed board alive nor acts on one that
  // has been freed.
  std::weak_ptr<Puzzle> self = std::static_pointer_cast<Puzzle>(shared_from_this());
  ctx_.runtime.timers().performWithDelay(
      kOpeningMs,
      [self] {
        if (auto b = self.lock()) b->flyOut();
      },
      1, self);
}

// Undoes the opening pose and makes the board playable. The touch listeners are added only here,
// so a piece cannot be dragged while the whole picture is on show.
void Puzzle::flyOut() {
  ctx_.sound_controls->play_effect("break");
  solution_->isVisible = false;
  for (auto& p : pieces_) {
    p->isVisible = true;
    ctx_.runtime.tweens().to(
        p, engine::tweenTo({{engine::Prop::X, p->start_x}, {engine::Prop::Y, p->start_y}},
                           kFlightMs, engine::easing::outQuart));
    // Every finger moves the piece and the first to end drops it.
    p->drag = engine::Drag({.focus = &ctx_.runtime.input(), .owner = engine::DragOwner::Any});
    // The listener lives on the piece, so it captures a raw pointer; a shared_ptr would make the
    // piece own itself and never be freed.
    PuzzleEntry* raw = p.get();
    p->touch = p->on<engine::TouchEvent>([this, raw](engine::Event& ev) {
      auto* te = ev.as<engine::TouchEvent>();
      return te && onPieceTouch(*raw, *te);
    });
  }
}

bool Puzzle::onPieceTouch(PuzzleEntry& piece, const engine::TouchEvent& e) {
  const engine::DragStep s = piece.drag.feed(e);
  switch (s.phase) {
    case engine::DragPhase::Began:
      // Caught anywhere: in its flight, in its spring back.
      ctx_.runtime.tweens().cancel(&piece);
      piece.toFront();
      piece.markX = piece.x;
      piece.markY = piece.y;
      return true;
    case engine::DragPhase::Moved: {
      // At scale 0.5, k is 3, so a finger that moves 20 units takes the piece 60 design units, 30
      // on the screen. The place is worked out from the mark and the touch's start each time, so
      // no error builds up over many moves.
      const float k = kSpeed - scale();
      piece.x = piece.markX + (e.x - e.xStart) * k;
      piece.y = piece.markY + (e.y - e.yStart) * k;
      // The test runs on moves, so a piece snaps with the finger still down. Both distances must
      // be strictly below kSnap: 39 and 39 snap, 39 and 40 do not.
      if (snaps() && std::abs(piece.x - piece.end_x) < kSnap &&
          std::abs(piece.y - piece.end_y) < kSnap)
        snap(piece, e);
      return true;
    }
    case engine::DragPhase::Ended:
      // A cancelled touch ends like a release: the piece goes home or springs
      // back, and gives the touch up.
      if (snaps()) releaseRule(piece);
      return true;
    case engine::DragPhase::None:
      break;
  }
  return false;
}

// Puts the piece exactly on its place and retires it. With its listener gone it can be neither
// picked up nor counted again, so remaining_ falls once per piece.
void Puzzle::snap(PuzzleEntry& piece, const engine::TouchEvent& e) {
  ctx_.sound_controls->play_effect("click");
  piece.x = piece.end_x;
  piece.y = piece.end_y;
  piece.removeEventListener(piece.touch);
  piece.touch = 0;
  piece.snapped = true;
  // The finger is still down, and no end of the touch will reach this piece any more, so the drag
  // is ended by hand.
  piece.drag.stop();
  const engine::Vec2 at = contentToLocal({e.x, e.y});
  StarBurst::start(ctx_, *this, at.x, at.y);
  piece.shadow->isVisible = false;
  if (--remaining_ == 0) {
    // Listeners of the event run before the completed hook, so a state that the hook sets, such as
    // PuzzleHard's complete_, is not yet set while they run.
    PuzzleComplete done;
    dispatchEvent(done);
    completed();
  }
}

// Decides where an unsnapped piece goes. With a tolerance of 15, a piece let go 10 and 14 units
// from its waiting place is set there silently; at 10 and 20 it springs back with the "wrong"
// sound. A piece caught in flight and let go far from its waiting place springs back too.
void Puzzle::releaseRule(PuzzleEntry& piece) {
  // A plain tap on a waiting piece leaves it exactly there, so nothing sounds or moves.
  if (piece.x == piece.start_x && piece.y == piece.start_y) return;
  const float T = tolerance();
  if (std::abs(piece.x - piece.start_x) < T && std::abs(piece.y - piece.start_y) < T) {
    piece.x = piece.start_x;
    piece.y = piece.start_y;
    piece.shadow->isVisible = true;
    return;
  }
  ctx_.sound_controls->play_effect("wrong");
  ctx_.runtime.tweens().to(
      piece.shared_from_this(),
      engine::tweenTo({{engine::Prop::X, piece.start_x}, {engine::Prop::Y, piece.start_y}},
                      kReturnMs, engine::easing::outElastic));
}

// The picture fades in first, in front of pieces that dragging brought forward. The pieces and the
// outline start to fade only after kFadeMs, when the picture already covers them, so the board
// never looks empty between the two.
void Puzzle::showSolution() {
  engine::Tweens& tw = ctx_.runtime.tweens();
  solution_->toFront();
  solution_->isVisible = true;
  solution_->alpha = 0;
  tw.to(solution_, engine::tweenTo({{engine::Prop::Alpha, 1}}, kFadeMs, engine::easing::outQuart));
  for (auto& p : pieces_)
    tw.to(p,
          engine::tweenTo({{engine::Prop::Alpha, 0}}, kFadeMs, engine::easing::outQuart, kFadeMs));
  tw.to(outline_,
        engine::tweenTo({{engine::Prop::Alpha, 0}}, kFadeMs, engine::easing::outQuart, kFadeMs));
}

void Puzzle::say_my_name() {
  std::weak_ptr<Puzzle> self = std::static_pointer_cast<Puzzle>(shared_from_this());
  nameBlock_ =
      ctx_.overlay.overlayAndWait(engine::Lifeline(engine::WeakObject(self)), kNameBlockMs);
  ctx_.sound_controls->decrease_music();
  // A tween without a target serves as a plain delay. Its callback also asks isRemoved, because a
  // board taken off the stage can still be alive through another pointer.
  engine::TweenParams wait;
  wait.time = kNameDelayMs;
  wait.onComplete = [self](engine::DisplayObject*) {
    if (auto b = self.lock(); b && !b->isRemoved()) b->react();
  };
  ctx_.runtime.tweens().to(nullptr, std::move(wait));
}

void Puzzle::react() {
  const std::string key = get_dino_sound(ctx_.runtime.random(), id(), "puzzle");
  // The file is prepared under the name "object_name" and then played by that name, so the two
  // calls must keep this order.
  ctx_.sound_controls->prepare_effect({{"object_name", "Assets/" + std::string(current_teheme) +
                                                           "/sounds/Sounds/" + key + ".mp3"}});
  ctx_.sound_controls->play_effect("object_name");
  if (animal_) {
    animal_->playAnimation();  // nothing while it plays
    return;
  }
  popSolution();
}

void Puzzle::popSolution() {
  PuzzleEntry& sol = *solution_;
  if (sol.isShaking || !sol.image) return;
  sol.isShaking = true;
  // The resting scale is read here, which is why a second pop must not start during the first: it
  // would take a half-grown scale, say 1.05, for the resting one and leave the picture too large.
  const float k = sol.image->xScale;
  std::weak_ptr<PuzzleEntry> weak = solution_;
  engine::TweenParams grow =
      engine::tweenTo({{engine::Prop::XScale, k * kPop}, {engine::Prop::YScale, k * kPop}}, kPopMs,
                      engine::easing::linear);
  grow.onComplete = [this, weak, k](engine::DisplayObject* img) {
    auto sol = weak.lock();
    if (!sol || !img) return;
    engine::TweenParams back = engine::tweenTo(
        {{engine::Prop::XScale, k}, {engine::Prop::YScale, k}}, kPopMs, engine::easing::linear);
    // The flag is cleared only when the shrinking ends, so the board refuses another pop for the
    // whole 400 ms.
    back.onComplete = [weak](engine::DisplayObject*) {
      if (auto s = weak.lock()) s->isShaking = false;
    };
    ctx_.runtime.tweens().to(sol->image, std::move(back));
  };
  ctx_.runtime.tweens().to(sol.image, std::move(grow));
}

void Puzzle::clean() {
  if (animal_) animal_->clean();
  // The screen is going: its touches must not stay blocked over the next one.
  if (auto block = nameBlock_.lock()) ctx_.overlay.clean(block);
}

}  // namespace app
