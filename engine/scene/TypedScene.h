#pragma once
// A scene whose parameters are one type P (the app's parameters struct). A
// change made with no parameters, or with parameters of another type, hands
// the scene a default-made P; the wrong type is also reported on the console.

#include <any>
#include <string>
#include <typeinfo>

#include "engine/core/Trace.h"
#include "engine/scene/Scene.h"

namespace engine {

template <class P>
class TypedScene : public Scene {
 protected:
  virtual void create(const P& params) { (void)params; }
  virtual void enter(const P& params) { (void)params; }

  void create(const std::any& params) final { create(paramsOf(params)); }
  void enter(const std::any& params) final { enter(paramsOf(params)); }

 private:
  const P& paramsOf(const std::any& params) {
    if (const P* p = std::any_cast<P>(&params)) return *p;
    fallback_ = P{};
    if (params.has_value())
      console("scene " + name() + ": parameters of an unexpected type, defaults used");
    return fallback_;
  }
  P fallback_{};
};

}  // namespace engine
