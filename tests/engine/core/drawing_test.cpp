// A window's runtime: drawing only a changed stage, and how long it may sleep
// before a frame has work.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Shapes.h"

using namespace engine;

namespace {

class Counting : public Renderer {
 public:
  void drawTriangles(const Texture*, std::span<const Vertex>, std::span<const int>,
                     BlendMode) override {}
  void pushClip(const Bounds&) override {}
  void popClip() override {}
};

// A stage with a square on it, drawn on change, its first frame drawn.
struct Window {
  Runtime rt;
  Counting renderer;
  std::shared_ptr<Rect> square = rt.stage().add<Rect>(100, 100, 40, 40);
  Window() {
    rt.setRenderer(&renderer);
    rt.setDrawing(Drawing::OnChange);
    rt.step(Runtime::kFrameMs);
  }
  // The frames drawn over `frames` frames, one step each.
  std::vector<uint64_t> drawnEachFrame(int frames) {
    std::vector<uint64_t> drawn;
    for (int i = 0; i < frames; ++i) {
      const uint64_t before = rt.drawings();
      rt.step(Runtime::kFrameMs);
      drawn.push_back(rt.drawings() - before);
    }
    return drawn;
  }
};

std::vector<uint64_t> times(int n, uint64_t v) {
  return std::vector<uint64_t>(static_cast<size_t>(n), v);
}

}  // namespace

