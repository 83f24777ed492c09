#pragma once
// The plug-in for tests: records every operation by name and every usage
// event, and answers from ready flags the test sets (a load sets its source's
// flag when loadsFill is on; a show clears it).

#include <string>
#include <vector>

#include "engine/native/AdsPlugin.h"

namespace engine {

class RecordingAds : public AdsPlugin {
 public:
  struct Logged {
    std::string name;
    EventFields fields;
    friend bool operator==(const Logged&, const Logged&) = default;
  };

  std::vector<std::string> calls;  // "init", "loadSAV", "hasSAV", "showAMI", "LogEvent", ...
  std::vector<Logged> events;
  bool sav = false, sai = false, ami = false;  // which sources have one ready
  bool loadsFill = true;

  void init() override { calls.push_back("init"); }
  void ainit() override { calls.push_back("ainit"); }
  void loadSAV() override { load("loadSAV", sav); }
  void loadSAI() override { load("loadSAI", sai); }
  void loadAMI() override { load("loadAMI", ami); }
  bool hasSAV() override;
  bool hasSAI() override;
  void showSAV() override { showFrom("showSAV", sav); }
  void showSAI() override { showFrom("showSAI", sai); }
  void showAMI() override { showFrom("showAMI", ami); }
  bool hasInterstitial() override;
  using AdsPlugin::LogEvent;
  void LogEvent(const std::string& name, const EventFields& fields) override;
  void show() override { calls.push_back("show"); }
  void hide() override { calls.push_back("hide"); }

  // The operations called, usage events left out.
  std::vector<std::string> adCalls() const;

 private:
  void load(const char* op, bool& flag);
  void showFrom(const char* op, bool& flag);
};

}  // namespace engine
