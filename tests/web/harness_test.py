"""The browser harness tested on a page of its own: script, input, pixels and frames."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import Browser, Server, check, pixel, png_rgba, run_cases  # noqa: E402

FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fixtures")


def page_script_and_input():
    with Server(FIXTURES) as server, Browser() as browser:
        page = browser.new_page()
        page.goto(server.url("harness.html"))
        check(page.evaluate("1 + 2") == 3, "evaluate gives values")
        check(page.evaluate("Promise.resolve('later')") == "later", "promises are awaited")
        page.click(140, 115)
        page.wait_for("window.clicks === 1", what="the click on the button")
        for key, modifiers in (("a", ()), ("Enter", ()), ("ArrowLeft", ()), ("g", ("Control",)),
                               ("B", ("Shift",))):
            page.press(key, modifiers)
        keys = page.wait_for("window.keys.length === 5 && window.keys")
        check(keys == ["a", "Enter", "ArrowLeft", "Ctrl+g", "Shift+B"], "keys: %s" % keys)
        page.drag((300, 300), (340, 320), steps=4)
        moves = page.evaluate("window.moves")
        check(moves == [[310, 305], [320, 310], [330, 315], [340, 320]], "drag: %s" % moves)


def pixels_and_frames():
    with Server(FIXTURES) as server, Server(FIXTURES) as other, Browser() as browser:
        page = browser.new_page()
        page.goto(server.url("harness.html?frame=" + other.url("harness-frame.html")))
        width, height, rgba = page.canvas_pixels("#known")
        check((width, height) == (4, 2), "canvas size %dx%d" % (width, height))
        check(rgba == bytes([255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128,
                             0, 0, 0, 255, 255, 255, 255, 255, 128, 128, 128, 255, 0, 0, 128,
                             255]), "canvas bytes %s" % list(rgba))
        shot_w, shot_h, shot = png_rgba(page.screenshot())
        check((shot_w, shot_h) == (1024, 768), "screenshot size %dx%d" % (shot_w, shot_h))
        check(pixel(shot, shot_w, 2, 0) == (0, 0, 255, 255), "blue on the screen")
        check(pixel(shot, shot_w, 3, 1) == (0, 0, 128, 255), "navy on the screen")
        who = page.wait_for("window.whoAmI", frame=other.origin, what="the frame's script")
        check(who == "frame at " + other.origin, "the frame's own script: %s" % who)
        check(page.evaluate("window.whoAmI === undefined"), "the page's script is its own")


CASES = {"page_script_and_input": page_script_and_input, "pixels_and_frames": pixels_and_frames}

if __name__ == "__main__":
    sys.exit(run_cases(CASES, sys.argv))
