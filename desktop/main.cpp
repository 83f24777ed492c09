// pelmo: the desktop launcher starting the app. `--showcase` starts the
// built-in showcase of the display list instead; `--scene NAME` opens that
// registered scene at start, `--start old` runs the older start-up.
#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/Platform.h"
#include "app/main.h"
#include "app/main_old.h"
#include "desktop/Host.h"
#include "desktop/Showcase.h"
#include "engine/audio/Audio.h"
#include "engine/audio/ClockedAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Trace.h"
#include "engine/native/DesktopNative.h"
#include "engine/native/StandInAds.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"

namespace {

// Everything the app is handed, and the app itself, for the whole run.
struct Running {
  explicit Running(const desktop::Host& host)
      : files(host.resourceDir(), host.dataDir()),
        preferences(std::filesystem::path(host.dataDir()) / "preferences.json"),
        audio(host.runtime(), soundDevice(host)),
        native(host.runtime(), nativeOptions(host)),
        ads(host.runtime()),
        platform{host.runtime(),
                 host.resources(),
                 files,
                 preferences,
                 audio,
                 native,
                 ads,
                 host.display().pixelWidth,
                 host.display().pixelHeight,
                 [&host](float w, float h) { host.setCanvas(w, h); },
                 [&host](std::function<std::string()> f) { host.setSceneName(std::move(f)); },
                 [] {
                   // The calendar time, read only to record the day of installation.
                   using namespace std::chrono;
                   return static_cast<int64_t>(
                       duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
                 },
                 host.firstScene()} {}

  // A headless run, and a window without a sound device, play silently on the
  // runtime's clock: each sound ends when its length has passed, as heard.
  static std::unique_ptr<engine::AudioBackend> soundDevice(const desktop::Host& host) {
    if (!host.headless()) {
      if (auto device = engine::SdlAudioBackend::open()) return device;
      engine::console("pelmo: no sound device, playing silently");
    }
    return std::make_unique<engine::ClockedAudioBackend>(host.runtime().clock());
  }
  static engine::DesktopNative::Options nativeOptions(const desktop::Host& host) {
    engine::DesktopNative::Options o;
    o.locale = host.locale();
    o.onQuit = [&host] { host.quit(); };
    return o;
  }

  engine::Files files;
  engine::Preferences preferences;
  engine::Audio audio;
  engine::DesktopNative native;
  engine::StandInAds ads;
  app::Platform platform;
  std::unique_ptr<app::AppContext> app;  // goes first, before what it was handed
};

void startApp(const desktop::Host& host) {
  auto running = std::make_shared<Running>(host);
  running->app = host.startScript() == "old" ? app::start_old(running->platform)
                                             : app::start(running->platform);
  host.keepAlive(running);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  bool showcase = false;
  for (auto it = args.begin() + (args.empty() ? 0 : 1); it != args.end();) {
    if (std::strcmp(*it, "--showcase") == 0) {
      showcase = true;
      it = args.erase(it);
    } else {
      ++it;
    }
  }
  return desktop::run(
      static_cast<int>(args.size()), args.data(),
      showcase ? desktop::StartFn(desktop::startShowcase) : desktop::StartFn(startApp));
}
