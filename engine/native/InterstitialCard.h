#pragma once
// What the desktop shows for an interstitial: a dark layer over the whole
// visible screen with a card in its middle. It swallows every touch; a tap
// that began on it calls the close action.

#include <functional>
#include <string>

#include "engine/core/Runtime.h"

namespace engine {

class InterstitialCard : public Group {
 public:
  InterstitialCard(const Display& display, const std::string& source, std::function<void()> onTap);

 private:
  bool pressed_ = false;
};

}  // namespace engine
