#pragma once
// Named events and the listener lists that deliver them. An event type that
// carries a payload derives from Event; listeners receive the base and cast with
// `as<T>()`, or register through `on<T>()`, which casts for them.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class DisplayObject;

struct Event {
  explicit Event(std::string n) : name(std::move(n)) {}
  virtual ~Event() = default;

  std::string name;
  DisplayObject* target = nullptr;  // the object it is dispatched on, valid during dispatch

  template <class T>
  T* as() {
    return dynamic_cast<T*>(this);
  }
};

// A handle that names one added listener, unique across the whole run.
using ListenerId = uint64_t;

// A listener answers true when it has handled (claimed) the event.
using Listener = std::function<bool(Event&)>;

class EventDispatcher {
 public:
  ListenerId add(std::string name, Listener fn);

  template <class E, class F>
  ListenerId on(std::string name, F fn) {
    return add(std::move(name), [fn = std::move(fn)](Event& e) mutable -> bool {
      E* typed = e.as<E>();
      if (!typed) return false;
      if constexpr (std::is_void_v<decltype(fn(*typed))>) {
        fn(*typed);
        return false;
      } else {
        return fn(*typed);
      }
    });
  }

  // False when no listener has that handle here.
  bool remove(ListenerId id);
  void clear();
  bool has(const std::string& name) const;
  size_t count(const std::string& name) const;
  bool contains(ListenerId id) const;

  // Calls every listener of the event's name in the order they were added.
  // Listeners added meanwhile wait for the next dispatch; listeners removed
  // meanwhile are skipped. True when any of them claimed the event.
  bool dispatch(Event& e);

 private:
  struct Entry {
    ListenerId id;
    std::string name;
    Listener fn;
    bool alive;
  };
  void compact();

  std::vector<Entry> entries_;
  int depth_ = 0;
  bool dirty_ = false;
};

ListenerId nextListenerId();

}  // namespace engine
