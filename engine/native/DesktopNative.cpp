/*
 * Answers link, mail, rating and quit requests directly, and runs the web view as a panel on the
 * stage. Mail goes through openURL, so it gets the same trace line and link check as other links.
 * The class keeps only a weak pointer to the panel, so each use locks it and checks isRemoved.
 * Replacing the view, closing it by itself and destroying the services all pass through
 * closeWebView.
 */
#include "engine/native/DesktopNative.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/core/Trace.h"
#include "engine/native/KeepOnTop.h"
#include "engine/native/Links.h"
#include "engine/native/TextView.h"

namespace engine {

namespace {

constexpr size_t kMaxWebViewBytes = 1 << 20;

bool sdlOpen(const std::string& url) {
  return SDL_OpenURL(url.c_str()) == 0;
}

// The file as text, at most kMaxWebViewBytes of it; false when it cannot be read.
bool readText(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) return false;
  if (out.size() > kMaxWebViewBytes) {
    console("web view: " + path + " is too long; showing its beginning");
    out.resize(kMaxWebViewBytes);
  }
  return true;
}

}  // namespace

DesktopNative::DesktopNative(Runtime& rt) : DesktopNative(rt, Options{}) {}

DesktopNative::DesktopNative(Runtime& rt, Options options)
    : rt_(rt),
      opener_(options.opener ? std::move(options.opener) : Opener(sdlOpen)),
      onQuit_(std::move(options.onQuit)),
      simulator_(options.simulator),
      language_(options.locale.empty() ? systemLanguage() : options.locale) {}

// Closes the view without calling onClosed, and drops the key listener, whose lambda holds this.
DesktopNative::~DesktopNative() {
  viewClosed_ = nullptr;
  closeWebView();
}

std::string DesktopNative::systemLanguage() {
  std::string code;
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    // The code is copied before the free because the string lives in SDL's block; one SDL_free
    // releases the whole list.
    if (locales[0].language) code = locales[0].language;
    SDL_free(locales);
  }
  return code.empty() ? "en" : code;
}

bool DesktopNative::openURL(const std::string& url) {
  rt_.trace().line("link", url);
  if (!desktopMayOpen(url)) return false;
  return opener_(url);
}

bool DesktopNative::showMailComposer(const MailRequest& mail) {
  // Empty strings do not count as addresses, so a list holding only "" is refused like an empty
  // list.
  if (std::none_of(mail.to.begin(), mail.to.end(), [](const auto& a) { return !a.empty(); })) {
    console("mail: no address to write to");
    return false;
  }
  return openURL(mailtoLink(mail));
}

bool DesktopNative::showRatingPopup(const RatingRequest& rating) {
  std::string stores;
  for (const auto& s : rating.androidStores) stores += (stores.empty() ? "" : ",") + s;
  rt_.trace().line("rate", "ios=" + rating.iOSAppId + " stores=" + stores);
  return false;
}

bool DesktopNative::showWebView(const WebViewRequest& request) {
  // A replaced view goes silently: its onClosed is forgotten, not called.
  closeWebView();
  WebViewRequest r = request;
  const Display& d = rt_.display();
  // Written as !(x > 0) so that NaN is caught along with zero and negative sizes. One bad side
  // discards the whole requested rectangle, position included.
  if (!(r.width > 0) || !(r.height > 0)) {
    // No usable size: the whole visible screen.
    r.x = d.screenOriginX;
    r.y = d.screenOriginY;
    r.width = std::max(d.actualContentWidth, d.contentWidth);
    r.height = std::max(d.actualContentHeight, d.contentHeight);
    if (!(r.width > 0) || !(r.height > 0)) r.width = 480, r.height = 320;
  }
  std::string text;
  const bool ok = readText(r.file, text);
  if (!ok) console("web view: cannot read " + r.file);
  rt_.trace().line("webview", r.file);

  auto view = std::make_shared<TextView>(rt_, r, text, [this] { closeByItself(); });
  rt_.stage().insert(view);
  keepOnTop(rt_, view);
  view_ = view;
  viewClosed_ = r.onClosed;
  backListener_ = rt_.events().on<KeyEvent>([this](KeyEvent& e) {
    if (e.keyName != "back") return false;
    // The view closes on release. Closing on the press would remove this listener first and leave
    // the release to the app's own listeners.
    if (!e.down) closeByItself();
    return true;
  });
  return ok;
}

void DesktopNative::closeByItself() {
  // The callback is moved out first because closeWebView clears viewClosed_. It runs last, so it
  // may open another web view without that one being closed here.
  auto done = std::move(viewClosed_);
  closeWebView();
  if (done) done();
}

void DesktopNative::closeWebView() {
  if (backListener_) {
    rt_.events().remove(backListener_);
    backListener_ = 0;
  }
  viewClosed_ = nullptr;
  auto view = view_.lock();
  view_.reset();
  // Listener and callback are already cleared by now, so a panel removed some other way leaves
  // nothing behind; only the trace line is skipped.
  if (!view || view->isRemoved()) return;
  view->removeSelf();
  rt_.trace().line("webview", "closed");
}

bool DesktopNative::webViewShown() const {
  auto view = view_.lock();
  return view && !view->isRemoved();
}

TextView* DesktopNative::webView() const {
  auto view = view_.lock();
  return view && !view->isRemoved() ? view.get() : nullptr;
}

void DesktopNative::quit() {
  rt_.trace().line("quit", "");
  if (onQuit_) onQuit_();
}

}  // namespace engine
