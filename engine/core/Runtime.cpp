#include "engine/core/Runtime.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The runtimes alive, in the order they were made (made and destroyed on
// one thread). Made on the first runtime's construction, so it outlives even
// a runtime that is itself a static.
std::vector<Runtime*>& liveRuntimes() {
  static std::vector<Runtime*> live;
  return live;
}

// Hands on to a renderer what a frame draws offscreen, and nothing that
// would land on the screen itself.
class OffscreenOnly final : public Renderer {
 public:
  explicit OffscreenOnly(Renderer& r) : r_(r) {}
  void drawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                     std::span<const int> indices, BlendMode mode) override {
    if (depth_ > 0) r_.draw(texture, vertices, indices, mode);
  }
  void pushClip(const Bounds& contentRect) override {
    if (depth_ > 0) r_.pushClip(contentRect);
  }
  void popClip() override {
    if (depth_ > 0) r_.popClip();
  }
  bool drawsOffscreen() const override { return r_.drawsOffscreen(); }
  bool drawOffscreen(Texture& target, const Bounds& contentRect, float scale,
                     const std::function<void()>& draw) override {
    struct Inside {
      int& depth;
      explicit Inside(int& d) : depth(d) { ++depth; }
      ~Inside() { --depth; }
    } inside{depth_};
    return r_.drawOffscreen(target, contentRect, scale, draw);
  }
  float pixelScale() const override { return r_.pixelScale(); }
  Bounds targetArea() const override { return r_.targetArea(); }

 private:
  Renderer& r_;
  int depth_ = 0;  // offscreen drawings open
};

}  // namespace

Runtime::Runtime(uint64_t seed)
    : stage_(std::make_shared<Stage>(*this)), random_(seed), input_(*stage_, events_, clock_) {
  stage_->anchorX = 0;
  stage_->anchorY = 0;
  stage_->name = "stage";
  liveRuntimes().push_back(this);
}

Runtime::~Runtime() {
  // Tear down in an order where nothing can call back into a half-gone runtime.
  tweens_.cancelAll();
  timers_.cancelAll();
  hooks_.clear();
  stage_->clear();
  stage().runtime_ = nullptr;
  // Ended in any order: the others stay, and the latest of them is current.
  std::erase(liveRuntimes(), this);
}

Runtime* Runtime::current() {
  const std::vector<Runtime*>& live = liveRuntimes();
  return live.empty() ? nullptr : live.back();
}

ListenerId Runtime::addFrameListener(std::function<void(const FrameEvent&)> fn, DueFn due) {
  const ListenerId id = events_.on<FrameEvent>([fn = std::move(fn)](FrameEvent& e) { fn(e); });
  if (due) frameDue_.push_back({id, std::move(due)});
  return id;
}

HookId Runtime::addHook(Phase phase, std::function<void()> fn, DueFn due) {
  hooks_.push_back({++nextHook_, phase, std::move(fn), std::move(due)});
  return nextHook_;
}

void Runtime::removeHook(HookId id) {
  for (auto& h : hooks_)
    if (h.id == id) h.dead = true;
}

void Runtime::runHooks(Phase phase) {
  const size_t count = hooks_.size();
  for (size_t i = 0; i < count; ++i) {
    if (hooks_[i].dead || hooks_[i].phase != phase) continue;
    auto fn = hooks_[i].fn;
    fn();
  }
}

void Runtime::step(double ms) {
  if (stepping_) {
    console("Runtime::step called from inside a frame; ignored");
    return;
  }
  stepping_ = true;
  if (ms > 0) pending_ += ms;
  // A small tolerance so that steps of exactly 1000/60 ms never lose a frame to rounding.
  while (pending_ >= kFrameMs - 1e-6) {
    pending_ = std::max(0.0, pending_ - kFrameMs);
    runFrame();
  }
  if (drawing_ == Drawing::EveryStep || redraw_ || stage_->revision() != drawnRevision_)
    draw(screenDrawn_);
  stepping_ = false;
}

double Runtime::msUntilDue() {
  const double now = clock_.now();
  double due = std::min(timers_.nextDue(), tweens_.nextDue());
  if (input_.pending()) due = now;
  for (const Hook& h : hooks_)
    if (!h.dead) due = std::min(due, h.due ? h.due() : now);
  // Frame listeners added without a due time work every frame; those with one
  // say when. (A listener removed through events() leaves its entry here.)
  std::erase_if(frameDue_, [&](const FrameDue& f) { return !events_.contains(f.id); });
  if (events_.count(FrameEvent::kName) > frameDue_.size()) due = now;
  for (const FrameDue& f : frameDue_) due = std::min(due, f.due());
  if (due == kNever) return kNever;
  // The first frame whose time is at or after `due`, as frames are timed in runFrame.
  uint64_t n = frame_ + 1;
  if (due > static_cast<double>(n) * kFrameMs) {
    n = static_cast<uint64_t>(std::ceil(due / kFrameMs));
    while (static_cast<double>(n) * kFrameMs < due) ++n;
    while (n > frame_ + 1 && static_cast<double>(n - 1) * kFrameMs >= due) --n;
  }
  return std::max(0.0, static_cast<double>(n - frame_) * kFrameMs - pending_);
}

void Runtime::setRenderer(Renderer* r) {
  renderer_ = r;
  redraw_ = true;
}

void Runtime::runFrame() {
  ++frame_;
  clock_.set(static_cast<double>(frame_) * kFrameMs);
  input_.process();
  runHooks(Phase::Input);
  timers_.update();
  tweens_.update();
  FrameEvent fe;
  fe.time = clock_.now();
  fe.frame = frame_;
  events_.dispatch(fe);
  runHooks(Phase::Physics);
  runHooks(Phase::Scenes);
  std::erase_if(hooks_, [](const Hook& h) { return h.dead; });
}

void Runtime::draw(bool screen) {
  if (!renderer_) return;
  // Taken before drawing: a change made while drawing is drawn next time.
  drawnRevision_ = stage_->revision();
  redraw_ = false;
  ++drawings_;
  if (!screen) {
    OffscreenOnly offscreen(*renderer_);
    stage_->render(offscreen, Affine{}, 1);
    return;
  }
  ++screenDrawings_;
  renderer_->beginFrame();
  stage_->render(*renderer_, Affine{}, 1);
  renderer_->endFrame();
}

}  // namespace engine
