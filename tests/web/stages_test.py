"""The web page's main form in headless Chromium: the six stages by mouse and keyboard, Compare,
Reset, turning and zooming, the About box, German, Exit, and each stage's chart and zoom control
pixels against the desktop program's and against the same form rendered natively."""

import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import Browser, Server, check, png_rgba, run_cases, web_dir  # noqa: E402

SEED = 7
NEXT = (150, 17)
COMPARE = (250, 31)
RESET = (50, 44)
ABOUT = (150, 44)
EXIT = (50, 17)
OK = (505, 447)
ZOOM_UP = (565, 30)
ZOOM_GAUGE_END = (576, 54)
CHART_MIDDLE = (296, 352)
# The desktop form's rectangles (left, top, right, bottom) that the pixel case compares.
CHART = (0, 137, 592, 567)
ZOOM = (423, 24, 578, 59)
DESIGN_ANGLES = [110, 170, 60]


def state(page):
    return page.evaluate("window.mondelState")


def open_page(server, browser, query=""):
    """The page after its start: the spin step done, the About box still open."""
    page = browser.new_page()
    page.goto(server.url("index.html?seed=%d%s" % (SEED, query)))
    page.wait_for("window.mondelState && window.mondelState.viewAngles[2] === 90",
                  what="the spin step after the start")
    check(state(page)["about"], "the About box opens with the page")
    return page


def started(server, browser, query=""):
    """The page with its About box closed by its OK button: stage 0 of a new cloud."""
    page = open_page(server, browser, query)
    page.click(*OK)
    page.wait_for("!window.mondelState.about", what="the About box to close")
    return page


def wait_stage(page, stage, show_pcs=True):
    page.wait_for("window.mondelState.stage === %d && window.mondelState.showPCs === %s"
                  % (stage, "true" if show_pcs else "false"),
                  what="stage %d (principal axes %s)" % (stage, show_pcs))
    return state(page)


def dom(page, expression):
    return page.evaluate(expression)


def enabled(page, name):
    return dom(page, "!document.getElementById(%r).disabled" % name)


EXPLANATIONS = ["Here you see a cloud", "Now the Cartesian axes", "The red line",
                "The green line", "The blue line", "Press Compare"]


def walk_by_mouse():
    with Server(web_dir()) as server, Browser() as browser:
        page = started(server, browser)
        check(state(page)["viewAngles"] == DESIGN_ANGLES, "activation shows the design's view")
        for stage in range(6):
            if stage:
                page.click(*NEXT)
            now = wait_stage(page, stage)
            live = dom(page, "document.getElementById('explanation').textContent")
            check(live == now["explanation"], "the live region says the explanation")
            check(now["explanation"].startswith(EXPLANATIONS[stage]),
                  "stage %d explains: %r" % (stage, now["explanation"][:40]))
            label = dom(page, "document.getElementById('chart').getAttribute('aria-label')")
            check(label.startswith("Stage %d of 6" % (stage + 1)), "chart label %r" % label)
        check(not enabled(page, "next") and enabled(page, "compare"),
              "the last stage hands Next over to Compare")
        page.click(*NEXT)
        check(state(page)["stage"] == 5, "a sixth Next does nothing")
        # A flat button stands raised under the mouse: its bottom edge turns to the shadow.
        edge = lambda: page.canvas_pixels("#picture")[2][(57 * 592 + 50) * 4:(57 * 592 + 50) * 4 + 3]
        flat = edge()
        page.mouse("mouseMoved", *RESET, button="none")
        page.wait_for("new Promise(r => requestAnimationFrame(() => r(true)))")
        check(edge() != flat, "Reset under the mouse stands raised")


