#pragma once
// The desktop's native services. Links go to the trace ("link <url>") and,
// when they are http, https or mailto links, to the system through the
// opener (SDL_OpenURL unless another is given, so that tests never start a
// browser); every other link answers false. The mail composer is a mailto
// link. The desktop has no store: the rating popup is a trace line and
// answers false. The web view is an in-app text view over the stage, closed by
// its close mark or the back key. The system bars are only recorded. The model
// is "Desktop"; the environment is "device" unless the options say
// "simulator"; the language comes from the system's preferred locales unless
// the options give one.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/native/NativeServices.h"

namespace engine {

class TextView;

class DesktopNative : public NativeServices {
 public:
  using Opener = std::function<bool(const std::string& url)>;
  struct Options {
    std::string locale;      // a language code that wins over the system's, e.g. from --locale
    bool simulator = false;  // answer "simulator" as the environment
    Opener opener;           // hands an allowed link to the system; empty: SDL_OpenURL
    std::function<void()> onQuit;
  };

  // The runtime must outlive the services.
  explicit DesktopNative(Runtime& rt);
  DesktopNative(Runtime& rt, Options options);
  ~DesktopNative() override;

  bool openURL(const std::string& url) override;
  bool showMailComposer(const MailRequest& mail) override;
  bool showRatingPopup(const RatingRequest& rating) override;
  bool showWebView(const WebViewRequest& request) override;
  void closeWebView() override;
  bool webViewShown() const override;
  void hideStatusBar() override { statusBarHidden_ = true; }
  void hideSystemBars() override { ++systemBarRequests_; }
  std::string model() const override { return "Desktop"; }
  std::string environment() const override { return simulator_ ? "simulator" : "device"; }
  std::string language() const override { return language_; }
  bool hasHighPrecisionShaders() const override { return true; }
  void quit() override;

  bool statusBarHidden() const { return statusBarHidden_; }
  int systemBarRequests() const { return systemBarRequests_; }
  // The web view's panel while it is shown, else nullptr.
  TextView* webView() const;

  // The first preferred locale's language code, or "en" when the system names none.
  static std::string systemLanguage();

 private:
  void closeByItself();

  Runtime& rt_;
  Opener opener_;
  std::function<void()> onQuit_;
  bool simulator_;
  std::string language_;
  bool statusBarHidden_ = false;
  int systemBarRequests_ = 0;
  std::weak_ptr<TextView> view_;
  std::function<void()> viewClosed_;
  ListenerId backListener_ = 0;
};

}  // namespace engine
