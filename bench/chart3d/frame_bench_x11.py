"""Runs bench_frame under a real X server: its own Xvfb with openbox as window manager, Qt's
xcb platform. Arguments after the binary go to Google Benchmark.

    frame_bench_x11.py BENCH_FRAME [BENCHMARK_ARGS...]
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tests", "e2e"))
from desktop import Desktop  # noqa: E402


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    with Desktop() as desk:
        return subprocess.run([os.path.abspath(argv[1]), *argv[2:]], env=desk.env).returncode


if __name__ == "__main__":
    sys.exit(main(sys.argv))
