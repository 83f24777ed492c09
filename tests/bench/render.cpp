// One frame's drawing of a busy scene of 500 mixed nodes, measured three
// times: the draw submission alone (walking the display list and making the
// triangles, handed to a renderer that only counts them), the SDL software
// rasterizer drawing the frame into a 1280 x 720 surface with its first node
// moved (so that every draw call after it is drawn), and the same frame
// again unchanged (the picture put back, nothing drawn).
//
// Then twenty masked groups of 200 x 200 (a jigsaw's pieces) on a 1280 x 720
// screen: the frame that composes them all, and runs of 60 frames after it,
// standing still or all moving, which draw them from their images
// ("compositions/frame" counts what was composed again).
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/Shapes.h"
#include "engine/render/Image.h"
#include "engine/render/MaskGroup.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Text.h"

namespace {

using namespace engine;

class CountingRenderer : public Renderer {
 public:
  void drawTriangles(const Texture*, std::span<const Vertex> v, std::span<const int> idx,
                     BlendMode) override {
    vertices += v.size();
    indices += idx.size();
  }
  void pushClip(const Bounds&) override {}
  void popClip() override {}
  size_t vertices = 0, indices = 0;
};

SheetPtr makeSheet() {
  SpriteSheetData d;
  d.contentWidth = 128;
  d.contentHeight = 32;
  for (int i = 0; i < 4; ++i) d.frames.push_back({"f", 32.0f * i, 0, 28, 28, true, 2, 2, 32, 32});
  Bitmap b(128, 32, Rgba{200, 120, 40, 255});
  return std::make_shared<SpriteSheet>(std::move(d), SdlTexture::make(std::move(b)));
}

void buildScene(Runtime& rt) {
  rt.random().seed(5);
  auto tex = SdlTexture::make(Bitmap(64, 64, Rgba{90, 160, 220, 255}));
  auto sheet = makeSheet();
  Group& stage = rt.stage();
  auto any = [&](float lo, float hi) { return static_cast<float>(rt.random().real(lo, hi)); };
  for (int i = 0; i < 500; ++i) {
    const float x = any(0, 960), y = any(0, 540);
    ObjectPtr o;
    switch (i % 10) {
      case 0:
      case 1: {
        auto r = stage.add<Rect>(x, y, any(10, 80), any(10, 80));
        r->setFillColor({any(0, 1), any(0, 1), any(0, 1), 1});
        o = r;
        break;
      }
      case 2: {
        auto r = stage.add<RoundedRect>(x, y, any(20, 90), any(20, 60), 8);
        r->strokeWidth = 2;
        o = r;
        break;
      }
      case 3:
        o = stage.add<Circle>(x, y, any(5, 40));
        break;
      case 4:
      case 5:
        o = stage.add<Image>(tex, any(20, 90), any(20, 90));
        break;
      case 6:
        o = stage.add<Image>(sheet, 1 + i % 4, 40, 40);
        break;
      case 7: {
        auto l = stage.add<Line>(x, y, x + any(-50, 50), y + any(-50, 50));
        l->append(x + any(-50, 50), y + any(-50, 50));
        l->strokeWidth = 4;
        o = l;
        break;
      }
      case 8:
        o = stage.add<Polygon>(x, y, std::vector<Vec2>{{0, -20}, {18, 10}, {-18, 10}});
        break;
      case 9:
        o = stage.add<Text>(i % 20 == 9 ? "Pelmo" : "42", "Roboto-Regular", 18);
        break;
    }
    o->x = x;
    o->y = y;
    o->rotation = any(0, 30);
  }
}

void DrawSubmission500(benchmark::State& state) {
  Runtime rt;
  buildScene(rt);
  CountingRenderer r;
  rt.setRenderer(&r);
  rt.render();  // text laid out once
  for (auto _ : state) {
    rt.render();
    benchmark::DoNotOptimize(r.vertices);
  }
  state.counters["triangles/frame"] =
      static_cast<double>(r.indices) / 3 / static_cast<double>(state.iterations() + 1);
}
BENCHMARK(DrawSubmission500)->Unit(benchmark::kMicrosecond);

void SoftwareRaster500(benchmark::State& state) {
  const bool moving = state.range(0) == 1;
  Runtime rt;
  SdlRenderer r(1280, 720);
  r.setCanvas(960, 540);
  rt.display() = r.display();
  buildScene(rt);
  rt.setRenderer(&r);
  rt.render();  // uploads
  DisplayObject& first = *rt.stage().children().front();
  float d = 1;
  for (auto _ : state) {
    if (moving) first.x += (d = -d);
    rt.render();
    benchmark::DoNotOptimize(r.surface()->pixels);
  }
  state.counters["drawCalls"] = r.stats().drawCalls;
  state.SetLabel(moving ? "first node moving" : "unchanged");
}
BENCHMARK(SoftwareRaster500)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The SDL backend, counting what it composes offscreen.
class CountingSdl : public SdlRenderer {
 public:
  using SdlRenderer::SdlRenderer;
  bool drawOffscreen(Texture& target, const Bounds& rect, float scale,
                     const std::function<void()>& draw) override {
    ++compositions;
    return SdlRenderer::drawOffscreen(target, rect, scale, draw);
  }
  int64_t compositions = 0;
};

// Twenty pieces: a 200 x 200 picture and an outline, shown through a round
// mask, five a row over four rows.
struct Pieces {
  Pieces() {
    rt.display() = r.display();
    rt.setRenderer(&r);
    Bitmap picture(200, 200), mask(200, 200);
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 200; ++x) {
        picture.at(x, y) = Rgba{static_cast<uint8_t>(x), static_cast<uint8_t>(y), 160, 255};
        const float dx = x - 99.5f, dy = y - 99.5f;
        const bool in = std::sqrt(dx * dx + dy * dy) < 90 || std::abs(dx) < 70;
        mask.at(x, y) = in ? Rgba{255, 255, 255, 255} : Rgba{0, 0, 0, 255};
      }
    auto image = SdlTexture::make(std::move(picture));
    auto shape = SdlTexture::make(std::move(mask));
    for (int i = 0; i < 20; ++i) {
      auto g = rt.stage().add<MaskGroup>();
      g->x = 130 + 250.0f * static_cast<float>(i % 5);
      g->y = 100 + 170.0f * static_cast<float>(i / 5);
      g->add<Image>(image, 200, 200);
      auto outline = g->add<RoundedRect>(0, 0, 190, 190, 24);
      outline->setFillColor({0, 0, 0, 0});
      outline->strokeWidth = 6;
      outline->setStrokeColor({1, 1, 1, 1});
      g->setMask(shape);
      groups.push_back(g);
    }
    rt.render();  // uploads and the first composition
  }
  Runtime rt;
  CountingSdl r{1280, 720};
  std::vector<std::shared_ptr<MaskGroup>> groups;
};

