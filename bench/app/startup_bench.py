"""Start-up benchmark: time from process start to its first window on screen, and resident
memory once it is up, for the program and for the floor (a minimal Qt Widgets program with a
window of the same size). Whole-process medians over several runs on one virtual desktop.

    startup_bench.py MONDEL FLOOR [RUNS]
"""

import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tests", "e2e"))
from desktop import Desktop  # noqa: E402


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def one_run(desk, binary):
    start = time.monotonic()
    proc = desk.start(binary)

    def shown():
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(proc.pid)],
                             env=desk.env, capture_output=True).stdout.split()
        return out[0] if out else None

    window = desk.poll(shown, f"a window of {binary}", timeout=30, interval=0.002)
    elapsed = time.monotonic() - start
    desk.settle(int(window))  # painted and idle
    rss = resident_kib(proc.pid)
    proc.terminate()
    proc.wait(10)
    return elapsed, rss


def main(argv):
    if len(argv) < 3:
        print(__doc__)
        return 2
    runs = int(argv[3]) if len(argv) > 3 else 9
    results = {}
    with Desktop() as desk:
        for name, binary in (("floor", argv[2]), ("mondel", argv[1])):
            one_run(desk, binary)  # warm the file cache
            samples = [one_run(desk, binary) for _ in range(runs)]
            results[name] = (statistics.median(s[0] for s in samples) * 1000,
                             statistics.median(s[1] for s in samples) / 1024)
    for name, (ms, mib) in results.items():
        print(f"{name:7s} first window {ms:7.1f} ms   resident {mib:6.1f} MiB")
    print(f"ratio   time {results['mondel'][0] / results['floor'][0]:.2f}x   "
          f"memory {results['mondel'][1] / results['floor'][1]:.2f}x   (target <= 1.5x)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
