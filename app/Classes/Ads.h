#pragma once
// The advertising facade over the plug-in: interstitials at most once a
// minute, tried from the plug-in's sources in the order SAV, SAI, AMI. The
// banner, panel and rewarded operations keep their callers' places and do
// nothing. Off a device (the simulator environment) the do-nothing facade
// stands in: it never has an interstitial, so no screen takes the
// advertisement route.

#include <memory>

#include "app/Classes/Util/SceneParams.h"
#include "engine/core/Runtime.h"
#include "engine/native/AdsPlugin.h"

namespace app {

class AppContext;

class Ads {
 public:
  // Minimum time between two interstitials (the gate opens just after it).
  static constexpr double kIntervalMs = 60000;
  // The last-show clock starts this far in the past, so the first request is allowed.
  static constexpr double kStartBackMs = 65000;

  // The runtime's clock is the facade's clock; the last show is set back at once.
  Ads(engine::Runtime& runtime, engine::AdsPlugin& plugin);
  virtual ~Ads() = default;

  virtual void init();
  // Asks every source to load one: SAV, then SAI, then AMI.
  virtual void loadInterstitial();
  // When the gate is open: restarts the minute and shows from the first source
  // that has one (AMI unasked). Otherwise nothing.
  virtual void showInterstitial();
  virtual bool canShowInterstitial() const;
  virtual bool hasInterstitial();
  void requiestInters() { loadInterstitial(); }
  void showInters() { showInterstitial(); }

  void show() {}
  void hide() {}
  void loadAds() {}
  void showAds() {}
  void hideAd() {}
  void loadPanel() {}
  void showPanel() {}
  void hidePanel() {}
  void loadRewarded() {}
  void showRewarded() {}
  // No rewarded advertisement is ever available.
  bool hasRewarded() const { return false; }

  // When the last interstitial was asked for, in ms of the runtime's clock.
  double lastShow() const { return lastShow_; }

 protected:
  Ads() = default;

 private:
  engine::Runtime* runtime_ = nullptr;
  engine::AdsPlugin* plugin_ = nullptr;
  double lastShow_ = 0;
};

// The facade used off a device: every operation does nothing and nothing is
// ever available.
class DoNothingAds final : public Ads {
 public:
  void init() override {}
  void loadInterstitial() override {}
  void showInterstitial() override {}
  bool canShowInterstitial() const override { return false; }
  bool hasInterstitial() override { return false; }
};

// Start-up's advertising step: initialises the facade, then the usage logger
// (both do nothing in the simulator environment, where the context's factory
// made the do-nothing ones).
void setupAdvertising(AppContext& ctx);

// The advertisement route to a scene: when the facade has an interstitial
// loaded and allowed, the advertisement overlay is shown and ends on `scene`
// with the parameters (true); otherwise nothing happens (false) and the caller
// goes its own way.
bool takeAdvertisementRoute(AppContext& ctx, const std::string& scene, SceneParams params = {});

}  // namespace app
