// The launcher's loop. The desktop loop is the one place that reads a real
// clock: it sleeps until the next event or until the runtime has a frame with
// work, and hands the time that passed to the runtime, which draws only what
// changed. A script run reads none: it moves the virtual clock itself.
#include <SDL.h>
#include <malloc.h>

#include <cinttypes>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "desktop/FrameStats.h"
#include "desktop/Host.h"
#include "desktop/Options.h"
#include "desktop/Script.h"
#include "engine/render/Fonts.h"

namespace desktop {
namespace {

constexpr double kMaxFrameMs = 250;
// The longest the window's loop sleeps with nothing due (see runWindow).
constexpr double kLongestSleepMs = 500;
constexpr int kMouseTouchId = 1;

// SIGINT or SIGTERM, once one has come: the run then ends cleanly, with 128
// and the signal's number as its exit status.
volatile std::sig_atomic_t stopSignal = 0;

void onStopSignal(int signal) {
  stopSignal = signal;
}

void catchStopSignals() {
  stopSignal = 0;
  struct sigaction a {};
  a.sa_handler = onStopSignal;
  sigemptyset(&a.sa_mask);
  sigaction(SIGINT, &a, nullptr);
  sigaction(SIGTERM, &a, nullptr);
}

std::string num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.4f", v);
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

}  // namespace

struct Session {
  Options options;
  std::unique_ptr<engine::Runtime> runtime;
  std::unique_ptr<engine::SdlRenderer> renderer;
  engine::Resources resources;
  std::function<std::string()> sceneName;
  std::shared_ptr<void> app;  // dropped before the runtime
  bool quit = false;
  // Trace lines wait until the display line has been printed first.
  bool announced = false;
  std::vector<std::string> held;

