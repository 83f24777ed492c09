#pragma once
// The stand-in for a screen whose activity is still to come: the interface
// background, the activity's name, and the way home. Registered under each
// name the home cards open that has no screen yet (a mini game takes its
// place by its row of the game scene shell, app/Scenes/Games/GameScene.h);
// what it does follows from the name:
//   the choosers ("...main-menu", "Scenes.Memory.memory"): a home button that
//   slides up home; the back key slides down home;
//   the mini games ("Scenes.Games..."): a back button at (10, 10) and the back
//   key go home (through the advertisement overlay when one is due), and an
//   interstitial is asked for when the screen is built.

#include <memory>
#include <string>
#include "app/Scenes/SceneNames.h"

#include "app/Scenes/AppScene.h"

namespace app {

class Text;

class Placeholder : public AppScene {
 public:
  using AppScene::AppScene;

  // The activity's name shown on the screen ("Jigsaw", "Racing", ...).
  static std::string titleOf(const std::string& scene);
  static bool isGame(const std::string& scene);

  Text* title() const { return title_.get(); }

 protected:
  void create(const SceneParams& params) override;
  void enter(const SceneParams& params) override;

 private:
  void goHome();

  std::shared_ptr<Text> title_;
};

}  // namespace app
