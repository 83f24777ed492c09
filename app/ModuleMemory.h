#pragma once
// What a module keeps from one visit of its screens to the next, for the
// whole run: the page the home screen reopens on, the more-apps screen's
// shuffled order, the jigsaw's layout numbers. One object per module, made on
// first use (its constructor is the module's first-use set-up) and kept by the
// app's context. A game that unloads its modules when it is cleaned up drops
// its memory with `unload`, so the next visit starts afresh.
//
// A memory type is default-constructible or constructible from the context:
//   struct LandingMemory { std::optional<std::string> _G_LAST_SCENE; };
//   ctx.modules.of<LandingMemory>()._G_LAST_SCENE = scene;

#include <map>
#include <memory>
#include <type_traits>
#include <typeindex>

namespace app {

class AppContext;

class ModuleMemory {
 public:
  explicit ModuleMemory(AppContext& ctx) : ctx_(ctx) {}

  template <class T>
  T& of() {
    auto& slot = modules_[std::type_index(typeid(T))];
    if (!slot) {
      if constexpr (std::is_constructible_v<T, AppContext&>)
        slot = std::make_shared<T>(ctx_);
      else
        slot = std::make_shared<T>();
    }
    return *static_cast<T*>(slot.get());
  }
  template <class T>
  bool loaded() const {
    return modules_.count(std::type_index(typeid(T))) > 0;
  }
  template <class T>
  void unload() {
    modules_.erase(std::type_index(typeid(T)));
  }

 private:
  AppContext& ctx_;
  std::map<std::type_index, std::shared_ptr<void>> modules_;
};

}  // namespace app
