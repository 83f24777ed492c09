/*
 * Imitates an ad plug-in on the runtime's clock. load stamps a source's slot with the time it
 * becomes ready, showFrom spends a ready slot on a card, and closeCard ends the show. A tap on the
 * card and the timeout hook both lead to closeCard, where shown_ makes sure that each show is
 * closed, traced and resumed only once.
 */
#include "engine/native/StandInAds.h"

#include "engine/core/Trace.h"
#include "engine/native/InterstitialCard.h"
#include "engine/native/KeepOnTop.h"

namespace engine {

namespace {
size_t index(AdSource s) {
  return static_cast<size_t>(s);
}

// One trace line per event: line breaks become spaces.
std::string oneLine(std::string s) {
  for (char& c : s)
    if (c == '\n' || c == '\r') c = ' ';
  return s;
}
}  // namespace

StandInAds::StandInAds(Runtime& rt) : StandInAds(rt, Options{}) {}

StandInAds::StandInAds(Runtime& rt, Options options) : rt_(rt), options_(options) {}

StandInAds::~StandInAds() {
  // The hook captures this, so it must not outlive the object. The card is taken down without the
  // close line or the resume event.
  if (timeout_) rt_.removeHook(timeout_);
  if (auto card = card_.lock()) card->removeSelf();
}

void StandInAds::init() {
  rt_.trace().line("ads", "init");
}

void StandInAds::ainit() {
  rt_.trace().line("ads", "ainit");
}

void StandInAds::load(AdSource s) {
  rt_.trace().line("ads", std::string("load ") + sourceName(s));
  Slot& slot = slots_[index(s)];
  // A source that is loading or ready keeps its first time: with loadMs 1000, loads at 0 and 600
  // are ready at 1000.
  if (!options_.fills[index(s)] || slot.loading) return;
  slot.loading = true;
  slot.readyAt = rt_.now() + options_.loadMs;
}

bool StandInAds::ready(AdSource s) const {
  const Slot& slot = slots_[index(s)];
  // loading stays set once the time is reached; only a show clears it.
  return slot.loading && rt_.now() >= slot.readyAt;
}

bool StandInAds::hasInterstitial() {
  return ready(AdSource::SAV) || ready(AdSource::SAI) || ready(AdSource::AMI);
}

bool StandInAds::interstitialShown() const {
  return shown_;
}

void StandInAds::showFrom(AdSource s) {
  const std::string name = sourceName(s);
  if (interstitialShown()) {
    rt_.trace().line("ads", "show " + name + " (one is already shown)");
    return;
  }
  if (!ready(s)) {
    rt_.trace().line("ads", "show " + name + " (none ready)");
    return;
  }
  // The interstitial is spent here, so the source needs another load before its next show.
  slots_[index(s)] = Slot{};
  shownFrom_ = s;
  rt_.trace().line("ads", "show " + name);

  auto card = std::make_shared<InterstitialCard>(rt_.display(), name, [this] { closeCard(); });
  rt_.stage().insert(card);
  keepOnTop(rt_, card);
  card_ = card;
  shown_ = true;
  // A card shown at 2000 with showMs 5000 closes at 7000. Both hook functions below use the same
  // small tolerance, so the time given by the second passes the test in the first.
  const double closeAt = rt_.now() + options_.showMs;
  timeout_ = rt_.addHook(
      Phase::Input,
      [this, closeAt] {
        // Also when something else took the card off the stage.
        if (rt_.now() >= closeAt - 1e-6 || !alive(card_)) closeCard();
      },
      [this, closeAt] { return alive(card_) ? closeAt - 1e-6 : rt_.now(); });
  rt_.input().system("applicationSuspend");
}

void StandInAds::closeCard() {
  if (timeout_) {
    rt_.removeHook(timeout_);
    timeout_ = 0;
  }
  if (!shown_) return;
  // Cleared before the card is removed, so a call that came back here during the removal would
  // stop at the check above.
  shown_ = false;
  if (auto card = card_.lock()) card->removeSelf();
  card_.reset();
  rt_.trace().line("ads", std::string("close ") + sourceName(shownFrom_));
  rt_.input().system("applicationResume");
}

std::string StandInAds::eventLine(const std::string& name, const EventFields& fields) {
  std::string line = oneLine(name);
  for (const auto& [key, value] : fields) line += " " + oneLine(key) + "=" + oneLine(value);
  return line;
}

void StandInAds::LogEvent(const std::string& name, const EventFields& fields) {
  if (name.empty()) {
    console("usage event without a name dropped");
    return;
  }
  rt_.trace().line("event", eventLine(name, fields));
}

void StandInAds::show() {
  banner_ = true;
  rt_.trace().line("ads", "banner show");
}

void StandInAds::hide() {
  banner_ = false;
  rt_.trace().line("ads", "banner hide");
}

}  // namespace engine
