#!/usr/bin/env python3
"""The app in a real window, as a child meets it: under Xvfb, drawn in software, driven by real X
input (XTest: the mouse is the finger, Escape the back key). One visit a run:

    play_window.py --pelmo PATH --size WxH --visit NAME [--work DIR]

A visit starts the app on the home screen (the ball game, which no card opens, on its own
screen), opens its activity the way a child does and plays it a little; a game is also paused
and resumed by the back key and by its pause button. It then goes home and leaves the app with
the back key. The run passes when the app exits 0 by itself, with no sanitizer report and every
screen reached in time (the trace tells which screen is shown).

Each run has an X server of its own: Xvfb picks a free display number (-displayfd), so that runs
in parallel do not meet. PELMO_WINDOW_DISPLAYS="13 19" makes it take the first free one of
those numbers instead (waiting for one to come free), on a machine whose displays are shared
out. Exit status 77 (skipped) when there is no Xvfb or no X libraries to drive it with.
"""
import argparse
import ctypes
import ctypes.util
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from xtest import ESCAPE, XTest  # noqa: E402

SKIPPED = 77
HOME = "Scenes.landing"
PAUSE_BUTTON = (38, 39)
# The pause dialog's Resume: the third of three buttons, the second of two (no Replay).
RESUME = (525.6, 316.2)
RESUME_WITHOUT_REPLAY = (479, 316.2)

SANITIZER = re.compile(r"ERROR: (Address|Leak|Thread|Memory)Sanitizer|runtime error:|"
                       r"SUMMARY: UndefinedBehaviorSanitizer")


def dialog_buttons(resume):
    """The pause dialog's buttons where Resume lies there: Home, Replay, Resume or Home, Resume."""
    return 3 if resume == RESUME else 2


class Failure(Exception):
    pass


def ending(status):
    """How a process with this return code ended, in words."""
    if status < 0:
        return f"killed by {signal.Signals(-status).name}"
    return f"exited with {status}"


class XInput(XTest):
    """A finger and a back key through XTest, in canvas coordinates."""

    def __init__(self, display, scale):
        super().__init__(display, scale)
        if not self.opened():
            raise Failure(f"cannot open the display {display}")

    def tap(self, x, y):
        self.move(x, y)
        time.sleep(0.05)
        self.button(True)
        time.sleep(0.05)
        self.button(False)

    def drag(self, x1, y1, x2, y2, ms):
        """Pressed at the first point, moved to the second over ms, released there."""
        self.move(x1, y1)
        time.sleep(0.05)
        self.button(True)
        start = time.monotonic()
        while (t := (time.monotonic() - start) * 1000 / max(ms, 1)) < 1:
            self.move(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t)
            time.sleep(0.01)
        self.move(x2, y2)
        time.sleep(0.05)
        self.button(False)

    def back(self):
        self.key(ESCAPE, True)
        time.sleep(0.05)
        self.key(ESCAPE, False)


