#pragma once
// The advertising and usage-event plug-in: interstitials from three sources
// (SAV, SAI, AMI), a banner, and usage events. Loads and shows return at
// once; a shown interstitial is noticed by the app only through the system
// events around it (suspend when it takes the screen, resume when it goes).
// StandInAds stands in for it on the desktop; RecordingAds records what the
// app asked, for tests.

#include <string>
#include <utility>
#include <vector>

namespace engine {

// A usage event's text fields, in the order the caller gave them.
using EventFields = std::vector<std::pair<std::string, std::string>>;

enum class AdSource { SAV, SAI, AMI };
inline const char* sourceName(AdSource s) {
  switch (s) {
    case AdSource::SAV:
      return "SAV";
    case AdSource::SAI:
      return "SAI";
    case AdSource::AMI:
      return "AMI";
  }
  return "?";
}

class AdsPlugin {
 public:
  virtual ~AdsPlugin() = default;

  // Advertising ready; called once, before any load.
  virtual void init() = 0;
  // Usage logging ready; called once, before the first event.
  virtual void ainit() = 0;

  virtual void loadSAV() = 0;
  virtual void loadSAI() = 0;
  virtual void loadAMI() = 0;
  virtual bool hasSAV() = 0;
  virtual bool hasSAI() = 0;
  virtual void showSAV() = 0;
  virtual void showSAI() = 0;
  virtual void showAMI() = 0;
  // True when any source has an interstitial ready.
  virtual bool hasInterstitial() = 0;

  virtual void LogEvent(const std::string& name, const EventFields& fields) = 0;
  void LogEvent(const std::string& name) { LogEvent(name, {}); }

  // The banner.
  virtual void show() = 0;
  virtual void hide() = 0;
};

}  // namespace engine
