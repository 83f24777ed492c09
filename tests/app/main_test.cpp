/*
 * Starts the app on recording platforms prepared with a locale, stored preferences, a clock or an
 * environment, and checks what startup makes of them in settings, sound, ads, scenes and system
 * bars. Values have to be in place before start, which reads them while it builds the context. The
 * platform outlives the context, so its preferences and recorded calls can be compared afterwards,
 * even across two starts. Unusable stored values fall back to a default, and for the language and
 * the grid a console line names the key.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Classes/Ads.h"
#include "app/Classes/Jigsaw/JigsawLayout.h"
#include "app/common/comp_localization.h"
#include "app/common/comp_sound-control.h"
#include "app/main.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Trace.h"
#include "main_test_platform.h"

using namespace app;
using apptest::TestPlatform;

namespace {

// Compared as a whole with the first recorded event, so names, values and the order of the pairs
// all count.
const engine::RecordingAds::Logged kStartEvent{
    "select_content", {{"content_type", "app_level"}, {"item_id", "start"}}};

// Console lines written while a test runs.
struct ConsoleLines {
  std::vector<std::string> lines;
  // The sink captures this, so the object must stay where it was made. Create it before start, or
  // the lines written during startup are lost.
  ConsoleLines() {
    engine::setConsoleSink([this](const std::string& l) { lines.push_back(l); });
  }
  // The sink is global; left in place it would go on writing into a destroyed vector.
  ~ConsoleLines() { engine::setConsoleSink(nullptr); }
  bool mentions(const std::string& part) const {
    for (const auto& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
};

const engine::RecordingAudioBackend::ChannelState& music(TestPlatform& tp) {
  return tp.sound->channel(engine::AudioBackend::kMusic);
}

}  // namespace

TEST(Startup, LocaleGivesTheLanguageAndStoresNothing) {
  TestPlatform tp;
  tp.native.languageAnswer = "de";
  auto ctx = start(tp.platform);
  EXPECT_EQ(ctx->settings.language, "German");
  EXPECT_EQ(ctx->settings.language_name, "Deutsch");
  EXPECT_EQ(ctx->settings.lang_path, "Assets/Pelmo/sounds/Speech/German/");
  EXPECT_EQ(ctx->settings.lang_dir, "resource");
  // Storing the guess would freeze it, since a stored language wins over the locale at the next
  // start.
  EXPECT_FALSE(tp.preferences.has("language"));
  EXPECT_FALSE(tp.preferences.has("language_name"));
  EXPECT_NE(ctx->localization->get("01"), kWordNotFound) << "the German word table is built";
}

// Codes have to match exactly: DE does not count as de, and like zh-Hans, nb and the empty code it
// gives English.
TEST(Startup, LocaleTable) {
  struct Case {
    const char* code;
    const char* language;
    const char* name;
  };
  for (const Case& c : std::vector<Case>{{"pt", "Portuguese", "Português"},
                                         {"fil", "Filipino", "Filipino"},
                                         {"en", "English", "English"},
                                         {"nb", "English", "English"},
                                         {"in", "English", "English"},
                                         {"zh-Hans", "English", "English"},
                                         {"DE", "English", "English"},
                                         {"", "English", "English"}}) {
    const LanguageNames n = languageForLocale(c.code);
    EXPECT_EQ(n.language, c.language) << c.code;
    EXPECT_EQ(n.language_name, c.name) << c.code;
  }
}

TEST(Startup, AStoredLanguageWinsOverTheLocale) {
  TestPlatform tp;
  // The locale says German, so French can only come from the stored preference.
  tp.native.languageAnswer = "de";
  tp.store("language", "French");
  auto ctx = start(tp.platform);
  EXPECT_EQ(ctx->settings.language, "French");
  EXPECT_EQ(ctx->settings.language_name, "")
      << "the native name is whatever is stored, nothing included";
  EXPECT_EQ(ctx->settings.lang_path, "Assets/Pelmo/sounds/Speech/French/");
}

TEST(Startup, AStoredLanguageOutsideTheListCountsAsNone) {
  // Each gives the locale's language, with a line naming the key; the stored
  // value itself is left as it is.
  const std::vector<engine::Value> bad = {
      "Klingon", "french", std::string(35, 'x'), std::string(16 << 20, 'y'), 5, true, ""};
  for (const engine::Value& stored : bad) {
    // One of the values is 16 MiB long, so just the first 40 characters go into the failure
    // messages.
    const std::string what = engine::describe(stored).substr(0, 40);
    TestPlatform tp;
    tp.native.languageAnswer = "de";
    tp.store("language", stored);
    // This name belongs to the rejected language and has to be dropped along with it: the result
    // is Deutsch, not Klingonese.
    tp.store("language_name", "Klingonese");
    ConsoleLines console;
    auto ctx = start(tp.platform);
    EXPECT_EQ(ctx->settings.language, "German") << what;
    EXPECT_EQ(ctx->settings.language_name, "Deutsch") << what;
    EXPECT_EQ(ctx->settings.lang_path, "Assets/Pelmo/sounds/Speech/German/") << what;
    EXPECT_TRUE(console.mentions("stored language")) << what;
    // This covers the 16 MiB value too, which must not reach the console whole.
    for (const auto& l : console.lines) EXPECT_LT(l.size(), 200u) << "cut short";
    EXPECT_EQ(tp.preferences.get("language"), stored) << what;
  }
}

TEST(Startup, StoredOptionsAndGlobals) {
  TestPlatform tp;
  tp.store("overlay", false);
  tp.store("hint", false);
  tp.store("sound", "off");
  tp.store("lang_dir", "temp");
  tp.store("lang_path", "elsewhere/");
  auto ctx = start(tp.platform);
  EXPECT_FALSE(ctx->settings.config.overlay);
  EXPECT_FALSE(ctx->settings.config.hint);
  // The stored text off becomes false in the option table, whereas overlay and hint above are
  // stored as booleans.
  EXPECT_FALSE(ctx->settings.config.sound);
  EXPECT_TRUE(ctx->settings.config.border) << "nothing stored is on";
  EXPECT_TRUE(ctx->settings.config.autosnap);
  EXPECT_TRUE(ctx->settings.config.music);
  EXPECT_EQ(ctx->settings.sound, "on") << "the stored sound only reaches the option table";
  EXPECT_EQ(ctx->settings.lang_dir, "temp");
  EXPECT_EQ(ctx->settings.lang_path, "elsewhere/");
  EXPECT_EQ(ctx->modules.of<JigsawLayout>().yoffset, 10);
  // The layout module has a scale of its own: with no grid stored the selected size is 3x3 at
  // 0.35, yet this stays 0.65.
  EXPECT_FLOAT_EQ(ctx->modules.of<JigsawLayout>().lscalex, 0.65f);
}

TEST(Startup, SelectedGrid) {
  struct Case {
    engine::Value stored;
    int x, y, node;
    float lscalex;
    // True when a value is stored but cannot be used; an absent one gives the default without a
    // console line.
    bool complains;
  };
  // 5X4 fails on its capital letter and the number 5 on its type. Both end in the same row as no
  // value at all: 3 by 3, node 30, scale 0.35.
  const std::vector<Case> cases = {
      {"5x4", 5, 4, 25, 0.5f, false},  {engine::Value(), 3, 3, 30, 0.35f, false},
      {"4x3", 4, 3, 30, 0.45f, false}, {"7x7", 3, 3, 30, 0.35f, true},
      {"5X4", 3, 3, 30, 0.35f, true},  {5, 3, 3, 30, 0.35f, true},
  };
  ASSERT_EQ(possibleSizes().size(), 4u);
  for (const Case& c : cases) {
    const std::string what = engine::describe(c.stored);
    TestPlatform tp;
    if (!c.stored.isNull()) tp.store("selected_size", c.stored);
    ConsoleLines console;
    auto ctx = start(tp.platform);
    const GridSize& g = ctx->settings.selected_size;
    EXPECT_EQ(g.x, c.x) << what;
    EXPECT_EQ(g.y, c.y) << what;
    EXPECT_EQ(g.node, c.node) << what;
    EXPECT_FLOAT_EQ(g.lscalex, c.lscalex) << what;
    EXPECT_EQ(console.mentions("stored selected_size"), c.complains) << what;
  }
}

TEST(Startup, MusicPlaysUnlessSwitchedOff) {
  {
    TestPlatform tp;
    tp.store("music", "off");
    auto ctx = start(tp.platform);
    EXPECT_EQ(ctx->settings.music, "off");
    EXPECT_FALSE(music(tp).playing);
    // Zero plays also rules out music that was started and then stopped.
    EXPECT_EQ(music(tp).plays, 0);
  }
  // An unknown word such as loud is treated like no value: the music plays.
  for (engine::Value stored : {engine::Value(), engine::Value("on"), engine::Value("loud")}) {
    TestPlatform tp;
    if (!stored.isNull()) tp.store("music", stored);
    auto ctx = start(tp.platform);
    EXPECT_TRUE(music(tp).playing) << engine::describe(stored);
    EXPECT_NE(music(tp).file.find("Assets/Pelmo/sounds/music.mp3"), std::string::npos);
    EXPECT_EQ(music(tp).loops, -1);
  }
}

TEST(Startup, Difficulty) {
  // Hard with a capital and the boolean true both end as easy, so the stored value has to be
  // exactly the string hard to count.
  for (auto [stored, want] :
       std::vector<std::pair<engine::Value, const char*>>{{"hard", "hard"},
                                                          {"Hard", "easy"},
                                                          {"easy", "easy"},
                                                          {engine::Value(), "easy"},
                                                          {true, "easy"}}) {
    TestPlatform tp;
    if (!stored.isNull()) tp.store("dificulty", stored);
    auto ctx = start(tp.platform);
    EXPECT_EQ(ctx->settings.dificulty, want) << engine::describe(stored);
  }
}

TEST(Startup, OnADeviceAdsAndUsageGoToThePlugin) {
  TestPlatform tp;
  auto ctx = start(tp.platform);
  EXPECT_EQ(tp.ads.calls.at(0), "init");
  EXPECT_EQ(tp.ads.calls.at(1), "ainit");
  // Stops the test here when events are too few, before they are indexed below.
  ASSERT_GE(tp.ads.events.size(), 2u);
  EXPECT_EQ(tp.ads.events[0], kStartEvent) << "the start is logged before the home screen";
  // The second pair is the one that holds item_id in kStartEvent; in this event its value names
  // the home screen.
  EXPECT_EQ(tp.ads.events[1].fields.at(1).second, "Landing");
}

TEST(Startup, TheSimulatorDropsUsageEventsAndNeverOffersAnInterstitial) {
  TestPlatform tp;
  tp.native.environmentAnswer = "simulator";
  // The two refusals at the end must hold even with these three raised on the plugin.
  tp.ads.sav = tp.ads.sai = tp.ads.ami = true;
  auto ctx = start(tp.platform);
  EXPECT_TRUE(tp.ads.events.empty());
  // An empty list means that neither init nor ainit reached the plugin, unlike on a device.
  EXPECT_TRUE(tp.ads.calls.empty());
  EXPECT_FALSE(ctx->ads->hasInterstitial());
  EXPECT_FALSE(ctx->ads->canShowInterstitial());
}

TEST(Startup, DayOfInstallIsWrittenOnce) {
  TestPlatform tp;
  tp.clock = 1'700'000'123;
  // The first context is destroyed at once, so the two runs never overlap. The platform keeps its
  // preferences in between, as it would across two launches.
  start(tp.platform).reset();
  EXPECT_EQ(tp.preferences.get("day_of_install").asNumber(), 1'700'000'123);
  // A day later the clock reads 1700086523; the second start must see that a value exists and
  // leave the first one alone.
  tp.clock += 86'400;
  auto again = start(tp.platform);
  EXPECT_EQ(tp.preferences.get("day_of_install").asNumber(), 1'700'000'123);
}

TEST(Startup, OpensHomeAtOnceAndKeepsTheBarsHidden) {
  TestPlatform tp;
  auto ctx = start(tp.platform);
  EXPECT_EQ(ctx->scenes.currentSceneName(), "Scenes.landing") << "no transition, no frame needed";
  // Checked before the next line calls it; the platform has to be able to tell the current scene's
  // name once the app has started.
  ASSERT_TRUE(tp.sceneName);
  EXPECT_EQ(tp.sceneName(), "Scenes.landing");
  EXPECT_EQ(ctx->content.aspect, "wi");
  EXPECT_FLOAT_EQ(tp.runtime.display().contentWidth, 827);
  EXPECT_EQ(tp.native.statusBarHides, 1);
  // Startup may hide the bars more than once, so the later check counts from this baseline instead
  // of a fixed number.
  const int hides = tp.native.systemBarHides;
  EXPECT_GE(hides, 1);
  // Four inputs follow but just three more hides are expected, so one of them must leave the bars
  // alone. The step gives queued input a frame to be handled before the count is read.
  tp.runtime.input().system("applicationResume");
  tp.runtime.input().key("volumeUp", true);
  tp.runtime.input().key("volumeUp", false);
  tp.runtime.input().key("a", true);
  tp.runtime.step(engine::Runtime::kFrameMs);
  EXPECT_EQ(tp.native.systemBarHides, hides + 3);
  for (const StartupSound& s : StartupSoundKeys)
    EXPECT_TRUE(ctx->sound_controls->hasSound(std::string(s.key))) << s.key;
}

TEST(Startup, CheerListFromTheChosenFolder) {
  TestPlatform tp;
  tp.store("lang_dir", "temp");
  const std::string path = "Assets/Pelmo/sounds/Speech/English/cheer/data.plist";
  auto plist = [](const std::string& entries) {
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>" + entries + "</dict></plist>";
  };
  // The app starts before the list exists. Each later call looks at the file as it is at that
  // moment, so writing it anew changes the answer without a restart.
  auto ctx = start(tp.platform);
  EXPECT_FALSE(ctx->get_random_cheer()) << "no list in the temporary folder";
  ASSERT_TRUE(tp.files.makeFolders(engine::Files::Root::Temporary,
                                   "Assets/Pelmo/sounds/Speech/English/cheer"));
  tp.files.write(engine::Files::Root::Temporary, path, plist(""));
  EXPECT_FALSE(ctx->get_random_cheer()) << "a list without names counts as none";
  tp.files.write(engine::Files::Root::Temporary, path,
                 plist("<key>a</key><string>1</string><key>b</key><string>2</string><key>c</"
                       "key><string>3</string>"
                       "<key>d</key><string>4</string><key>e</key><string>5</string>"));
  // Nothing was written under stale/, so getting the names back shows that the path is set again
  // before the file is looked up, not after.
  ctx->settings.lang_path = "stale/";
  const auto names = ctx->get_random_cheer();
  ASSERT_TRUE(names);
  // The call returns the whole list of keys, a to e, without their string values; no single name
  // is picked here.
  EXPECT_EQ(*names, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
  EXPECT_EQ(ctx->settings.lang_path, "Assets/Pelmo/sounds/Speech/English/")
      << "set again at every call";
}