void MaskedGroups20FirstFrame(benchmark::State& state) {
  Pieces p;
  for (auto _ : state) {
    state.PauseTiming();
    for (auto& g : p.groups) g->invalidate();
    state.ResumeTiming();
    p.rt.render();
  }
  state.counters["compositions/frame"] =
      static_cast<double>(p.r.compositions - 20) / static_cast<double>(state.iterations());
}
BENCHMARK(MaskedGroups20FirstFrame)->Unit(benchmark::kMillisecond);

// 60 frames an iteration; `move` slides every piece a unit a frame.
void steadyFrames(benchmark::State& state, bool move) {
  Pieces p;
  const int64_t before = p.r.compositions;
  for (auto _ : state) {
    for (int f = 0; f < 60; ++f) {
      if (move)
        for (auto& g : p.groups) g->x += (f < 30 ? 1 : -1);
      p.rt.render();
    }
  }
  const double frames = 60.0 * static_cast<double>(state.iterations());
  state.counters["frame"] =
      benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["compositions/frame"] = static_cast<double>(p.r.compositions - before) / frames;
}
void MaskedGroups20StillFrames(benchmark::State& state) {
  steadyFrames(state, false);
}
void MaskedGroups20MovingFrames(benchmark::State& state) {
  steadyFrames(state, true);
}
BENCHMARK(MaskedGroups20StillFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(MaskedGroups20MovingFrames)->Unit(benchmark::kMillisecond);

}  // namespace
