// What the app reads from and keeps in the preference store: a change never
// waits for the disk and reaches it at a suspend, and every stored value that
// is read as something else than it says is named on the console.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <thread>

#include "app/Classes/Games/Racing/GameConfig.h"
#include "app/main.h"
#include "components_fixture.h"
#include "engine/data/Json.h"
#include "main_test_platform.h"
#include "tests/engine/data/ConsoleCapture.h"

using apptest::TestPlatform;
using engine::Value;

namespace {

std::string fileText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

// The disk is slow: a write waits until a helper lets it go, a while later.
// The store returns at once; the suspend waits until the write is done.
TEST(StoredData, ASuspendPutsWhatIsNotYetWrittenOnTheDisk) {
  TestPlatform tp;
  auto ctx = app::start(tp.platform);
  tp.runtime.step(500);
  ASSERT_TRUE(tp.preferences.flush());
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  tp.preferences.setBeforeRename([released](const std::filesystem::path&) {
    released.wait();
    return true;
  });
  ctx->settings.store("more_apps_count", 7);
  EXPECT_EQ(Value::Type::Number, tp.preferences.get("more_apps_count").type());
  std::thread disk([&release] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    release.set_value();
  });
  tp.runtime.input().system("applicationSuspend");
  tp.runtime.step(engine::Runtime::kFrameMs);
  // Read straight after the suspend's frame, with no flush of the test's own.
  const auto stored = engine::parseJson(fileText(tp.preferences.file()), "preferences");
  disk.join();
  ASSERT_TRUE(stored);
  EXPECT_EQ((*stored)["more_apps_count"], Value(7)) << "written before the app is suspended";
}

// Read as they always were, but not silently.
TEST(StoredData, ValuesReadAsSomethingElseAreNamed) {
  struct Case {
    const char* key;
    Value stored;
    const char* line;
  };
  const Case cases[] = {
      {"overlay", Value("yes"), "overlay \"yes\" is neither \"on\" nor \"off\", read as on"},
      {"music", Value("On"), "music \"On\" is neither \"on\" nor \"off\", read as on"},
      {"dificulty", Value("medium"), "dificulty \"medium\" is neither \"easy\" nor \"hard\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    TestPlatform tp;
    tp.store(c.key, c.stored);
    engine::testing::ConsoleCapture console;
    auto ctx = app::start(tp.platform);
    EXPECT_TRUE(console.contains(c.line));
    EXPECT_TRUE(ctx->settings.config.overlay);
    EXPECT_EQ(ctx->settings.dificulty, "easy");
  }
  // Values as they should be say nothing.
  TestPlatform tp;
  tp.store("overlay", "off");
  tp.store("dificulty", "hard");
  engine::testing::ConsoleCapture console;
  auto ctx = app::start(tp.platform);
  EXPECT_FALSE(console.contains("settings:"));
  EXPECT_EQ(ctx->settings.dificulty, "hard");
}

TEST(StoredData, ARecordReadAsSomethingElseIsNamed) {
  struct Case {
    Value total, car;
    double readTotal;
    const char* line;
  };
  const Case cases[] = {
      {Value(-12), Value(2), 12, "coin total -12 is below 0; counting from 12"},
      {Value(40), Value("Car2"), 40, "selected_car \"Car2\" is not a number; read as 1"},
  };
  for (const Case& c : cases) {
    comptest::Components k;
    Value r = Value::table();
    r.set("global_coin_count", c.total);
    r.set("selected_car", c.car);
    k.p.store(app::GameConfig::kKey, r);
    engine::testing::ConsoleCapture console;
    const auto& config = k.ctx->modules.of<app::GameConfig>();
    EXPECT_EQ(config.global_coin_count, c.readTotal);
    EXPECT_TRUE(console.contains(c.line)) << c.line;
  }
}
