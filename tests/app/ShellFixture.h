#pragma once
// A whole app context on the recording platform, for the tests of the shell's
// screens: a fixed 16:9 canvas, the generated theme (or a fixture folder),
// every service made, the do-nothing advertising facade, the usage log and the
// word table. Touch and key helpers drive it through the runtime's input.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/AppContext.h"
#include "app/Assets/ThemeConfig.h"
#include "app/Classes/Ads.h"
#include "app/Classes/Analytics.h"
#include "app/Classes/Util/Director.h"
#include "app/common/comp_backbutton.h"
#include "app/common/comp_localization.h"
#include "app/common/comp_parental-gate.h"
#include "app/common/comp_sound-control.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/native/RecordingAds.h"
#include "engine/native/RecordingNative.h"
#include "engine/scene/TypedScene.h"
#include "main_test_platform.h"
#include "test_resources.h"

namespace shelltest {

using apptest::resourceDir;

// A screen that stands in for the ones the shell's screens lead to.
class StandIn : public engine::TypedScene<app::SceneParams> {};

struct Shell {
  static constexpr float W = 827, H = 486.4f;

  explicit Shell(std::filesystem::path resources = resourceDir())
      : tp(1280, 720, 7, resources.string()) {
    // A fixed 16:9 canvas, the whole screen, without fitting a renderer.
    rt.display() = engine::Display{};
    rt.display().actualContentWidth = rt.display().contentWidth = W;
    rt.display().actualContentHeight = rt.display().contentHeight = H;
    ctx = app::AppContext::make(platform, app::ContentConfig{1.7, "wi", W, H});
    ctx->ads = std::make_shared<app::DoNothingAds>();
    ctx->localization->construct();
    ctx->sound_controls->prepare_effect({{"button", "Assets/sounds/effects/button.mp3"},
                                         {"swipe", "Assets/sounds/effects/swipe.mp3"}});
    rt.trace().setSink([this](const std::string& l) { trace.push_back(l); });
    for (const char* n : {app::kHomeScene, app::scene::jigsaw::main_menu})
      ctx->scenes.registerScene<StandIn>(n);
  }
  ~Shell() { ctx.reset(); }

  template <class S>
  void add(const std::string& name) {
    ctx->scenes.registerScene(name, [this] { return std::make_unique<S>(*ctx); });
  }
  // Starts on home and opens `name` the way the home screen does.
  void openFromHome(const std::string& name) {
    ctx->scenes.gotoScene(app::kHomeScene);
    ctx->director->animateBottomTo(name);
    rt.step(500);
  }
  template <class S>
  S* scene(const std::string& name) {
    return dynamic_cast<S*>(ctx->scenes.scene(name));
  }
  std::string current() const { return ctx->scenes.currentSceneName(); }

  // Touches and keys, one frame each.
  void touch(engine::TouchPhase phase, float x, float y, int id = 1) {
    rt.input().touch(id, phase, x, y);
    rt.step(engine::Runtime::kFrameMs);
  }
  void tap(float x, float y) {
    touch(engine::TouchPhase::Began, x, y);
    touch(engine::TouchPhase::Ended, x, y);
  }
  void tapOn(const engine::ObjectPtr& o, float dx = 0) {
    const auto b = o->contentBounds();
    const float cx = (b.xMin + b.xMax) / 2, cy = (b.yMin + b.yMax) / 2;
    touch(engine::TouchPhase::Began, cx, cy);
    if (dx != 0) touch(engine::TouchPhase::Moved, cx + dx, cy);
    touch(engine::TouchPhase::Ended, cx + dx, cy);
  }
  void drag(float x1, float y1, float x2, float y2, int steps = 5) {
    touch(engine::TouchPhase::Began, x1, y1);
    for (int i = 1; i <= steps; ++i)
      touch(engine::TouchPhase::Moved, x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps);
    touch(engine::TouchPhase::Ended, x2, y2);
  }
  void back() {
    rt.input().key("back", true);
    rt.step(engine::Runtime::kFrameMs);
    rt.input().key("back", false);
    rt.step(engine::Runtime::kFrameMs);
    rt.step(600);  // past the lock after a back release and any transition
  }

  // The item ids of the logged "select_content" events.
  std::vector<std::string> items() const {
    std::vector<std::string> out;
    for (const auto& e : ads.events)
      for (const auto& [k, v] : e.fields)
        if (k == "item_id") out.push_back(v);
    return out;
  }
  // The effects played, by key ("button", "swipe").
  std::vector<std::string> effects() {
    std::vector<std::string> out;
    auto& backend = static_cast<engine::RecordingAudioBackend&>(audio.backend());
    for (const auto& l : backend.log) {
      if (l.rfind("play ", 0) != 0) continue;
      for (const char* key : {"button", "swipe"})
        if (l.find(std::string("/") + key + ".mp3") != std::string::npos) out.push_back(key);
    }
    return out;
  }

  // The first object of that name under a group, depth first.
  static engine::ObjectPtr find(const engine::Group& g, const std::string& name) {
    for (const auto& c : g.children()) {
      if (c->name == name) return c;
      if (auto* sub = c->asGroup())
        if (auto f = find(*sub, name)) return f;
    }
    return nullptr;
  }
  engine::ObjectPtr gate() { return find(rt.stage(), "parental-gate"); }
  // Answers the shown parental gate as a grown-up would: a tap on the right
  // answer of each question it asks.
  void passGate() {
    auto g = std::dynamic_pointer_cast<app::ParentalGate>(gate());
    ASSERT_TRUE(g) << "no parental gate is shown";
    for (int n = 0; n < app::ParentalGate::kRightAnswersNeeded; ++n)
      for (int i = 0; i < 4; ++i)
        if (g->question().answers[static_cast<size_t>(i)] == g->question().right()) {
          const auto b = g->answerButton(i)->contentBounds();
          tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
          break;
        }
    rt.step(200);
  }
  // Dismisses it with its close mark.
  void cancelGate() {
    auto g = std::dynamic_pointer_cast<app::ParentalGate>(gate());
    ASSERT_TRUE(g) << "no parental gate is shown";
    const auto b = g->closeMark()->contentBounds();
    tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    rt.step(200);
  }

  int quits() const { return native.quits; }

  apptest::TestPlatform tp;
  engine::Runtime& rt = tp.runtime;
  engine::Resources& res = tp.resources;
  engine::Files& files = tp.files;
  engine::Preferences& prefs = tp.preferences;
  engine::Audio& audio = tp.audio;
  engine::RecordingNative& native = tp.native;
  engine::RecordingAds& ads = tp.ads;
  app::Platform& platform = tp.platform;
  std::unique_ptr<app::AppContext> ctx;
  std::vector<std::string> trace;
};

}  // namespace shelltest
