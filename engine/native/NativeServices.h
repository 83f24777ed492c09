#pragma once
// What a phone offers the app beside the display: links, the mail composer,
// the store rating popup, a web view of a local file, the system bars, facts
// about the device, and quitting. DesktopNative stands in for a phone on the
// desktop; RecordingNative records what the app asked, for tests.

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct MailRequest {
  std::vector<std::string> to;
  std::string subject;
  std::string body;
};

struct RatingRequest {
  std::string iOSAppId;                    // the app's numeric id in the iOS store
  std::vector<std::string> androidStores;  // the Android stores it is rated in, e.g. "google"
};

// A web view over the stage showing a local file, in content coordinates.
struct WebViewRequest {
  std::string file;  // a path on disk
  float x = 0, y = 0, width = 0, height = 0;
  bool transparent = false;        // no backdrop of its own
  std::function<void()> onClosed;  // when it closes by itself (its close mark, the back key)
  bool closeMark = true;  // the desktop view's own close mark (off when the caller has one)
};

class NativeServices {
 public:
  virtual ~NativeServices() = default;

  // Opens a link in whatever handles it; false when nothing could.
  virtual bool openURL(const std::string& url) = 0;
  // Shows the mail composer; false when there is none.
  virtual bool showMailComposer(const MailRequest& mail) = 0;
  // Shows the store's rating popup for this app; false when there is none.
  virtual bool showRatingPopup(const RatingRequest& rating) = 0;

  // Shows one web view (a second call replaces the first); false when the
  // file could not be read (the view is shown, empty, all the same).
  virtual bool showWebView(const WebViewRequest& request) = 0;
  // Removes the web view; does nothing when none is shown.
  virtual void closeWebView() = 0;
  virtual bool webViewShown() const = 0;

  virtual void hideStatusBar() = 0;
  // Hides the system bars in sticky immersive mode.
  virtual void hideSystemBars() = 0;

  // The device model name.
  virtual std::string model() const = 0;
  // "device" or "simulator".
  virtual std::string environment() const = 0;
  bool isSimulator() const { return environment() == "simulator"; }
  // The preferred locale's language code ("de", "pt", ...).
  virtual std::string language() const = 0;
  virtual bool hasHighPrecisionShaders() const = 0;

  // Ends the app.
  virtual void quit() = 0;
};

}  // namespace engine
