/*
 * Appends the name of each call to one ordered list and answers from the ready flags; load and
 * showFrom change the flag they are handed by reference.
 */
#include "engine/native/RecordingAds.h"

namespace engine {

void RecordingAds::load(const char* op, bool& flag) {
  calls.push_back(op);
  if (loadsFill) flag = true;
}

// The show is recorded and the flag cleared whether or not it was set.
void RecordingAds::showFrom(const char* op, bool& flag) {
  calls.push_back(op);
  flag = false;
}

bool RecordingAds::hasSAV() {
  calls.push_back("hasSAV");
  return sav;
}

bool RecordingAds::hasSAI() {
  calls.push_back("hasSAI");
  return sai;
}

bool RecordingAds::hasInterstitial() {
  calls.push_back("hasInterstitial");
  return sav || sai || ami;
}

void RecordingAds::LogEvent(const std::string& name, const EventFields& fields) {
  calls.push_back("LogEvent");
  events.push_back({name, fields});
}

std::vector<std::string> RecordingAds::adCalls() const {
  std::vector<std::string> out;
  for (const auto& c : calls)
    if (c != "LogEvent") out.push_back(c);
  return out;
}

}  // namespace engine
