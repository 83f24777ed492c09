#include "engine/core/Trace.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Clock.h"
#include "engine/core/Printable.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {
std::function<void(const std::string&)>& consoleSink() {
  // Built on first use, so a console line written during static initialization finds it ready.
  static std::function<void(const std::string&)> sink;
  return sink;
}
}  // namespace

void Trace::line(std::string_view kind, std::string_view details) {
  if (!sink_) return;
  // Rounds down to whole milliseconds: 16.7 prints as 16.
  std::string s = std::to_string(static_cast<long long>(std::floor(clock_.now())));
  s += ' ';
  s += kind;
  if (!details.empty()) {
    s += ' ';
    s += details;
  }
  sink_(s);
}

void console(std::string_view line) {
  // One line each, of printable text: a garbled file quoted in a line cannot
  // put its raw bytes into the console or the trace.
  const std::string text = printable(line);
  if (consoleSink()) {
    consoleSink()(text);
  } else {
    std::fprintf(stderr, "%s\n", text.c_str());
  }
  if (Runtime* rt = Runtime::current()) rt->trace().line("console", text);
}

void setConsoleSink(std::function<void(const std::string&)> sink) {
  consoleSink() = std::move(sink);
}

}  // namespace engine
