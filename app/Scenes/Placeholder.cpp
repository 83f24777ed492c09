#include "app/Scenes/Placeholder.h"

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
constexpr const char* kAdsScene = "Scenes.transition-helper-ADS";
constexpr float kTitleSize = 44;
constexpr const char* kTitleColor = "fe0030";

int storedIndex(const engine::Preferences& store, const char* key, int count) {
  const engine::Value v = store.get(key);
  const int n = v.isNumber() ? static_cast<int>(v.asNumber()) : 1;
  return n >= 1 && n <= count ? n : 1;
}
}  // namespace

std::string Placeholder::titleOf(const std::string& scene) {
  static const std::map<std::string, std::string> titles = {
      {"Scenes.Puzzle.main-menu", "Puzzles"},    {"Scenes.Jigsaw.main-menu", "Jigsaw"},
      {"Scenes.Shadow.main-menu", "Shadows"},    {"Scenes.Memory.memory", "Memory"},
      {"Scenes.Games.scene-washing", "Washing"}, {"Scenes.Games.scene-cards", "Cards"},
      {"Scenes.Games.scene-jumping", "Jumping"}, {"Scenes.Games.scene-racing", "Racing"},
  };
  auto it = titles.find(scene);
  return it != titles.end() ? it->second : scene;
}

bool Placeholder::isGame(const std::string& scene) {
  return scene.rfind("Scenes.Games.", 0) == 0;
}

void Placeholder::takeRacingTurn() {
  engine::Preferences& store = ctx.preference;
  car_ = storedIndex(store, "saved_car_index", kCars);
  level_ = storedIndex(store, "saved_level_index", kLevels);
  engine::Value::Table next = {{"saved_car_index", car_ % kCars + 1},
                               {"saved_level_index", level_ % kLevels + 1}};
  store.set(next);
}

void Placeholder::create(const SceneParams&) {
  engine::Group& v = view();
  v.insert(Background::construct(ctx));
  const bool game = isGame(name());
  std::string caption = titleOf(name());
  if (name() == kRacingScene) {
    takeRacingTurn();
    caption += ": car " + std::to_string(car_) + ", level " + std::to_string(level_);
  }

  TextStyle style;
  style.color = kTitleColor;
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
    if (ctx.ads) ctx.ads->loadInterstitial();
  } else {
    BackButtonOptions home;
    BackButton::construct(ctx, v, ctx.director->home, home);
  }
}

void Placeholder::goHome() {
  Director& director = *ctx.director;
  if (ctx.ads && ctx.ads->hasInterstitial() && ctx.ads->canShowInterstitial()) {
    SceneParams p;
    p.next_scene = director.home;
    director.showOverlay(kAdsScene, p);
  } else {
    director.animateTopTo(director.home);
  }
}

void Placeholder::enter(const SceneParams&) {
  ctx.scenes.discardAllExceptCurrent();
  ctx.backbutton->reset();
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
