#include "app/Classes/Util/Director.h"

namespace app {

void Director::go(const std::string& scene, const SceneParams& params, engine::Transition t,
                  bool record) {
  if (hideSystemBars_) hideSystemBars_();
  if (record) previousScene = scenes_.currentSceneName().empty() ? home : scenes_.currentSceneName();
  currentScene = scene;
  scenes_.gotoScene(scene, params, t);
}

void Director::animateBottomTo(const std::string& scene, const SceneParams& params) {
  go(scene, params, engine::Transition::slideDown(kTransitionMs), true);
}

void Director::animateTopTo(const std::string& scene, const SceneParams& params) {
  go(scene, params, engine::Transition::slideUp(kTransitionMs), true);
}

void Director::animateFadeTo(const std::string& scene, const SceneParams& params) {
  go(scene, params, engine::Transition::crossFade(kTransitionMs), true);
}

void Director::animateLeftTo(const std::string& scene, const SceneParams& params) {
  go(scene, params, engine::Transition::slideLeft(kTransitionMs), true);
}

void Director::animateRightTo(const std::string& scene, const SceneParams& params) {
  go(scene, params, engine::Transition::slideRight(kTransitionMs), true);
}

void Director::showOverlay(const std::string& scene, const SceneParams& params) {
  if (hideSystemBars_) hideSystemBars_();
  previousScene = scenes_.currentSceneName().empty() ? home : scenes_.currentSceneName();
  currentScene = scene;
  scenes_.showOverlay(scene, params);
}

void Director::jumpToScene(const std::string& scene, const SceneParams& params) {
  go(scene, params, engine::Transition::instant(), false);
}

}  // namespace app
