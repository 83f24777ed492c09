#pragma once
// The shared components on a whole app context: the test platform's headless
// screen of a chosen pixel size with the canvas the content configuration
// picks for it, every service made, and the click registered.

#include <memory>
#include <string>
#include <vector>

#include "app/AppContext.h"
#include "app/Classes/Button.h"
#include "app/Classes/Util/Director.h"
#include "app/common/comp_backbutton.h"
#include "app/common/comp_sound-control.h"
#include "app/config.h"
#include "engine/scene/TypedScene.h"
#include "main_test_platform.h"

namespace comptest {

struct Components {
  explicit Components(int pw = 1280, int ph = 720) : p(pw, ph), ctx(p.makeContext()) {
    ctx->sound_controls->construct();
    ctx->sound_controls->prepare_effect({{"button", "Assets/sounds/effects/button.mp3"}});
  }
  ~Components() { ctx.reset(); }

  int quits() const { return p.native.quits; }
  // Plays of the click so far.
  int clicks() const {
    int n = 0;
    for (const auto& l : p.sound->log)
      if (l.rfind("play ", 0) == 0 && l.find("effects/button.mp3") != std::string::npos) ++n;
    return n;
  }
  const engine::Display& display() { return p.runtime.display(); }

  apptest::TestPlatform p;
  std::unique_ptr<app::AppContext> ctx;
};

// What the scenes opened by the buttons were handed.
inline std::vector<app::SceneParams> received;

class Target : public engine::TypedScene<app::SceneParams> {
 protected:
  void create(const app::SceneParams& p) override { received.push_back(p); }
};

// A chooser screen to put buttons on, and the scenes they lead to.
struct ChooserRig : Components {
  explicit ChooserRig(int w = 1280, int h = 720) : Components(w, h) {
    received.clear();
    for (const char* n : {"Scenes.chooser", app::kHomeScene, "Scenes.scene-more-apps"})
      ctx->scenes.registerScene<Target>(n);
    ctx->scenes.gotoScene("Scenes.chooser");
    p.runtime.step(engine::Runtime::kFrameMs);
    received.clear();
  }
  engine::Group& view() { return ctx->scenes.scene("Scenes.chooser")->view(); }
  static engine::Bounds box(const app::Button& b) { return b.off->contentBounds(); }
  void tapOn(const app::Button& b, float slideBy = 0) {
    const engine::Bounds r = box(b);
    const float x = (r.xMin + r.xMax) / 2, y = (r.yMin + r.yMax) / 2;
    apptest::press(p.runtime, x, y);
    if (slideBy) apptest::moveTo(p.runtime, x + slideBy, y);
    apptest::release(p.runtime, x + slideBy, y);
    p.runtime.step(500);
  }
};

}  // namespace comptest
