// The finished jigsaw: the mascot's dance, the cheer and applause, the
// balloons, the whole picture in place of the board, and the next picture.
// The timed steps are delayed tweens on the screen's view, so leaving the
// screen (which cancels every tween) cancels the steps still to come; the
// touch blocker of the celebration ends with the screen as well.
#include "app/Assets/ThemeConfig.h"
#include "app/Classes/Ads.h"
#include "app/Classes/AnimalAnimation.h"
#include "app/Classes/Button.h"
#include "app/Classes/Jigsaw/Fx.h"
#include "app/Classes/Jigsaw/JigsawLayout.h"
#include "app/Classes/Jigsaw/PieceMenu.h"
#include "app/Classes/Jigsaw/PuzzleImage.h"
#include "app/Classes/Util/Director.h"
#include "app/Scenes/Jigsaw/jigsaw.h"
#include "app/common/comp_sound-control.h"
#include "engine/core/Input.h"

namespace app::jigsaw {

namespace {
// The frame drawn over the small picture of the next jigsaw in showNextPanel.
constexpr const char* kNextFrame = "Assets/Interface/slider-big-green.png";
}  // namespace

// The tween has no props, so nothing on the view changes and it serves as a plain timer of ms. The
// steps capture the screen as a bare pointer, which holds only because they are cancelled with it.
void Jigsaw::after(double ms, std::function<void()> step) {
  engine::TweenParams p;
  p.time = ms;
  p.onComplete = [step = std::move(step)](engine::DisplayObject*) { step(); };
  scope().tween(view().shared_from_this(), std::move(p));
}

// place() calls this when remaining_ is 1 and leaves it there, so remaining_ does not reach 0 on a
// finished board.
void Jigsaw::complete() {
  after(kMascotDelayMs, [this] { startMascot(); });
}

void Jigsaw::startMascot() {
  // The mascot ends with the screen: its scope cleans it at the exit.
  mascot_ = AnimalAnimation::construct(ctx, view(), "puzzle", &scope());
  // The listener is in place before the animation starts, so the end of the sequence cannot be
  // missed.
  scope().listen(mascot_, "onAnimationSeqFinished", [this](engine::Event&) {
    celebrate();
    return true;
  });
  mascot_->startPuzzleAnimation();
}

// All delays count from this call: balloons at 1500 ms, the whole picture at 6000, the next panel
// at 6000 + 1500 = 7500, and touches and the back key again at 10000.
void Jigsaw::celebrate() {
  ctx.sound_controls->decrease_music();
  // Without cheers for this theme and language there is no applause either, as both play as one
  // sequence. The empty check also keeps the upper bound below from becoming -1.
  if (auto cheers = ctx.get_random_cheer(); cheers && !cheers->empty()) {
    const auto pick = ctx.runtime.random().integer(0, static_cast<int64_t>(cheers->size()) - 1);
    const std::string file = "Assets/" + std::string(current_teheme) + "/sounds/Speech/" +
                             ctx.settings.language + "/cheer/" +
                             (*cheers)[static_cast<size_t>(pick)] + ".mp3";
    ctx.sound_controls->prepare_effect({{"cheer", file}});
    ctx.sound_controls->play_effectseq({"cheer", "aplause"});
  }
  blocker_ = ctx.overlay.overlayAndWait(kUnlockMs);
  // The back handler pushed on enter is exchanged for one that swallows the key, and the unlock
  // step exchanges them again, so the stack keeps its depth.
  popHandler();
  pushSwallowingHandler();
  after(kBaloonsMs, [this] {
    if (fx_) fx_->play_smily();
  });
  after(kFinalImageMs, [this] { showFinalImage(); });
  after(kUnlockMs, [this] {
    popHandler();
    pushBackHandler();
    blocker_.reset();
  });
}

// The picture starts invisible over the board and fades in. The board goes only when the fade is
// complete, so no empty field shows between them.
void Jigsaw::showFinalImage() {
  const engine::Display& d = ctx.runtime.display();
  const JigsawLayout& layout = ctx.modules.of<JigsawLayout>();
  finalImage_ = PuzzleImage::constructFinalImage(ctx, std::string(current_teheme), picture_.entry,
                                                 kPanelWidth, kPanelHeight);
  finalImage_->x = layout.loffsetx + 10;
  finalImage_->y = layout.yoffset;
  finalImage_->alpha = 0;
  view().insert(finalImage_);
  std::weak_ptr<FinalImage> weak = finalImage_;
  scope().listen(finalImage_, "onItemTouched", [this, weak](engine::Event&) {
    playFigureSound();
    if (auto f = weak.lock()) f->toFront();
    return true;
  });

  engine::TweenParams fade;
  fade.props = {{engine::Prop::Alpha, 1.0f}};
  fade.delay = kFadeDelayMs;
  fade.time = kFadeMs;
  fade.onComplete = [this](engine::DisplayObject*) { clearBoard(); };
  scope().tween(finalImage_, std::move(fade));

  engine::TweenParams slide;
  // The tray is moved aside, not removed: clearBoard leaves it alone and destroy takes it down.
  slide.props = {{engine::Prop::X, d.actualContentWidth - 7}};
  slide.delay = kFadeDelayMs;
  slide.time = kTraySlideMs;
  slide.transition = engine::easing::outExpo;
  scope().tween(tray_, std::move(slide));

  // By 1500 ms the fade (350 + 500 = 850) and the tray's slide (350 + 1000 = 1350) are over, so
  // the panel appears in space already free.
  after(kNextPanelMs, [this] {
    playFigureSound();
    showNextPanel();
    if (finalImage_) finalImage_->shake();
  });
}

void Jigsaw::playFigureSound() {
  const std::string key =
      get_dino_sound(ctx.runtime.random(), static_cast<double>(picture_.index), "jigsaw");
  ctx.sound_controls->prepare_effect(
      {{"item_sound", "Assets/" + std::string(current_teheme) + "/sounds/Sounds/" + key + ".mp3"}});
  ctx.sound_controls->play_effect_single("item_sound");
}

void Jigsaw::showNextPanel() {
  const std::vector<JigsawEntry>& list = ctx.themeConf->jigsaw;
  const int count = static_cast<int>(list.size());
  // Indexes count from 1 and wrap: of 12 pictures, 5 leads to 6 and 12 back to 1. The list holds
  // them from 0, hence the - 1 below.
  const int next = picture_.index >= count ? 1 : picture_.index + 1;
  const JigsawEntry entry = list[static_cast<size_t>(next) - 1];

  auto panel = std::make_shared<engine::Group>();
  panel->name = "next panel";
  panel->anchorX = panel->anchorY = 0;
  panel->insert(PuzzleImage::constructAsSnapShot(ctx, std::string(current_teheme), entry,
                                                 kNextWidth, kNextHeight, false));
  auto frame = engine::Image::load(ctx.platform.resources, kNextFrame, 99, 74);
  frame->anchorX = frame->anchorY = 0;
  // The frame is 6 wider and 4 taller than the picture, so it is shifted left and up to overhang
  // it on both sides.
  frame->x = -2.5f;
  frame->y = -2;
  panel->insert(frame);
  ButtonOptions o;
  o.off = o.on = "button-next";
  o.parent = panel.get();
  o.sc = 1;
  o.ignoreSound = true;  // the panel plays the click
  auto button = Button::constructFromSheet(ctx, o);
  const float bw = button->off->width() * button->off->xScale;
  const float bh = button->off->height() * button->off->yScale;
  // Half of the width left over: a button 33 wide gives (93 - 33) / 2 = 30.
  button->x = (kNextWidth - bw) / 2;
  button->y = bh + 38;

  const engine::Display& d = ctx.runtime.display();
  const float right = finalImage_ ? finalImage_->x + kPanelWidth : 0;
  // Centres the panel between the final picture's right edge and the screen's. With right = 600, a
  // width of 800 and a panel 100 wide, x is 600 + 50 = 650.
  panel->x = right + (d.actualContentWidth - right - panel->width()) / 2;
  panel->y = (d.actualContentHeight - kNextHeight) / 2;
  panel->alpha = 0;
  view().insert(panel);
  engine::TweenParams in;
  in.props = {{engine::Prop::Alpha, 1.0f}};
  in.time = 300;
  scope().tween(panel, std::move(in));
  // Every phase is taken, but only the release moves on. The index and entry are captured by value
  // because the locals are gone by then.
  scope().on<engine::TouchEvent>(panel, "touch", [this, next, entry](engine::TouchEvent& e) {
    if (e.phase != engine::TouchPhase::Ended) return true;
    ctx.sound_controls->play_effect("button");
    goNext(next, entry);
    return true;
  });
  nextPanel_ = panel;
}

void Jigsaw::goNext(int index, const JigsawEntry& entry) {
  SceneParams p;
  p.selected_object_index = index;
  p.selected_object_data = entry;
  // True means the advertisement route takes over the change of screen, so the fade must not start
  // as well.
  if (!takeAdvertisementRoute(ctx, scene::jigsaw::jigsaw, p))
    ctx.director->animateFadeTo(scene::jigsaw::transition_helper, p);
}

// Runs at the end of the final picture's fade, or from destroy if the screen is left earlier.
// Resetting fx_ is what tells destroy that the work is done.
void Jigsaw::clearBoard() {
  if (fx_) {
    fx_->clean();
    fx_->removeSelf();
  }
  fx_.reset();
  if (board_) board_->removeSelf();
  board_.reset();
  overlay_.reset();
  if (outlineLayer_) outlineLayer_->removeSelf();
  outlineLayer_.reset();
  for (const PiecePtr& p : pieces_) {
    // The proxy and the hint are display objects of their own, so removing the piece alone would
    // leave them on screen.
    if (p->proxy) p->proxy->removeSelf();
    if (p->hint) p->hint->removeSelf();
    p->removeSelf();
  }
  pieces_.clear();
}

}  // namespace app::jigsaw
