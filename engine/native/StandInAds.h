#pragma once
// The plug-in on the desktop, without any network. A load makes its source
// ready after loadMs on the virtual clock (at once by default); a show of a
// ready source puts a full-screen card over the stage, queues the
// "applicationSuspend" system event, and when the card goes (a tap on it, or
// showMs later) queues "applicationResume". A show of a source that is not
// ready shows nothing. Usage events go to the trace as
// "event <name> <key>=<value> ...", the rest as "ads <what>" lines.

#include <array>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/native/AdsPlugin.h"

namespace engine {

class InterstitialCard;

class StandInAds : public AdsPlugin {
 public:
  struct Options {
    // Which sources ever have an interstitial, in the order SAV, SAI, AMI.
    std::array<bool, 3> fills{true, true, true};
    double loadMs = 0;
    double showMs = 5000;
  };

  // The runtime must outlive the plug-in.
  explicit StandInAds(Runtime& rt);
  StandInAds(Runtime& rt, Options options);
  ~StandInAds() override;

  void init() override;
  void ainit() override;
  void loadSAV() override { load(AdSource::SAV); }
  void loadSAI() override { load(AdSource::SAI); }
  void loadAMI() override { load(AdSource::AMI); }
  bool hasSAV() override { return ready(AdSource::SAV); }
  bool hasSAI() override { return ready(AdSource::SAI); }
  void showSAV() override { showFrom(AdSource::SAV); }
  void showSAI() override { showFrom(AdSource::SAI); }
  void showAMI() override { showFrom(AdSource::AMI); }
  bool hasInterstitial() override;
  using AdsPlugin::LogEvent;
  void LogEvent(const std::string& name, const EventFields& fields) override;
  void show() override;
  void hide() override;

  bool interstitialShown() const;
  bool bannerShown() const { return banner_; }

  // The trace line's details of a usage event: "<name> <key>=<value> ...".
  static std::string eventLine(const std::string& name, const EventFields& fields);

 private:
  void load(AdSource s);
  bool ready(AdSource s) const;
  void showFrom(AdSource s);
  void closeCard();

  struct Slot {
    bool loading = false;
    double readyAt = 0;
  };

  Runtime& rt_;
  Options options_;
  std::array<Slot, 3> slots_{};
  std::weak_ptr<InterstitialCard> card_;
  AdSource shownFrom_ = AdSource::SAV;
  HookId timeout_ = 0;
  bool shown_ = false;
  bool banner_ = false;
};

}  // namespace engine
