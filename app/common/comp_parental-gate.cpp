#include "app/common/comp_parental-gate.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/AppContext.h"
#include "app/common/comp_backbutton.h"
#include "app/common/comp_easingx.h"
#include "engine/core/Gestures.h"
#include "engine/core/Shapes.h"
#include "engine/core/Trace.h"
#include "engine/render/Image.h"

namespace app {

namespace {

constexpr engine::Color kTextGrey{0.251f, 0.251f, 0.251f, 1};
constexpr engine::Color kOutline{0.35f, 0.2f, 0.1f, 1};
constexpr engine::Color kRed{0.86f, 0.2f, 0.2f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr const char* kFont = "arial";
constexpr float kFontSize = 56;

bool isRelease(const engine::TouchEvent& e) {
  return e.phase == engine::TouchPhase::Ended || e.phase == engine::TouchPhase::Cancelled;
}

// A white cross over a red disc: the close and error marks when their pictures are missing.
engine::ObjectPtr drawnMark(float size) {
  auto g = std::make_shared<engine::Group>();
  auto disc = g->add<engine::Circle>(0, 0, size / 2);
  disc->setFillColor(kRed);
  disc->setStrokeColor(kWhite);
  disc->strokeWidth = size / 14;
  const float r = size * 0.2f;
  for (float s : {1.f, -1.f}) {
    auto bar = g->add<engine::Line>(-r, -r * s, r, r * s);
    bar->setStrokeColor(kWhite);
    bar->strokeWidth = size / 9;
  }
  return g;
}

// The panel with a padlock in its upper half, when its picture is missing.
engine::ObjectPtr drawnLock(float w, float h) {
  auto g = std::make_shared<engine::Group>();
  auto back = g->add<engine::RoundedRect>(0, 0, w, h, 36);
  back->setFillColor({1, 0.95f, 0.82f, 1});
  back->setStrokeColor(kOutline);
  back->strokeWidth = 8;
  auto shackle = g->add<engine::Circle>(36, -h / 2 + 78, 22);
  shackle->setFillColor({0, 0, 0, 0});
  shackle->setStrokeColor(kOutline);
  shackle->strokeWidth = 9;
  auto body = g->add<engine::RoundedRect>(36, -h / 2 + 112, 70, 54, 10);
  body->setFillColor({0.98f, 0.7f, 0.15f, 1});
  body->setStrokeColor(kOutline);
  body->strokeWidth = 6;
  return g;
}

engine::ObjectPtr drawnButton(float w, float h) {
  auto b = std::make_shared<engine::RoundedRect>(0, 0, w, h, 14);
  b->setFillColor({0.99f, 0.8f, 0.3f, 1});
  b->setStrokeColor(kOutline);
  b->strokeWidth = 4;
  return b;
}

// The picture at its size, or the drawn stand-in when the file cannot be
// loaded (the resources have said so on the console).
template <class Draw>
engine::ObjectPtr picture(engine::Resources& res, const char* path, float w, float h, Draw draw) {
  auto img = engine::Image::load(res, path, w, h);
  if (img->texture()) return img;
  return draw();
}

}  // namespace

GateQuestion ParentalGate::makeQuestion(engine::Random& random) {
  auto product = [&random] {
    const int a = static_cast<int>(random.integer(4, 9));
    const int b = static_cast<int>(random.integer(a, 9));
    return std::pair{a, b};
  };
  GateQuestion q;
  std::tie(q.a, q.b) = product();
  std::vector<int> answers{q.right()};
  while (answers.size() < 4) {
    auto [c, d] = product();
    if (std::find(answers.begin(), answers.end(), c * d) == answers.end()) answers.push_back(c * d);
  }
  // Fisher-Yates over all four places.
  for (int i = 3; i > 0; --i)
    std::swap(answers[i], answers[static_cast<size_t>(random.integer(0, i))]);
  std::copy(answers.begin(), answers.end(), q.answers.begin());
  return q;
}

std::shared_ptr<ParentalGate> ParentalGate::construct(AppContext& ctx, engine::Group& parent) {
  auto gate = std::make_shared<ParentalGate>(ctx);
  gate->name = kName;
  parent.insert(gate);
  gate->build();
  return gate;
}

std::shared_ptr<ParentalGate> ParentalGate::ask(AppContext& ctx, engine::Group& parent,
                                                std::function<void()> onPassed,
                                                std::function<void()> onCancelled) {
  if (const double left = closedFor(ctx); left > 0) {
    engine::console("parental gate: closed after a wrong answer, for " +
                    std::to_string(static_cast<int>(std::ceil(left / 1000))) +
                    " s more; the action is refused");
    if (onCancelled) onCancelled();
    return nullptr;
  }
  auto gate = construct(ctx, parent);
  std::weak_ptr<ParentalGate> weak = gate;
  auto done = std::make_shared<bool>(false);
  auto finish = [weak, done](const std::function<void()>& then) {
    if (*done) return;
    *done = true;
    if (auto g = weak.lock()) {
      g->clear();
      g->removeSelf();
    }
    if (then) then();
  };
  // By name: an owner's test may dispatch a plain event of that name.
  gate->on<GateComplete>([finish, onPassed](engine::Event&) {
    finish(onPassed);
    return true;
  });
  gate->on<GateCancel>([finish, onCancelled](engine::Event&) {
    finish(onCancelled);
    return true;
  });
  return gate;
}

void ParentalGate::build() {
  ctx_.runtime.random().seed(static_cast<uint64_t>(ctx_.runtime.now() / 1000));
  const auto& d = ctx_.runtime.display();
  const float W = d.actualContentWidth, H = d.actualContentHeight;
  const float ox = d.screenOriginX, oy = d.screenOriginY;
  auto& res = ctx_.platform.resources;
  std::weak_ptr<ParentalGate> self = std::static_pointer_cast<ParentalGate>(shared_from_this());

  auto layer = add<engine::Rect>(ox + W / 2, oy + H / 2, W, H);
  layer->setFillColor({0, 0, 0, 1});
  layer->alpha = 0.75f;
  layer_ = layer;
  layerTouch_ = layer_->on<engine::TouchEvent>([this](engine::TouchEvent& e) {
    if (!isRelease(e)) return false;
    cancelAfter(kLayerCancelMs);
    return true;
  });
  // The tap a release makes stays here too: nothing under the gate may act.
  engine::swallowTaps(*layer_);

  // The panel is laid out around the lock picture's centre, then scaled and
  // centred on the visible screen (the close mark sticking out on the right
  // included), smaller than 1.2 only where the screen is too small for it.
  panel_ = add<engine::Group>();
  const float lockX = 0, lockY = 0;
  lock_ = picture(res, kLockPicture, 538, 366, [] { return drawnLock(538, 366); });
  lock_->x = lockX;
  lock_->y = lockY;
  panel_->insert(lock_);
  // A release on the panel beside every answer is a miss: it counts as a
  // wrong answer (the buttons let their releases through to here first).
  lockTouch_ = lock_->on<engine::TouchEvent>([this](engine::TouchEvent& e) {
    if (isRelease(e) && !blocked_ && !closing_ && answeredAt_ != ctx_.runtime.now()) onMiss();
    return false;
  });
  engine::swallowTouches(*lock_);

  close_ = picture(res, kClosePicture, 42, 42, [] { return drawnMark(42); });
  close_->x = lockX + 538 / 2.f + 10;
  close_->y = lockY - 366 / 2.f + 30;
  panel_->insert(close_);
  closeTouch_ = close_->on<engine::TouchEvent>([this](engine::TouchEvent& e) {
    if (isRelease(e)) cancelAfter(kCloseCancelMs);
    return true;
  });

  questionText_ = panel_->add<engine::Text>("", kFont, kFontSize);
  questionText_->setTextColor(kTextGrey);
  questionText_->x = lockX + 40;
  questionText_->y = lockY + 50;

  answers_ = panel_->add<engine::Group>();
  answers_->x = lockX - 228;
  answers_->y = lockY + 120;
  for (int i = 0; i < 4; ++i) {
    auto& b = buttons_[i];
    b.group = answers_->add<engine::Group>();
    b.group->x = 104.f * (i + 1);
    b.group->insert(picture(res, kAnswerPicture, 92, 60, [] { return drawnButton(92, 60); }));
    b.label = b.group->add<engine::Text>("", kFont, kFontSize);
    b.label->setTextColor(kTextGrey);
    b.error = picture(res, kErrorPicture, 44, 44, [] { return drawnMark(44); });
    b.error->isVisible = false;
    b.error->alpha = 0;
    b.group->insert(b.error);
    b.touch = b.group->on<engine::TouchEvent>([this, i](engine::TouchEvent& e) {
      if (isRelease(e) && !blocked_ && !closing_) {
        answeredAt_ = ctx_.runtime.now();
        onAnswer(i);
      }
      return false;  // the panel beneath takes the touch
    });
  }

  const float left = 538 / 2.f, right = 538 / 2.f + 10 + 21, halfHeight = 366 / 2.f;
  const float scale = std::min(
      {kPanelScale, (W - 2 * kMargin) / (left + right), (H - 2 * kMargin) / (2 * halfHeight)});
  panel_->xScale = panel_->yScale = std::max(scale, 0.1f);
  panel_->x = ox + W / 2 - (right - left) / 2 * panel_->xScale;
  panel_->y = oy + H / 2;

  question_ = makeQuestion(ctx_.runtime.random());
  showQuestion();

  backbutton_ = ctx_.backbutton;
  ctx_.backbutton->push([self] {
    auto g = self.lock();
    if (!g) return;
    g->backHeld_ = false;  // the stack drops the handler after running it
    if (g->closing_) return;
    g->closing_ = true;
    if (g->rightInRow_ > 0) g->shut();  // given up half way: as a wrong answer
    g->stopAnswers();
    GateCancel e;
    g->dispatchOnce(e);
  });
  backHeld_ = true;
  backDepth_ = ctx_.backbutton->size();
  // A gate taken away without an answer leaves no handler behind.
  addRemovalHook([this] { removeBackHandler(); });
}

void ParentalGate::showQuestion() {
  questionText_->setText(std::to_string(question_.a) + " x " + std::to_string(question_.b) + " =");
  for (int i = 0; i < 4; ++i) {
    buttons_[i].value = question_.answers[i];
    buttons_[i].label->setText(std::to_string(question_.answers[i]));
  }
}

double ParentalGate::closedFor(AppContext& ctx) {
  return std::max(0.0, ctx.modules.of<GateMemory>().closedUntil - ctx.runtime.now());
}

void ParentalGate::onAnswer(int index) {
  auto& b = buttons_[index];
  if (b.value == question_.right()) {
    if (++rightInRow_ < kRightAnswersNeeded) {
      nextQuestion();
      return;
    }
    // Passed: the next wrong answer shuts the gate for the first time again.
    ctx_.modules.of<GateMemory>().nextClosedMs = 0;
    // The gate goes on once the release's tap has ended on it: an
    // owner that takes the gate down at once must not let that tap through
    // to what lies beneath.
    closing_ = true;
    stopAnswers();
    removeBackHandler();
    std::weak_ptr<ParentalGate> self = std::static_pointer_cast<ParentalGate>(shared_from_this());
    ctx_.runtime.timers().performWithDelay(
        0,
        [self] {
          auto g = self.lock();
          if (!g || g->cleared_) return;
          GateComplete e;
          g->dispatchOnce(e);
        },
        1, weak_from_this());
    return;
  }
  closeAsWrong(b.error);
}

void ParentalGate::onMiss() {
  closeAsWrong(nullptr);
}

void ParentalGate::closeAsWrong(const engine::ObjectPtr& mark) {
  // A wrong answer shows its mark, then closes the gate as a cancel; the gate
  // stays shut for a while from now, twice as long as after the last one.
  shut();
  blocked_ = true;
  closing_ = true;
  stopAnswers();
  std::weak_ptr<ParentalGate> self = std::static_pointer_cast<ParentalGate>(shared_from_this());
  EasingxParams fade;
  fade.alpha = 1;
  fade.time = kErrorFadeMs;
  fade.onComplete = [this, self](engine::DisplayObject*) {
    if (self.expired()) return;
    EasingxParams wait;
    wait.time = kErrorWaitMs;
    wait.onComplete = [self](engine::DisplayObject*) {
      auto g = self.lock();
      if (!g || g->isRemoved() || g->cleared_) return;
      g->removeBackHandler();
      GateCancel e;
      g->dispatchOnce(e);
    };
    ctx_.easingx->to(nullptr, wait);
  };
  if (mark) mark->isVisible = true;
  ctx_.easingx->to(mark, fade);
}

void ParentalGate::shut() {
  GateMemory& memory = ctx_.modules.of<GateMemory>();
  const double ms = memory.nextClosedMs > 0 ? memory.nextClosedMs : kClosedAfterWrongMs;
  memory.closedUntil = ctx_.runtime.now() + ms;
  memory.nextClosedMs = std::min(ms * 2, kMostClosedMs);
}

void ParentalGate::nextQuestion() {
  // Another question than the one answered, so that the answer is seen to count.
  GateQuestion q;
  do {
    q = makeQuestion(ctx_.runtime.random());
  } while (q.a == question_.a && q.b == question_.b);
  question_ = q;
  showQuestion();
}

void ParentalGate::cancelAfter(double ms) {
  if (closing_) return;  // a second release while the gate closes does nothing
  closing_ = true;
  if (rightInRow_ > 0) shut();  // given up half way: as a wrong answer
  stopAnswers();
  std::weak_ptr<ParentalGate> self = std::static_pointer_cast<ParentalGate>(shared_from_this());
  EasingxParams wait;
  wait.time = ms;
  wait.onComplete = [self](engine::DisplayObject*) {
    auto g = self.lock();
    if (!g || g->isRemoved()) return;
    g->removeBackHandler();
    GateCancel e;
    g->dispatchOnce(e);
  };
  ctx_.easingx->to(nullptr, wait);
}

void ParentalGate::removeBackHandler() {
  if (!backHeld_) return;
  backHeld_ = false;
  // Only our own handler: one pushed above it since stays where it is. The
  // stack is held weakly: the gate may outlive the app's services at the end.
  auto backbutton = backbutton_.lock();
  if (backbutton && backbutton->size() == backDepth_) backbutton->pop();
}

void ParentalGate::dispatchOnce(engine::Event& e) {
  auto keep = shared_from_this();  // an owner may remove the gate from its listener
  dispatchEvent(e);
}

void ParentalGate::stopAnswers() {
  for (auto& b : buttons_) {
    if (b.group && b.touch) b.group->removeEventListener(b.touch);
    b.touch = 0;
  }
}

void ParentalGate::clear() {
  cleared_ = true;
  stopAnswers();
  if (close_ && closeTouch_) close_->removeEventListener(closeTouch_);
  if (layer_ && layerTouch_) layer_->removeEventListener(layerTouch_);
  if (lock_ && lockTouch_) lock_->removeEventListener(lockTouch_);
  closeTouch_ = layerTouch_ = lockTouch_ = 0;
  for (const auto& piece :
       {layer_, lock_, close_, engine::ObjectPtr(questionText_), engine::ObjectPtr(panel_)})
    if (piece) piece->removeSelf();
}

}  // namespace app