  void traceLine(const std::string& line) {
    if (!announced) {
      held.push_back(line);
      return;
    }
    std::fprintf(stdout, "%s\n", line.c_str());
    std::fflush(stdout);
  }
  void announce() {
    if (announced || !options.trace) return;
    const engine::Display& d = runtime->display();
    announced = true;
    traceLine("0 display pixels " + std::to_string(d.pixelWidth) + "x" +
              std::to_string(d.pixelHeight) + " canvas " + num(d.contentWidth) + "x" +
              num(d.contentHeight) + " actual " + num(d.actualContentWidth) + "x" +
              num(d.actualContentHeight) + " scale " + num(d.contentScale));
    auto lines = std::move(held);
    held.clear();
    for (const auto& l : lines) traceLine(l);
  }
  void fitCanvas(float w, float h, bool tell = true) {
    renderer->setCanvas(w, h);
    runtime->display() = renderer->display();
    resources.setContentScale(renderer->contentScale());
    runtime->redraw();
    if (tell) announce();
  }
  engine::Vec2 toCanvas(int px, int py) const {
    const engine::Display& d = renderer->display();
    return {d.screenOriginX + px / d.contentScale, d.screenOriginY + py / d.contentScale};
  }
};

engine::Runtime& Host::runtime() const {
  return *s_->runtime;
}
engine::SdlRenderer& Host::renderer() const {
  return *s_->renderer;
}
const engine::Display& Host::display() const {
  return s_->runtime->display();
}
engine::Resources& Host::resources() const {
  return s_->resources;
}
const std::string& Host::resourceDir() const {
  return s_->options.resources;
}
const std::string& Host::dataDir() const {
  return s_->options.data;
}
const std::string& Host::locale() const {
  return s_->options.locale;
}
uint64_t Host::seed() const {
  return *s_->options.seed;
}
const std::string& Host::firstScene() const {
  return s_->options.scene;
}
const std::string& Host::startScript() const {
  return s_->options.start;
}
bool Host::headless() const {
  return s_->options.headless;
}
void Host::setCanvas(float w, float h) const {
  s_->fitCanvas(w, h);
}
void Host::setSceneName(std::function<std::string()> current) const {
  s_->sceneName = std::move(current);
}
void Host::quit() const {
  s_->quit = true;
}
void Host::keepAlive(std::shared_ptr<void> app) const {
  s_->app = std::move(app);
}

namespace {

// Plays a script on the virtual clock, a frame a step as a window's loop
// steps, with the renderer attached: each changed frame is drawn, so masks,
// effects, snapshots and what the app draws through the renderer happen as in
// a window. The screen itself is drawn every frame with --draw-frames, else
// only for a screenshot (Runtime::setScreenDrawn). Returns the exit status.
int playScript(Session& s, const std::vector<ScriptCommand>& commands) {
  engine::Runtime& rt = *s.runtime;
  const double frame = engine::Runtime::kFrameMs;
  auto say = [&](const std::string& details) { rt.trace().line("script", details); };
  rt.setDrawing(engine::Drawing::OnChange);
  rt.setScreenDrawn(s.options.drawFrames);
  auto pass = [&](double ms) {
    double done = 0;
    for (int i = 1; done < ms && !stopSignal; ++i) {
      const double to = std::min(ms, i * frame);
      rt.step(to - done);
      done = to;
    }
  };
  for (const ScriptCommand& c : commands) {
    if (s.quit || stopSignal) break;
    switch (c.kind) {
      case ScriptCommand::Kind::Wait:
        say("wait " + num(c.ms));
        pass(c.ms);
        break;
      case ScriptCommand::Kind::Tap:
        say("tap " + num(c.x1) + " " + num(c.y1));
        rt.input().touch(kMouseTouchId, engine::TouchPhase::Began, c.x1, c.y1);
        rt.step(frame);
        rt.input().touch(kMouseTouchId, engine::TouchPhase::Ended, c.x1, c.y1);
        rt.step(frame);
        break;
      case ScriptCommand::Kind::Drag: {
        say("drag " + num(c.x1) + " " + num(c.y1) + " " + num(c.x2) + " " + num(c.y2) + " " +
            num(c.ms));
        rt.input().touch(kMouseTouchId, engine::TouchPhase::Began, c.x1, c.y1);
        rt.step(frame);
        const int steps = std::max(1, static_cast<int>(std::lround(c.ms / frame)));
        for (int i = 1; i <= steps && !stopSignal; ++i) {
          const float t = static_cast<float>(i) / steps;
          rt.input().touch(kMouseTouchId, engine::TouchPhase::Moved, c.x1 + (c.x2 - c.x1) * t,
                           c.y1 + (c.y2 - c.y1) * t);
          rt.step(frame);
        }
        rt.input().touch(kMouseTouchId, engine::TouchPhase::Ended, c.x2, c.y2);
        rt.step(frame);
        break;
      }
      case ScriptCommand::Kind::Key:
        say("key " + c.text);
        rt.input().key(c.text, true);
        rt.step(frame);
        rt.input().key(c.text, false);
        rt.step(frame);
        break;
      case ScriptCommand::Kind::Screenshot:
        say("screenshot " + c.text);
        rt.render();
        if (!s.renderer->saveScreenshot(c.text)) {
          std::fprintf(stderr, "script line %d: cannot write the screenshot %s\n", c.line,
                       c.text.c_str());
          return 1;
        }
        break;
      case ScriptCommand::Kind::ExpectScene: {
        if (!s.sceneName) {
          std::fprintf(stderr,
                       "script line %d: expect scene %s: the app reports no current scene\n",
                       c.line, c.text.c_str());
          return 1;
        }
        const std::string now = s.sceneName();
        say("expect scene " + c.text + " (current " + now + ")");
        if (now != c.text) {
          std::fprintf(stderr, "script line %d: expected scene %s, but the current scene is %s\n",
                       c.line, c.text.c_str(), now.empty() ? "(none)" : now.c_str());
          return 1;
        }
        break;
      }
    }
  }
  return 0;
}

std::string keyName(SDL_Scancode sc) {
  switch (sc) {
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK:
      return "back";
    case SDL_SCANCODE_VOLUMEUP:
      return "volumeUp";
    case SDL_SCANCODE_VOLUMEDOWN:
      return "volumeDown";
    default:
      break;
  }
  std::string n = SDL_GetScancodeName(sc);
  for (auto& ch : n) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return n;
}

// Delivers one window event; false when the window was closed.
bool deliver(Session& s, const SDL_Event& e, bool& suspended) {
  engine::Input& in = s.runtime->input();
  switch (e.type) {
    case SDL_QUIT:
      in.system("applicationExit");
      return false;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT) {
        const engine::Vec2 p = s.toCanvas(e.button.x, e.button.y);
        in.touch(
            kMouseTouchId,
            e.type == SDL_MOUSEBUTTONDOWN ? engine::TouchPhase::Began : engine::TouchPhase::Ended,
            p.x, p.y);
      }
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.state & SDL_BUTTON_LMASK) {
        const engine::Vec2 p = s.toCanvas(e.motion.x, e.motion.y);
        in.touch(kMouseTouchId, engine::TouchPhase::Moved, p.x, p.y);
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (!e.key.repeat) in.key(keyName(e.key.keysym.scancode), e.type == SDL_KEYDOWN);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      if (!suspended) in.system("applicationSuspend");
      suspended = true;
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      if (suspended) in.system("applicationResume");
      suspended = false;
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
        s.runtime->redraw();  // the window lost (part of) its picture
      } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !suspended) {
        in.system("applicationSuspend");
        suspended = true;
      } else if (e.window.event == SDL_WINDOWEVENT_RESTORED && suspended) {
        in.system("applicationResume");
        suspended = false;
      }
      break;
    default:
      break;
  }
  return true;
}