def walk_by_keyboard():
    with Server(web_dir()) as server, Browser() as browser:
        page = open_page(server, browser)
        check(dom(page, "document.activeElement.id") == "ok", "the About box's OK has the focus")
        page.press("Enter")
        page.wait_for("!window.mondelState.about", what="Enter to close the About box")
        check(dom(page, "document.activeElement.id") == "next", "then Next has the focus")
        for stage in range(1, 6):
            page.press(" " if stage % 2 else "Enter")
            wait_stage(page, stage)
        page.wait_for("document.activeElement.id === 'compare'", what="the focus on Compare")
        page.press("Enter")
        wait_stage(page, 5, show_pcs=False)
        page.press("Tab", ("Shift",))
        page.press("Tab", ("Shift",))
        check(dom(page, "document.activeElement.id") == "reset", "Shift+Tab reaches Reset")
        page.press("Enter")
        wait_stage(page, 0, show_pcs=False)
        page.press("g", ("Control",))
        now = wait_stage(page, 5, show_pcs=False)
        check(now["buttons"][1]["enabled"], "the hidden shortcut leaves Next enabled")


def compare_and_reset():
    with Server(web_dir()) as server, Browser() as browser:
        page = started(server, browser)
        for _ in range(5):
            page.click(*NEXT)
        wait_stage(page, 5)
        page.click(*COMPARE)
        wait_stage(page, 5, show_pcs=False)
        page.click(*COMPARE)
        wait_stage(page, 5, show_pcs=True)
        page.click(*ZOOM_UP)
        page.press("ArrowLeft")
        page.wait_for("window.mondelState.zoomText === '0.90'", what="the zoom step")
        page.click(*RESET)
        now = wait_stage(page, 0)
        check(now["viewAngles"] == DESIGN_ANGLES, "Reset restores the view: %s" % now["viewAngles"])
        check(now["zoomText"] == "0.80", "Reset restores the zoom: %s" % now["zoomText"])
        check(enabled(page, "next") and not enabled(page, "compare"), "Reset re-enables Next")


def next_frame(page):
    page.evaluate("new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r)))")


def drag_and_zoom():
    with Server(web_dir()) as server, Browser() as browser:
        page = started(server, browser)
        x, y = CHART_MIDDLE
        page.drag((x, y), (x + 40, y - 30))
        # The accessible state follows a drag when it ends, at the next frame.
        next_frame(page)
        turned = state(page)["viewAngles"]
        check(turned[2] != 60, "a drag to the right turns about the vertical: %s" % turned)
        check(turned[0] != 110, "an upward drag turns about X too: %s" % turned)
        # While the button is down each move copies only what changed; the canvas must still
        # show what a whole new picture shows.
        page.mouse("mousePressed", x, y)
        for step in range(1, 6):
            page.mouse("mouseMoved", x - 12 * step, y + 7 * step, held=True)
            next_frame(page)
        dragging = page.canvas_pixels()
        page.evaluate("mondelPage.module._mondel_draw_text(1), mondelPage.draw()")
        check(page.canvas_pixels() == dragging,
              "during a drag the canvas shows what a whole new picture shows")
        page.mouse("mouseReleased", x - 60, y + 35)
        next_frame(page)
        turned = state(page)["viewAngles"]
        for key, angles in (("ArrowRight", [turned[0], 170, turned[2] - 5]),
                            ("ArrowDown", [turned[0] + 5, 170, turned[2] - 5])):
            page.press(key)
            page.wait_for("window.mondelState.viewAngles.every((a, i) => Math.abs(a - %s[i]) < 1e-6)"
                          % angles, what="%s to turn by 5" % key)
        cases = ((lambda: page.click(*ZOOM_UP), "0.90"),
                 (lambda: page.press("-"), "0.80"),
                 (lambda: page.press("+"), "0.90"),
                 (lambda: page.click(*ZOOM_GAUGE_END), "2.00"),
                 (lambda: page.click(*ZOOM_UP), "2.00"))
        for act, text in cases:
            act()
            page.wait_for("window.mondelState.zoomText === %r" % text, what="zoom %s" % text)
            check(dom(page, "document.getElementById('zoom').getAttribute('aria-valuetext')")
                  == text, "the zoom control's accessible value follows")
        page.evaluate("document.getElementById('zoom').focus()")
        page.press("ArrowDown")
        page.wait_for("window.mondelState.zoomText === '1.90'", what="ArrowDown on the zoom")
        page.press("Home")
        page.wait_for("window.mondelState.zoomText === '0.80'", what="Home restores the view")
        check(state(page)["viewAngles"] == DESIGN_ANGLES, "Home restores the angles")


