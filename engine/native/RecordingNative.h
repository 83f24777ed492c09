#pragma once
// Native services for tests: records what the app asked and answers what the
// test set.

#include <functional>
#include <string>
#include <vector>

#include "engine/native/NativeServices.h"

namespace engine {

class RecordingNative : public NativeServices {
 public:
  // Every request in order, one line each: "openURL <url>", "mail <to> | <subject> | <body>",
  // "rating <ios id> <stores>", "webview <file>", "closeWebView", "hideStatusBar",
  // "hideSystemBars", "quit".
  std::vector<std::string> calls;
  std::vector<std::string> links;
  std::vector<MailRequest> mails;
  std::vector<RatingRequest> ratings;
  std::vector<WebViewRequest> webViews;
  int statusBarHides = 0;
  int systemBarHides = 0;
  int quits = 0;

  // Answers. canOpen decides each link (every link opens when it is empty).
  std::function<bool(const std::string& url)> canOpen;
  bool mailAnswer = true;
  bool ratingAnswer = true;
  bool webViewAnswer = true;
  std::string modelAnswer = "Desktop";
  std::string environmentAnswer = "device";
  std::string languageAnswer = "en";
  bool highPrecisionAnswer = true;

  bool openURL(const std::string& url) override;
  bool showMailComposer(const MailRequest& mail) override;
  bool showRatingPopup(const RatingRequest& rating) override;
  bool showWebView(const WebViewRequest& request) override;
  void closeWebView() override;
  bool webViewShown() const override { return shown_; }
  void hideStatusBar() override;
  void hideSystemBars() override;
  std::string model() const override { return modelAnswer; }
  std::string environment() const override { return environmentAnswer; }
  std::string language() const override { return languageAnswer; }
  bool hasHighPrecisionShaders() const override { return highPrecisionAnswer; }
  void quit() override;

  // Closes the shown web view as its close mark or the back key would,
  // calling its onClosed.
  void closeByUser();

 private:
  bool shown_ = false;
};

}  // namespace engine
