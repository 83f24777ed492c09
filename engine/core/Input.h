#pragma once
// Touches, keys and system events. The backend (or the script driver, or a
// test) queues them; the runtime delivers them at the start of the next frame.
//
// A touch goes to its focused object when it has one; otherwise to the
// objects under it from the top down, until one claims it (answers true), and
// then, unclaimed, to the runtime-wide "touch" listeners. A release that moved
// little from its press also makes a "tap", delivered the same way.

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Group.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };
const char* phaseName(TouchPhase p);  // "began", "moved", "ended", "cancelled"

struct TouchEvent : Event {
  static constexpr const char* kName = "touch";
  TouchEvent() : Event(kName) {}
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  float x = 0, y = 0;            // content coordinates
  float xStart = 0, yStart = 0;  // where the touch began
  double time = 0;
};

struct TapEvent : Event {
  static constexpr const char* kName = "tap";
  TapEvent() : Event(kName) {}
  float x = 0, y = 0;
  int numTaps = 1;
};

struct KeyEvent : Event {
  static constexpr const char* kName = "key";
  KeyEvent() : Event(kName) {}
  std::string keyName;  // "back", "volumeUp", "volumeDown", or the key's own name
  bool down = true;     // press (true) or release
  const char* phase() const { return down ? "down" : "up"; }
};

struct SystemEvent : Event {
  static constexpr const char* kName = "system";
  SystemEvent() : Event(kName) {}
  // "applicationStart", "applicationSuspend", "applicationResume", "applicationExit"
  std::string type;
};

class Input {
 public:
  // Moving less than this far (content units) between press and release is a tap.
  static constexpr float kTapTolerance = 10;
  // A second tap this soon and this close counts as a double tap.
  static constexpr double kMultiTapMs = 300;

  Input(Group& stage, EventDispatcher& global, const Clock& clock)
      : stage_(stage), global_(global), clock_(clock) {}

  void touch(int id, TouchPhase phase, float x, float y);
  // The answer, if given, hears whether any listener handled the key.
  void key(std::string name, bool down, std::function<void(bool handled)> answer = {});
  void system(std::string type);

  // With multitouch off (the default) a second finger is ignored while one is down.
  void setMultitouch(bool on) { multitouch_ = on; }
  bool multitouch() const { return multitouch_; }

  // Sends every later event of the touch to obj only; nullptr releases it. The
  // focus ends with the touch or when the object is removed.
  void setFocus(const ObjectPtr& obj, int touchId);
  DisplayObject* focus(int touchId) const;

  // Watchers see every touch before it is delivered, in the order they were
  // added. One that answers true takes that event from everyone else (and a
  // release's tap with it): a scroll view takes a drag over from its child so.
  ListenerId watchTouches(std::function<bool(const TouchEvent&)> fn);
  bool unwatchTouches(ListenerId id) { return watchers_.remove(id); }

  // Delivers what was queued.
  void process();
  // Whether anything waits to be delivered.
  bool pending() const { return !queue_.empty(); }

  // Objects under a content point, from the top down (a group after the hit
  // children that make it hit).
  std::vector<ObjectPtr> hitTest(Vec2 point) const;

 private:
  struct Queued {
    enum Kind { Touch, Key, System } kind = Touch;
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    float x = 0, y = 0;
    std::string name;
    bool down = false;
    std::function<void(bool)> answer;
  };
  struct TouchState {
    float xStart = 0, yStart = 0;
    float travelled = 0;
  };
  void deliverTouch(const Queued& q);
  void deliverTap(float x, float y);
  bool deliverTo(Event& e, const std::vector<ObjectPtr>& objects);

  Group& stage_;
  EventDispatcher& global_;
  const Clock& clock_;
  std::deque<Queued> queue_;
  bool multitouch_ = false;
  std::map<int, TouchState> touches_;
  std::map<int, WeakObject> focus_;
  EventDispatcher watchers_;
  double lastTapTime_ = -1e9;
  Vec2 lastTap_;
  int taps_ = 0;
};

}  // namespace engine
