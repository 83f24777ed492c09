/*
 * Runs a pairs game on a grid of lidded boxes. build() deals each chosen picture into two boxes; a
 * release on a box leads through tapped() to judge(), which either closes both boxes again or
 * hands them to matchedPair(). A match counts towards the end of the game and, when swaps are on,
 * empties two cells and lets shuffleStep() move four of the remaining boxes. first_ and second_
 * hold the open, unjudged boxes, and cells_ records which box lies where. Steps that take time go
 * through wait(), whose overlay holds off taps meanwhile.
 */
#include "app/Classes/Memory/Memory.h"

#include <algorithm>

#include "app/AppContext.h"
#include "app/Assets/Interface/SpriteSheetData.h"
#include "app/Assets/ThemeConfig.h"
#include "app/Classes/Util/Shuffle.h"
#include "app/common/comp_lib_emitter.h"
#include "app/common/comp_sound-control.h"
#include "app/config.h"
#include "engine/core/Input.h"
#include "engine/core/Trace.h"

namespace app {

namespace {

constexpr const char* kBottomImage = "Assets/Interface/box-bottom.png";
constexpr const char* kLidImage = "Assets/Interface/box-top.png";

std::string thumbnailsImage() {
  return "Assets/" + std::string(current_teheme) + "/Puzzles/MainMenu/mainmenu.png";
}

// All props of one call share a duration, delay and curve, so a property that needs its own
// timing, such as the lid's alpha, gets a separate call.
void tween(engine::Tweens& tweens, const engine::ObjectPtr& o,
           std::vector<std::pair<engine::Prop, float>> props, double ms, engine::easing::Curve ease,
           double delay = 0) {
  engine::TweenParams p;
  p.props = std::move(props);
  p.time = ms;
  p.delay = delay;
  p.transition = ease;
  tweens.to(o, std::move(p));
}

}  // namespace

void MemoryBox::open() {
  // Raises the box among its siblings in the grid, or the lid would swing out beneath boxes
  // inserted after it. Only the drawing order changes; cells_ and cIndex stay as they are.
  toFront();
  using engine::Prop;
  engine::Tweens& t = ctx_.runtime.tweens();
  // The lid swings up to the right, turned 10 degrees counter-clockwise, and fades.
  tween(t, lid_,
        {{Prop::X, 100},
         {Prop::Y, 15},
         {Prop::XScale, 0.4f},
         {Prop::YScale, 0.8f},
         {Prop::Rotation, -10}},
        kLidMs, engine::easing::outExpo);
  tween(t, lid_,
        {{Prop::PathX1, -10},
         {Prop::PathY1, -10},
         {Prop::PathX2, -10},
         {Prop::PathY2, 10},
         {Prop::PathX3, -10},
         {Prop::PathY3, -10},
         {Prop::PathX4, -10},
         {Prop::PathY4, 10}},
        kLidMs, engine::easing::outExpo);
  // inExpo changes little at first, so the lid stays visible for most of the swing and vanishes
  // near its end.
  tween(t, lid_, {{Prop::Alpha, 0}}, kLidMs, engine::easing::inExpo);
}

// Undoes every property open() changes; one left out here would keep its open value. The alpha has
// its own duration, kLidShowMs, apart from the movement.
void MemoryBox::close() {
  using engine::Prop;
  engine::Tweens& t = ctx_.runtime.tweens();
  tween(t, lid_,
        {{Prop::X, 0}, {Prop::Y, 0}, {Prop::XScale, 1}, {Prop::YScale, 1}, {Prop::Rotation, 0}},
        kLidMs, engine::easing::outExpo);
  tween(t, lid_,
        {{Prop::PathX1, 0},
         {Prop::PathY1, 0},
         {Prop::PathX2, 0},
         {Prop::PathY2, 0},
         {Prop::PathX3, 0},
         {Prop::PathY3, 0},
         {Prop::PathX4, 0},
         {Prop::PathY4, 0}},
        kLidMs, engine::easing::outExpo);
  tween(t, lid_, {{Prop::Alpha, 1}}, kLidShowMs, engine::easing::linear);
}

// Inserts bottom, picture and lid in that order, so the closed lid covers the picture.
std::shared_ptr<MemoryBox> Memory::constructBox(AppContext& ctx,
                                                std::shared_ptr<engine::Image> thumbnail) {
  engine::Resources& res = ctx.platform.resources;
  auto box = std::make_shared<MemoryBox>(ctx);
  auto place = [&box](const std::shared_ptr<engine::Image>& img, float x, float y) {
    img->anchorX = img->anchorY = 0;
    img->x = x;
    img->y = y;
    box->insert(img);
  };
  box->bottom_ = engine::Image::load(res, kBottomImage, MemoryBox::kWidth, MemoryBox::kHeight);
  place(box->bottom_, 0, 0);
  // A missing picture becomes a 1 x 1 image without texture, so thumbnail_ is set and the size
  // arithmetic below still works.
  if (!thumbnail) thumbnail = std::make_shared<engine::Image>(nullptr, 1, 1);
  box->thumbnail_ = thumbnail;
  thumbnail->xScale = thumbnail->yScale = MemoryBox::kThumbScale;
  // The anchor is the top-left corner, so centring must use the scaled size, not width() and
  // height() alone.
  place(thumbnail, (MemoryBox::kWidth - thumbnail->width() * MemoryBox::kThumbScale) / 2,
        (MemoryBox::kHeight - thumbnail->height() * MemoryBox::kThumbScale) / 2);
  box->lid_ = engine::Image::load(res, kLidImage, MemoryBox::kWidth, MemoryBox::kHeight);
  place(box->lid_, 0, 0);
  return box;
}

std::shared_ptr<Memory> Memory::construct(AppContext& ctx, int columns, int rows, bool swaps,
                                          std::optional<int> limit) {
  // build() calls shared_from_this(), which needs an owning shared pointer; that is why it runs
  // here and not in the constructor.
  auto board = std::make_shared<Memory>(ctx);
  board->columns_ = std::max(columns, 1);
  board->rows_ = std::max(rows, 1);
  // With 3 x 3, count / 2 is 4, so eight boxes are dealt and the ninth cell gets none.
  if (board->columns_ * board->rows_ % 2 != 0)
    engine::console("Memory: " + std::to_string(columns) + " x " + std::to_string(rows) +
                    " boxes do not make pairs; the last cell stays empty");
  board->build(swaps, limit);
  return board;
}

void Memory::build(bool swaps, std::optional<int> limit) {
  shuffle_ = swaps;
  limit_ = limit;
  engine::Random& random = ctx_.runtime.random();
  const int count = columns_ * rows_;

  // The pictures: half as many as boxes, taken at random, each twice.
  std::vector<std::string> pictures = ctx_.themeConf->puzzles;
  shuffle(random, pictures);
  if (pictures.empty()) engine::console("Memory: the theme has no puzzles");
  while (!pictures.empty() && static_cast<int>(pictures.size()) < count / 2)
    pictures.insert(pictures.end(), pictures.begin(), pictures.end());
  // A 4 x 3 board keeps 6 pictures for its 12 boxes. A theme without puzzles gives an empty board.
  pictures.resize(pictures.empty() ? 0 : count / 2);
  std::vector<std::string> doubled = pictures;
  doubled.insert(doubled.end(), pictures.begin(), pictures.end());
  shuffle(random, doubled);

  grid_ = add<engine::Group>();
  const SheetModule thumbs = sheetModule(ctx_.platform.resources, thumbnailsImage());
  // The boxes belong to the board and keep their listeners, so the listeners refer back weakly.
  std::weak_ptr<Memory> weakBoard = std::static_pointer_cast<Memory>(shared_from_this());
  for (int cell = 1; cell <= static_cast<int>(doubled.size()); ++cell) {
    // Cells count from 1, row by row: with 4 columns, cell 6 is column 1, row 1, both counted from
    // 0.
    const int column = (cell - 1) % columns_, row = (cell - 1) / columns_;
    const engine::Vec2 at{(MemoryBox::kWidth + kGap) * column, (MemoryBox::kHeight + kGap) * row};
    auto box = constructBox(ctx_, thumbs.newImage(doubled[cell - 1]));
    box->cIndex = cell;
    box->data = doubled[cell - 1];
    box->x = at.x;
    box->y = at.y;
    grid_->insert(box);
    std::weak_ptr<MemoryBox> weakBox = box;
    // A release over a box opens it, wherever the press began.
    box->on<engine::TouchEvent>([weakBoard, weakBox](engine::Event& ev) {
      auto* e = ev.as<engine::TouchEvent>();
      if (!e || e->phase != engine::TouchPhase::Ended) return false;
      auto b = weakBox.lock();
      auto board = weakBoard.lock();
      // Refuses matched boxes and the one already open, which would otherwise be judged against
      // itself and match.
      if (!b || !board || !b->reacts || b == board->first_) return false;
      board->tapped(b);
      return true;
    });
    boxes_.push_back(box);
    // places_ stays fixed per cell, while cells_ changes as boxes leave or swap. In both, cell n
    // is at index n - 1.
    places_.push_back(at);
    cells_.push_back(box);
  }

  // The check for boxes matters because the draw below needs at least one.
  if (limit_ && *limit_ < count && !boxes_.empty()) {
    // One pair sits out: a box drawn at random, and its twin.
    const std::string out =
        boxes_[static_cast<size_t>(random.integer(1, static_cast<int64_t>(boxes_.size())) - 1)]
            ->data;
    for (auto& b : boxes_)
      if (b->data == out) b->isVisible = false;
  }
}

// Takes a cell counted from 1; null means out of range or a cell whose box has left.
MemoryBox* Memory::boxAt(int cell) const {
  if (cell < 1 || cell > static_cast<int>(cells_.size())) return nullptr;
  return cells_[cell - 1].get();
}

void Memory::wait(double ms, std::function<void()> then) {
  // Callers pass closures with a bare this, so the board's Lifeline has to go along with each
  // wait.
  ctx_.overlay.overlayAndWait(engine::Lifeline(shared_from_this()), ms, std::move(then));
}

// The first box just stays open; the second is judged at once, while its lid is still moving.
// Nothing here checks for a third, so the overlay must stand until judge() has cleared both.
void Memory::tapped(const std::shared_ptr<MemoryBox>& box) {
  box->open();
  ctx_.sound_controls->play_effect("coverbox-open");
  if (!first_) {
    first_ = box;
    return;
  }
  second_ = box;
  judge();
}

void Memory::judge() {
  if (first_->data != second_->data) {
    // Both close again after a second; until then nothing can be opened.
    wait(kMissMs, [this] {
      first_->close();
      second_->close();
      first_.reset();
      second_.reset();
    });
    return;
  }
  // Both members are emptied before matchedPair() dispatches GameFinished, so listeners find no
  // pair pending.
  std::shared_ptr<MemoryBox> a = std::move(first_), b = std::move(second_);
  first_.reset();
  second_.reset();
  matchedPair(a, b);
}

void Memory::matchedPair(const std::shared_ptr<MemoryBox>& a, const std::shared_ptr<MemoryBox>& b) {
  for (const auto& box : {a, b}) {
    // The stars go into the board, not the grid, so the grid's offset is added to the box's
    // centre.
    StarBurst::start(ctx_, *this, grid_->x + box->x + MemoryBox::kWidth / 2,
                     grid_->y + box->y + MemoryBox::kHeight / 2);
  }
  // Both boxes hold the same picture name, so either could choose the sound.
  const std::string clip = get_dino_sound(ctx_.runtime.random(), SoundId(a->data), "memory");
  ctx_.sound_controls->prepare_effect(
      {{"item_name", "Assets/" + std::string(current_teheme) + "/sounds/Sounds/" + clip + ".mp3"}});
  ctx_.sound_controls->play_effect_single("item_name");
  a->reacts = b->reacts = false;
  matched_ += 2;
  // With a limit of 10 on a 4 x 3 board, the fifth pair ends the game. The function carries on
  // after the event, so the last pair still goes through the steps below.
  if (matched_ == static_cast<int>(boxes_.size()) || (limit_ && matched_ == *limit_)) {
    GameFinished e;
    dispatchEvent(e);
  }
  if (!shuffle_) {
    wait(kMatchMs, {});
    return;
  }
  // The pair leaves the board, and two swaps of closed boxes follow.
  for (const auto& box : {a, b}) {
    // The cell is emptied at once, before the fade, so shuffleStep() can't pick it. The box stays
    // in boxes_, whose size the end check uses.
    cells_[box->cIndex - 1] = nullptr;
    tween(ctx_.runtime.tweens(), box, {{engine::Prop::Alpha, 0}}, kLeaveMs, engine::easing::linear,
          kLeaveDelayMs);
  }
  wait(kShuffleAfterMs, [this] { shuffleStep(); });
}

void Memory::shuffleStep() {
  std::vector<int> left;
  for (int cell = 1; cell <= static_cast<int>(cells_.size()); ++cell)
    if (cells_[cell - 1]) left.push_back(cell);
  // Shuffles cell numbers, not boxes; the first four are then two random, separate swaps. If left
  // begins 7, 2, 9, 4, cells 7 and 2 trade boxes, then 9 and 4, and no box is moved twice.
  shuffle(ctx_.runtime.random(), left);
  // Two swaps need four boxes; with fewer, none move.
  if (left.size() < 4) return;
  for (size_t k = 0; k < 4; k += 2) {
    const int c1 = left[k], c2 = left[k + 1];
    std::swap(cells_[c1 - 1], cells_[c2 - 1]);
    for (int cell : {c1, c2}) {
      // After the swap this is the newcomer to the cell. Its cIndex is updated at once, ahead of
      // the movement, because matchedPair() uses it to empty the right cell.
      const auto& box = cells_[cell - 1];
      box->cIndex = cell;
      const engine::Vec2 to = places_[cell - 1];
      tween(ctx_.runtime.tweens(), box, {{engine::Prop::X, to.x}, {engine::Prop::Y, to.y}}, kSwapMs,
            engine::easing::outExpo, kSwapDelayMs);
    }
  }
}

}  // namespace app
