#include "app/Classes/Ads.h"

#include <cmath>

#include "app/AppContext.h"
#include "app/Classes/Analytics.h"
#include "app/Classes/Util/Director.h"

namespace app {

Ads::Ads(engine::Runtime& runtime, engine::AdsPlugin& plugin)
    : runtime_(&runtime), plugin_(&plugin), lastShow_(runtime.now() - kStartBackMs) {}

void Ads::init() {
  plugin_->init();
}

void Ads::loadInterstitial() {
  plugin_->loadSAV();
  plugin_->loadSAI();
  plugin_->loadAMI();
}

bool Ads::canShowInterstitial() const {
  // In whole microseconds: the frame clock's sums carry rounding dust, and
  // exactly a minute after the last show is not yet more than a minute.
  return std::llround((runtime_->now() - lastShow_) * 1000) > std::llround(kIntervalMs * 1000);
}

void Ads::showInterstitial() {
  if (!canShowInterstitial()) return;
  lastShow_ = runtime_->now();
  if (plugin_->hasSAV())
    plugin_->showSAV();
  else if (plugin_->hasSAI())
    plugin_->showSAI();
  else
    plugin_->showAMI();
}

bool Ads::hasInterstitial() {
  return plugin_->hasInterstitial();
}

bool takeAdvertisementRoute(AppContext& ctx, const std::string& scene, SceneParams params) {
  if (!ctx.ads->hasInterstitial() || !ctx.ads->canShowInterstitial()) return false;
  params.next_scene = scene;
  ctx.director->showOverlay(scene::transition_helper_ADS, params);
  return true;
}

void setupAdvertising(AppContext& ctx) {
  ctx.ads->init();
  ctx.analytics->ainit();
}

}  // namespace app
