/*
 * Switches scenes while keeping the names of the scene left and the scene asked for. The animate
 * methods differ only in the transition they hand to go, which does the rest. An overlay takes the
 * same steps itself, because it ends in a different call on the scene manager.
 */
#include "app/Classes/Util/Director.h"

namespace app {

void Director::go(std::string scene, const SceneParams& params, engine::Transition t, bool record) {
  if (hideSystemBars_) hideSystemBars_();
  // Read before the switch, while the manager still names the scene being left; an empty name
  // counts as home. Without record, previousScene keeps its older value.
  if (record)
    previousScene = scenes_.currentSceneName().empty() ? home : scenes_.currentSceneName();
  currentScene = scene;
  scenes_.gotoScene(scene, params, t);
}

void Director::animateBottomTo(std::string scene, const SceneParams& params) {
  go(scene, params, engine::Transition::slideDown(kTransitionMs), true);
}

void Director::animateTopTo(std::string scene, const SceneParams& params) {
  go(scene, params, engine::Transition::slideUp(kTransitionMs), true);
}

void Director::animateFadeTo(std::string scene, const SceneParams& params) {
  go(scene, params, engine::Transition::crossFade(kTransitionMs), true);
}

void Director::animateLeftTo(std::string scene, const SceneParams& params) {
  go(scene, params, engine::Transition::slideLeft(kTransitionMs), true);
}

void Director::animateRightTo(std::string scene, const SceneParams& params) {
  go(scene, params, engine::Transition::slideRight(kTransitionMs), true);
}

void Director::showOverlay(std::string scene, const SceneParams& params) {
  if (hideSystemBars_) hideSystemBars_();
  previousScene = scenes_.currentSceneName().empty() ? home : scenes_.currentSceneName();
  currentScene = scene;
  scenes_.showOverlay(scene, params);
}

void Director::jumpToScene(std::string scene, const SceneParams& params) {
  go(scene, params, engine::Transition::instant(), false);
}

}  // namespace app
