"""Web page benchmarks in headless Chromium, each beside its floor from the same run:
- the module and its script, gzip-compressed: at most 250 KB;
- the first picture after navigation: at most 2x a blank page's first paint, both the
  browser's own first contentful paint (the picture is the first thing the page shows, which
  the page's mark of the moment it put the picture on the canvas confirms);
- one rotation frame (a move with the button held, the picture drawn and copied to the canvas):
  at most 3x the desktop's rotation step with its copy to the window (bench_frame MoveStep/200).

    web_bench.py WEB_DIR BENCH_FRAME [FRAMES]
"""

import gzip
import os
import re
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tests", "web"))
from cdp import Browser, Server  # noqa: E402

RUNS = 15


def report(name, value, unit, floor, limit):
    ratio = value / floor
    print("%s: %.3f %s, floor %.3f %s, ratio %.2f (at most %.1f)%s"
          % (name, value, unit, floor, unit, ratio, limit, "" if ratio <= limit else "  OVER"))


def module_size(web_dir):
    total = 0
    for name in ("mondel-module.wasm", "mondel-module.js"):
        with open(os.path.join(web_dir, name), "rb") as f:
            total += len(gzip.compress(f.read(), 9))
    return total / 1024


def first_paint(browser, url, picture_mark=None):
    page = browser.new_page()
    page.goto(url)
    painted = page.wait_for(
        "(performance.getEntriesByName('first-contentful-paint')[0] || {}).startTime")
    if picture_mark:
        put = page.wait_for("(performance.getEntriesByName('%s')[0] || {}).startTime"
                            % picture_mark)
        if painted < put:
            sys.exit("the page painted something before its picture (%.1f ms, picture at %.1f "
                     "ms): its first paint does not measure the picture" % (painted, put))
    return painted


def first_paints(web_dir, browser):
    with tempfile.TemporaryDirectory() as blank_dir:
        with open(os.path.join(blank_dir, "blank.html"), "w") as f:
            f.write("<!DOCTYPE html><html><body><p>.</p></body></html>")
        with Server(web_dir) as server, Server(blank_dir) as blank:
            pages, blanks = [], []
            for _ in range(RUNS):
                blanks.append(first_paint(browser, blank.url("blank.html")))
                pages.append(first_paint(browser, server.url("index.html?seed=7"),
                                         "mondel-first-picture"))
            return statistics.median(pages), statistics.median(blanks)


def rotation_frame(web_dir, browser, frames):
    with Server(web_dir) as server:
        page = browser.new_page()
        page.goto(server.url("index.html?seed=7"))
        page.wait_for("window.mondelState && window.mondelState.viewAngles[2] === 90")
        page.press("Enter")
        page.wait_for("!window.mondelState.about")
        return page.evaluate("""(() => {
            const m = mondelPage.module;
            m._mondel_mouse(1, 296, 352, 0);
            const start = performance.now();
            for (let i = 1; i <= %d; ++i) {
                m._mondel_mouse(1, 296 + i %% 40, 352, 1);
                mondelPage.draw();
            }
            return (performance.now() - start) / %d;
        })()""" % (frames, frames))


def desktop_step(bench_frame):
    """The desktop's step in ms, from the line the frame benchmark prints beside its floor."""
    out = subprocess.run([bench_frame, "--benchmark_filter=MoveStep/200$|Floor_MoveRepaint"],
                         check=True, capture_output=True, text=True).stdout
    return float(re.search(r"MoveStep/200: ([0-9.]+) ms", out).group(1))


def main(argv):
    if len(argv) not in (3, 4):
        sys.exit(__doc__)
    web_dir, bench_frame = argv[1], argv[2]
    frames = int(argv[3]) if len(argv) == 4 else 500
    report("module and script (gzip)", module_size(web_dir), "KB", 250, 1.0)
    with Browser() as browser:
        page, blank = first_paints(web_dir, browser)
        report("first picture after navigation", page, "ms", blank, 2.0)
        report("rotation frame with the copy to the canvas", rotation_frame(web_dir, browser,
                                                                             frames),
               "ms", desktop_step(bench_frame), 3.0)


if __name__ == "__main__":
    main(sys.argv)
