// The race stores the coin total at every coin. Killed at any moment, the app
// leaves a preference file that reads whole, and the total it holds never
// goes down from one run to the next. Each run goes on from what the last one
// left (the same data folder), plays the race of the integration script and
// is killed with SIGKILL after a random wait. PELMO_KILLS sets the number of
// runs (a few by default; scripts/kill-race.sh runs 50 and prints the totals).
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "engine/storage/Preferences.h"
#include "tests/engine/storage/TempFolder.h"

namespace {
namespace fs = std::filesystem;

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Starts the race script in `data`.
pid_t startRace(const fs::path& data, const std::string& script) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    std::freopen("/dev/null", "w", stdout);
    std::freopen("/dev/null", "w", stderr);
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The script's screenshots go beside the data folder.
    if (::chdir(data.parent_path().c_str()) != 0) ::_exit(126);
    ::execl(PELMO_BINARY, PELMO_BINARY, "--headless", "--resources", PELMO_TEST_RESOURCES, "--data",
            data.c_str(), "--script", script.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  return pid;
}

// How long a whole run of the script takes on this machine and build (a
// sanitizer build is several times slower), in milliseconds.
int wholeRunMs(const fs::path& data, const std::string& script) {
  const auto start = std::chrono::steady_clock::now();
  ::waitpid(startRace(data, script), nullptr, 0);
  return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::steady_clock::now() - start)
                              .count());
}

// Starts the race script in `data` and kills it after `ms`. True when it was
// still running then (a run that had ended by itself is not a kill).
bool raceAndKill(const fs::path& data, const std::string& script, int ms) {
  const pid_t pid = startRace(data, script);
  ::usleep(static_cast<useconds_t>(ms) * 1000);
  const bool running = ::waitpid(pid, nullptr, WNOHANG) == 0;
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  return running;
}

}  // namespace

TEST(KilledRace, LeavesAWholeFileAndATotalThatNeverGoesDown) {
  const char* env = std::getenv("PELMO_KILLS");
  const int runs = env ? std::atoi(env) : 6;
  engine::testing::TempFolder dir;
  const fs::path data = dir.path / "data";
  const std::string script = PELMO_TEST_SOURCE_DIR "/tests/integration/racing_round_trip.txt";
  // The kills fall anywhere in a run, whatever the machine's speed: a first
  // run to its end says how long one takes (and stores what it collects).
  const int whole = wholeRunMs(data, script);
  std::mt19937 random(20270105);
  std::uniform_int_distribution<int> wait(whole / 10, whole * 9 / 10);
  const fs::path file = data / "preferences.json";
  double last = 0;
  if (const auto stored = engine::Preferences::decode(readFile(file), file.string()))
    if (const engine::Value& t = (*stored)["game_config"]["global_coin_count"]; t.isNumber())
      last = t.asNumber();
  int killed = 0;
  std::string totals = " " + std::to_string(static_cast<long long>(last));
  for (int run = 0; run < runs; ++run) {
    const int ms = wait(random);
    killed += raceAndKill(data, script, ms);
    const auto stored = engine::Preferences::decode(readFile(file), file.string());
    ASSERT_TRUE(stored) << "run " << run << ", killed after " << ms << " ms";
    const engine::Value& total = (*stored)["game_config"]["global_coin_count"];
    if (total.isNull()) continue;  // not yet in the race
    ASSERT_TRUE(total.isNumber());
    EXPECT_GE(total.asNumber(), last) << "run " << run << ", killed after " << ms << " ms";
    last = total.asNumber();
    totals += " " + std::to_string(static_cast<long long>(last));
  }
  std::printf("killed %d of %d runs; the totals seen:%s\n", killed, runs, totals.c_str());
  EXPECT_GT(killed, 0) << "no run was still going when it was killed";
  EXPECT_GT(last, 0) << "no coin was ever stored";
}