// The window's loop: sleeps until the next event or until the runtime has a
// frame with work (Runtime::msUntilDue), steps by the real time that passed
// and draws only a changed screen. The frames thus fall on the runtime's own
// 60 a second, counted from the real clock, so they do not drift; where the
// renderer has vsync, presenting also waits for the display's refresh.
void runWindow(Session& s, FrameStats* stats) {
  engine::Runtime& rt = *s.runtime;
  rt.setDrawing(engine::Drawing::OnChange);
  const double ticksPerMs = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0;
  auto clock = [ticksPerMs] {
    return static_cast<double>(SDL_GetPerformanceCounter()) / ticksPerMs;
  };
  bool suspended = false, open = true;
  double last = clock();
  while (open && !s.quit && !stopSignal) {
    // A stop signal does not end SDL's wait: it is heard at the next wake.
    const double due = std::min(rt.msUntilDue(), kLongestSleepMs);
    const double asleep = clock();
    SDL_Event e;
    const int got =
        due <= 0 ? SDL_PollEvent(&e) : SDL_WaitEventTimeout(&e, static_cast<int>(std::ceil(due)));
    const double now = clock(), waited = now - asleep;
    if (got) {
      open = deliver(s, e, suspended);
      while (SDL_PollEvent(&e)) open = deliver(s, e, suspended) && open;
    }
    // The time asleep counts whole; busy time is capped, so that a stall (a
    // debugger, a dragged window) does not run a burst of frames.
    const double dt = waited + std::min(kMaxFrameMs, now - last - waited);
    last = now;
    const uint64_t frames = rt.frame(), drawings = rt.drawings();
    rt.step(dt);
    if (stats) stats->add(rt.frame() - frames, rt.drawings() - drawings, clock() - now);
  }
}

std::string defaultDataDir() {
  char* p = SDL_GetPrefPath("pelmo", "pelmo");
  std::string out = p ? p : "pelmo-data";
  SDL_free(p);
  while (out.size() > 1 && out.back() == '/') out.pop_back();
  return out;
}

std::string systemLocale() {
  std::string code = "en";
  if (SDL_Locale* l = SDL_GetPreferredLocales()) {
    if (l[0].language && *l[0].language) code = l[0].language;
    SDL_free(l);
  }
  return code;
}

}  // namespace

