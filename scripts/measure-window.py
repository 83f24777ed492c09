#!/usr/bin/env python3
"""Measures the app in its window under Xvfb, as medians of several runs:

- idle CPU (percent of one core) on the home screen left alone, once the music has faded in;
- frames a second, and the median and slowest tenth of frame times (--frame-stats), on the home
  screen, the language chooser and the more-apps screen while a finger moves back and forth
  (home: the pages, languages: the list, more-apps: the banner), and in every activity while a
  finger does what it wants (hops in the jumping game, a held pedal in the race, a swept tool in
  the washing game, a dragged piece in the puzzle and the jigsaw, flipped lids in memory, a
  shadow figure dragged, a card dragged, balls thrown);
- peak resident memory windowed (over the three shell screens' runs) against a headless run of
  the same screens;
- how many windows the start makes.

    scripts/measure-window.py [--build build] [--runs 5] [--size 1280x720] [--display :14]
                              [--screens home,jumping,...]

Needs Xvfb, xwininfo and the X libraries (libX11, libXtst), which scripts/install-deps.sh
installs. The mouse is driven through XTest; frames a second are the frames drawn while the
finger works, less those of the same run without it, over the time it works. The screen is 16:9
(the canvas 486.4 high); without --display the X server takes a free display number.
"""
import argparse
import os
import re
import signal
import statistics
import subprocess
import sys
import tempfile
import time

from xtest import XTest

CANVAS_HEIGHT = 486.4  # the canvas of a 16:9 screen, in units
STEP = 1 / 60
MOVE_STEP = 1 / 125  # finger moves come faster than frames, so that every frame has one
MOVE_MS = 3000  # how long the finger moves on each shell screen


def hops(*pattern):
    """Taps on the jumping game's buttons: R the long hop (right), L the short one (left)."""
    out = []
    for h in pattern:
        out += [("tap", 800, 450), ("wait", 700)] if h == "R" else [("tap", 60, 450), ("wait", 400)]
    return out


# Each screen's run: (name, the scene it opens on (None: the home screen), the steps that get
# there, the steps of the finger while it is measured). Steps, in canvas units: ("tap", x, y),
# ("wait", ms), ("drag", x0, y0, x1, y1, ms) (held from start to end), ("sway", x, y, reach,
# vertical, ms) (there and back by `reach` once a second). The shell screens' runs go home again
# (`LEAVE`) in the headless memory run.
SCREENS = [
    ("home", None, [], [("sway", 600, 250, -250, False, MOVE_MS)]),
    ("languages", None, [("tap", 773, 451), ("wait", 1500)],
     [("sway", 300, 300, -200, True, MOVE_MS)]),
    ("more-apps", None, [("tap", 442, 446), ("wait", 1500)],
     [("sway", 500, 240, 200, False, MOVE_MS)]),
    ("jumping", "Scenes.Games.scene-jumping", [("wait", 1500)], hops(*"RLRRLRRLRLRLR")),
    ("racing", "Scenes.Games.scene-racing", [("wait", 1500)],
     [("drag", 800, 430, 800, 430, 5000)]),
    ("washing", "Scenes.Games.scene-washing", [("wait", 2000)],
     [("drag", 691.8, 357.3, 245.0, 220.0, 2500), ("drag", 225.0, 200.0, 745.0, 265.0, 2500)]),
    ("puzzle", None, [("tap", 140, 230), ("wait", 1200), ("tap", 190, 180), ("wait", 2500)],
     [("drag", 731, 145, 344, 260, 2000), ("wait", 800), ("drag", 190, 92, 408, 266, 2000)]),
    ("jigsaw", None, [("tap", 300, 250), ("wait", 1500), ("tap", 430, 230), ("wait", 2500)],
     [("drag", 769, 30, 185, 223, 2000), ("wait", 800), ("drag", 769, 30, 532, 223, 2000)]),
    ("memory", None, [("tap", 690, 250), ("wait", 1500)],
     [("tap", 259.6, 154.9), ("tap", 605, 154.9), ("wait", 1700), ("tap", 432.3, 154.9),
      ("tap", 259.6, 331.4), ("wait", 1700), ("tap", 432.3, 331.4), ("tap", 605, 331.4),
      ("wait", 800)]),
    ("shadow", None, [("tap", 520, 250), ("wait", 1500), ("tap", 430, 250), ("wait", 3500)],
     [("drag", 92.4, 399.4, 671.4, 332, 2500), ("wait", 800), ("drag", 772.3, 399.4, 400, 380, 1500)]),
    ("cards", "Scenes.Games.scene-cards", [("wait", 4200)],
     [("drag", 724.9, 208.8, 473.6, 397.9, 1500), ("wait", 800),
      ("drag", 573.6, 208.8, 473.6, 397.9, 1500)]),
    ("ball", "Scenes.Games.scene-ball", [("wait", 2000)],
     [("drag", 432.4, 437.8, 540, 300, 120), ("wait", 1500), ("drag", 432.4, 437.8, 432.4, 250, 120),
      ("wait", 1500), ("drag", 432.4, 437.8, 330, 300, 120), ("wait", 1500)]),
]
SHELL = ("home", "languages", "more-apps")
LEAVE = {"languages": (834, 40), "more-apps": (32, 32)}


