/*
 * Steps an image through the frames of its current sequence by the runtime's clock. play()
 * registers a frame listener, or enteredStage() does when the sprite began playing without a
 * stage; the listener calls advance(), which adds scaled time to elapsed_ and derives pass and
 * frame from it. pause() leaves the listener and elapsed_ alone, so play() resumes in place.
 */
#include "engine/render/Sprite.h"

#include <cmath>

#include "engine/core/Runtime.h"

namespace engine {

Sprite::Sprite(SheetPtr sheet, std::vector<SpriteSequence> sequences)
    : Image(sheet, 1), sequences_(std::move(sequences)) {
  if (sequences_.empty() && sheet) sequences_ = sheet->sequences();
  if (sequences_.empty() && sheet && sheet->frameCount() > 0)
    sequences_.push_back(SpriteSequence::range("default", 1, sheet->frameCount()));
  if (!sequences_.empty()) {
    current_ = sequences_.front();
    show();
  }
}

bool Sprite::setSequence(const std::string& name) {
  for (const auto& s : sequences_) {
    if (s.name != name) continue;
    current_ = s;
    playing_ = false;
    elapsed_ = 0;
    index_ = 0;
    pass_ = 0;
    show();
    return true;
  }
  return false;
}

void Sprite::show() {
  if (current_.frames.empty()) return;
  index_ = std::clamp(index_, 0, static_cast<int>(current_.frames.size()) - 1);
  showFrame(current_.frames[static_cast<size_t>(index_)]);
}

void Sprite::setFrame(int position) {
  if (current_.frames.empty()) return;
  index_ = std::clamp(position - 1, 0, static_cast<int>(current_.frames.size()) - 1);
  // Keeps advance() from jumping back: with 8 frames of 100 ms, pass 1 and position 3 give 800 +
  // 200 = 1000 ms.
  elapsed_ = pass_ * current_.frameMs() * current_.frames.size() + index_ * current_.frameMs();
  show();
}

Runtime* Sprite::clock() const {
  // The stage listened to comes before the current one, so last_ and the times given to advance()
  // share a clock.
  auto listened = clockStage_.lock();
  Stage* s = listened ? listened->asStage() : stage();
  return s ? s->runtime() : nullptr;
}

void Sprite::listen(Stage& stage) {
  Runtime* rt = stage.runtime();
  std::weak_ptr<DisplayObject> weak = weak_from_this();
  if (listening_ || !rt || weak.expired()) return;
  listening_ = true;
  clockStage_ = stage.weak_from_this();
  // The listener takes itself off once the sprite is gone.
  auto id = std::make_shared<ListenerId>(0);
  *id = rt->addFrameListener(
      [weak, rt, id](const FrameEvent& e) {
        auto self = std::static_pointer_cast<Sprite>(weak.lock());
        if (!self || self->isRemoved()) {
          rt->removeEventListener(*id);
          return;
        }
        self->advance(e.time);
      },
      [weak, rt] {
        // A sprite shows a new frame only while it plays.
        auto self = std::static_pointer_cast<Sprite>(weak.lock());
        return self && !self->isRemoved() && self->playing_ ? rt->now() : kNever;
      });
}

void Sprite::enteredStage(Stage& stage) {
  if (!playing_ || listening_) return;
  listen(stage);
  // Without a stage play() set last_ to 0, and the first step would count all the time since.
  if (Runtime* rt = clock()) last_ = rt->now();
}

void Sprite::play() {
  if (current_.frames.empty() || playing_) return;
  if (current_.loopCount > 0 && pass_ >= current_.loopCount) {  // finished: start over
    elapsed_ = 0;
    index_ = 0;
    pass_ = 0;
  }
  playing_ = true;
  beganPending_ = true;
  if (Stage* s = stage()) listen(*s);
  Runtime* rt = clock();
  last_ = rt ? rt->now() : 0;
}

void Sprite::pause() {
  playing_ = false;
}

void Sprite::advance(double nowMs) {
  if (!playing_ || current_.frames.empty()) {
    last_ = nowMs;
    return;
  }
  elapsed_ += std::max(0.0, nowMs - last_) * timeScale;
  last_ = nowMs;
  // A copy, since a handler may call setSequence() and replace current_.
  const std::string name = current_.name;
  auto send = [&](const char* phase) {
    SpriteEvent e;
    e.phase = phase;
    e.sequence = name;
    dispatchEvent(e);
  };
  if (beganPending_) {
    beganPending_ = false;
    send("began");
    if (!playing_ || isRemoved()) return;
  }
  const double fm = current_.frameMs();
  const int n = static_cast<int>(current_.frames.size());
  const double total = fm * n;
  // With 4 frames of 100 ms, 950 ms is pass 2 with 150 ms left, so index 1.
  const int pass = static_cast<int>(std::floor(elapsed_ / total));
  if (current_.loopCount > 0 && pass >= current_.loopCount) {
    pass_ = current_.loopCount;
    index_ = n - 1;
    // Cleared before "ended" goes out, so its handler can call play() to start over.
    playing_ = false;
    show();
    send("ended");
    return;
  }
  index_ = std::min(n - 1, static_cast<int>(std::floor((elapsed_ - pass * total) / fm)));
  show();
  // A long step can cross several passes; each sends its own "loop" until a handler stops or
  // switches the sequence.
  while (pass_ < pass) {
    ++pass_;
    send("loop");
    if (!playing_ || isRemoved() || current_.name != name) return;
  }
}

}  // namespace engine
