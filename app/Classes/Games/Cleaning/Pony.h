#pragma once
// The washed character: one of ten puzzle pictures, dirtied with eight
// stains and covered with fifteen leaves at points of its spot table. The
// tools' hit tests take the dirt out one item at a time: leaves fly off,
// stains turn into foam, foam falls (leaving a dripping drop behind six
// times in ten), drops rise as steam. While a tool is held a timed tick
// takes an item of the tool's kind now and then by itself. The character
// reports "onProgress" with the cleaned share of the kind at every item
// taken, and each kind's end ("onLeavesEnd", "onDirtEnd", "onFoamEnd",
// "onDropsEnd") once, at the first hit test after its last item went; it
// hops with a spoken sound when a phase is done.
//
// Its own coordinates have the picture's centre at (0, 0), and the whole
// group is drawn at globalScale.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Classes/Games/Cleaning/CleaningData.h"
#include "engine/core/Group.h"
#include "engine/render/Image.h"

namespace app {
class AppContext;
}

namespace app::cleaning {

struct Progress : engine::Event {
  static constexpr const char* kName = "onProgress";
  Progress() : engine::Event(kName) {}
  double value = 0;
};

enum class Dirt { Leaves, Stains, Foam, Drops };

// A kind's end, named after the kind.
struct KindEnd : engine::Event {
  static constexpr std::array<const char*, 4> kNames = {"onLeavesEnd", "onDirtEnd", "onFoamEnd",
                                                        "onDropsEnd"};
  static const char* nameOf(Dirt d) { return kNames[static_cast<size_t>(d)]; }
  explicit KindEnd(Dirt d) : engine::Event(nameOf(d)), kind(d) {}
  Dirt kind;
};

class Pony : public engine::Group {
 public:
  static constexpr std::array<const char*, 10> kPictures = {"02", "05", "07", "09", "13",
                                                            "23", "26", "29", "30", "08"};
  static constexpr float kPictureScale = 0.55f;
  static constexpr int kStains = 8, kLeaves = 15, kFoamPerStain = 5;
  static constexpr float kStainScale = 0.7f, kStainAlpha = 0.9f, kLeafScale = 0.9f;
  static constexpr float kDropScale = 0.5f, kDropAlpha = 0.5f;
  static constexpr const char* kTimerTag = "ponyTimer";
  static constexpr double kInitialDelayMs = 2000;
  // The kinds' names for the tick.
  static constexpr const char* kLeavesTick = "laves";
  static constexpr const char* kStainsTick = "dirt";
  static constexpr const char* kFoamTick = "rain";
  static constexpr const char* kDropsTick = "sun";

  // A character of a random picture of the ten, or of the picture given.
  static std::shared_ptr<Pony> construct(AppContext& ctx, std::optional<std::string> id = {});
  Pony(AppContext& ctx, std::string id);

  // One hit test of a kind's items against a tool's sensor: takes out the
  // first item whose box meets the sensor's, or, once none is left, reports
  // the kind's end (once).
  void checkCollisionWithLeaves(const engine::DisplayObject* sensor);
  void checkCollisionWithDirt(const engine::DisplayObject* sensor);
  void checkCollisionWithFoam(const engine::DisplayObject* sensor);
  void checkCollisionWithRain(const engine::DisplayObject* sensor);

  // The tick: "laves", "dirt", "rain" or "sun" (any other name takes
  // nothing), every `interval` ms (the last one when none is given) after a
  // first wait of 2000 ms; a pick-up restarts it from the start.
  void startTimedAction(const std::string& kind, std::optional<double> interval = {});
  void stopTimedAction();

  // The happy hop with the picture's spoken sound.
  void happy();

  // State, for the game and tests.
  const std::string& id() const { return id_; }
  const std::shared_ptr<engine::Image>& picture() const { return picture_; }
  int total(Dirt d) const { return kind(d).total; }
  int left(Dirt d) const { return kind(d).left; }
  bool ended(Dirt d) const { return kind(d).ended; }
  const std::vector<std::shared_ptr<engine::Image>>& items(Dirt d) const { return kind(d).items; }
  const std::string& tickKind() const { return action_; }
  double tickInterval() const { return interval_; }

 private:
  struct Kind {
    std::vector<std::shared_ptr<engine::Image>> items;
    int total = 0, left = 0;
    bool ended = false;
  };
  Kind& kind(Dirt d) { return kinds_[static_cast<size_t>(d)]; }
  const Kind& kind(Dirt d) const { return kinds_[static_cast<size_t>(d)]; }

  void addStains(const std::vector<SpotPoint>& points);
  void addLeaves(const std::vector<SpotPoint>& points);
  void hitTest(Dirt d, const engine::DisplayObject* sensor);
  void takeOut(Dirt d, size_t index);
  void dirtToFoam(const std::shared_ptr<engine::Image>& stain);
  void fall(const std::shared_ptr<engine::Image>& foam);
  void foamToDrops(const engine::Image& foam);
  void drip(const std::shared_ptr<engine::Image>& drop, float spotX, float spotY);
  void dropToVapor(float x, float y);
  void doTimedAction();
  void hop(int n, float homeY);
  void progress(const Kind& k);
  int random(int lo, int hi);
  std::shared_ptr<engine::Image> frame(const std::string& name);

  AppContext& ctx_;
  std::string id_;
  SheetModule sheet_;
  std::shared_ptr<engine::Image> picture_;
  std::array<Kind, 4> kinds_;
  std::string action_;
  double interval_ = 1000, delay_ = kInitialDelayMs;
};

}  // namespace app::cleaning