class Mouse(XTest):
    def __init__(self, display, scale):
        super().__init__(display, scale)
        if not self.opened():
            sys.exit("measure-window: cannot open the display")

    def tap(self, x, y):
        self.move(x, y)
        time.sleep(STEP)
        self.button(True)
        time.sleep(2 * STEP)
        self.button(False)
        time.sleep(STEP)

    def hold(self, at, ms):
        """The finger down at at(0), moved to at(t) (t in seconds) for ms, then up."""
        self.move(*at(0))
        time.sleep(STEP)
        self.button(True)
        start = time.monotonic()
        while (t := time.monotonic() - start) < ms / 1000:
            self.move(*at(t))
            time.sleep(MOVE_STEP)
        self.move(*at(ms / 1000))
        time.sleep(STEP)
        self.button(False)

    def drag(self, x0, y0, x1, y1, ms):
        """Held at (x0, y0), moved evenly to (x1, y1) over ms."""
        self.hold(lambda t: (x0 + (x1 - x0) * t * 1000 / ms, y0 + (y1 - y0) * t * 1000 / ms), ms)

    def sway(self, x, y, reach, vertical, ms):
        """Held at (x, y), moved there and back by `reach` once a second."""
        def at(t):
            off = reach * (1 - abs(1 - 2 * (t % 1.0)))
            return (x, y + off) if vertical else (x + off, y)
        self.hold(at, ms)

    def run(self, steps):
        for kind, *a in steps:
            if kind == "wait":
                time.sleep(a[0] / 1000)
            else:
                getattr(self, kind)(*a)



