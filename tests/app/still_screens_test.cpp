// The screens as a window draws them: once settled, a screen left alone
// draws no new frame and waits for nothing; swiping the home page and
// scrolling the language list draw while they move and stop with them; and
// no screen changes what it draws without marking the change.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "app/Classes/Util/Director.h"
#include "app/Classes/Util/SceneNames.h"
#include "app/Scenes/scene-languages.h"
#include "engine/render/SdlTexture.h"
#include "engine/widgets/ScrollView.h"
#include "main_test_platform.h"
#include "random_input.h"

using namespace apptest;

namespace {

class Counting : public engine::Renderer {
 public:
  void drawTriangles(const engine::Texture*, std::span<const engine::Vertex>, std::span<const int>,
                     engine::BlendMode) override {}
  void pushClip(const engine::Bounds&) override {}
  void popClip() override {}
};

struct Window : StartedApp {
  Counting renderer;
  engine::Runtime& rt = tp.runtime;
  Window() {
    rt.setRenderer(&renderer);
    rt.setDrawing(engine::Drawing::OnChange);
  }
  // Steps until nothing waits for time any more (music faded in, pages
  // settled); at most `ms`.
  void settle(double ms = 10'000) {
    for (double t = 0; t < ms && rt.msUntilDue() != engine::kNever; t += engine::Runtime::kFrameMs)
      rt.step(engine::Runtime::kFrameMs);
  }
  // Frames drawn while `act` runs.
  template <class F>
  uint64_t drawnDuring(F act) {
    const uint64_t before = rt.drawings();
    act();
    return rt.drawings() - before;
  }
  void expectStill() {
    EXPECT_EQ(rt.msUntilDue(), engine::kNever);
    EXPECT_EQ(drawnDuring([&] {
                for (int i = 0; i < 600; ++i) rt.step(engine::Runtime::kFrameMs);
              }),
              0u);
  }
};

// Draws nothing, but notes a frame that differs from the last one drawn at
// the same revision of the stage: something changed what is drawn without
// marking it, and a window drawing on change would not show it.
class Watching : public engine::Renderer {
 public:
  explicit Watching(engine::Runtime& rt) : rt_(rt) {}
  void beginFrame() override {
    revision_ = rt_.stage().revision();
    hash_ = 1469598103934665603ull;
  }
  void drawTriangles(const engine::Texture* t, std::span<const engine::Vertex> v,
                     std::span<const int> idx, engine::BlendMode mode) override {
    mix(&t, sizeof t);
    if (const auto* st = dynamic_cast<const engine::SdlTexture*>(t)) {
      const uint64_t version = st->version();
      mix(&version, sizeof version);
    }
    mix(v.data(), v.size_bytes());
    mix(idx.data(), idx.size_bytes());
    mix(&mode, sizeof mode);
  }
  void pushClip(const engine::Bounds& b) override { mix(&b, sizeof b); }
  void popClip() override { mix("pop", 3); }
  void endFrame() override {
    if (drawn_ && revision_ == lastRevision_ && hash_ != lastHash_) unmarked.insert(where);
    drawn_ = true;
    lastRevision_ = revision_;
    lastHash_ = hash_;
  }
  std::string where;
  std::set<std::string> unmarked;

 private:
  void mix(const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) hash_ = (hash_ ^ b[i]) * 1099511628211ull;
  }
  engine::Runtime& rt_;
  uint64_t revision_ = 0, lastRevision_ = 0, hash_ = 0, lastHash_ = 0;
  bool drawn_ = false;
};

}  // namespace

TEST(StillScreens, EveryScreenMarksEachChangeOfWhatItDraws) {
  apptest::TestPlatform p;
  Watching watching(p.runtime);
  p.runtime.setRenderer(&watching);
  auto ctx = app::start(p.platform);
  engine::Random r(11);
  const float w = p.runtime.display().actualContentWidth,
              h = p.runtime.display().actualContentHeight;
  for (const auto& name : ctx->scenes.registeredScenes()) {
    watching.where = name;
    if (ctx->scenes.currentSceneName() != name) ctx->director->animateFadeTo(name);
    p.runtime.step(1500);
    for (int i = 0; i < 40; ++i) {
      randomAction(p.runtime, r, w, h);
      for (int f = 0; f < 10; ++f) p.runtime.step(engine::Runtime::kFrameMs);
    }
  }
  EXPECT_TRUE(watching.unmarked.empty()) << "first: " << *watching.unmarked.begin();
  p.runtime.setRenderer(nullptr);
}

TEST(StillScreens, HomeDrawsNothingLeftAloneAndDrawsAPageSwipeUntilItSettles) {
  Window w;
  w.settle();
  w.expectStill();

  // Each move of the finger moves the page strip: a frame each, and more
  // while the strip slides on to the second page.
  const uint64_t swiped = w.drawnDuring([&] { drag(w.rt, 600, 200, 300, 200, 10); });
  EXPECT_GE(swiped, 10u);
  EXPECT_NE(w.rt.msUntilDue(), engine::kNever);
  EXPECT_GT(w.drawnDuring([&] { w.settle(); }), 0u);
  w.expectStill();
}

TEST(StillScreens, TheLanguageListDrawsWhileItScrolls) {
  Window w;
  w.ctx->director->animateTopTo(app::scene::languages);
  w.settle();
  auto* screen = dynamic_cast<app::SceneLanguages*>(w.ctx->scenes.scene(app::scene::languages));
  ASSERT_TRUE(screen);
  w.expectStill();

  const float before = screen->scroll()->scrollY();
  const uint64_t scrolled = w.drawnDuring([&] { drag(w.rt, 300, 400, 300, 150, 10); });
  EXPECT_GT(screen->scroll()->scrollY(), before);
  EXPECT_GE(scrolled, 8u);  // the moves after the list took the touch over
  w.settle();
  w.expectStill();
}
