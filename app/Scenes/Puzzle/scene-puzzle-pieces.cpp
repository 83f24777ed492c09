/*
 * Runs one puzzle from building its board to handing over to the next screen. The choice of puzzle
 * lives in PiecesMemory, shared through ctx.modules: create writes it from the parameters, and the
 * back key, goNext and goBack take the index from it. The board's PuzzleComplete event starts a
 * chain in which the mascot's end triggers the timed steps of celebrate. Those steps give the
 * child the taps, the next button and the hand, and last of all unlock the back key. exit stops
 * the tweens and cleans up both board and celebration.
 */
#include "app/Scenes/Puzzle/scene-puzzle-pieces.h"

#include "app/Assets/PuzzleLayout.h"
#include "app/Assets/ThemeConfig.h"
#include "app/Classes/Ads.h"
#include "app/Classes/Background.h"
#include "app/Classes/Button.h"
#include "app/Classes/Celebration.h"
#include "app/Classes/Puzzle/Puzzle.h"
#include "app/Classes/Puzzle/PuzzleHard.h"
#include "app/Classes/Util/Director.h"
#include "app/common/comp_backbutton.h"
#include "engine/render/Image.h"

namespace app::puzzle {

ScenePuzzlePieces::ScenePuzzlePieces(AppContext& context) : AppScene(context) {}

ScenePuzzlePieces::~ScenePuzzlePieces() = default;

// Indexes count from 1, and the search steps on before it tests, so 0 yields the first playable
// puzzle. With an empty list it returns an empty id and 0.
std::pair<std::string, int> ScenePuzzlePieces::nextPuzzle(AppContext& ctx, int index) {
  const auto& ids = ctx.themeConf->puzzles;
  const int n = static_cast<int>(ids.size());
  if (n == 0) return {"", 0};
  int next = index;
  // At most n steps, so the loop ends even when no puzzle passes completePuzzle; from an index
  // within 1 to n it has then come round to the puzzle it started from.
  for (int tries = 0; tries < n; ++tries) {
    next = next + 1 > n ? 1 : next + 1;
    if (completePuzzle(ctx.platform.files, ctx.platform.resources, ids[next - 1])) break;
  }
  return {ids[next - 1], next};
}

void ScenePuzzlePieces::create(const SceneParams& params) {
  PiecesMemory& memory = ctx.modules.of<PiecesMemory>();
  // A caller that names a puzzle wins over the memory; without an index the remembered one stays.
  // With no puzzle named, the remembered one opens again, or the first in the list when nothing is
  // remembered yet.
  if (params.selected_object) {
    memory.current = *params.selected_object;
    memory.index = params.selected_object_index.value_or(memory.index);
  } else if (memory.current.empty() && !ctx.themeConf->puzzles.empty()) {
    memory.current = ctx.themeConf->puzzles.front();
    memory.index = 1;
  }

  // Made before the board, because completed() uses it without a check.
  celebration_ = std::make_unique<Celebration>(ctx, scope());
  ctx.physics.setGravity({0, 0});
  ctx.physics.start();

  engine::Group& v = view();
  v.insert(Background::construct(ctx));

  // Only the exact word "hard" selects the hard board; any other setting gets the easy one.
  board_ = ctx.settings.dificulty == "hard" ? PuzzleHard::construct(ctx, memory.current)
                                            : Puzzle::construct(ctx, memory.current);
  // Without a board there is no completion handler, so the celebration steps can use board_
  // unchecked.
  if (board_) {
    v.insert(board_);
    scope().on<PuzzleComplete>(board_, [this](PuzzleComplete&) { completed(); });
  }

  back_ = Button::constructBack(ctx, v, [this] { goBack(); });

  ctx.platform.native.hideSystemBars();
}

void ScenePuzzlePieces::enter(const SceneParams&) {
  ctx.scenes.discardAllExceptCurrent();
  ctx.backbutton->reset();
  // The handler may outlive the screen on the stack: it holds the context and
  // the index only. The key never takes the advertisement route.
  AppContext& app = ctx;
  const int index = ctx.modules.of<PiecesMemory>().index;
  ctx.backbutton->push([&app, index] {
    SceneParams p;
    p.bobject_index = index;
    app.director->animateBottomTo(scene::puzzle::main_menu, p);
  });
  ctx.ads->loadInterstitial();
}

void ScenePuzzlePieces::exit() {
  ctx.runtime.tweens().cancelAll();
  if (board_) board_->clean();
  if (celebration_) celebration_->clean();
}

void ScenePuzzlePieces::completed() {
  // Locked before anything is shown; the matching unlockBack is the last step of celebrate.
  celebration_->lockBack();
  board_->showSolution();
  celebration_->steps(
      {{kSolutionMs, [this] { celebration_->mascot(view(), [this] { celebrate(); }); }}});
}

// The times all count from this call, not from one another, so the four kFinishMs steps fall due
// together at 8 s. The lambdas capture the Celebration object itself, which outlives this
// function, not the local name c.
void ScenePuzzlePieces::celebrate() {
  Celebration& c = *celebration_;
  c.steps({{kCheerMs, [&c] { c.cheer(); }},
           {kBaloonsMs, [&c] { c.balloons(); }},
           {kNameMs, [this] { board_->say_my_name(); }},
           {kFinishMs, [this] { answerTaps(); }},
           {kFinishMs, [this] { showNext(); }},
           {kFinishMs, [this] { showHand(); }},
           {kFinishMs, [&c] { c.unlockBack(); }}});
}

// Registered only at the end of the celebration, so earlier touches do not repeat the name. Only a
// release is used up; other phases return false.
void ScenePuzzlePieces::answerTaps() {
  scope().on<engine::TouchEvent>(board_, [this](engine::Event& ev) {
    auto* e = ev.as<engine::TouchEvent>();
    if (!e || e->phase != engine::TouchPhase::Ended) return false;
    board_->say_my_name();
    return true;
  });
}

void ScenePuzzlePieces::showNext() {
  const engine::Display& d = ctx.runtime.display();
  const float W = d.actualContentWidth, H = d.actualContentHeight;
  next_ = celebration_->nextButton(
      view(),
      [W, H](float w, float h) {
        return engine::Vec2{W - w - kNextRight, (H - h) / 2};
      },
      [this] { goNext(); });
}

// All the tweens are handed over at once and spaced by their delays: fade in over 0 to 500 ms, six
// moves until 3500, a rest of one second, fade out from 4500 to 5000.
void ScenePuzzlePieces::showHand() {
  const engine::Display& d = ctx.runtime.display();
  const float W = d.actualContentWidth, H = d.actualContentHeight;
  hand_ = engine::Image::load(ctx.platform.resources, kHand, kHandWidth, kHandHeight);
  const float x0 = (W - kHandWidth) * 0.35f, y0 = H / 2 - 33;
  hand_->x = x0;
  hand_->y = y0;
  hand_->alpha = 0;
  view().insert(hand_);
  engine::Tweens& tw = ctx.runtime.tweens();
  auto step = [&](std::vector<std::pair<engine::Prop, float>> props, double delay) {
    engine::TweenParams p;
    p.props = std::move(props);
    p.time = 500;
    p.delay = delay;
    tw.to(hand_, p);
  };
  step({{engine::Prop::Alpha, 1}}, 0);
  for (int i = 0; i < 6; ++i) {
    // Even steps go 10 units right and down, odd ones return, so after the sixth the hand rests at
    // its starting place.
    const float off = i % 2 == 0 ? 10 : 0;
    step({{engine::Prop::X, x0 + off}, {engine::Prop::Y, y0 + off}}, 500 + 500 * i);
  }
  step({{engine::Prop::Alpha, 0}}, 500 + 3000 + 1000);
}

// Leaves the memory alone: the new visit's create stores the id and index passed here.
void ScenePuzzlePieces::goNext() {
  const auto [id, index] = nextPuzzle(ctx, ctx.modules.of<PiecesMemory>().index);
  SceneParams p;
  p.selected_object = id;
  p.selected_object_index = index;
  p.next_scene = scene::puzzle::pieces;
  if (!takeAdvertisementRoute(ctx, scene::puzzle::pieces, p))
    ctx.director->animateFadeTo(scene::transition_helper, p);
}

// The back button's way out, which tries the advertisement route first and otherwise slides the
// opposite way to the back key.
void ScenePuzzlePieces::goBack() {
  SceneParams p;
  p.bobject_index = ctx.modules.of<PiecesMemory>().index;
  if (!takeAdvertisementRoute(ctx, scene::puzzle::main_menu, p))
    ctx.director->animateTopTo(scene::puzzle::main_menu, p);
}

}  // namespace app::puzzle
