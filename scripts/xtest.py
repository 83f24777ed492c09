"""Real X input through XTest, for the scripts that drive the app in a window under Xvfb
(scripts/measure-window.py, tests/window/play_window.py): the pointer and its button, and a key,
in canvas coordinates scaled to the window's pixels. Needs libX11 and libXtst."""
import ctypes
import ctypes.util

ESCAPE = 0xFF1B  # the keysym of the key the app takes for the device's back key


class XTest:
    def __init__(self, display, scale):
        self.x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        self.xt = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XFlush.argtypes = [ctypes.c_void_p]
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.xt.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                                 ctypes.c_int, ctypes.c_ulong]
        self.xt.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                                 ctypes.c_ulong]
        self.xt.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                              ctypes.c_ulong]
        self.d = self.x11.XOpenDisplay(display.encode())
        self.scale = scale

    def opened(self):
        return bool(self.d)

    def move(self, x, y):
        self.xt.XTestFakeMotionEvent(self.d, -1, round(x * self.scale), round(y * self.scale), 0)
        self.x11.XFlush(self.d)

    def button(self, down):
        self.xt.XTestFakeButtonEvent(self.d, 1, 1 if down else 0, 0)
        self.x11.XFlush(self.d)

    def key(self, keysym, down):
        code = self.x11.XKeysymToKeycode(self.d, keysym)
        self.xt.XTestFakeKeyEvent(self.d, code, 1 if down else 0, 0)
        self.x11.XFlush(self.d)

    def close(self):
        self.x11.XCloseDisplay(self.d)
