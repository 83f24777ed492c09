/*
 * Collects console lines for tests by setting a sink in the constructor and clearing it in the
 * destructor.
 */
#pragma once
// Catches the console lines written while it lives.

#include <string>
#include <vector>

#include "engine/core/Trace.h"

namespace engine::testing {

class ConsoleCapture {
 public:
  ConsoleCapture() {
    setConsoleSink([this](const std::string& line) { lines.push_back(line); });
  }
  ~ConsoleCapture() { setConsoleSink({}); }
  // The sink points at this object, so a copy would receive nothing and end the capture when
  // destroyed.
  ConsoleCapture(const ConsoleCapture&) = delete;
  ConsoleCapture& operator=(const ConsoleCapture&) = delete;

  bool contains(const std::string& part) const {
    for (const auto& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }

  std::vector<std::string> lines;
};

}  // namespace engine::testing
