// The context's one factory: it makes every service, so it is the one file
// that knows them all (the context itself only names them).

#include "app/AppContext.h"
#include "app/Assets/ThemeConfig.h"
#include "app/Classes/Ads.h"
#include "app/Classes/Analytics.h"
#include "app/Classes/Button.h"
#include "app/Classes/Util/Director.h"
#include "app/common/comp_backbutton.h"
#include "app/common/comp_device.h"
#include "app/common/comp_download_manager.h"
#include "app/common/comp_easingx.h"
#include "app/common/comp_localization.h"
#include "app/common/comp_sound-control.h"

namespace app {

std::unique_ptr<AppContext> AppContext::make(Platform& platform, const ContentConfig& content) {
  std::unique_ptr<AppContext> owned(new AppContext(platform, content));
  AppContext& ctx = *owned;
  engine::NativeServices& native = platform.native;

  ctx.easingx = std::make_shared<Easingx>(ctx.runtime);
  ctx.themeConf =
      std::make_shared<ThemeConfig>(loadThemeConfig(platform.files, std::string(current_teheme)));
  ctx.localization = std::make_shared<Localization>(platform.files, ctx.settings.language);
  ctx.sound_controls = std::make_shared<SoundControl>(ctx);
  // The sound switch wears the footer's music button.
  ctx.sound_controls->setSwitchFace([&ctx](engine::Group& parent, const char* frame) {
    ButtonOptions o;
    o.off = o.on = frame;
    o.parent = &parent;
    o.sc = 1;
    return engine::ObjectPtr(Button::constructFromSheet(ctx, o));
  });
  ctx.download_manager = std::make_shared<DownloadManager>(platform.files);
  ctx.director = std::make_shared<Director>(ctx.scenes, [&native] { native.hideSystemBars(); });
  ctx.backbutton = std::make_shared<Backbutton>(ctx.runtime, [&native] { native.quit(); });
  ctx.device = std::make_shared<Device>(native, platform.pixelWidth, platform.pixelHeight);
  // Off a device (the simulator environment) the do-nothing facade and logger stand in.
  if (native.isSimulator()) {
    ctx.ads = std::make_shared<DoNothingAds>();
    ctx.analytics = std::make_shared<Analytics>();
  } else {
    ctx.ads = std::make_shared<Ads>(ctx.runtime, platform.plugin);
    ctx.analytics = std::make_shared<Analytics>(&platform.plugin);
  }
  // A cheer list without names is no list: the celebrations then fall back
  // as they do for a missing one.
  ctx.get_random_cheer = [&ctx]() -> std::optional<std::vector<std::string>> {
    auto names = app::get_random_cheer(ctx);
    if (names && names->empty()) return std::nullopt;
    return names;
  };
  ctx.backbutton->initlistener();
  return owned;
}

}  // namespace app
