#pragma once
// The trace: one line per thing that happens, "<ms> <kind> <details>", for
// scripts and tests. Console lines are the system's own messages: always
// written to standard error as bare lines, and traced as kind "console".

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Clock;

class Trace {
 public:
  using Sink = std::function<void(const std::string& line)>;

  explicit Trace(const Clock& clock) : clock_(clock) {}
  // No sink: tracing is off.
  void setSink(Sink sink) { sink_ = std::move(sink); }
  bool enabled() const { return static_cast<bool>(sink_); }
  void line(std::string_view kind, std::string_view details);

 private:
  const Clock& clock_;
  Sink sink_;
};

// Writes a console line (and traces it when a runtime is tracing).
void console(std::string_view line);
// Tests catch console lines here instead of standard error; empty restores it.
void setConsoleSink(std::function<void(const std::string&)> sink);

}  // namespace engine