TEST(DrawOnChange, AStageLeftAloneDrawsNoNewFrameAndWaitsForNothing) {
  Window w;
  EXPECT_EQ(w.rt.drawings(), 1u);
  EXPECT_EQ(w.rt.msUntilDue(), kNever);
  EXPECT_EQ(w.drawnEachFrame(600), times(600, 0));
  w.rt.step(60'000);  // a minute asleep, caught up in one step
  EXPECT_EQ(w.rt.drawings(), 1u);

  // Setting a property to the value it has is no change; another value is.
  w.square->x = 100;
  w.rt.step(0);
  EXPECT_EQ(w.rt.drawings(), 1u);
  w.square->x = 101;
  w.rt.step(0);
  EXPECT_EQ(w.rt.drawings(), 2u);
  // Asked for (a window that lost its picture), it draws once more.
  w.rt.redraw();
  w.rt.step(0);
  EXPECT_EQ(w.rt.drawings(), 3u);

  // Every step draws when drawing every step, as headless runs and tests do.
  w.rt.setDrawing(Drawing::EveryStep);
  EXPECT_EQ(w.drawnEachFrame(3), times(3, 1));
}

TEST(DrawOnChange, ARunningTweenDrawsEachFrameUntilItEnds) {
  Window w;
  TweenParams p;
  p.props = {{Prop::X, 160.0f}};
  p.time = 500;  // 30 frames
  w.rt.tweens().to(w.square, p);
  EXPECT_DOUBLE_EQ(w.rt.msUntilDue(), Runtime::kFrameMs);
  EXPECT_EQ(w.drawnEachFrame(30), times(30, 1));
  EXPECT_EQ(w.square->x, 160.0f);
  EXPECT_EQ(w.rt.msUntilDue(), kNever);
  EXPECT_EQ(w.drawnEachFrame(30), times(30, 0));
}

TEST(DrawOnChange, ADragDrawsEachMoveAndNothingWhileTheFingerRests) {
  Window w;
  w.square->on<TouchEvent>([&](TouchEvent& e) {
    if (e.phase == TouchPhase::Began) w.rt.input().setFocus(w.square, e.id);
    if (e.phase == TouchPhase::Moved) {
      w.square->x = e.x;
      w.square->y = e.y;
    }
    return true;
  });
  std::vector<uint64_t> drawn;
  auto frame = [&] {
    const uint64_t before = w.rt.drawings();
    // A touch waits for the next frame.
    EXPECT_DOUBLE_EQ(w.rt.msUntilDue(), Runtime::kFrameMs);
    w.rt.step(Runtime::kFrameMs);
    drawn.push_back(w.rt.drawings() - before);
  };
  w.rt.input().touch(1, TouchPhase::Began, 100, 100);
  frame();
  for (int i = 1; i <= 5; ++i) {
    w.rt.input().touch(1, TouchPhase::Moved, 100.0f + 10 * i, 100);
    frame();
  }
  w.rt.input().touch(1, TouchPhase::Moved, 150, 100);  // where it is already
  frame();
  w.rt.input().touch(1, TouchPhase::Ended, 150, 100);
  frame();
  EXPECT_EQ(drawn, (std::vector<uint64_t>{0, 1, 1, 1, 1, 1, 0, 0}));
  EXPECT_EQ(w.rt.msUntilDue(), kNever);
}

TEST(DrawOnChange, TheWaitEndsAtTheFrameThatHasWork) {
  // What waits, and how many frames from now the first frame with work is.
  struct Case {
    std::string what;
    std::function<void(Runtime&)> make;
    double frames;  // kNever: nothing
  };
  const std::vector<Case> cases = {
      {"nothing", [](Runtime&) {}, kNever},
      {"a timer due in 90 ms", [](Runtime& rt) { rt.timers().performWithDelay(90, [] {}); }, 6},
      {"a timer due at once", [](Runtime& rt) { rt.timers().performWithDelay(0, [] {}); }, 1},
      {"a paused timer",
       [](Runtime& rt) { rt.timers().pause(rt.timers().performWithDelay(100, [] {})); }, kNever},
      {"a tween delayed by 990 ms",
       [](Runtime& rt) {
         TweenParams p;
         p.delay = 990;
         rt.tweens().to(nullptr, p);
       },
       60},
      {"a paused tween",
       [](Runtime& rt) {
         TweenParams p;
         p.tag = "t";
         rt.tweens().to(nullptr, p);
         rt.tweens().pauseTag("t");
       },
       kNever},
      {"a key waiting", [](Runtime& rt) { rt.input().key("back", true); }, 1},
      {"a frame listener", [](Runtime& rt) { rt.addFrameListener([](const FrameEvent&) {}); }, 1},
      {"a frame listener with no work",
       [](Runtime& rt) { rt.addFrameListener([](const FrameEvent&) {}, [] { return kNever; }); },
       kNever},
      {"a listener with no work and one without a say",
       [](Runtime& rt) {
         rt.addFrameListener([](const FrameEvent&) {}, [] { return kNever; });
         rt.events().on<FrameEvent>([](FrameEvent&) {});
       },
       1},
      {"a hook", [](Runtime& rt) { rt.addHook(Phase::Physics, [] {}); }, 1},
      {"a hook with work in 990 ms",
       [](Runtime& rt) {
         const double at = rt.now() + 990;
         rt.addHook(
             Phase::Scenes, [] {}, [at] { return at; });
       },
       60},
      {"a removed hook", [](Runtime& rt) { rt.removeHook(rt.addHook(Phase::Physics, [] {})); },
       kNever},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Runtime rt;
    rt.step(Runtime::kFrameMs * 10 + 5);  // a part of a frame already passed
    c.make(rt);
    const double ms = rt.msUntilDue();
    if (c.frames == kNever) {
      EXPECT_EQ(ms, kNever);
      continue;
    }
    EXPECT_NEAR(ms, c.frames * Runtime::kFrameMs - 5, 1e-6);
    // Stepping that long runs exactly the frame with work.
    const uint64_t frame = rt.frame();
    rt.step(ms);
    EXPECT_EQ(rt.frame(), frame + static_cast<uint64_t>(c.frames));
  }

  // A timer fires in the frame the wait ends with, not before.
  Runtime rt;
  bool fired = false;
  rt.timers().performWithDelay(240, [&] { fired = true; });
  rt.step(rt.msUntilDue() - 1);
  EXPECT_FALSE(fired);
  rt.step(1);
  EXPECT_TRUE(fired);
}

namespace {

// Counts what reaches it: frames, triangles on the screen and in images,
// clips, and the scale a node asked for.
class Recording : public Renderer {
 public:
  int frames = 0, screenCalls = 0, imageCalls = 0, screenClips = 0, images = 0;
  void beginFrame() override { ++frames; }
  void drawTriangles(const Texture*, std::span<const Vertex>, std::span<const int>,
                     BlendMode) override {
    ++(inImage_ ? imageCalls : screenCalls);
  }
  void pushClip(const Bounds&) override {
    if (!inImage_) ++screenClips;
  }
  void popClip() override {}
  bool drawsOffscreen() const override { return true; }
  bool drawOffscreen(Texture&, const Bounds&, float, const std::function<void()>& draw) override {
    ++images;
    ++inImage_;
    draw();
    --inImage_;
    return true;
  }
  float pixelScale() const override { return inImage_ ? 4.0f : 2.0f; }

 private:
  int inImage_ = 0;
};

struct OnePixel : Texture {
  int width() const override { return 1; }
  int height() const override { return 1; }
};

// Draws a clipped triangle where it is drawn, and one (clipped too) into an
// image of its own at the scale of what it is drawn into.
struct Composing : DisplayObject {
  OnePixel image;
  std::vector<float> scales;
  void draw(DrawContext& ctx) override {
    Renderer& r = ctx.renderer;
    scales.push_back(r.pixelScale());
    const Vertex v[3] = {
        {{0, 0}, {1, 1, 1, 1}, {}}, {{9, 0}, {1, 1, 1, 1}, {}}, {{0, 9}, {1, 1, 1, 1}, {}}};
    auto triangle = [&] {
      r.pushClip({0, 0, 10, 10});
      r.draw(nullptr, v, {}, BlendMode::Normal);
      r.popClip();
    };
    triangle();
    r.drawOffscreen(image, {0, 0, 10, 10}, r.pixelScale(), [&] {
      scales.push_back(r.pixelScale());
      triangle();
    });
  }
};

}  // namespace

TEST(ScreenDrawn, WithoutTheScreenAFrameStillDrawsItsImages) {
  Runtime rt;
  Recording r;
  auto node = std::make_shared<Composing>();
  rt.stage().insert(node);
  rt.setRenderer(&r);
  rt.setScreenDrawn(false);
  rt.step(Runtime::kFrameMs);
  // The image is drawn as on a screen, at the scales the renderer gives;
  // nothing of the screen itself reaches the renderer.
  EXPECT_EQ(r.images, 1);
  EXPECT_EQ(r.imageCalls, 1);
  EXPECT_EQ(r.screenCalls, 0);
  EXPECT_EQ(r.screenClips, 0);
  EXPECT_EQ(r.frames, 0);
  EXPECT_EQ(node->scales, (std::vector<float>{2, 4}));
  EXPECT_EQ(rt.drawings(), 1u);
  EXPECT_EQ(rt.screenDrawings(), 0u);
  // render() draws the whole frame, whatever step() draws.
  rt.render();
  EXPECT_EQ(r.frames, 1);
  EXPECT_EQ(r.screenCalls, 1);
  EXPECT_EQ(r.screenClips, 1);
  EXPECT_EQ(r.imageCalls, 2);
  EXPECT_EQ(rt.screenDrawings(), 1u);
  rt.setScreenDrawn(true);
  rt.step(Runtime::kFrameMs);
  EXPECT_EQ(r.frames, 2);
  EXPECT_EQ(r.screenCalls, 2);
  EXPECT_EQ(rt.drawings(), 3u);
  EXPECT_EQ(rt.screenDrawings(), 2u);
}
