#pragma once
// The row of buttons along the bottom of the home screen: the parents' area
// (info), the store rating, the music switch, the more-apps screen and the
// language chooser, whose button shows the current language's name. The
// footer switches the music and asks for the rating itself (behind the
// parental gate: the rating leaves the app for a grown-up's world); for the
// three buttons that lead to other screens it only reports the choice.

#include <memory>

#include "app/Classes/Button.h"
#include "app/Classes/Text.h"
#include "engine/core/Group.h"

namespace app {

class AppContext;

struct InfoSelected : engine::Event {
  static constexpr const char* kName = "onInfoSelected";
  InfoSelected() : engine::Event(kName) {}
};
struct LanguageSelected : engine::Event {
  static constexpr const char* kName = "onLanguageSelected";
  LanguageSelected() : engine::Event(kName) {}
};
struct MoreAppsSelected : engine::Event {
  static constexpr const char* kName = "onMoreAppsSelected";
  MoreAppsSelected() : engine::Event(kName) {}
};

class Footer : public engine::Group {
 public:
  static constexpr float kGap = 10;            // between info, rate and the music switch
  static constexpr float kLanguageRight = 20;  // the language button's gap to the right edge
  static constexpr float kLabelSize = 25;
  static constexpr const char* kAndroidStore = "google";

  // Builds the footer into `parent` and returns it; the owner places it.
  static std::shared_ptr<Footer> construct(AppContext& ctx, engine::Group& parent);

  explicit Footer(AppContext& ctx) : ctx_(ctx) {}

  // The parts, for the owner's tests and pictures.
  const std::shared_ptr<Button>& info() const { return info_; }
  const std::shared_ptr<Button>& rate() const { return rate_; }
  const engine::GroupPtr& musicSwitch() const { return music_; }
  const std::shared_ptr<Button>& musicOn() const { return musicOn_; }
  const std::shared_ptr<Button>& musicOff() const { return musicOff_; }
  const std::shared_ptr<Button>& moreApps() const { return moreApps_; }
  const std::shared_ptr<Button>& language() const { return language_; }
  const std::shared_ptr<Text>& languageLabel() const { return label_; }

 private:
  void build();
  void toggleMusic();
  void askRating();

  AppContext& ctx_;
  std::shared_ptr<Button> info_, rate_, musicOn_, musicOff_, moreApps_, language_;
  engine::GroupPtr music_;
  std::shared_ptr<Text> label_;
};

}  // namespace app
