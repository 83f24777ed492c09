#pragma once
// The virtual clock. Only Runtime::step moves it; nothing reads the wall clock.

namespace engine {

class Clock {
 public:
  double now() const { return now_; }  // ms since the runtime started
  void set(double ms) { now_ = ms; }

 private:
  double now_ = 0;
};

}  // namespace engine
