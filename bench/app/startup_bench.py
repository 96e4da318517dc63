"""Start-up benchmark: time from process start until its first window is on screen with its
contents painted, and resident memory once it is up, for the program and for the floor (a minimal Qt Widgets program with a
window of the same size). Whole-process medians over several runs on one virtual desktop.

    startup_bench.py MONDEL FLOOR [RUNS]
"""

import ctypes
import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tests", "e2e"))
from desktop import Desktop  # noqa: E402


class PixelReader:
    """Reads single pixels of a window straight from the X server (Xlib through ctypes), fast
    enough to poll for the first paint."""

    def __init__(self, display):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XGetImage.restype = ctypes.POINTER(ctypes.c_void_p)
        self.x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                       ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                                       ctypes.c_ulong, ctypes.c_int]
        self.x11.XSetErrorHandler(ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p,
                                                   ctypes.c_void_p)(lambda d, e: 0))
        self.display = self.x11.XOpenDisplay(display.encode())

    def rgb(self, window, x, y):
        image = self.x11.XGetImage(self.display, window, x, y, 1, 1, 0xFFFFFFFF, 2)  # ZPixmap
        if not image:
            return None
        data = ctypes.cast(image[2], ctypes.POINTER(ctypes.c_uint8))  # XImage.data
        return data[2], data[1], data[0]


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def one_run(desk, pixels, binary):
    start = time.monotonic()
    proc = desk.start(binary)

    def shown():
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(proc.pid)],
                             env=desk.env, capture_output=True).stdout.split()
        return out[0] if out else None

    window = int(desk.poll(shown, f"a window of {binary}", timeout=30, interval=0.002))
    # Both programs fill their window's background; an unpainted window reads black.
    desk.poll(lambda: pixels.rgb(window, 5, 5) not in (None, (0, 0, 0)), "the first paint",
              timeout=30, interval=0.001)
    elapsed = time.monotonic() - start
    desk.settle(window)  # idle
    rss = resident_kib(proc.pid)
    proc.terminate()
    proc.wait(10)
    return elapsed, rss


def main(argv):
    if len(argv) < 3:
        print(__doc__)
        return 2
    runs = int(argv[3]) if len(argv) > 3 else 9
    binaries = {"floor": os.path.abspath(argv[2]), "mondel": os.path.abspath(argv[1])}
    samples = {name: [] for name in binaries}
    with Desktop() as desk:
        pixels = PixelReader(desk.env["DISPLAY"])
        for binary in binaries.values():
            one_run(desk, pixels, binary)  # warm the file cache
        # Turn about, so a change in the machine's load falls on both programs alike.
        for _ in range(runs):
            for name, binary in binaries.items():
                samples[name].append(one_run(desk, pixels, binary))
    results = {name: (statistics.median(s[0] for s in runs_of) * 1000,
                      statistics.median(s[1] for s in runs_of) / 1024)
               for name, runs_of in samples.items()}
    for name, (ms, mib) in results.items():
        print(f"{name:7s} first painted window {ms:7.1f} ms   resident {mib:6.1f} MiB")
    print(f"ratio   time {results['mondel'][0] / results['floor'][0]:.2f}x   "
          f"memory {results['mondel'][1] / results['floor'][1]:.2f}x   (targets: time <= 1.25x, memory <= 1.2x)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
