"""A real drag under Xvfb with openbox (started here): xdotool holds the left button and moves
the pointer across the window in many small steps, as fast as it can send them, once over the
chart's stage picture and once over the floor (a minimal widget repainting a precomputed image
of the same size). Prints, as medians over the runs, the moves each handled per second and the
delay from a move to its finished repaint (from the X server's time stamp, in its milliseconds,
and from the move's arrival in the program, in microseconds).

    drag_bench.py DRAG_TARGET [RUNS] [STEPS]
"""

import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tests", "e2e"))
from desktop import Desktop  # noqa: E402


def one_drag(desk, binary, mode, steps):
    proc = desk.start(binary, mode)
    window = desk.wait_window("DragTarget")
    desk.settle(window)
    x, y, _, _ = desk.geometry(window)
    args = ["xdotool", "mousemove", str(x + 100), str(y + 225), "mousedown", "1"]
    for i in range(steps):
        args += ["mousemove", str(x + 100 + i % 300), str(y + 225 + i % 7)]
    args += ["mouseup", "1"]
    desk._run(args, timeout=120)
    out, _ = proc.communicate(timeout=60)
    fields = out.decode().split()
    values = dict(zip(fields[::2], fields[1::2]))
    moves, span = int(values["moves"]), int(values["span_ms"])
    return (moves * 1000.0 / max(span, 1), int(values["median_delay_ms"]),
            int(values["median_handling_us"]))


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    binary = os.path.abspath(argv[1])
    runs = int(argv[2]) if len(argv) > 2 else 5
    steps = int(argv[3]) if len(argv) > 3 else 5000
    samples = {"floor": [], "chart": []}
    with Desktop() as desk:
        # Turn about, so a change in the machine's load falls on both alike.
        for _ in range(runs):
            for mode in samples:
                samples[mode].append(one_drag(desk, binary, mode, steps))
    rates = {m: statistics.median(s[0] for s in v) for m, v in samples.items()}
    delays = {m: statistics.median(s[1] for s in v) for m, v in samples.items()}
    handling = {m: statistics.median(s[2] for s in v) for m, v in samples.items()}
    for mode in samples:
        print(f"{mode:5s} moves handled {rates[mode]:7.0f}/s   median move-to-repaint "
              f"{delays[mode]:3.0f} ms   handled and repainted in {handling[mode]:5.0f} us")
    ratio = rates["chart"] / rates["floor"]
    print(f"ratio   moves/s {ratio:.2f}x of the floor (target >= 1.0x: "
          f"{'met' if ratio >= 1.0 else 'NOT MET'})")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
