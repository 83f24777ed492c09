/*
 * Runs a board for one fixed puzzle, with a corner square that prints where the pieces now stand
 * as layout records. construct builds the board as its base class does and then adds the square,
 * whose touch handler logs the text made by layoutLines. Naming the picture plays a spoken word,
 * followed by a sound where a file for it exists, pops the picture, and shows a caption that is
 * created once and kept in caption_.
 */
#include "app/Classes/Puzzle/Puzzle_e.h"

#include <cmath>

#include "app/AppContext.h"
#include "app/Classes/Text.h"
#include "app/common/comp_localization.h"
#include "app/common/comp_sound-control.h"
#include "engine/core/Easing.h"
#include "engine/core/Shapes.h"
#include "engine/core/Trace.h"
#include "engine/render/Text.h"

namespace app {

namespace {
constexpr double kCaptionFadeMs = 500, kCaptionGrowMs = 1500;
constexpr float kCaptionShadeAlpha = 0.7f;
}  // namespace

// The id passed in is ignored; kPuzzle is loaded whatever the caller asks for. The square is added
// after build, so it lies over the content.
std::shared_ptr<Puzzle_e> Puzzle_e::construct(AppContext& ctx, const std::string&) {
  auto layout = readPuzzle(ctx, kPuzzle);
  if (!layout) return nullptr;
  auto board = std::make_shared<Puzzle_e>(ctx, std::move(*layout));
  board->build();
  board->addPrintSquare();
  return board;
}

void Puzzle_e::addPrintSquare() {
  const engine::Display& d = ctx_.runtime.display();
  square_ = add<engine::Rect>(d.actualContentWidth - kSquare, d.actualContentHeight - kSquare,
                              kSquare, kSquare);
  square_->anchorX = square_->anchorY = 0;
  square_->setFillColor({1, 1, 1, 1});
  // Each phase is reported as handled, so a touch on the square does not go on to a piece beneath
  // it; the text is printed once, at the end of the touch.
  square_->on<engine::TouchEvent>([this](engine::TouchEvent& e) {
    if (e.phase == engine::TouchPhase::Ended) engine::console(layoutLines());
    return true;
  });
}

// Writes one line per piece: sx and sy are its present place, rounded, while x, y, w and h are
// copied unrounded from its record. A piece dragged to 311.5 is written with sx 312, and its
// solved x stays as it was.
std::string Puzzle_e::layoutLines() const {
  auto field = [](const char* name, const std::string& value) {
    return std::string(name) + "=\"" + value + "\"";
  };
  // Halves round upwards, also below zero: 2.5 becomes 3 and -2.5 becomes -2.
  auto rounded = [](float v) { return Text::textOf(std::floor(static_cast<double>(v) + 0.5)); };
  std::string out;
  for (const auto& p : pieces()) {
    const LayoutEntry* record = nullptr;
    // The search does not stop at the first hit, so if records share a name, the last one supplies
    // the values.
    for (const LayoutEntry& e : layout().entries)
      if (e.name == p->name) record = &e;
    if (!record) continue;
    out += "conf[#conf+1]={ " + field("name", p->name) + ", " + field("sx", rounded(p->x)) + ", " +
           field("sy", rounded(p->y)) + ", " + field("x", Text::textOf(record->x)) + ", " +
           field("y", Text::textOf(record->y)) + ", " + field("w", Text::textOf(record->w)) + ", " +
           field("h", Text::textOf(record->h)) + " }\n";
  }
  return out;
}

void Puzzle_e::say_my_name() {
  std::weak_ptr<Puzzle_e> self = std::static_pointer_cast<Puzzle_e>(shared_from_this());
  ctx_.overlay.overlayAndWait(engine::Lifeline(engine::WeakObject(self)), kNameBlockMs);
  ctx_.sound_controls->decrease_music();
  engine::TweenParams wait;
  wait.time = kNameDelayMs;
  wait.onComplete = [self](engine::DisplayObject*) {
    // The locked pointer keeps the board alive to the end of the callback, which reaches the
    // context through it.
    auto b = self.lock();
    if (!b || b->isRemoved()) return;
    AppContext& ctx = b->ctx_;
    const std::string theme = "Assets/" + std::string(current_teheme) + "/sounds/";
    const std::string word = theme + "Speech/" + ctx.settings.language + "/" + b->id() + ".mp3";
    const std::string sound = theme + "Sounds/" + b->id() + ".mp3";
    // The second sound is optional, so its file is looked up before it is prepared; without it the
    // word plays alone.
    if (ctx.platform.files.exists(engine::Files::Root::Resources, sound)) {
      ctx.sound_controls->prepare_effect({{"object_name", word}, {"object_sound", sound}});
      ctx.sound_controls->play_effectseq({"object_name", "object_sound"});
    } else {
      ctx.sound_controls->prepare_effect({{"object_name", word}});
      ctx.sound_controls->play_effect("object_name");
    }
    b->popSolution();
  };
  ctx_.runtime.tweens().to(nullptr, std::move(wait));
  // The caption appears at once, without waiting for the voice, and a repeated call leaves the
  // existing one alone.
  if (!caption_) showCaption();
}

void Puzzle_e::showCaption() {
  const engine::Display& d = ctx_.runtime.display();
  const std::string word = ctx_.localization->get(id());
  caption_ = add<engine::Group>();
  auto shade = caption_->add<engine::Text>(word, Text::kFont, kCaptionSize);
  shade->setFillColor({1, 1, 1, 1});
  shade->alpha = kCaptionShadeAlpha;
  // The white copy lies under the black one, one unit up and to the left, and gives the letters a
  // light edge.
  shade->x = shade->y = -1;
  auto text = caption_->add<engine::Text>(word, Text::kFont, kCaptionSize);
  text->setFillColor({0, 0, 0, 1});
  const LayoutEntry& outline = layout().shadow();
  caption_->x = d.contentWidth / 2;
  caption_->y =
      std::min(static_cast<float>(outline.y + outline.h), d.actualContentHeight - kCaptionBottom);
  caption_->xScale = caption_->yScale = 0.5f;
  caption_->alpha = 0;
  // Two tweens run on the caption together because their times and easings differ: it is opaque
  // after 500 ms but grows for 1500 ms, and outElastic carries the scale past 1 before it settles.
  engine::TweenParams fade;
  fade.props = {{engine::Prop::Alpha, 1}};
  fade.time = kCaptionFadeMs;
  ctx_.runtime.tweens().to(caption_, std::move(fade));
  engine::TweenParams grow;
  grow.props = {{engine::Prop::XScale, 1}, {engine::Prop::YScale, 1}};
  grow.time = kCaptionGrowMs;
  grow.transition = engine::easing::outElastic;
  ctx_.runtime.tweens().to(caption_, std::move(grow));
}

}  // namespace app