class Xvfb:
    """An X server of its own, the size of the window, so that the window lies at its origin."""

    def __init__(self, width, height):
        args = ["-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp", "-noreset"]
        wanted = os.environ.get("PELMO_WINDOW_DISPLAYS", "").split()
        self.proc = None
        if wanted:
            # Runs in parallel wait for one of the numbers to come free.
            end = time.monotonic() + 600
            while time.monotonic() < end:
                for n in wanted:
                    if os.path.exists(f"/tmp/.X{n}-lock"):
                        continue
                    proc = subprocess.Popen(["Xvfb", f":{n}"] + args, stdout=subprocess.DEVNULL,
                                            stderr=subprocess.DEVNULL)
                    if self._ready(n, proc):
                        self.proc, self.display = proc, f":{n}"
                        return
                time.sleep(0.5)
            raise Failure(f"no display of PELMO_WINDOW_DISPLAYS ({' '.join(wanted)}) came free")
        read, write = os.pipe()
        self.proc = subprocess.Popen(["Xvfb", "-displayfd", str(write)] + args, pass_fds=[write],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as f:
            number = f.readline().strip()
        if not number:
            raise Failure("Xvfb did not start")
        self.display = f":{number}"

    @staticmethod
    def _ready(n, proc):
        """Whether the server started on :n is up and is this one (its lock holds its pid)."""
        for _ in range(100):
            if proc.poll() is not None:
                return False
            try:
                with open(f"/tmp/.X{n}-lock") as f:
                    mine = int(f.read().strip() or 0) == proc.pid
            except (OSError, ValueError):
                mine = False
            if mine and os.path.exists(f"/tmp/.X11-unix/X{n}"):
                return True
            time.sleep(0.05)
        proc.kill()
        proc.wait()
        return False

    def close(self):
        if self.proc and self.proc.poll() is None:
            self.proc.terminate()
            self.proc.wait(timeout=10)


class App:
    """The app's process in the window, its trace read as it comes."""

    def __init__(self, args, display, data, scene=None):
        env = dict(os.environ, DISPLAY=display, SDL_RENDER_DRIVER="software",
                   SDL_AUDIODRIVER="dummy")
        env.pop("SDL_VIDEODRIVER", None)  # the test's headless default
        # What the system's libraries keep until the end is not the app's leak.
        suppressions = os.path.join(os.path.dirname(os.path.abspath(__file__)), "lsan.supp")
        env["LSAN_OPTIONS"] = ":".join(o for o in (os.environ.get("LSAN_OPTIONS"),
                                                   f"suppressions={suppressions}") if o)
        cmd = [args.pelmo, "--size", args.size, "--seed", "3", "--locale", "en", "--data", data,
               "--trace"]
        if scene:
            cmd += ["--scene", scene]
        self.err = tempfile.TemporaryFile(mode="w+")
        self.proc = subprocess.Popen(cmd, env=env, stdout=subprocess.PIPE, stderr=self.err,
                                     text=True)
        self.lines = []
        self.ended = False  # the trace has ended: the app is gone
        self.seen = threading.Condition()
        threading.Thread(target=self._read, daemon=True).start()
        self.at = 0  # trace lines before this one are what came before the last wait
        self.wait_for(r"^0 display pixels ", 60)
        m = re.search(r" scale ([\d.]+)$", self.lines[0])
        self.scale = float(m[1])

    def _read(self):
        for line in self.proc.stdout:
            with self.seen:
                self.lines.append(line.rstrip("\n"))
                self.seen.notify_all()
        with self.seen:
            self.ended = True
            self.seen.notify_all()

    def stderr(self):
        self.err.seek(0)
        return self.err.read()

    def wait_for(self, pattern, timeout=30, since=0):
        """Waits for a trace line after the last one waited for (and from `since` on) that
        matches the pattern."""
        want = re.compile(pattern)
        end = time.monotonic() + timeout
        with self.seen:
            self.at = max(self.at, since)
            while True:
                for i in range(self.at, len(self.lines)):
                    if want.search(self.lines[i]):
                        self.at = i + 1
                        return self.lines[i]
                self.at = len(self.lines)
                if self.ended:
                    raise Failure(f"the app ended ({ending(self.proc.wait())}) before a trace "
                                  f"line matching \"{pattern}\"")
                left = end - time.monotonic()
                if left <= 0:
                    raise Failure(f"no trace line matching \"{pattern}\" in {timeout} s")
                self.seen.wait(min(left, 0.2))

    def scene(self, name, timeout=30):
        self.wait_for(r"^\d+ scene " + re.escape(name) + "$", timeout)

    def alive(self):
        if self.proc.poll() is not None:
            raise Failure(f"the app ended: {ending(self.proc.returncode)}")

    def mark(self):
        """Where the trace stands now, for said()."""
        with self.seen:
            return len(self.lines)

    def said(self, pattern, since=0):
        """Whether a trace line from `since` on matches the pattern."""
        with self.seen:
            return any(re.search(pattern, l) for l in self.lines[since:])


def open_dialog(app, action, how, buttons):
    """Does what opens the pause dialog and waits until it shows: its buttons slide in one after
    the other, each with a sound, and take touches once they move."""
    since = app.mark()
    action()
    try:
        for _ in range(buttons):
            app.wait_for(r"^\d+ sound play \d+ .*/slide\.mp3$", 10, since)
    except Failure as f:
        raise Failure(f"no pause dialog opened by {how} ({f})")
    time.sleep(0.5)  # the last one is about in its place
    app.alive()


def pause_and_resume(app, x, has_pause_button, resume):
    """Paused by the back key and resumed; paused by the pause button and resumed. Each time the
    dialog must open, and Resume must close it (or the pause button would open another)."""
    buttons = dialog_buttons(resume)
    open_dialog(app, x.back, "the back key", buttons)
    x.tap(*resume)
    time.sleep(0.8)
    if has_pause_button:
        open_dialog(app, lambda: x.tap(*PAUSE_BUTTON), "the pause button", buttons)
        x.tap(*resume)
        time.sleep(0.8)
    app.alive()
    if app.said(r" console go  back$"):
        raise Failure("a pause dialog was opened over one still open: Resume did not close it")


def leave_game(app, x, buttons):
    """The back key opens the pause dialog (so Resume closed the last one: with a dialog open
    it goes home); the back key again goes home."""
    open_dialog(app, x.back, "the back key after Resume", buttons)
    x.back()
    app.scene(HOME)


def leave_app(app, x):
    """The home screen's back key ends the app. It is pressed again while the app goes on: a
    machine under load may still be bringing the home screen in."""
    for _ in range(5):
        x.back()
        try:
            app.wait_for(r"^\d+ quit", 6)
            return
        except Failure:
            app.alive()
    raise Failure("the home screen's back key did not end the app")


# A visit is a list of steps, each a tuple: ("tap", x, y), ("drag", x1, y1, x2, y2, ms),
# ("back",), ("wait", seconds), ("scene", name) (waits until that screen is shown), ("pause",
# has_pause_button, resume) (pause_and_resume) and ("leave", buttons) (leave_game). Coordinates are
# canvas units, as in the scripts of tests/integration.
SECOND_PAGE = [("wait", 0.5), ("drag", 600, 30, 300, 30, 300), ("wait", 0.8)]


def game(card, scene, settle, pause_button, resume, play):
    """A game opened from its card on the home screen's second page (or, without a card, the
    first screen), left alone for `settle` seconds, paused and resumed, played and left."""
    opened = SECOND_PAGE + [("tap", card, 250), ("scene", scene)] if card else []
    return opened + [("wait", settle), ("pause", pause_button, resume)] + play + [("leave", dialog_buttons(resume))]


def hops(n):
    """Hops along the row: the right button two fields, every third the left button one."""
    return [s for i in range(n) for s in (("tap", 800, 450) if i % 3 else ("tap", 60, 450),
                                          ("wait", 0.75))]


VISITS = {
    "home": SECOND_PAGE + [
        ("drag", 300, 30, 600, 30, 300), ("wait", 0.8),
        ("tap", 773, 451), ("scene", "Scenes.scene-languages"), ("wait", 1.0),
        ("drag", 300, 300, 300, 100, 500), ("wait", 0.5),
        ("back",), ("scene", HOME)],
    "puzzle": [
        ("tap", 140, 230), ("scene", "Scenes.Puzzle.main-menu"), ("wait", 0.8),
        ("tap", 190, 180), ("scene", "Scenes.Puzzle.scene-puzzle-pieces"), ("wait", 2.5),
        ("drag", 731, 145, 344, 260, 600), ("wait", 0.5),
        ("drag", 190, 92, 408, 266, 600), ("wait", 0.5),
        ("back",), ("scene", "Scenes.Puzzle.main-menu"), ("wait", 0.8),
        ("back",), ("scene", HOME)],
    "jigsaw": [
        ("tap", 300, 250), ("scene", "Scenes.Jigsaw.main-menu"), ("wait", 1.0),
        ("tap", 430, 230), ("scene", "Scenes.Jigsaw.jigsaw"), ("wait", 2.0),
        ("drag", 769, 30, 185, 223, 500), ("wait", 1.0),
        ("drag", 769, 30, 532, 223, 500), ("wait", 1.0),
        ("back",), ("scene", "Scenes.Jigsaw.main-menu"), ("wait", 1.0),
        ("tap", 38, 452), ("scene", HOME)],
    "shadow": [
        ("tap", 520, 250), ("scene", "Scenes.Shadow.main-menu"), ("wait", 1.0),
        ("tap", 430, 250), ("scene", "Scenes.Shadow.shadow"), ("wait", 3.5),
        ("drag", 92.4, 399.4, 671.4, 332, 500), ("wait", 2.0),
        ("back",), ("scene", "Scenes.Shadow.main-menu"), ("wait", 1.0),
        ("back",), ("scene", HOME)],
    "memory": [
        ("tap", 690, 250), ("scene", "Scenes.Memory.memory"), ("wait", 1.2),
        ("tap", 259.6, 154.9), ("wait", 0.2), ("tap", 605, 154.9), ("wait", 1.8),
        ("tap", 432.3, 154.9), ("wait", 0.2), ("tap", 259.6, 331.4), ("wait", 1.8),
        ("back",), ("scene", HOME)],
    # The washing game's top button goes home, not to the dialog: the back key pauses it.
    "washing": game(165, "Scenes.Games.scene-washing", 1.5, False, RESUME, [
        ("drag", 691.8, 357.3, 245.0, 220.0, 1500),  # the blower over the leaves
        ("drag", 225.0, 200.0, 745.0, 265.0, 1500)]),
    # Touches are shut out for the first 4 s; two cards go onto the slot.
    "cards": game(330, "Scenes.Games.scene-cards", 4.5, True, RESUME, [
        ("drag", 724.9, 208.8, 473.6, 397.9, 400), ("wait", 1.0),
        ("drag", 573.6, 208.8, 473.6, 397.9, 400), ("wait", 1.0)]),
    "jumping": game(495, "Scenes.Games.scene-jumping", 1.0, True, RESUME, hops(12)),
    # The forward pedal held for 3 s.
    "racing": game(660, "Scenes.Games.scene-racing", 1.5, True, RESUME_WITHOUT_REPLAY, [
        ("drag", 800, 430, 800, 430, 3000), ("wait", 0.5)]),
    # No card opens the ball game: it is the first screen. A throw, then a flick.
    "ball": game(None, None, 2.0, True, RESUME, [
        ("tap", 432.4, 437.8), ("wait", 2.5),
        ("drag", 432.4, 437.8, 540, 300, 150), ("wait", 2.5)]),
}
FIRST_SCENE = {"ball": "Scenes.Games.scene-ball"}


def walk(app, x, steps):
    for kind, *a in steps:
        if kind == "tap":
            x.tap(*a)
        elif kind == "drag":
            x.drag(*a)
        elif kind == "back":
            x.back()
        elif kind == "wait":
            time.sleep(a[0])
        elif kind == "scene":
            app.scene(a[0])
        elif kind == "pause":
            pause_and_resume(app, x, *a)
        elif kind == "leave":
            leave_game(app, x, *a)
        app.alive()


def play(args, work):
    width, height = (int(v) for v in args.size.split("x"))
    xvfb = Xvfb(width, height)
    app = x = None
    try:
        scene = FIRST_SCENE.get(args.visit)
        app = App(args, xvfb.display, os.path.join(work, "data"), scene)
        app.scene(scene or HOME, 60)
        x = XInput(xvfb.display, app.scale)
        time.sleep(1.0)  # the window is shown and the first screen has settled
        walk(app, x, VISITS[args.visit])
        time.sleep(0.5)
        leave_app(app, x)
        try:
            status = app.proc.wait(timeout=60)
        except subprocess.TimeoutExpired:
            raise Failure("the app did not end after it quit")
        if status != 0:
            raise Failure(f"the app {ending(status)}")
    except Failure:
        if app and app.proc.poll() is None:
            app.proc.kill()
            app.proc.wait()
        raise
    finally:
        if x:
            x.close()
        xvfb.close()
        if app:
            with open(os.path.join(work, "trace.txt"), "w") as f:
                f.write("\n".join(app.lines) + "\n")
            said = app.stderr()
            with open(os.path.join(work, "stderr.txt"), "w") as f:
                f.write(said)
            if SANITIZER.search(said):
                print(said, file=sys.stderr)
                raise Failure("a sanitizer report")


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--pelmo", required=True)
    p.add_argument("--size", default="1280x720")
    p.add_argument("--visit", required=True, choices=sorted(VISITS))
    p.add_argument("--work", help="where the trace, the app's messages and its data are kept")
    args = p.parse_args()
    if not shutil.which("Xvfb"):
        print("skipped: no Xvfb (scripts/install-deps.sh installs it)")
        return SKIPPED
    for lib in ("X11", "Xtst"):
        try:
            ctypes.CDLL(ctypes.util.find_library(lib) or f"lib{lib}.so.6")
        except OSError:
            print(f"skipped: no lib{lib} to drive the window with")
            return SKIPPED
    work = args.work or tempfile.mkdtemp(prefix="pelmo-window-")
    shutil.rmtree(os.path.join(work, "data"), ignore_errors=True)
    os.makedirs(work, exist_ok=True)
    try:
        play(args, work)
    except Failure as f:
        print(f"{args.visit} at {args.size}: {f}; the trace and the app's messages are in {work}",
              file=sys.stderr)
        return 1
    print(f"{args.visit} at {args.size}: played, exit 0")
    return 0


if __name__ == "__main__":
    sys.exit(main())
