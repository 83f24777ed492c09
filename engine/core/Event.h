#pragma once
// Named events and the listener lists that deliver them. Every event is of a
// type derived from Event that names itself in `kName` and passes that name to
// Event in its constructor, so it is written once, beside the type:
//
//   struct PuzzleComplete : engine::Event {
//     static constexpr const char* kName = "onPuzzleComplete";
//     PuzzleComplete() : engine::Event(kName) {}
//   };
//
// Listeners register through `on<T>(fn)`, which takes the name from the type
// and hands fn the event as a T, so a listener cannot wait for a name that no
// event of its type carries, and a misspelt type does not compile. The
// by-name `add` is for names chosen at run time (tests, tools).

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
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

// An event type with its name beside it.
template <class E>
concept NamedEvent = std::derived_from<E, Event> && requires {
  { E::kName } -> std::convertible_to<const char*>;
};

// A listener of E's: an event of another type under the same name passes it
// by unclaimed; fn claims by answering true, and one that answers nothing
// never claims.
template <NamedEvent E, class F>
Listener typedListener(F fn) {
  return [fn = std::move(fn)](Event& e) mutable -> bool {
    E* typed = e.as<E>();
    if (!typed) return false;
    if constexpr (std::is_void_v<decltype(fn(*typed))>) {
      fn(*typed);
      return false;
    } else {
      return fn(*typed);
    }
  };
}

class EventDispatcher {
 public:
  // A listener of the events named so.
  ListenerId add(std::string name, Listener fn);
  // A listener of E's events, under E's name.
  template <NamedEvent E, class F>
  ListenerId on(F fn) {
    return add(E::kName, typedListener<E>(std::move(fn)));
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
