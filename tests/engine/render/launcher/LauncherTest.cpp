/*
 * Checks the launcher at three levels: the parsers for the command line and for scripts called
 * directly, the built binary run as a separate process, and the launcher's run function called
 * inside the test process. Tests of whole runs work in a temporary folder of their own, where they
 * write a script, play it headless, and then look at the exit status, the captured output and the
 * screenshot files. Most of them start the binary through a shell that captures its output in
 * files. The signal test forks its own child because it needs the process id, and the drawing test
 * stays in the process to read the runtime's counters.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "desktop/Host.h"
#include "desktop/Options.h"
#include "desktop/Script.h"
#include "desktop/Showcase.h"

namespace desktop {
namespace {

TEST(Options, ReadsEveryOptionAndRejectsBadOnes) {
  std::string error;
  auto o = Options::parse({"--size", "1024x768", "--resources", "/r", "--data", "/d", "--locale",
                           "fr", "--seed", "42", "--headless", "--script", "s.txt", "--trace",
                           "--frame-stats", "--scene", "Scenes.landing", "--start", "old"},
                          &error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->width, 1024);
  EXPECT_EQ(o->height, 768);
  EXPECT_EQ(o->resources, "/r");
  EXPECT_EQ(o->data, "/d");
  EXPECT_EQ(o->locale, "fr");
  EXPECT_EQ(o->seed, 42u);
  EXPECT_TRUE(o->headless && o->trace && o->frameStats);
  EXPECT_EQ(o->script, "s.txt");
  EXPECT_EQ(o->scene, "Scenes.landing");
  EXPECT_EQ(o->start, "old");
  auto defaults = Options::parse({}, &error);
  ASSERT_TRUE(defaults);
  EXPECT_EQ(defaults->width, 1280);
  EXPECT_EQ(defaults->height, 720);
  EXPECT_FALSE(defaults->seed);
  EXPECT_FALSE(defaults->frameStats);
  // Covers missing values, empty values, malformed or negative numbers and unknown words. A size
  // needs both sides in decimal and above zero, so 0x10 fails as a width of 0 and not as a
  // hexadecimal number.
  const std::vector<std::vector<std::string>> bad = {
      {"--size"},        {"--size", "100"}, {"--size", "0x10"},  {"--size", "10x-3"},
      {"--size", "axb"}, {"--seed", "-1"},  {"--seed", "x"},     {"--script"},
      {"--bogus"},       {"--script", ""},  {"--resources", ""}, {"--data", ""},
      {"--scene"},       {"--start", "new"}};
  for (const auto& args : bad) {
    // Emptied before each parse, so that a message left from the case before cannot satisfy the
    // check that this one explains itself.
    error.clear();
    EXPECT_FALSE(Options::parse(args, &error)) << args[0];
    EXPECT_FALSE(error.empty());
  }
}

TEST(Script, ReadsCommandsAndPointsAtTheBadLine) {
  std::string error;
  auto s = parseScript(
      "# a comment\n\nwait 500\ntap 10 20.5\ndrag 1 2 3 4 250\nkey back\nscreenshot out/a "
      "b.png\nexpect scene "
      "Scenes.landing\n",
      &error);
  ASSERT_TRUE(s) << error;
  ASSERT_EQ(s->size(), 6u);
  using K = ScriptCommand::Kind;
  EXPECT_EQ((*s)[0].kind, K::Wait);
  EXPECT_EQ((*s)[0].ms, 500);
  EXPECT_EQ((*s)[0].line, 3);
  EXPECT_EQ((*s)[1].y1, 20.5f);
  EXPECT_EQ((*s)[2].x2, 3);
  EXPECT_EQ((*s)[2].ms, 250);
  EXPECT_EQ((*s)[3].text, "back");
  // A screenshot's name is the rest of its line, so the space in it is kept.
  EXPECT_EQ((*s)[4].text, "out/a b.png");
  EXPECT_EQ((*s)[5].text, "Scenes.landing");
  for (const char* bad :
       {"wait", "wait -5", "wait x", "tap 1", "tap 1 2 3", "drag 1 2 3 4", "jump 3", "key",
        "screenshot", "expect scene", "expect sound x", "wait 1e400"}) {
    error.clear();
    EXPECT_FALSE(parseScript(std::string("wait 1\n") + bad + "\n", &error)) << bad;
    EXPECT_NE(error.find("line 2"), std::string::npos) << bad << ": " << error;
  }
  // Times are whole milliseconds, ten minutes at most: a wait of 1e18 ms never ends.
  EXPECT_TRUE(parseScript("wait 600000\ndrag 1 2 3 4 600000\nwait 0\n", &error)) << error;
  // These are one past the limit, far past it, fractions, and words that a floating-point parser
  // may accept as numbers. Each must give the message with the range, for a drag's duration as for
  // a wait.
  for (const char* bad : {"wait 1e18", "wait 600001", "wait 2.5", "wait inf", "wait nan",
                          "drag 1 2 3 4 1e18", "drag 1 2 3 4 0.5"}) {
    error.clear();
    EXPECT_FALSE(parseScript(std::string("wait 1\n") + bad + "\n", &error)) << bad;
    EXPECT_NE(error.find("line 2"), std::string::npos) << bad << ": " << error;
    EXPECT_NE(error.find("whole number of milliseconds from 0 to 600000"), std::string::npos)
        << bad << ": " << error;
  }
}

struct RunResult {
  int status = -1;
  std::string out, err;
};

// Runs the pelmo binary with the arguments, in dir.
RunResult runPelmo(const std::string& dir, const std::string& args) {
  // The cd comes first, so relative names in args, the two output files and a relative binary path
  // all resolve from dir. The arguments are left unquoted for the shell to split, which also lets
  // a caller pass an empty argument as ''. The folder itself is in single quotes and so must not
  // contain one.
  const std::string cmd = "cd '" + dir + "' && '" PELMO_BINARY "' " + args + " >out.txt 2>err.txt";
  RunResult r;
  const int raw = std::system(cmd.c_str());
  // The raw value is a wait status, not an exit code. The status stays -1 when the shell could not
  // be started or did not exit normally.
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  auto slurp = [&](const char* name) {
    std::ifstream in(dir + "/" + name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  };
  r.out = slurp("out.txt");
  r.err = slurp("err.txt");
  return r;
}

// A file that is absent or empty gives an empty string, so check that a screenshot is not empty
// before comparing it with another: two missing files would be equal.
std::string slurpFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class Launcher : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name and the process id keep tests that run at the same time out of each other's
    // folders. Anything left there by an earlier process with the same id is removed before use.
    dir_ = std::filesystem::temp_directory_path() /
           ("pelmo-launcher-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
            std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  void write(const std::string& name, const std::string& text) const {
    std::ofstream(path(name)) << text;
  }
  std::filesystem::path dir_;
};

// The trace must match as well as the image, so timing and random choices have to come from the
// script and the seed. In its first line the scale is pixels over canvas units: 1280 / 960 = 720 /
// 540 = 1.3333.
TEST_F(Launcher, AScriptRunsTheSameWayTwiceForTheSameSeed) {
  write("play.txt",
        "wait 300\ntap 100 500\ntap 600 520\ndrag 880 470 700 500 300\nwait 250\nkey back\n"
        "screenshot shot.png\nexpect scene showcase\n");
  const std::string args = "--showcase --headless --trace --seed 7 --data data --script play.txt";
  const RunResult first = runPelmo(dir_.string(), args);
  ASSERT_EQ(first.status, 0) << first.err;
  const std::string png1 = slurpFile(path("shot.png"));
  // Without this, a second run that wrote no screenshot would be compared with the first run's
  // file and pass.
  std::filesystem::remove(path("shot.png"));
  const RunResult second = runPelmo(dir_.string(), args);
  ASSERT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(first.out, second.out);
  EXPECT_FALSE(png1.empty());
  EXPECT_EQ(png1, slurpFile(path("shot.png")));
  // The first line tells the screen and the canvas; the taps made dots.
  EXPECT_EQ(
      first.out.rfind("0 display pixels 1280x720 canvas 960x540 actual 960x540 scale 1.3333\n", 0),
      0u)
      << first.out;
  EXPECT_NE(first.out.find("event dot 2"), std::string::npos) << first.out;
  EXPECT_NE(first.out.find("script screenshot shot.png"), std::string::npos);
  // Another seed gives other dots.
  const RunResult other =
      runPelmo(dir_.string(), "--showcase --headless --seed 8 --script play.txt");
  ASSERT_EQ(other.status, 0) << other.err;
  // The second run's file is still in place, so a run that wrote none would leave an image equal
  // to png1 and fail here.
  EXPECT_NE(png1, slurpFile(path("shot.png")));
}

TEST_F(Launcher, ExpectSceneFailsTheRunWithAClearMessage) {
  write("expect.txt", "wait 100\nexpect scene Scenes.landing\nscreenshot never.png\n");
  const RunResult r =
      runPelmo(dir_.string(), "--showcase --headless --seed 1 --script expect.txt --size 320x240");
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.err.find("line 2: expected scene Scenes.landing, but the current scene is showcase"),
            std::string::npos)
      << r.err;
  // A failed expectation ends the script, so the screenshot after it is not taken.
  EXPECT_FALSE(std::filesystem::exists(path("never.png")));
}

TEST_F(Launcher, BadCommandLinesAndScriptsExitNonZero) {
  write("bad.txt", "wait 10\nfly away\n");
  write("forever.txt", "wait 1e18\n");
  std::filesystem::create_directories(path("folder"));
  struct Case {
    const char* args;
    const char* says;
  };
  // The names are relative to the test's folder. The file bad.txt serves both as a script with a
  // bad second line and as a file given where a folder is needed.
  for (const Case c : {Case{"--headless --script bad.txt", "line 2"},
                       Case{"--headless --script nope.txt", "nope.txt"},
                       Case{"--headless --script forever.txt", "line 1"},
                       Case{"--headless --script folder", "folder, not a file"},
                       Case{"--headless --script ''", "--script needs a file"},
                       Case{"--headless --resources nowhere", "no folder: nowhere"},
                       Case{"--headless --resources bad.txt", "no folder: bad.txt"},
                       Case{"--headless --data bad.txt", "not a folder: bad.txt"},
                       Case{"--size 12", "--size"}, Case{"--frobnicate", "unknown option"}}) {
    const RunResult r = runPelmo(dir_.string(), c.args);
    // Status 2 is the one for a command line or script that is refused before it plays.
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << ": " << r.err;
  }
  // Headless with no script: one frame, then a clean exit.
  EXPECT_EQ(runPelmo(dir_.string(), "--headless --seed 1 --data data --size 64x48").status, 0);
}

TEST_F(Launcher, AStopSignalEndsAHeadlessScriptCleanlyWithANonZeroStatus) {
  // Hours of the virtual clock: without the signal the run goes on for minutes.
  std::string longWaits;
  // Each wait is the longest the parser accepts: 200 x 600000 ms is 120,000,000 ms, over 33 hours.
  for (int i = 0; i < 200; ++i) longWaits += "wait 600000\n";
  write("long.txt", longWaits);
  for (const int sig : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(sig);
    int out[2], err[2];
    ASSERT_EQ(::pipe(out), 0);
    ASSERT_EQ(::pipe(err), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // The child sends its output into the pipes and becomes the launcher. If that fails it leaves
    // through _exit, so it neither goes on as a second copy of the tests nor runs their exit
    // handlers.
    if (pid == 0) {
      ::chdir(dir_.c_str());
      ::dup2(out[1], 1);
      ::dup2(err[1], 2);
      ::execl(PELMO_BINARY, PELMO_BINARY, "--showcase", "--headless", "--trace", "--seed", "1",
              "--data", "data", "--script", "long.txt", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    // The first trace line comes once the run has started.
    char c = 0;
    // This also stops at the end of the stream. That can come because the parent has closed its
    // own write end, so a child that dies before printing does not block the test here.
    while (::read(out[0], &c, 1) == 1 && c != '\n') {
    }
    ::kill(pid, sig);
    int raw = 0;
    bool ended = false;
    for (int waited = 0; waited < 1000 && !ended; ++waited) {  // ten seconds at most
      // With WNOHANG the call returns 0 while the child runs and its id once it has ended, so the
      // loop can give up in time.
      ended = ::waitpid(pid, &raw, WNOHANG) == pid;
      if (!ended) ::usleep(10000);
    }
    // A child that ignored the signal is killed and reaped here. Otherwise it would outlive the
    // test, and the read of its error output below would wait for it.
    if (!ended) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &raw, 0);
    }
    std::string said;
    char buf[256];
    for (ssize_t n; (n = ::read(err[0], buf, sizeof buf)) > 0;) said.append(buf, size_t(n));
    ::close(out[0]);
    ::close(err[0]);
    // The checks that can leave the test come after the child is reaped and the pipes are closed,
    // so a failure leaves neither behind.
    ASSERT_TRUE(ended) << "the run went on after the signal";
    ASSERT_TRUE(WIFEXITED(raw)) << "it ends by itself, not by the signal";
    // The shell's convention for signals, but as a normal exit code: 143 for SIGTERM (15) and 130
    // for SIGINT (2).
    EXPECT_EQ(WEXITSTATUS(raw), 128 + sig);
    EXPECT_NE(said.find(sig == SIGTERM ? "stopped by SIGTERM" : "stopped by SIGINT"),
              std::string::npos)
        << said;
  }
}

TEST_F(Launcher, AScriptDrawsItsFramesAndTheScreenAtItsScreenshotsOrEveryFrame) {
  std::string script;
  for (int i = 0; i < 300; ++i) script += "wait 1\n";
  script += "tap 100 500\ndrag 880 470 700 500 300\nkey back\nscreenshot shot.png\nwait 500\n";
  write("waits.txt", script);
  struct Drawn {
    uint64_t frames = 0, screens = 0;
  };
  // Counted as the app goes, before the runtime does.
  struct Counted {
    Host host;
    Drawn& drawn;
    // Runs twice for each play: first for the temporary that make_shared copies from, then for the
    // copy the host keeps, whose later counts replace the early ones. It writes through a
    // reference, so drawn must outlive the run.
    ~Counted() { drawn = {host.runtime().drawings(), host.runtime().screenDrawings()}; }
  };
  auto play = [&](const std::string& extra) {
    Drawn drawn;
    const std::string data = path("data"), file = path("waits.txt");
    std::vector<std::string> args = {"pelmo",  "--headless", "--seed",   "7",
                                     "--data", data,         "--script", file};
    // Added before the pointers are taken, because growing args may move its strings and leave
    // argv pointing at freed memory.
    if (!extra.empty()) args.push_back(extra);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    const std::string cwd = std::filesystem::current_path().string();
    // The script names its screenshot by a relative path, so the run needs this folder as the
    // current one. That setting belongs to the whole process, so it is put back before the tests
    // go on.
    std::filesystem::current_path(dir_);
    const int status = run(static_cast<int>(argv.size()), argv.data(), [&](const Host& host) {
      startShowcase(host);
      host.keepAlive(std::make_shared<Counted>(Counted{host, drawn}));
    });
    std::filesystem::current_path(cwd);
    EXPECT_EQ(status, 0) << extra;
    return drawn;
  };
  // Each changed frame is drawn; the screen only for the first frame and the screenshot.
  const Drawn some = play("");
  // The script has over 300 commands, yet the screen is drawn twice: a wait that changes nothing
  // must not cost a drawing.
  EXPECT_EQ(some.screens, 2u) << "the first frame and the screenshot's";
  EXPECT_GT(some.frames, 20u) << "the tap's and the drag's frames";
  const std::string shot = slurpFile(path("shot.png"));
  EXPECT_FALSE(shot.empty());
  // With --draw-frames the screen is drawn with every frame, and the screenshot is the same.
  std::filesystem::remove(path("shot.png"));
  const Drawn every = play("--draw-frames");
  EXPECT_EQ(every.screens, every.frames);
  // The same seed and script change the same frames, so the option may only affect when the screen
  // is drawn, not how many frames there are.
  EXPECT_EQ(every.frames, some.frames);
  EXPECT_EQ(slurpFile(path("shot.png")), shot);
}

}  // namespace
}  // namespace desktop
