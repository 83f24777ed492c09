/*
 * Shows a titled background with a way home, choosing its controls by the scene's own name. create
 * builds the picture once and gives a game a back button that runs goHome, or any other scene the
 * shared home button. enter then clears the other scenes and installs the handler of the back key,
 * making the same choice by isGame.
 */
#include "app/Scenes/Placeholder.h"
#include "app/Scenes/SceneNames.h"

#include <map>

#include "app/Classes/Ads.h"
#include "app/Classes/BackButton.h"
#include "app/Classes/Background.h"
#include "app/Classes/Button.h"
#include "app/Classes/Text.h"
#include "app/Classes/Util/Director.h"
#include "app/common/comp_backbutton.h"

namespace app {

namespace {
constexpr float kTitleSize = 44;
constexpr const char* kTitleColor = "fe0030";
}  // namespace

std::string Placeholder::titleOf(const std::string& scene) {
  // The table is built once, on the first call. A scene that is not listed is shown under its full
  // scene name.
  static const std::map<std::string, std::string> titles = {
      {scene::puzzle::main_menu, "Puzzles"}, {scene::jigsaw::main_menu, "Jigsaw"},
      {scene::shadow::main_menu, "Shadows"}, {scene::memory::memory, "Memory"},
      {scene::games::washing, "Washing"},
  };
  auto it = titles.find(scene);
  return it != titles.end() ? it->second : scene;
}

bool Placeholder::isGame(const std::string& scene) {
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test; the same text further inside a name does not count.
  return scene.rfind("Scenes.Games.", 0) == 0;
}

void Placeholder::create(const SceneParams&) {
  engine::Group& v = view();
  v.insert(Background::construct(ctx));
  const bool game = isGame(name());
  const std::string caption = titleOf(name());

  TextStyle style;
  style.color = kTitleColor;
  // With both anchors at one half, the text is centred on the point set below, whatever its
  // length.
  style.ax = 0.5f;
  style.ay = 0.5f;
  title_ = Text::renderWithStyle(ctx, caption, kTitleSize, style);
  v.insert(title_);
  title_->x = ctx.runtime.display().actualContentWidth / 2;
  title_->y = ctx.runtime.display().actualContentHeight / 2;

  if (game) {
    ButtonOptions o;
    o.off = o.on = "button-back";
    o.parent = &v;
    o.sc = 1;
    auto back = Button::constructFromSheet(ctx, o);
    back->x = 10;
    back->y = 10;
    back->onRelease([this] { goHome(); });
    ctx.ads->loadInterstitial();
  } else {
    BackButtonOptions home;
    BackButton::construct(ctx, v, ctx.director->home, home);
  }
}

void Placeholder::goHome() {
  Director& director = *ctx.director;
  // The route is tried first, and the plain slide is the fallback when it was not taken.
  if (!takeAdvertisementRoute(ctx, director.home)) director.animateTopTo(director.home);
}

void Placeholder::enter(const SceneParams&) {
  ctx.scenes.discardAllExceptCurrent();
  ctx.backbutton->reset();
  // Worked out now and copied into the handler, because name() belongs to a screen that may be
  // gone when the key is pressed.
  const bool game = isGame(name());
  // The handler outlives the screen on the stack until the next screen
  // empties it, so it holds the context only. The choosers' back key slides
  // down home; a game's slides up home, never through the advertisement.
  AppContext& app = ctx;
  ctx.backbutton->push([&app, game] {
    if (game)
      app.director->animateTopTo(app.director->home);
    else
      app.director->animateBottomTo(app.director->home);
  });
}

}  // namespace app
