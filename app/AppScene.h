#pragma once
// The base of every screen of the app: a scene with the app's typed
// parameters and the shared context. What the screen makes through its
// `scope()` (timers, tweens, per-frame steps, listeners) ends when it exits;
// its waits (`overlayAndWait`) skip their callback once it has exited.
//
//   class Hello : public AppScene {
//     using AppScene::AppScene;
//     void create(const SceneParams&) override {
//       auto bg = Background::construct(ctx);
//       view().insert(bg);
//       engine::onTap(*bg, {.slop = 30}, engine::Claim::None, [this] {
//         overlayAndWait(1000, [this] { ctx.director->animateTopTo(ctx.director->home); });
//       });
//     }
//     void enter(const SceneParams&) override {
//       ctx.scenes.discardAllExceptCurrent();
//       ctx.backbutton->reset();
//       ctx.backbutton->push([&c = ctx] { c.director->animateBottomTo(c.director->home); });
//     }
//   };

#include <functional>
#include <memory>

#include "app/AppContext.h"
#include "app/Classes/Util/Overlay.h"
#include "app/Classes/Util/SceneNames.h"
#include "app/Classes/Util/SceneParams.h"
#include "engine/scene/TypedScene.h"

namespace app {

class AppScene : public engine::TypedScene<SceneParams> {
 public:
  explicit AppScene(AppContext& context) : ctx(context) {}

 protected:
  // A wait of `Overlay` that belongs to this screen: it blocks touches for its
  // time as every wait does, but its callback runs only while the screen is
  // still shown.
  std::shared_ptr<WaitGroup> overlayAndWait(double ms, std::function<void()> callback = {},
                                            bool noBlock = false) {
    return ctx.overlay.overlayAndWait(scope().lifeline(), ms, std::move(callback), noBlock);
  }

  AppContext& ctx;
};

}  // namespace app
