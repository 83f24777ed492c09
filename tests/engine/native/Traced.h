#pragma once
// A runtime with a screen and its trace and console lines kept for tests.

#include <string>
#include <vector>

#include "engine/core/Runtime.h"

namespace testing_support {

struct Traced {
  engine::Runtime rt;
  std::vector<std::string> trace;  // "<kind> <details>", the time left out
  std::vector<std::string> console;

  Traced() {
    auto& d = rt.display();
    d.pixelWidth = 1024;
    d.pixelHeight = 768;
    d.contentWidth = d.actualContentWidth = 1024;
    d.contentHeight = d.actualContentHeight = 768;
    rt.trace().setSink([this](const std::string& line) {
      const std::string rest = line.substr(line.find(' ') + 1);
      if (rest.rfind("console ", 0) != 0) trace.push_back(rest);
    });
    engine::setConsoleSink([this](const std::string& line) { console.push_back(line); });
  }
  ~Traced() { engine::setConsoleSink({}); }

  void frame(int n = 1) {
    for (int i = 0; i < n; ++i) rt.step(engine::Runtime::kFrameMs);
  }
  void tap(float x, float y) {
    rt.input().touch(1, engine::TouchPhase::Began, x, y);
    frame();
    rt.input().touch(1, engine::TouchPhase::Ended, x, y);
    frame();
  }
};

}  // namespace testing_support
