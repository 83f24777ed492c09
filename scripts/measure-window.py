#!/usr/bin/env python3
"""Measures the app in its window under Xvfb, as medians of several runs:

- idle CPU (percent of one core) on the home screen left alone, once the music has faded in;
- frames a second, and the median and slowest tenth of frame times (--frame-stats), on the home
  screen, the language chooser and the more-apps screen while a finger moves back and forth
  (home: the pages, languages: the list, more-apps: the banner);
- peak resident memory windowed (over those runs) against a headless run of the same screens;
- how many windows the start makes.

    scripts/measure-window.py [--build build] [--runs 5]

Needs Xvfb, xwininfo and the X libraries (libX11, libXtst), which scripts/install-deps.sh
installs. The mouse is driven through XTest; frames a second are the frames drawn while the
finger moves, less those of the same run without it, over the time it moves.
"""
import argparse
import ctypes
import os
import re
import signal
import statistics
import subprocess
import sys
import tempfile
import time

WIDTH, HEIGHT = 1280, 720
SCALE = HEIGHT / 486.4  # canvas units to pixels at 1280 x 720
STEP = 1 / 60
MOVE_STEP = 1 / 125  # finger moves come faster than frames, so that every frame has one
MOVE_MS = 3000  # how long the finger moves on each screen

# Each screen's run: (name, taps to get there, where the finger moves and how far, the tap
# that goes home again).
SCREENS = [
    ("home", [], (600, 250, -250, False), None),
    ("languages", [(773, 451)], (300, 300, -200, True), (834, 40)),
    ("more-apps", [(442, 446)], (500, 240, 200, False), (32, 32)),
]


class Mouse:
    def __init__(self):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xt = ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XFlush.argtypes = [ctypes.c_void_p]
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.xt.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                                 ctypes.c_int, ctypes.c_ulong]
        self.xt.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                                 ctypes.c_ulong]
        self.d = self.x11.XOpenDisplay(None)
        if not self.d:
            sys.exit("measure-window: cannot open the display")

    def move(self, x, y):
        self.xt.XTestFakeMotionEvent(self.d, -1, round(x * SCALE), round(y * SCALE), 0)
        self.x11.XFlush(self.d)

    def button(self, down):
        self.xt.XTestFakeButtonEvent(self.d, 1, 1 if down else 0, 0)
        self.x11.XFlush(self.d)

    def tap(self, x, y):
        self.move(x, y)
        time.sleep(STEP)
        self.button(True)
        time.sleep(2 * STEP)
        self.button(False)

    def sway(self, x, y, reach, vertical, ms):
        """The finger down at (x, y), then there and back by `reach` once a second, then up."""
        self.move(x, y)
        time.sleep(STEP)
        self.button(True)
        start = time.monotonic()
        while (t := time.monotonic() - start) < ms / 1000:
            off = reach * (1 - abs(1 - 2 * (t % 1.0)))
            self.move(x, y + off) if vertical else self.move(x + off, y)
            time.sleep(MOVE_STEP)
        self.button(False)

    def close(self):
        self.x11.XCloseDisplay(self.d)


def free_display():
    n = 90
    while os.path.exists(f"/tmp/.X11-unix/X{n}") or os.path.exists(f"/tmp/.X{n}-lock"):
        n += 1
    return f":{n}"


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


def app_command(args, data):
    return [os.path.join(args.build, "desktop", "pelmo"), "--size", f"{WIDTH}x{HEIGHT}",
            "--seed", "3", "--locale", "en", "--data", data,
            "--resources", os.path.join(args.build, "resources")]


