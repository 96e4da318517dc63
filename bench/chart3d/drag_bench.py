"""A real drag under Xvfb with openbox (started here): xdotool holds the left button and moves
the pointer across the window in small steps, over the chart's stage picture and over the floor
(a minimal widget repainting a precomputed image of the same size), in two ways:
- paced: one step a millisecond, as the fastest pointers report (most report every 8 ms); the
  target is that the chart handles as many moves as the floor;
- flooded: as fast as xdotool can send them, which shows how many moves each can handle at
  most (no pointer moves this fast); the target is at least the floor's moves per second.
Prints, as medians over the runs, the moves each handled per second and the delay from a move
to its finished repaint (from the X server's time stamp, in its milliseconds, and from the
move's arrival in the program, in microseconds).

    drag_bench.py DRAG_TARGET [RUNS] [STEPS]
"""

import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tests", "e2e"))
from desktop import Desktop  # noqa: E402

PACE_SECONDS = {"paced": "0.001", "flooded": None}


def one_drag(desk, binary, mode, pace, steps):
    proc = desk.start(binary, mode)
    window = desk.wait_window("DragTarget")
    desk.settle(window)
    x, y, _, _ = desk.geometry(window)
    args = ["xdotool", "mousemove", str(x + 100), str(y + 225), "mousedown", "1"]
    for i in range(steps):
        args += ["mousemove", str(x + 100 + i % 300), str(y + 225 + i % 7)]
        if pace:
            args += ["sleep", pace]
    args += ["mouseup", "1"]
    desk._run(args, timeout=120)
    out, _ = proc.communicate(timeout=60)
    fields = out.decode().split()
    values = dict(zip(fields[::2], fields[1::2]))
    moves, span = int(values["moves"]), int(values["span_ms"])
    return (moves * 1000.0 / max(span, 1), int(values["median_delay_ms"]),
            int(values["median_handling_us"]), moves)


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    binary = os.path.abspath(argv[1])
    runs = int(argv[2]) if len(argv) > 2 else 3
    steps = int(argv[3]) if len(argv) > 3 else 2000
    samples = {(way, mode): [] for way in PACE_SECONDS for mode in ("floor", "chart")}
    with Desktop() as desk:
        # Turn about, so a change in the machine's load falls on both alike.
        for _ in range(runs):
            for way, mode in samples:
                samples[way, mode].append(one_drag(desk, binary, mode, PACE_SECONDS[way], steps))
    median = {key: [statistics.median(s[k] for s in v) for k in range(4)]
              for key, v in samples.items()}
    for (way, mode), (rate, delay, handling, moves) in median.items():
        print(f"{way:7s} {mode:5s} {moves:5.0f} of {steps} moves handled, {rate:6.0f}/s   median "
              f"move-to-repaint {delay:3.0f} ms   handled and repainted in {handling:5.0f} us")
    for way in PACE_SECONDS:
        chart, floor = median[way, "chart"], median[way, "floor"]
        print(f"{way:7s} ratio moves/s {chart[0] / floor[0]:.2f}x, moves handled "
              f"{chart[3] / floor[3]:.2f}x of the floor", end="")
        # Paced, each handles every move it keeps up with; the rate differs only by the noise
        # of the drag's measured span.
        if way == "paced":
            met = chart[3] >= floor[3]
            print(f" (target: as many moves: {'met' if met else 'NOT MET'})")
        else:
            met = chart[0] >= floor[0]
            print(f" (target: as many moves per second: {'met' if met else 'NOT MET'})")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
