/*
 * Checks the desktop services against a runtime whose trace and console lines are captured, with
 * the browser opener and the quit handler replaced by fakes. A link or mail request is traced,
 * filtered and then given to the opener, so the tests compare what was traced with what was
 * opened. The web view tests put a real text file over the stage and close it in each of the ways
 * a user or the app can. The last test covers the recording double, whose answers are set by the
 * test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Traced.h"
#include "engine/core/Shapes.h"
#include "engine/native/DesktopNative.h"
#include "engine/native/Links.h"
#include "engine/native/RecordingNative.h"
#include "engine/native/TextView.h"

using namespace engine;
using testing_support::Traced;

namespace {

// Desktop services whose opener records instead of starting a browser.
struct Desktop : Traced {
  // The recorded state is declared ahead of native, so it exists before the service that holds the
  // fakes is built and outlives it.
  std::vector<std::string> opened;
  bool openerAnswer = true;
  int quits = 0;
  DesktopNative native;

  explicit Desktop(DesktopNative::Options o = {}) : native(rt, withFakes(std::move(o))) {}
  // Replaces whatever opener and quit handler the options carried and leaves the rest as given.
  // The fakes capture this, so a Desktop has to stay where it was built.
  DesktopNative::Options withFakes(DesktopNative::Options o) {
    o.opener = [this](const std::string& url) {
      opened.push_back(url);
      return openerAnswer;
    };
    o.onQuit = [this] { ++quits; };
    return o;
  }
};

// Writes the text under a folder named after the process id, so test processes running side by
// side don't overwrite each other's files. Binary mode keeps line breaks as they are, and the
// temporary stream closes at the end of its statement, so the file is complete when the path is
// returned.
std::string writeFile(const std::string& name, const std::string& text) {
  const auto dir =
      std::filesystem::path(testing::TempDir()) / ("native-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto path = dir / name;
  std::ofstream(path, std::ios::binary) << text;
  return path.string();
}

}  // namespace

TEST(DesktopLinks, OnlyWebAndMailLinksReachTheSystemAndEveryLinkIsTraced) {
  struct Case {
    const char* url;
    bool handedOn;
  } cases[] = {
      {"https://example.org/page?id=3", true},
      {"http://example.org", true},
      {"HTTPS://EXAMPLE.ORG", true},
      {"mailto:hello@example.org?subject=Hi%21", true},
      {"market://details?id=com.example.app", false},
      {"market://search?q=pub:Example", false},
      {"fb://page/12345", false},
      {"itms-apps://itunes.example/app/id1", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https:example.org", false},
      {"https://", false},
      {"mailto:", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--flag", false},
      {"//example.org", false},
      {"", false},
  };
  // Run with both answers, because openURL is true only if the link was handed on and the system
  // accepted it. A link the system turns down still counts as opened here.
  for (const bool systemAnswer : {true, false}) {
    Desktop d;
    d.openerAnswer = systemAnswer;
    std::vector<std::string> expectedOpened, expectedTrace;
    for (const auto& c : cases) {
      EXPECT_EQ(d.native.openURL(c.url), c.handedOn && systemAnswer) << c.url;
      if (c.handedOn) expectedOpened.push_back(c.url);
      expectedTrace.push_back(std::string("link ") + c.url);
      // The trace line for an empty link ends without the space that would follow the word.
      if (expectedTrace.back() == "link ") expectedTrace.back() = "link";
    }
    EXPECT_EQ(d.opened, expectedOpened);
    EXPECT_EQ(d.trace, expectedTrace);
  }
}

TEST(DesktopLinks, TheMailComposerIsAMailtoLinkWithEncodedSubjectAndBody) {
  struct Case {
    MailRequest mail;
    const char* link;
  } cases[] = {
      {{{"hello@example.org"}, "Hi!", ""}, "mailto:hello@example.org?subject=Hi%21"},
      {{{"a@example.org", "b+c@example.org"}, "", "x"},
       "mailto:a@example.org,b+c@example.org?body=x"},
      {{{"a@example.org"}, "A & B = C?", "line 1\nline 2 #3 100%"},
       "mailto:a@example.org?subject=A%20%26%20B%20%3D%20C%3F"
       "&body=line%201%0Aline%202%20%233%20100%25"},
      {{{"a@example.org"}, "Grüße", ""}, "mailto:a@example.org?subject=Gr%C3%BC%C3%9Fe"},
      {{{"we ird@example.org"}, "", ""}, "mailto:we%20ird@example.org"},
  };
  // Empty parts are left out, so a body without a subject starts with "?" rather than "&".
  // Encoding works on the UTF-8 bytes: "ü" gives %C3%BC and a line break %0A. In addresses "@" and
  // "+" stay, while a space becomes %20.
  for (const auto& c : cases) EXPECT_EQ(mailtoLink(c.mail), c.link);

  Desktop d;
  EXPECT_TRUE(d.native.showMailComposer(cases[0].mail));
  EXPECT_EQ(d.opened, (std::vector<std::string>{cases[0].link}));
  EXPECT_EQ(d.trace, (std::vector<std::string>{std::string("link ") + cases[0].link}));

  // Without a usable address nothing is opened: an empty list and a list holding one empty string
  // each give false and one console line.
  EXPECT_FALSE(d.native.showMailComposer({{}, "Hi!", ""}));
  EXPECT_FALSE(d.native.showMailComposer({{""}, "Hi!", ""}));
  EXPECT_EQ(d.opened.size(), 1u);
  EXPECT_EQ(d.console.size(), 2u);
}

TEST(DesktopNative, AnswersTheDeviceFactsAndTracesRatingAndQuit) {
  Desktop d;
  EXPECT_EQ(d.native.model(), "Desktop");
  EXPECT_EQ(d.native.environment(), "device");
  EXPECT_FALSE(d.native.isSimulator());
  EXPECT_TRUE(d.native.hasHighPrecisionShaders());
  // With no locale set in the options, the language is the system's.
  EXPECT_EQ(d.native.language(), DesktopNative::systemLanguage());
  EXPECT_FALSE(d.native.language().empty());

  DesktopNative::Options o;
  o.locale = "de";
  o.simulator = true;
  Desktop set(o);
  EXPECT_EQ(set.native.language(), "de");
  EXPECT_EQ(set.native.environment(), "simulator");
  EXPECT_TRUE(set.native.isSimulator());

  EXPECT_FALSE(d.native.showRatingPopup({"123456789", {"google"}}));
  d.native.hideStatusBar();
  d.native.hideSystemBars();
  d.native.hideSystemBars();
  EXPECT_TRUE(d.native.statusBarHidden());
  // Counts calls, not changes of state, and hideStatusBar is not among them.
  EXPECT_EQ(d.native.systemBarRequests(), 2);
  d.native.quit();
  EXPECT_EQ(d.quits, 1);
  // The rating request is traced but answered with false and opens no link. Hiding the bars leaves
  // no trace line.
  EXPECT_EQ(d.trace, (std::vector<std::string>{"rate ios=123456789 stores=google", "quit"}));
  EXPECT_TRUE(d.opened.empty());
}

TEST(DesktopWebView, ShowsTheFileOverTheStageAndClosesByItsMarkOrTheBackKey) {
  std::string text;
  for (int i = 0; i < 60; ++i) text += "Paragraph " + std::to_string(i) + " of the notice.\n\n";
  const std::string file = writeFile("Privacy.htm", text);

  enum class Close { Mark, BackKey, App };
  for (const Close how : {Close::Mark, Close::BackKey, Close::App}) {
    Desktop d;
    int closed = 0;
    WebViewRequest r{file, 10, 20, 954, 728, true, [&] { ++closed; }};
    ASSERT_TRUE(d.native.showWebView(r));
    ASSERT_TRUE(d.native.webViewShown());
    TextView* view = d.native.webView();
    ASSERT_NE(view, nullptr);
    // Left, top, width and height become edges: 10 + 954 = 964 and 20 + 728 = 748.
    EXPECT_EQ(view->scroll().contentBounds(), (Bounds{10, 20, 964, 748}));
    EXPECT_EQ(view->scroll().content().numChildren(), 60u);  // one text a paragraph
    EXPECT_GT(view->scroll().maxScroll(), 0);                // the text is longer than the view

    // Added later, the screen's drawing still goes under it.
    d.rt.stage().add<Rect>(0, 0, 50, 50);
    d.frame();
    EXPECT_EQ(d.rt.stage().children().back().get(), view);

    bool handled = false;
    switch (how) {
      case Close::Mark: {
        const Bounds b = view->closeMark()->contentBounds();
        d.tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
        break;
      }
      case Close::BackKey:
        // The view answers on the key's release. The callback's result is read after the frame has
        // run.
        d.rt.input().key("back", true);
        d.rt.input().key("back", false, [&](bool h) { handled = h; });
        d.frame();
        EXPECT_TRUE(handled);
        break;
      case Close::App:
        d.native.closeWebView();
        break;
    }
    EXPECT_FALSE(d.native.webViewShown());
    EXPECT_EQ(d.native.webView(), nullptr);
    EXPECT_EQ(closed, how == Close::App ? 0 : 1);  // onClosed tells only what the app did not do
    EXPECT_EQ(d.trace, (std::vector<std::string>{"webview " + file, "webview closed"}));

    // Closed, it lets the back key be.
    handled = true;
    d.rt.input().key("back", false, [&](bool h) { handled = h; });
    d.frame();
    EXPECT_FALSE(handled);
    // Closing with no view open is harmless and doesn't call onClosed again.
    d.native.closeWebView();
    EXPECT_EQ(closed, how == Close::App ? 0 : 1);
  }
}

TEST(DesktopWebView, AnUnreadableFileShowsAnEmptyViewThatStillCloses) {
  Desktop d;
  // The false tells the app that the file could not be read, but the view is up all the same and
  // has to be closed like another.
  EXPECT_FALSE(d.native.showWebView({"/nonexistent/Privacy.htm", 10, 20, 300, 200, false, {}}));
  ASSERT_EQ(d.console.size(), 1u);
  EXPECT_NE(d.console[0].find("/nonexistent/Privacy.htm"), std::string::npos);
  ASSERT_TRUE(d.native.webViewShown());
  EXPECT_EQ(d.native.webView()->scroll().content().numChildren(), 0u);

  // A second view replaces the first; one without a size covers the screen.
  const std::string file = writeFile("short.txt", "Short.");
  EXPECT_TRUE(d.native.showWebView({file, 0, 0, 0, -5, false, {}}));
  EXPECT_EQ(d.rt.stage().numChildren(), 1u);
  // Width 0 and height -5 both count as no size, so the view takes the screen's 1024 by 768.
  EXPECT_EQ(d.native.webView()->scroll().contentBounds(), (Bounds{0, 0, 1024, 768}));
  d.native.closeWebView();
  EXPECT_EQ(d.rt.stage().numChildren(), 0u);
}

TEST(RecordingNative, RecordsEveryRequestAndAnswersWhatTheTestSet) {
  RecordingNative n;
  n.canOpen = [](const std::string& url) { return url.rfind("fb://", 0) != 0; };
  // The social page: the app's link first, its web address when that fails.
  if (!n.openURL("fb://page/42")) n.openURL("https://social.example/pelmo");
  n.ratingAnswer = false;
  EXPECT_FALSE(n.showRatingPopup({"77", {"google"}}));
  EXPECT_TRUE(n.showMailComposer({{"hello@example.org"}, "Hi!", ""}));
  int closed = 0;
  n.showWebView({"/tmp/x/Privacy.htm", 10, 20, 100, 100, true, [&] { ++closed; }});
  EXPECT_TRUE(n.webViewShown());
  // The second close finds no view, so onClosed runs once.
  n.closeByUser();
  n.closeByUser();
  EXPECT_EQ(closed, 1);
  n.hideStatusBar();
  n.hideSystemBars();
  n.quit();
  EXPECT_EQ(n.calls, (std::vector<std::string>{
                         "openURL fb://page/42", "openURL https://social.example/pelmo",
                         "rating 77 google", "mail hello@example.org | Hi! | ",
                         "webview /tmp/x/Privacy.htm", "hideStatusBar", "hideSystemBars", "quit"}));
  // Both attempts are kept, the refused fb link and the web address tried after it.
  EXPECT_EQ(n.links.size(), 2u);
  EXPECT_EQ(n.mails.at(0).subject, "Hi!");
  EXPECT_EQ(n.quits, 1);
}
