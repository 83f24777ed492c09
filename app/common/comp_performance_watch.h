#pragma once
// A development overlay: the frame rate, the app's memory in use and the
// texture memory, in a small block at the screen's top left. No screen of
// the app loads it; a screen that wants it makes one and stops it when done:
//
//   auto watch = PerformanceWatch::make(ctx);  // on the stage, updating every frame
//   ...
//   watch->stop();                             // no more updates; the block goes
//
// The texts change every `countDelay` frames. The rate is the average over
// the frames since the last change (frames over the time they took), capped
// at 60 and, when asked, rounded to a multiple of 30.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Group.h"
#include "engine/core/Runtime.h"
#include "engine/core/Shapes.h"
#include "engine/render/Text.h"

namespace app {

class AppContext;

class PerformanceWatch : public engine::Group {
 public:
  static constexpr const char* kFont = "Courier New Bold";

  struct FpsOptions {
    std::string string = "%.02f";  // the rate's format: a number with its decimals
    int countDelay = 20;           // frames between two updates
    bool multipleOf30 = false;
    bool ignoreMultipleUnder30 = true;
    std::string roundMode = "nearest";  // "down", "up", "nearest"; else not rounded
    bool capAt60 = true;
  };
  struct MemoryOptions {
    std::string string = "%0.02f";
    int countDelay = 20;
    bool useMB = false;
  };
  struct Options {
    FpsOptions fps;
    MemoryOptions memory;
  };
  // Where the figures come from: the clock in ms, the app's memory in use in
  // bytes and the pixel bytes of the textures (the machine's own by default).
  struct Readers {
    std::function<double()> now;
    std::function<double()> memoryBytes;
    std::function<double()> textureBytes;
  };

  // Builds the readout on the stage and starts its per-frame update.
  static std::shared_ptr<PerformanceWatch> make(AppContext& ctx, Readers readers = {});

  PerformanceWatch(AppContext& ctx, Readers readers);
  ~PerformanceWatch() override;

  // Read at every update.
  Options options;

  // One frame's work (also run by the per-frame update).
  void update();
  // Ends the per-frame update and takes the readout off the screen.
  void stop();
  bool running() const { return frame_ != 0; }

  std::shared_ptr<engine::RoundedRect> bkg;
  std::shared_ptr<engine::Text> fpsText, memoryText, textText;

  // A number in a format of the form "%.2f" (only the decimals are read).
  static std::string format(const std::string& fmt, double value);
  // The rate as shown, from the options.
  static double shownRate(const FpsOptions& o, double rate);

 private:
  void build();

  AppContext& ctx_;
  Readers readers_;
  engine::ListenerId frame_ = 0;
  int fpsCount_ = 0, memoryCount_ = 0;
  double lastUpdate_ = 0;
};

}  // namespace app