class Server:
    """An X server of the screen's size, on the display asked for or on one it picks."""

    def __init__(self, display, width, height):
        cmd = ["Xvfb", "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp"]
        if display:
            self.proc = subprocess.Popen(["Xvfb", display] + cmd[1:], stdout=subprocess.DEVNULL,
                                         stderr=subprocess.DEVNULL)
            self.display = display
        else:
            r, w = os.pipe()
            self.proc = subprocess.Popen(cmd + ["-displayfd", str(w)], pass_fds=(w,),
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            os.close(w)
            with os.fdopen(r) as f:
                self.display = ":" + f.readline().strip()
        time.sleep(1)
        if self.proc.poll() is not None:
            sys.exit(f"measure-window: the X server did not start on {self.display}")

    def close(self):
        self.proc.terminate()
        self.proc.wait()


def status(pid, key):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(key + ":"):
                return int(line.split()[1])
    return 0


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime


def pelmo_windows(env):
    out = subprocess.run(["xwininfo", "-root", "-tree"], env=env, capture_output=True,
                         text=True).stdout
    return {line.split()[0] for line in out.splitlines() if '"Pelmo"' in line}


def app_command(args, data, scene=None):
    cmd = [os.path.join(args.build, "desktop", "pelmo"), "--size", f"{args.width}x{args.height}",
           "--seed", "3", "--locale", "en", "--data", data]
    # The build's own theme when it generated one, else the one it was built to read.
    theme = os.path.join(args.build, "resources")
    cmd += ["--resources", theme] if os.path.isdir(theme) else []
    return cmd + (["--scene", scene] if scene else [])


def run_window(args, env, data, screen, measure, idle=False):
    """One windowed run of a screen, with the finger's steps or without them; returns what it
    measured, or None when the app ended by itself."""
    name, scene, route, steps = screen
    out = tempfile.TemporaryFile(mode="w+")
    err = tempfile.TemporaryFile(mode="w+")
    app = subprocess.Popen(app_command(args, data, scene) + ["--frame-stats"], env=env,
                           stdout=out, stderr=err)
    got = {}
    seen, start = set(), time.monotonic()
    while time.monotonic() - start < 2.0:  # the windows of the start
        seen |= pelmo_windows(env)
        time.sleep(0.01)
    got["windows"] = len(seen)
    mouse = Mouse(env["DISPLAY"], args.height / CANVAS_HEIGHT)
    if idle:
        time.sleep(max(0.0, 6.0 - (time.monotonic() - start)))  # the music's fade-in is over
        a, t0 = cpu_ticks(app.pid), time.monotonic()
        time.sleep(10)
        b, t1 = cpu_ticks(app.pid), time.monotonic()
        got["idle_cpu"] = 100.0 * (b - a) / os.sysconf("SC_CLK_TCK") / (t1 - t0)
        got["threads"] = status(app.pid, "Threads")
    mouse.run(route)
    t0 = time.monotonic()
    if measure:
        mouse.run(steps)
    got["seconds"] = time.monotonic() - t0
    mouse.close()
    if app.poll() is not None:
        err.seek(0)
        last = err.read().strip().splitlines()[-1:]
        print(f"measure-window: {name}: the app ended before the run was over (status {app.returncode})"
              + (f": {last[0]}" if last else ""), file=sys.stderr, flush=True)
        return None
    got["peak_kb"] = status(app.pid, "VmHWM")
    app.send_signal(signal.SIGTERM)
    app.wait(timeout=10)
    out.seek(0)
    m = re.search(r"frames: (\d+) drawn, (\d+) skipped.*median ([\d.]+) ms.*from ([\d.]+) ms \((.*)\)",
                  out.read())
    if not m:
        sys.exit("measure-window: no frame stats from the app")
    got.update(drawn=int(m[1]), skipped=int(m[2]), median_ms=float(m[3]),
               tenth_ms=float(m[4]), renderer=m[5])
    return got


def script_lines(steps):
    """The finger's steps as launcher script lines."""
    lines = []
    for kind, *a in steps:
        if kind == "wait":
            lines.append(f"wait {a[0]}")
        elif kind == "tap":
            lines.append(f"tap {a[0]} {a[1]}")
        elif kind == "drag":
            lines.append("drag " + " ".join(str(v) for v in a))
        elif kind == "sway":
            x, y, reach, vertical, ms = a
            to = (x, y + reach) if vertical else (x + reach, y)
            for _ in range(ms // 1000):
                lines += [f"drag {x} {y} {to[0]} {to[1]} 500", f"drag {to[0]} {to[1]} {x} {y} 500"]
    return lines


def run_headless(args, data):
    """Peak resident memory (KB) of a headless run through the shell screens."""
    lines = ["wait 6000"]
    for name, _, route, steps in SCREENS:
        if name not in SHELL:
            continue
        lines += script_lines(route) + script_lines(steps)
        if name in LEAVE:
            lines += [f"tap {LEAVE[name][0]} {LEAVE[name][1]}", "wait 1500"]
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
        f.write("\n".join(lines) + "\n")
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    r = subprocess.run(["/usr/bin/time", "-f", "%M"] + app_command(args, data) +
                       ["--headless", "--script", f.name], env=env, capture_output=True, text=True)
    os.unlink(f.name)
    return int(r.stderr.strip().splitlines()[-1])


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--build", default="build")
    p.add_argument("--runs", type=int, default=5)
    p.add_argument("--size", default="1280x720", help="the window, WxH (16:9)")
    p.add_argument("--display", help="the X display to start the server on, e.g. :14")
    p.add_argument("--screens", help="the screens to measure, comma-separated (all: " +
                   ",".join(s[0] for s in SCREENS) + ")")
    args = p.parse_args()
    args.width, args.height = (int(v) for v in args.size.split("x"))
    if abs(args.width / args.height - 16 / 9) > 0.01:
        sys.exit("measure-window: the screen must be 16:9")
    wanted = args.screens.split(",") if args.screens else [s[0] for s in SCREENS]
    unknown = set(wanted) - {s[0] for s in SCREENS}
    if unknown:
        sys.exit("measure-window: no such screen: " + ", ".join(sorted(unknown)))
    screens = [s for s in SCREENS if s[0] in wanted]

    server = Server(args.display, args.width, args.height)
    env = dict(os.environ, DISPLAY=server.display, SDL_AUDIODRIVER="dummy")
    rows = {s[0]: [] for s in screens}
    crashed = {s[0]: 0 for s in screens}
    headless = []
    try:
        with tempfile.TemporaryDirectory() as data:
            for r in range(args.runs):
                for screen in screens:
                    name = screen[0]
                    got = run_window(args, env, data, screen, True, idle=name == "home")
                    base = run_window(args, env, data, screen, False) if got else None
                    if not got or not base:
                        crashed[name] += 1
                        continue
                    got["fps"] = (got["drawn"] - base["drawn"]) / got["seconds"]
                    rows[name].append(got)
                    print(f"run {r + 1}: {name} {got['fps']:.1f} frames a second, "
                          f"{got['median_ms']}/{got['tenth_ms']} ms", flush=True)
                if any(n in SHELL for n in rows):
                    headless.append(run_headless(args, data))
    finally:
        server.close()

    med = statistics.median
    some = next((v[0] for v in rows.values() if v), None)
    print(f"\nmedians of {args.runs} runs at {args.width}x{args.height} "
          f"({some['renderer'] if some else 'no run finished'}):")
    if rows.get("home"):
        home = rows["home"]
        print(f"  idle CPU on the still home screen: {med(h['idle_cpu'] for h in home):.2f} % of "
              f"a core (threads {med(h['threads'] for h in home):.0f})")
    print("  | screen | frames a second | frame time median (ms) | slowest tenth from (ms) |")
    print("  | --- | --- | --- | --- |")
    for name in rows:
        g = rows[name]
        if not g:
            print(f"  | {name} | ended early in every run | | |")
            continue
        note = f" ({crashed[name]} of {args.runs} runs ended early)" if crashed[name] else ""
        print(f"  | {name} | {med(x['fps'] for x in g):.1f}{note} | "
              f"{med(x['median_ms'] for x in g):.1f} | {med(x['tenth_ms'] for x in g):.1f} |")
    shell = [n for n in SHELL if rows.get(n)]
    if shell and headless:
        runs = min(len(rows[n]) for n in shell)
        window_peak = [max(rows[n][r]["peak_kb"] for n in shell) for r in range(runs)]
        print(f"  peak resident memory: window {med(window_peak) / 1024:.1f} MB, headless "
              f"{med(headless) / 1024:.1f} MB")
    windows = [x["windows"] for n in rows for x in rows[n]]
    if windows:
        print(f"  windows seen at start: {min(windows)} to {max(windows)}")


if __name__ == "__main__":
    main()
