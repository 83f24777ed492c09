#pragma once
// What kind of device the app runs on, measured once when the service is made
// and offered as flags.

#include <string>

#include "engine/native/NativeServices.h"

namespace app {

class Device {
 public:
  // Measures the device: its native facts and its screen in pixels.
  Device(const engine::NativeServices& native, int pixelWidth, int pixelHeight);

  bool isSimulator = false;
  bool hasEffects = true;  // high-precision fragment shaders
  bool isTall = false;     // long side over short side above 1.5, not rounded
  bool isApple = false;
  bool is_iPad = false;
  bool isAndroid = false;
  bool isGoogle = false;
  bool isKindleFire = false;
  bool isNook = false;

 private:
  void measureModel(const std::string& model);
};

}  // namespace app
