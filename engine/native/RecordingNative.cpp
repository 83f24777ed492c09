/*
 * Writes each request twice, as a text line in calls and as a typed record or counter, then gives
 * the preset answer. The answer never affects the recording: a web view counts as shown even when
 * webViewAnswer is false.
 */
#include "engine/native/RecordingNative.h"

namespace engine {

namespace {
std::string joined(const std::vector<std::string>& parts) {
  std::string out;
  // The comma depends on out being non-empty, so "a", "b" gives "a,b", but a leading empty part
  // leaves no trace.
  for (const auto& p : parts) out += (out.empty() ? "" : ",") + p;
  return out;
}
}  // namespace

bool RecordingNative::openURL(const std::string& url) {
  calls.push_back("openURL " + url);
  links.push_back(url);
  return canOpen ? canOpen(url) : true;
}

bool RecordingNative::showMailComposer(const MailRequest& mail) {
  calls.push_back("mail " + joined(mail.to) + " | " + mail.subject + " | " + mail.body);
  mails.push_back(mail);
  return mailAnswer;
}

bool RecordingNative::showRatingPopup(const RatingRequest& rating) {
  calls.push_back("rating " + rating.iOSAppId + " " + joined(rating.androidStores));
  ratings.push_back(rating);
  return ratingAnswer;
}

bool RecordingNative::showWebView(const WebViewRequest& request) {
  calls.push_back("webview " + request.file);
  webViews.push_back(request);
  shown_ = true;
  return webViewAnswer;
}

void RecordingNative::closeWebView() {
  calls.push_back("closeWebView");
  shown_ = false;
}

void RecordingNative::closeByUser() {
  if (!shown_) return;
  // Cleared before the callback, so that onClosed already finds webViewShown() false.
  shown_ = false;
  if (!webViews.empty() && webViews.back().onClosed) webViews.back().onClosed();
}

void RecordingNative::hideStatusBar() {
  calls.push_back("hideStatusBar");
  ++statusBarHides;
}

void RecordingNative::hideSystemBars() {
  calls.push_back("hideSystemBars");
  ++systemBarHides;
}

void RecordingNative::quit() {
  calls.push_back("quit");
  ++quits;
}

}  // namespace engine