def run_window(args, env, data, taps, sway, idle=False):
    """One windowed run; returns what it measured."""
    out = tempfile.TemporaryFile(mode="w+")
    app = subprocess.Popen(app_command(args, data) + ["--frame-stats"], env=env, stdout=out,
                           stderr=subprocess.DEVNULL)
    got = {}
    seen, start = set(), time.monotonic()
    while time.monotonic() - start < 2.0:  # the windows of the start
        seen |= pelmo_windows(env)
        time.sleep(0.01)
    got["windows"] = len(seen)
    mouse = Mouse()
    if idle:
        time.sleep(max(0.0, 6.0 - (time.monotonic() - start)))  # the music's fade-in is over
        a, t0 = cpu_ticks(app.pid), time.monotonic()
        time.sleep(10)
        b, t1 = cpu_ticks(app.pid), time.monotonic()
        got["idle_cpu"] = 100.0 * (b - a) / os.sysconf("SC_CLK_TCK") / (t1 - t0)
        got["threads"] = status(app.pid, "Threads")
    for x, y in taps:
        mouse.tap(x, y)
        time.sleep(1.5)
    if sway:
        x, y, reach, vertical = sway
        mouse.sway(x, y, reach, vertical, MOVE_MS)
    got["peak_kb"] = status(app.pid, "VmHWM")
    app.send_signal(signal.SIGTERM)
    app.wait(timeout=10)
    mouse.close()
    out.seek(0)
    m = re.search(r"frames: (\d+) drawn, (\d+) skipped.*median ([\d.]+) ms.*from ([\d.]+) ms \((.*)\)",
                  out.read())
    if not m:
        sys.exit("measure-window: no frame stats from the app")
    got.update(drawn=int(m[1]), skipped=int(m[2]), median_ms=float(m[3]),
               tenth_ms=float(m[4]), renderer=m[5])
    return got


def run_headless(args, data):
    """Peak resident memory (KB) of a headless run through the same screens."""
    lines = ["wait 6000"]
    for _, taps, sway, leave in SCREENS:
        for x, y in taps:
            lines += [f"tap {x} {y}", "wait 1500"]
        x, y, reach, vertical = sway
        to = (x, y + reach) if vertical else (x + reach, y)
        for _ in range(MOVE_MS // 1000):
            lines += [f"drag {x} {y} {to[0]} {to[1]} 500", f"drag {to[0]} {to[1]} {x} {y} 500"]
        if leave:
            lines += [f"tap {leave[0]} {leave[1]}", "wait 1500"]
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
    args = p.parse_args()

    display = free_display()
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", f"{WIDTH}x{HEIGHT}x24",
                             "-nolisten", "tcp"], stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
    os.environ["DISPLAY"] = display
    time.sleep(1)
    rows = {s[0]: [] for s in SCREENS}
    bases = {s[0]: [] for s in SCREENS}
    headless = []
    try:
        with tempfile.TemporaryDirectory() as data:
            for r in range(args.runs):
                for name, taps, sway, _ in SCREENS:
                    rows[name].append(run_window(args, env, data, taps, sway, idle=name == "home"))
                    bases[name].append(run_window(args, env, data, taps, None)["drawn"])
                headless.append(run_headless(args, data))
                print(f"run {r + 1}: " + "; ".join(
                    f"{n} {rows[n][-1]['drawn'] - bases[n][-1]} frames moving, "
                    f"{rows[n][-1]['median_ms']}/{rows[n][-1]['tenth_ms']} ms"
                    for n in rows), flush=True)
    finally:
        xvfb.terminate()
        xvfb.wait()

    med = statistics.median
    home = rows["home"]
    print(f"\nmedians of {args.runs} runs at {WIDTH}x{HEIGHT} ({home[0]['renderer']}):")
    print(f"  idle CPU on the still home screen: {med(h['idle_cpu'] for h in home):.2f} % of a core"
          f" (threads {med(h['threads'] for h in home):.0f})")
    for name in rows:
        fps = [(g["drawn"] - b) / (MOVE_MS / 1000) for g, b in zip(rows[name], bases[name])]
        print(f"  {name}: {med(fps):.1f} frames a second while the finger moves; frame time "
              f"median {med(g['median_ms'] for g in rows[name]):.1f} ms, slowest tenth from "
              f"{med(g['tenth_ms'] for g in rows[name]):.1f} ms")
    window_peak = [max(rows[n][r]["peak_kb"] for n in rows) for r in range(args.runs)]
    print(f"  peak resident memory: window {med(window_peak) / 1024:.1f} MB, headless "
          f"{med(headless) / 1024:.1f} MB")
    windows = [g["windows"] for n in rows for g in rows[n]]
    print(f"  windows seen at start: {min(windows)} to {max(windows)}")


if __name__ == "__main__":
    main()
