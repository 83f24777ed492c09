#pragma once
// The overlay between a play screen and the next when an interstitial is due:
// a blue wipe covers the screen in 500 ms, the interstitial is asked for, a
// loading mark fades in and turns for 2 s, and the app goes on through
// "Scenes.transition-helper" with the parameters it was given. The first
// system event after the interstitial was asked for (the advertisement taking
// the screen) goes on at once. The back key does nothing here, and the wipe
// swallows every touch.

#include <memory>

#include "app/AppScene.h"
#include "app/Classes/Util/SceneNames.h"
#include "engine/render/EffectGroup.h"

namespace app {

class TransitionHelperADS : public AppScene {
 public:
  static constexpr double kWipeMs = 500;
  static constexpr double kMarkFadeMs = 250;
  static constexpr double kMarkTurnMs = 2000;
  static constexpr int kMarkTurnMin = 720, kMarkTurnMax = 1024;  // degrees
  static constexpr const char* kNext = scene::transition_helper;
  static constexpr const char* kLoadingMark = "Assets/Interface/loading.png";

  using AppScene::AppScene;
  // A scene freed without its exit (the manager going) leaves no listener behind.
  ~TransitionHelperADS() override { stopListening(); }

 protected:
  void create(const SceneParams& params) override;
  void enter(const SceneParams& params) override;
  void exit() override;

 private:
  void afterWipe();
  void goOn();
  void stopListening();

  SceneParams params_;
  std::shared_ptr<engine::EffectGroup> wipe_;
  std::shared_ptr<engine::DisplayObject> mark_;
  engine::ListenerId systemListener_ = 0;
  bool gone_ = false;
};

}  // namespace app