int run(int argc, char** argv, StartFn start) {
  // Large image buffers come and go with the screens: keep them in their own
  // mappings so that a freed one goes back to the system instead of leaving
  // the heap as large as the largest screen ever shown.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + std::max(argc, 0));
  std::string error;
  auto parsed = Options::parse(args, &error);
  if (!parsed) {
    std::fprintf(stderr, "pelmo: %s\n%s", error.c_str(), Options::usage());
    return 2;
  }
  if (parsed->help) {
    std::fputs(Options::usage(), stdout);
    return 0;
  }
  // Folders that are not there or not folders are refused as the other bad
  // options are (the data folder is made when it is not there yet).
  std::error_code ec;
  namespace fs = std::filesystem;
  if (!parsed->resources.empty() && !fs::is_directory(parsed->resources, ec)) {
    std::fprintf(stderr, "pelmo: --resources names no folder: %s\n", parsed->resources.c_str());
    return 2;
  }
  if (!parsed->data.empty() && fs::exists(parsed->data, ec) &&
      !fs::is_directory(parsed->data, ec)) {
    std::fprintf(stderr, "pelmo: --data names a file, not a folder: %s\n", parsed->data.c_str());
    return 2;
  }
  std::vector<ScriptCommand> script;
  if (!parsed->script.empty()) {
    if (fs::is_directory(parsed->script, ec)) {
      std::fprintf(stderr, "pelmo: the script %s is a folder, not a file\n",
                   parsed->script.c_str());
      return 2;
    }
    std::ifstream in(parsed->script, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "pelmo: cannot read the script %s\n", parsed->script.c_str());
      return 2;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    auto commands = parseScript(ss.str(), &error);
    if (!commands) {
      std::fprintf(stderr, "pelmo: %s: %s\n", parsed->script.c_str(), error.c_str());
      return 2;
    }
    script = std::move(*commands);
  }

  // The launcher stops on SIGINT and SIGTERM itself: SDL's own handlers
  // would turn them into a quit event that a script run never reads.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  catchStopSignals();
  const bool headless = parsed->headless;
  if (SDL_Init(headless ? 0 : SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "pelmo: cannot start SDL: %s\n", SDL_GetError());
    return 1;
  }
  auto s = std::make_unique<Session>();
  s->options = std::move(*parsed);
  Options& o = s->options;
  if (o.resources.empty()) o.resources = PELMO_DEFAULT_RESOURCES;
  if (o.data.empty()) o.data = defaultDataDir();
  if (o.locale.empty()) o.locale = systemLocale();
  if (!o.seed) o.seed = SDL_GetPerformanceCounter();  // a different game each run unless asked
  std::filesystem::create_directories(o.data, ec);

  SDL_Window* window = nullptr;
  engine::SdlRenderer::WindowPlan plan;
  if (!headless) {
    // Made once, at its size, for the renderer it keeps; shown with its first frame.
    plan = engine::SdlRenderer::planWindow();
    window = SDL_CreateWindow("Pelmo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                              o.height, plan.windowFlags | SDL_WINDOW_HIDDEN);
    if (!window) {
      std::fprintf(stderr, "pelmo: cannot open a window (%s); try --headless\n", SDL_GetError());
      SDL_Quit();
      return 1;
    }
  }
  int status = 0;
  {
    s->runtime = std::make_unique<engine::Runtime>(*o.seed);
    s->renderer = window ? std::make_unique<engine::SdlRenderer>(window, plan)
                         : std::make_unique<engine::SdlRenderer>(o.width, o.height);
    if (!s->renderer->ok()) {
      std::fprintf(stderr, "pelmo: cannot draw: %s\n", SDL_GetError());
      return 1;
    }
    if (o.trace)
      s->runtime->trace().setSink([ss = s.get()](const std::string& l) { ss->traceLine(l); });
    s->resources.setRoot(o.resources);
    engine::Fonts::shared().setResourceRoot(o.resources);
    s->runtime->setRenderer(s->renderer.get());
    const bool scripted = !script.empty() || !o.script.empty();
    if (window && scripted) s->renderer->keepFrames();  // for its screenshots
    // The screen's own size until the app sets its canvas.
    s->fitCanvas(static_cast<float>(o.width), static_cast<float>(o.height), false);
    Host host(*s);
    if (start) start(host);
    s->announce();
    s->runtime->render();
    if (window) SDL_ShowWindow(window);

    if (scripted) {
      status = playScript(*s, script);
      if (window) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
      }
    } else if (window) {
      FrameStats stats;
      runWindow(*s, o.frameStats ? &stats : nullptr);
      if (o.frameStats) {
        std::fprintf(stdout, "%s (%s%s)\n", stats.report().c_str(), s->renderer->name(),
                     s->renderer->vsync() ? ", vsync" : "");
        std::fflush(stdout);
      }
    }
    // Headless without a script: the first frame is drawn, and that is all.
    if (stopSignal) {
      std::fprintf(stderr, "pelmo: stopped by %s\n", stopSignal == SIGINT ? "SIGINT" : "SIGTERM");
      status = 128 + stopSignal;
    }
    s->sceneName = nullptr;
    s->app.reset();
    s->runtime->setRenderer(nullptr);
    s->renderer.reset();
    s->runtime.reset();
  }
  if (window) SDL_DestroyWindow(window);
  SDL_Quit();
  return status;
}

}  // namespace desktop
