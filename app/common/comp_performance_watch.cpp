/*
 * Shows three lines of figures on the stage and refreshes them from a frame listener. make()
 * builds the block and then registers update(), which counts frames and, when a counter wraps to
 * zero, asks the readers for new figures and rewrites the texts. stop() or the destructor takes
 * the listener off again, so the AppContext must outlive the object.
 */
#include "app/common/comp_performance_watch.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/AppContext.h"

namespace app {

namespace {
constexpr float kLeft = 5, kTop = 70;
}  // namespace

std::string PerformanceWatch::format(const std::string& fmt, double value) {
  // Only the decimals of "%.2f", "%0.02f" and the like are read, so no format
  // text ever reaches the C library.
  int decimals = 2;
  // The digits after the first dot decide: "%0.02f" yields "02", so 2 decimals. No dot, or no
  // digit after it, leaves 2, and more than 9 is cut to 9.
  const size_t dot = fmt.find('.');
  if (dot != std::string::npos) {
    size_t end = dot + 1;
    while (end < fmt.size() && fmt[end] >= '0' && fmt[end] <= '9') ++end;
    if (end > dot + 1) decimals = std::min(9, std::stoi(fmt.substr(dot + 1, end - dot - 1)));
  }
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
  return buf;
}

double PerformanceWatch::shownRate(const FpsOptions& o, double rate) {
  if (o.capAt60 && rate > 60) rate = 60;
  // Rounding follows the cap. With "nearest", 47 is 1.57 thirties and shows 60, while 44 shows 30;
  // 22 stays 22 as long as ignoreMultipleUnder30 is set.
  if (o.multipleOf30 && !(o.ignoreMultipleUnder30 && rate < 30)) {
    const double k = rate / 30;
    if (o.roundMode == "down")
      rate = std::floor(k) * 30;
    else if (o.roundMode == "up")
      rate = std::ceil(k) * 30;
    else if (o.roundMode == "nearest")
      rate = std::round(k) * 30;
  }
  return rate;
}

std::shared_ptr<PerformanceWatch> PerformanceWatch::make(AppContext& ctx, Readers readers) {
  auto watch = std::make_shared<PerformanceWatch>(ctx, std::move(readers));
  watch->build();
  ctx.runtime.stage().insert(watch);
  // Held weakly, so that the listener does not keep the overlay alive.
  std::weak_ptr<PerformanceWatch> weak = watch;
  watch->frame_ = ctx.runtime.addFrameListener([weak](const engine::FrameEvent&) {
    if (auto w = weak.lock()) w->update();
  });
  return watch;
}

PerformanceWatch::PerformanceWatch(AppContext& ctx, Readers readers)
    : ctx_(ctx), readers_(std::move(readers)) {
  engine::Runtime& rt = ctx.runtime;
  engine::Resources& res = ctx.platform.resources;
  if (!readers_.now) readers_.now = [&rt] { return rt.now(); };
  if (!readers_.memoryBytes)
    readers_.memoryBytes = [] {
      const struct mallinfo2 m = mallinfo2();
      // hblkhd adds the large blocks the allocator maps directly, which uordblks leaves out.
      return static_cast<double>(m.uordblks + m.hblkhd);
    };
  if (!readers_.textureBytes)
    readers_.textureBytes = [&res] { return static_cast<double>(res.textureBytes()); };
  lastUpdate_ = readers_.now();
}

PerformanceWatch::~PerformanceWatch() {
  if (frame_) ctx_.runtime.removeEventListener(frame_);
}

void PerformanceWatch::build() {
  const engine::Display& d = ctx_.runtime.display();
  const float w = 0.2f * d.contentWidth, h = 0.055f * d.contentHeight;
  bkg = add<engine::RoundedRect>(0, 0, w, h, 0.015f * d.contentWidth);
  bkg->anchorX = bkg->anchorY = 0;
  bkg->alpha = 0;
  const float size = 0.075f * w;
  float y = 0;
  auto line = [&](const std::string& text) {
    auto t = add<engine::Text>(text, kFont, size);
    t->setFillColor({0, 0, 0, 1});
    t->anchorX = t->anchorY = 0;
    t->x = 0.1f * w;
    t->y = y;
    y += 0.75f * t->height();
    return t;
  };
  fpsText = line("FPS: " + format(options.fps.string, fps));
  memoryText = line("MEM: 0.00");
  textText = line("TEX: 0.00");
  x = kLeft;
  // The local y, the running offset of the lines, hides the member here, hence this->.
  this->y = kTop;
}

void PerformanceWatch::update() {
  // A delay of 0 or less counts as 1, because the remainders below cannot be taken by zero.
  const int fpsDelay = std::max(1, options.fps.countDelay);
  const int memoryDelay = std::max(1, options.memory.countDelay);
  memoryCount_ = (memoryCount_ + 1) % memoryDelay;
  fpsCount_ = (fpsCount_ + 1) % fpsDelay;
  if (memoryCount_ == 0) {
    const MemoryOptions& m = options.memory;
    double used = readers_.memoryBytes() / 1024;  // kilobytes
    if (m.useMB) used *= 0.001;
    memoryText->setText("MEM: " + format(m.string, used) + (m.useMB ? " Mb" : " Kb"));
    textText->setText("TEX: " + format("%.1f", readers_.textureBytes() / 1e6) + " MB");
  }
  if (fpsCount_ == 0) {
    const double now = readers_.now(), took = now - lastUpdate_;
    lastUpdate_ = now;
    // 20 frames in 400 ms give 1000 * 20 / 400 = 50. A clock that has not moved shows fps instead
    // of dividing by zero.
    const double rate = took > 0 ? 1000.0 * fpsDelay / took : fps;
    fpsText->setText("FPS: " + format(options.fps.string, shownRate(options.fps, rate)));
  }
  toFront();
}

void PerformanceWatch::stop() {
  if (frame_) ctx_.runtime.removeEventListener(frame_);
  // Zero makes running() false and keeps the destructor from removing the listener a second time.
  frame_ = 0;
  if (!isRemoved() && parent()) removeSelf();
}

}  // namespace app
