#pragma once
// A property of a display object that tells its object when it changes. It is
// read and assigned like the plain value it holds (obj->x = 5, obj->x += 2,
// float w = obj->width() * obj->xScale); an assignment that changes the value
// counts up the revisions of the object and of the groups above it (see
// DisplayObject). Its object hands it its own address when it is made, so a
// tracked property is never copied: assigning one to another copies the value.

#include <utility>

namespace engine {

class DisplayObject;

// What a change moves: the object as a whole (where and how strongly it is
// drawn), or what it draws in its own coordinates.
enum class Affects { Placement, Look };

// Counts the change on the object and on the groups above it.
void noteChange(DisplayObject& owner, Affects what);

template <class T, Affects What = Affects::Look>
class Tracked {
 public:
  Tracked(DisplayObject* owner, T value) : value_(std::move(value)), owner_(owner) {}
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked& other) { return *this = other.value_; }

  Tracked& operator=(T value) {
    if (value_ == value) return *this;
    value_ = std::move(value);
    noteChange(*owner_, What);
    return *this;
  }
  template <class U>
  Tracked& operator+=(const U& d) {
    return *this = static_cast<T>(value_ + d);
  }
  template <class U>
  Tracked& operator-=(const U& d) {
    return *this = static_cast<T>(value_ - d);
  }
  template <class U>
  Tracked& operator*=(const U& d) {
    return *this = static_cast<T>(value_ * d);
  }
  template <class U>
  Tracked& operator/=(const U& d) {
    return *this = static_cast<T>(value_ / d);
  }

  operator const T&() const { return value_; }
  const T& value() const { return value_; }

 private:
  T value_;
  DisplayObject* owner_;
};

// The mark of an object whose look is worked out again when next needed (a
// text's layout): raising it is a change of the object's look; clearing it
// once the work is done is not.
class StaleMark {
 public:
  explicit StaleMark(DisplayObject* owner) : owner_(owner) {}
  StaleMark(const StaleMark&) = delete;
  StaleMark& operator=(const StaleMark&) = delete;
  StaleMark& operator=(bool stale) {
    stale_ = stale;
    if (stale) noteChange(*owner_, Affects::Look);
    return *this;
  }
  operator bool() const { return stale_; }

 private:
  bool stale_ = true;
  DisplayObject* owner_;
};

}  // namespace engine