def about_box():
    with Server(web_dir()) as server, Browser() as browser:
        page = started(server, browser)
        page.click(*NEXT)
        wait_stage(page, 1)
        first_x = page.evaluate("window.mondelState.explanation")
        page.click(*ABOUT)
        page.wait_for("window.mondelState.about", what="About to open the box")
        check(dom(page, "!document.getElementById('about').hidden"), "the dialog is exposed")
        check(dom(page, "document.activeElement.id") == "ok", "OK has the focus")
        links = state(page)["links"]
        check([l["caption"] for l in links][:2] == ["ZYL Component Suite", "Simulora"],
              "the links: %s" % links)
        page.press("ArrowLeft")
        check(state(page)["viewAngles"] == DESIGN_ANGLES, "the view keys rest while it is open")
        page.press("Escape")
        now = wait_stage(page, 0)
        check(not now["about"] and first_x, "closing it activates the walkthrough at stage 0")


def german():
    with Server(web_dir()) as server, Browser() as browser:
        page = open_page(server, browser, "&lang=de")
        now = state(page)
        captions = [b["caption"] for b in now["buttons"]]
        check(captions[:3] == ["Beenden", "Weiter", "Zur\u00fccksetzen"] or captions[:2] ==
              ["Beenden", "Weiter"], "German captions: %s" % captions)
        check(now["aboutDescription"].startswith("Dieses Programm zeigt"), "German About text")
        check(dom(page, "document.documentElement.lang") == "de", "the page says its language")
        page.press("Enter")
        page.click(*NEXT)
        page.click(*NEXT)
        now = wait_stage(page, 2)
        check("," in now["explanation"] or "%" in now["explanation"],
              "the shares with the German separator: %r" % now["explanation"])
        fallback = browser.new_page()
        fallback.goto(server.url("index.html?lang=xx"))
        fallback.wait_for("window.mondelState !== undefined")
        check(dom(fallback, "document.documentElement.lang") == "en", "an unknown language is English")


def exit():
    with Server(web_dir()) as server, Browser() as browser:
        page = started(server, browser)
        page.click(*EXIT)
        page.wait_for("window.mondelState.ended", what="Exit to end the program")
        check(dom(page, "!document.getElementById('ended').hidden"), "the page says it ended")


def long_explanation_scrolls():
    """A translation longer than the memo shows gets a scroll bar; the wheel scrolls it."""
    with tempfile.TemporaryDirectory() as root:
        for name in os.listdir(web_dir()):
            if name != "translations":
                os.symlink(web_dir(name), os.path.join(root, name))
        os.makedirs(os.path.join(root, "translations", "en"))
        long_text = " ".join(["Line %d of a long explanation." % i for i in range(1, 40)])
        with open(os.path.join(root, "translations", "en", "Mondel.itl"), "wb") as itl:
            itl.write(("[MMPointsonly]=%s|$$\r\n" % long_text).encode("cp1252"))
        with Server(root) as server, Browser() as browser:
            page = started(server, browser, "&lang=en")
            memo = lambda: page.canvas_pixels("#picture")[2][65 * 592 * 4:137 * 592 * 4]
            first = memo()
            for x, y, changes in ((296, 300, False), (296, 100, True)):
                page.send("Input.dispatchMouseEvent", {"type": "mouseWheel", "x": x, "y": y,
                                                       "deltaX": 0, "deltaY": 120})
                page.evaluate("new Promise(r => requestAnimationFrame(() => r(mondelPage.update())))")
                check((memo() != first) == changes,
                      "the wheel at %d,%d %s the memo" % (x, y, "scrolls" if changes else "leaves"))


