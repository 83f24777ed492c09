#pragma once
// A weak handle to what a deferred callback belongs to: a scope (gone once it
// has ended, e.g. a screen that has exited) or a display object (gone once
// removed). A wait or a chained step holds one and asks alive() before it
// acts, so it never reaches a screen or a view that has gone.

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/DisplayObject.h"

namespace engine {

class Lifeline {
 public:
  // Belongs to nothing: never gone.
  Lifeline() = default;
  // Gone once the object is freed or removed.
  Lifeline(WeakObject object) : kind_(Kind::Object), object_(std::move(object)) {}
  template <class T>
  requires std::is_base_of_v<DisplayObject, T> Lifeline(const std::shared_ptr<T>& object)
      : Lifeline(WeakObject(object)) {}
  // Gone once the token is freed.
  explicit Lifeline(std::weak_ptr<const void> token)
      : kind_(Kind::Token), token_(std::move(token)) {}

  bool alive() const {
    switch (kind_) {
      case Kind::None:
        return true;
      case Kind::Object:
        return engine::alive(object_);
      case Kind::Token:
        return !token_.expired();
    }
    return false;
  }

 private:
  enum class Kind { None, Object, Token };
  Kind kind_ = Kind::None;
  WeakObject object_;
  std::weak_ptr<const void> token_;
};

}  // namespace engine
