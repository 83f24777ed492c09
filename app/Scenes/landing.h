#pragma once
// The home screen: the app's title in the current language, eight picture
// cards on two pages of the paged slider (the four picture activities, then
// the four mini games) and the footer. A tap on a card opens its activity;
// the screen reopens on the page of the card last chosen. It empties the
// back-key stack and pushes nothing, so the back key here quits the app.

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "app/AppScene.h"

namespace app {

class Slider;
class Footer;
class Text;

struct HomeCard {
  const char* scene;    // the scene it opens
  const char* picture;  // its picture
  const char* frame;    // its frame in the interface sheet
};

// What the home screen keeps for the rest of the run: the scene of the card
// last opened (unset at start, never stored, never cleared).
struct LandingMemory {
  std::optional<std::string> _G_LAST_SCENE;
};

// The cards in order; four a page.
extern const std::array<HomeCard, 8> kHomeCards;

class Landing : public AppScene {
 public:
  static constexpr float kCardScale = 1.25f;  // globalScale
  static constexpr float kPictureWidth = 109.2f, kPictureHeight = 183.75f;
  static constexpr float kFrameWidth = 120, kFrameHeight = 191;
  static constexpr float kTapTolerance =
      30;  // sideways movement under which a release opens a card
  static constexpr const char* kTitleColor = "fe0030";
  static constexpr const char* kTitleFont = "ZuvedoVuzeZiza.rov";

  using AppScene::AppScene;

  // The page that shows the card of a scene (1 when no card opens it).
  static int pageOf(const std::optional<std::string>& scene);
  // The card's origin within its page, for the place N (1 to 4).
  static engine::Vec2 cardOrigin(int place, const std::string& aspect);

  Slider* slider() const { return slider_.get(); }
  Footer* footer() const { return footer_.get(); }
  Text* title() const { return title_.get(); }
  engine::Group* card(int i) const { return cards_.at(i - 1).get(); }

 protected:
  void create(const SceneParams& params) override;
  void enter(const SceneParams& params) override;

 private:
  engine::GroupPtr makeCard(int index);
  void buildTitle();
  void open(int index);

  std::shared_ptr<Slider> slider_;
  std::shared_ptr<Footer> footer_;
  std::shared_ptr<Text> title_;
  std::array<engine::GroupPtr, 8> cards_;
};

}  // namespace app
