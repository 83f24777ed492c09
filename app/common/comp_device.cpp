/*
 * Sorts the device into flags from its model name and screen size, once, in the constructor. A
 * model that is not Apple's counts as Android, and as Google unless a Kindle or Nook name clears
 * that.
 */
#include "app/common/comp_device.h"

#include <algorithm>

namespace app {

namespace {
bool startsWith(const std::string& s, const char* prefix) {
  return s.rfind(prefix, 0) == 0;
}
}  // namespace

Device::Device(const engine::NativeServices& native, int pixelWidth, int pixelHeight) {
  isSimulator = native.isSimulator();
  hasEffects = native.hasHighPrecisionShaders();
  const int longSide = std::max(pixelWidth, pixelHeight),
            shortSide = std::min(pixelWidth, pixelHeight);
  // 1136 by 640 gives 1.775 and is tall; 2048 by 1536 gives 1.33 and is not. A zero short side is
  // never divided by.
  isTall = shortSide > 0 && static_cast<double>(longSide) / shortSide > 1.5;
  measureModel(native.model());
}

void Device::measureModel(const std::string& model) {
  if (startsWith(model, "iP")) {
    isApple = true;
    is_iPad = startsWith(model, "iPad");
    return;
  }
  isAndroid = true;
  isGoogle = true;
  if (model == "Kindle Fire" || model == "WFJWI" || startsWith(model, "KF")) {
    isKindleFire = true;
    isGoogle = false;
  }
  if (startsWith(model, "Nook") || startsWith(model, "BNRV")) {
    isNook = true;
    isGoogle = false;
  }
}

}  // namespace app
