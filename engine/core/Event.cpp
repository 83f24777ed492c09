/*
 * Keeps listeners in one list in the order they were added and calls those whose name matches the
 * event. Removal only marks an entry dead; compact() erases dead entries once no dispatch is
 * running, so the indexes a running dispatch walks keep their meaning.
 */
#include "engine/core/Event.h"

#include <algorithm>

namespace engine {

// The first id is 1, which leaves 0 free to mean no listener, as Swallowed uses it.
ListenerId nextListenerId() {
  static ListenerId next = 0;
  return ++next;
}

ListenerId EventDispatcher::add(std::string name, Listener fn) {
  const ListenerId id = nextListenerId();
  entries_.push_back({id, std::move(name), std::move(fn), true});
  return id;
}

bool EventDispatcher::remove(ListenerId id) {
  for (auto& e : entries_) {
    if (e.id == id && e.alive) {
      e.alive = false;
      dirty_ = true;
      compact();
      return true;
    }
  }
  return false;
}

void EventDispatcher::clear() {
  for (auto& e : entries_) e.alive = false;
  dirty_ = true;
  compact();
}

bool EventDispatcher::has(const std::string& name) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.alive && e.name == name; });
}

size_t EventDispatcher::count(const std::string& name) const {
  return static_cast<size_t>(std::count_if(
      entries_.begin(), entries_.end(), [&](const Entry& e) { return e.alive && e.name == name; }));
}

bool EventDispatcher::contains(ListenerId id) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.alive && e.id == id; });
}

bool EventDispatcher::dispatch(Event& ev) {
  bool claimed = false;
  ++depth_;
  const size_t count = entries_.size();
  // Walks by index because a listener that calls add() may reallocate entries_ and invalidate
  // iterators.
  for (size_t i = 0; i < count; ++i) {
    if (!entries_[i].alive || entries_[i].name != ev.name) continue;
    // Copy the function: the listener may remove itself and the entry with it.
    Listener fn = entries_[i].fn;
    if (fn(ev)) claimed = true;
  }
  // A nested dispatch leaves depth_ above 0 here, so dead entries wait for the outermost one.
  --depth_;
  compact();
  return claimed;
}

void EventDispatcher::compact() {
  if (depth_ > 0 || !dirty_) return;
  std::erase_if(entries_, [](const Entry& e) { return !e.alive; });
  dirty_ = false;
}

}  // namespace engine