def module_without_its_type():
    """A server that does not call the module application/wasm still gets the page working."""
    with Server(web_dir(), {".wasm": "application/octet-stream"}) as server, \
            Browser() as browser:
        page = started(server, browser)
        page.click(*NEXT)
        wait_stage(page, 1)


def strict_script_policy():
    """Where the server allows only the page's own script files (no inline script), the page
    still starts: the module then loads without the early compile."""
    policy = {"Content-Security-Policy": "script-src 'self' 'wasm-unsafe-eval'"}
    with Server(web_dir(), headers=policy) as server, Browser() as browser:
        page = started(server, browser)
        check(dom(page, "window.mondelCompiled === undefined"), "the inline script was refused")
        page.click(*NEXT)
        wait_stage(page, 1)


def read_rgba(path):
    with open(path, "rb") as f:
        return f.read()


def chart_pixels():
    width, height = 592, 567
    with tempfile.TemporaryDirectory() as desk, tempfile.TemporaryDirectory() as native:
        subprocess.run([os.environ["MONDEL_PROGRAM"], "--render-stages=" + desk, "--seed=%d" % SEED],
                       check=True, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"),
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        subprocess.run([os.environ["MONDEL_STAGE_PICTURES"], str(SEED), os.environ["MONDEL_ITL"],
                        native], check=True)
        with Server(web_dir()) as server, Browser() as browser:
            page = open_page(server, browser, "&lang=en")
            page.press("Enter")
            names = ["stage%d" % s for s in range(6)] + ["stage5-axes"]
            for index, name in enumerate(names):
                if 0 < index < 6:
                    page.click(*NEXT)
                if index == 6:
                    page.click(*COMPARE)
                page.mouse("mouseMoved", 800, 300, button="none")  # no button stands raised
                wait_stage(page, min(index, 5), show_pcs=index != 6)
                page.evaluate("mondelPage.update()")
                _, _, with_text = page.canvas_pixels("#picture")
                page.evaluate("mondelPage.module._mondel_draw_text(0); mondelPage.update()")
                _, _, without = page.canvas_pixels("#picture")
                page.evaluate("mondelPage.module._mondel_draw_text(1); mondelPage.update()")
                check(without == read_rgba(os.path.join(native, name + ".rgba")),
                      "%s: the module draws what the native form draws" % name)
                w, h, desktop = png_rgba(read_rgba(os.path.join(desk, name + ".png")))
                check((w, h) == (width, height), "the desktop's form is %dx%d" % (w, h))
                for part, box in (("chart", CHART), ("zoom control", ZOOM)):
                    compare_outside_glyphs("%s, %s" % (name, part), box, desktop, with_text,
                                           without, width, needs_text=box != CHART or index > 0)


def compare_outside_glyphs(name, box, desktop, with_text, without, width, needs_text):
    """Every pixel of box where the desktop differs from the text-free picture lies within 3
    pixels of one of the page's own glyph pixels: only the texts may differ."""
    def at(data, x, y):
        i = (y * width + x) * 4
        return data[i:i + 3]
    left, top, right, bottom = box
    inside = [(x, y) for y in range(top, bottom) for x in range(left, right)]
    glyphs = {(x, y) for x, y in inside if at(with_text, x, y) != at(without, x, y)}
    check(glyphs or not needs_text, "%s: the page draws texts there" % name)
    near = {(x + dx, y + dy) for x, y in glyphs for dx in range(-3, 4) for dy in range(-3, 4)}
    stray = [(x, y) for x, y in inside
             if at(desktop, x, y) != at(without, x, y) and (x, y) not in near]
    check(not stray, "%s: %d pixels differ from the desktop away from any text, first %s"
          % (name, len(stray), stray[:5]))


CASES = {f.__name__: f for f in (walk_by_mouse, walk_by_keyboard, compare_and_reset,
                                 drag_and_zoom, about_box, german, exit, long_explanation_scrolls,
                                 module_without_its_type, strict_script_policy, chart_pixels)}

if __name__ == "__main__":
    sys.exit(run_cases(CASES, sys.argv))
