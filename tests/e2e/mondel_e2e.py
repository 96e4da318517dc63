"""End-to-end tests of the real program on a virtual desktop. Each case starts its own X
server, window manager and program, drives it with xdotool and judges screenshots.

    mondel_e2e.py BINARY GERMAN_ITL CASE     run one case (exit 0 pass, 1 fail, 77 skipped)
"""

import glob
import os
import re
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import msgwin  # noqa: E402
from desktop import Desktop, Failure, Skipped, check, missing_tools  # noqa: E402

# Colours as the X server stores them.
BLUE = (0, 0, 255)
RED = (255, 0, 0)
GREEN = (0, 128, 0)
NAVY = (0, 0, 128)
CHART_BG = (237, 255, 255)  # $FFFFED

# Client-area layout of the main form (see Mondelfrm.cpp).
PANEL_H, MEMO_H = 65, 72
CHART_TOP = PANEL_H + MEMO_H
BUTTONS = {"Exit": (56, 17), "Next": (153, 17), "Reset": (56, 44), "About": (153, 44),
           "Compare": (250, 31)}
BUTTON_BOXES = {"Exit": (8, 4, 105, 31), "Next": (105, 4, 202, 31), "Reset": (8, 31, 105, 58),
                "About": (105, 31, 202, 58), "Compare": (202, 4, 299, 58)}
NEXT_BOX = (105, 4, 202, 31)
COMPARE_BOX = (202, 4, 299, 58)
MEMO_BOX = (4, PANEL_H + 4, 560, CHART_TOP - 4)
# The zoom control is anchored to the right edge: its left side lies this far from it.
ZOOM_FROM_RIGHT = 592 - 423
ZOOM_TOP = 24


class Session:
    """A desktop with one running program whose About box has been closed."""

    def __init__(self, desk, binary, close_about=True, about_title="About",
                 main_title="Principal Components", args=()):
        self.desk = desk
        self.main_title = main_title
        self.proc = desk.start(binary, *args)
        self.about = desk.wait_window(about_title)
        if close_about:
            self.close_about()

    def close_about(self, key=None):
        """Closes the About box with a click on OK, or by typing key."""
        self.desk.wait_active(self.about)
        about_shot = self.desk.shot(self.about)
        if key:
            self.desk.press(key)
        else:
            self.desk.click(self.about, 424 + 56, 296 + 16)  # OK
        self.desk.wait_gone(self.about)
        self.main = self.desk.wait_window(self.main_title)
        self.desk.wait_active(self.main)
        return about_shot

    def chart_box(self):
        _, _, w, h = self.desk.geometry(self.main)
        return (2, CHART_TOP + 2, w - 2, h - 2)

    def view(self, image):
        """The parts of the window that only the walkthrough changes: the left of the button
        panel, the explanation and the chart (not the zoom box, whose caret blinks)."""
        return b"".join(image.crop_bytes(box) for box in
                        ((0, 0, 300, PANEL_H), MEMO_BOX, self.chart_box()))

    def shot(self):
        last = self.desk.shot(self.main)
        deadline = time.monotonic() + 5
        while time.monotonic() < deadline:
            time.sleep(0.15)
            now = self.desk.shot(self.main)
            if self.view(now) == self.view(last):
                return now
            last = now
        return last

    def click(self, button):
        self.desk.click(self.main, *BUTTONS[button])

    def click_and_wait(self, button):
        before = self.shot()
        self.click(button)
        return self.changed_from(before)

    def changed_from(self, before, timeout=5.0, box=None):
        part = (lambda i: i.crop_bytes(box)) if box else self.view

        def changed():
            now = self.desk.shot(self.main)
            return now if part(now) != part(before) else None
        self.desk.poll(changed, "the picture to change", timeout)
        return self.shot()

    def zoom_origin(self):
        _, _, w, _ = self.desk.geometry(self.main)
        return w - ZOOM_FROM_RIGHT, ZOOM_TOP

    def cube_box(self, image):
        return image.bbox_not(CHART_BG, self.chart_box())

    def press_and_wait(self, key):
        before = self.shot()
        self.desk.press(key)
        return self.changed_from(before)


def focused_button(image, ink=(0, 0, 0)):
    """The button that shows the dotted focus frame (its top edge, 3 pixels inside), or None."""
    for name, (x0, y0, x1, _) in BUTTON_BOXES.items():
        if image.count(ink, (x0 + 3, y0 + 3, x1 - 3, y0 + 4)) > 20:
            return name
    return None


def inside_screen(desk, window, width, height):
    """Whether window with its frame lies wholly on a screen of width x height."""
    info = desk._run(["xwininfo", "-id", str(window)])
    field = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
    x, y = int(field["Absolute upper-left X"]), int(field["Absolute upper-left Y"])
    w, h = int(field["Width"]), int(field["Height"])
    left, right, top, bottom = desk.frame_extents(window)
    return x - left >= 0 and y - top >= 0 and x + w + right <= width and y + h + bottom <= height


def same_zoom_text(a, b, zx, zy):
    """Whether two screenshots show the same zoom text. The blinking caret is left out: its
    columns are those black in a row above the digits."""
    xs = range(zx + 67, zx + 130)
    caret = {x for x in xs for img in (a, b) if img.pixel(x, zy + 4) == (0, 0, 0)}
    def columns(img):
        return [[img.pixel(x, y) for y in range(zy + 4, zy + 19)] for x in xs if x not in caret]
    return columns(a) == columns(b)


def program_copy(desk, binary, itl=None):
    """The binary alone in a directory of its own, with itl beside it when given."""
    folder = os.path.join(desk.dir, "prog")
    os.makedirs(folder, exist_ok=True)
    target = os.path.join(folder, os.path.basename(binary))
    shutil.copy2(binary, target)
    if itl:
        shutil.copy(itl, target + ".itl")
    return target


# --- cases -----------------------------------------------------------------------------------

def case_about_at_start(desk, binary, german):
    prog = program_copy(desk, binary)
    s = Session(desk, prog, close_about=False)
    about = desk.settle(s.about)
    check(desk.name(s.about) == "About", "About box title")
    x, y, w, h = desk.geometry(s.about)
    check((w, h) == (543, 332), f"About box client size {w}x{h}")
    # The program's name in maroon bold italic, centred in the upper panel.
    name = about.points((128, 0, 0), (16, 22, 529, 56))
    check(len(name) > 150, "program name drawn in maroon")
    xs = [p[0] for p in name]
    centre = (min(xs) + max(xs)) / 2
    check(abs(centre - 271.5) < 6, f"program name centred (centre {centre})")
    check(about.count((0, 0, 0), (16, 60, 529, 76)) > 30, "version line drawn")
    check(about.count((128, 0, 0), (8, 152, 537, 217)) > 300, "maroon description")
    # Links in the lower panel (at 8,224): the two remaining ones at 16 and 32, none at 40.
    rows = sorted({p[1] - 224 for p in about.points(BLUE, (160, 224, 529, 289))})
    check(rows and 16 <= rows[0] <= 19, f"first link at 16 (rows from {rows[:1]})")
    check(max(rows) < 48, f"no third link (rows to {rows[-1:]})")
    check(any(r >= 32 for r in rows), "second link at 32")
    s.close_about()
    image = s.shot()
    check(image.count(BLUE, s.chart_box()) > 200, "blue points after the About box closed")
    box = s.cube_box(image)
    check(box is not None, "the cube is drawn")
    xs, ys = zip(*image.points(BLUE, s.chart_box()))
    check(box[0] <= min(xs) and max(xs) < box[2] and box[1] <= min(ys) and max(ys) < box[3],
          "the points lie in the cube's picture")


def case_english_and_german(desk, binary, german):
    shots = {}
    for lang, itl in (("en", None), ("de", german)):
        prog = program_copy(desk, binary, itl)
        s = Session(desk, prog, close_about=False, about_title="About" if lang == "en" else "Info")
        about = desk.settle(s.about)
        desk.shot(s.about, os.path.join(desk.dir, f"about-{lang}.png"))
        shots[lang] = (about.crop_bytes((8, 152, 537, 217)), about.crop_bytes((16, 232, 151, 281)))
        s.proc.terminate()
        s.proc.wait(10)
        desk.wait_gone(s.about)
        shutil.rmtree(os.path.join(desk.dir, "prog"))
    check(shots["en"][0] != shots["de"][0], "German description differs from the English one")
    check(shots["en"][1] != shots["de"][1], "German web-site text differs from the English one")


def case_walkthrough(desk, binary, german):
    s = Session(desk, binary)
    stage = s.shot()
    memo = {stage.crop_bytes(MEMO_BOX)}
    for click in range(1, 6):
        before_next = stage.crop_bytes(NEXT_BOX)
        stage = s.click_and_wait("Next")
        memo.add(stage.crop_bytes(MEMO_BOX))
        if click == 4:
            check(stage.crop_bytes(NEXT_BOX) == before_next, "Next still looks enabled in stage 4")
    check(len(memo) == 6, f"six different explanations, saw {len(memo)}")
    chart = s.chart_box()
    check(stage.count(RED, chart) > 100, "red first principal axis in stage 5")
    check(stage.count(GREEN, chart) > 50, "green second principal axis in stage 5")
    check(stage.crop_bytes(NEXT_BOX) != before_next, "Next looks disabled in stage 5")
    # A click on the disabled Next changes nothing.
    s.click("Next")
    time.sleep(0.3)
    check(s.view(s.shot()) == s.view(stage), "disabled Next does nothing")

    # Compare: coordinate axes only, then the principal axes again.
    toggled = s.click_and_wait("Compare")
    check(toggled.count(RED, chart) == 0 and toggled.count(GREEN, chart) == 0,
          "Compare hides the principal axes")
    check(toggled.count(BLUE, chart) > 200, "the points stay")
    back = s.click_and_wait("Compare")
    check(back.count(RED, chart) > 100 and back.count(GREEN, chart) > 50,
          "Compare shows the principal axes again")


def case_ctrl_g(desk, binary, german):
    s = Session(desk, binary)
    start = s.shot()
    desk.key(s.main, "ctrl+g")
    jumped = s.changed_from(start)
    chart = s.chart_box()
    check(jumped.count(RED, chart) > 100 and jumped.count(GREEN, chart) > 50,
          "Ctrl+G shows the principal axes")
    check(jumped.crop_bytes(NEXT_BOX) == start.crop_bytes(NEXT_BOX), "Next stays enabled")
    check(jumped.crop_bytes(COMPARE_BOX) != start.crop_bytes(COMPARE_BOX), "Compare enabled")


def case_reset_and_zoom(desk, binary, german):
    s = Session(desk, binary)
    start = s.shot()
    box0 = s.cube_box(start)
    zx, zy = s.zoom_origin()
    gauge_row = zy + 30
    bar0 = start.count(NAVY, (zx, gauge_row, zx + 155, gauge_row + 1))
    # 0.80 of 0.2..2 fills 51 of 152 pixels; the frame covers the first two of them.
    check(abs(bar0 - 49) <= 1, f"gauge bar at 0.80 (saw {bar0} pixels)")

    # Spin up (upper half of the buttons, right of the text box): 0.80 -> 0.90 -> 1.00.
    before = start
    for _ in range(2):
        desk.click(s.main, zx + 65 + 65 + 3 + 9, zy + 5)
        before = s.changed_from(before)
    box1 = s.cube_box(before)
    check(box1[2] - box1[0] > box0[2] - box0[0], "spin up enlarges the picture")
    # Spin down once: smaller than before.
    desk.click(s.main, zx + 65 + 65 + 3 + 9, zy + 17)
    down = s.changed_from(before)
    box2 = s.cube_box(down)
    check(box2[2] - box2[0] < box1[2] - box1[0], "spin down shrinks the picture")

    # The gauge: a click at its right end gives the largest magnification, 2.
    desk.click(s.main, zx + 1 + 151, zy + 30)
    big = s.changed_from(down)
    box3 = s.cube_box(big)
    check(box3[2] - box3[0] > 1.8 * (box0[2] - box0[0]), "gauge at 2.0 enlarges the picture")
    bar3 = big.count(NAVY, (zx, gauge_row, zx + 155, gauge_row + 1))
    check(bar3 >= 148, f"full gauge bar (saw {bar3})")

    # Next, then Reset: points only, zoom back at 0.80 (picture and gauge as at the start).
    s.click_and_wait("Next")
    reset = s.click_and_wait("Reset")
    check(s.cube_box(reset) == box0, "Reset restores the picture's size and centre")
    bar = reset.count(NAVY, (zx, gauge_row, zx + 155, gauge_row + 1))
    check(bar == bar0, f"Reset sets the zoom back to 0.80 (gauge {bar})")
    check(same_zoom_text(reset, start, zx, zy), "the zoom text reads 0.80 again")
    check(not same_zoom_text(big, start, zx, zy), "the zoom text had changed")


def case_drag_rotates(desk, binary, german):
    s = Session(desk, binary)
    start = s.shot()
    _, _, w, h = desk.geometry(s.main)
    cy = CHART_TOP + (h - CHART_TOP) // 2
    desk.drag(s.main, (w // 2, cy), (w // 2 - 60, cy + 10))
    turned = s.changed_from(start)
    check(turned.crop_bytes(s.chart_box()) != start.crop_bytes(s.chart_box()),
          "dragging turns the picture")


def case_resize_recentres(desk, binary, german):
    s = Session(desk, binary)
    for width, height in ((800, 700), (640, 560)):
        desk.resize(s.main, width, height)
        desk.poll(lambda: desk.geometry(s.main)[2:] == (width, height), "the new size")
        image = s.shot()
        box = s.cube_box(image)
        cx, cy = (box[0] + box[2]) / 2, (box[1] + box[3]) / 2
        chart_h = height - CHART_TOP
        check(abs(cx - width / 2) < 25 and abs(cy - (CHART_TOP + chart_h / 2)) < 25,
              f"cube centred in {width}x{height} (centre {cx},{cy})")
        zx, _ = s.zoom_origin()
        check(image.count(NAVY, (zx, ZOOM_TOP + 30, zx + 155, ZOOM_TOP + 31)) > 40,
              "the zoom control follows the right edge")


def case_exit(desk, binary, german):
    s = Session(desk, binary)
    s.click("Exit")
    code = s.proc.wait(10)
    check(code == 0, f"exit code {code}")


def case_no_itl_captions(desk, binary, german):
    prog = program_copy(desk, binary)
    s = Session(desk, prog)
    check(desk.name(s.main) == "Principal Components", "main window title without ITL")
    shot = s.shot()
    # The untranslated explanation is the key itself: a short single line.
    memo = shot.bbox_not(shot.pixel(MEMO_BOX[0] + 2, MEMO_BOX[1] + 2), MEMO_BOX)
    check(memo is not None and memo[3] - memo[1] < 20, "one short line of explanation")


def case_second_copy(desk, binary, german):
    s = Session(desk, binary)
    second = desk.start(binary)
    try:
        code = second.wait(10)
    except Exception:
        raise Failure("the second copy kept running")
    check(code == 0, f"second copy exit code {code}")
    check(s.proc.poll() is None, "the first copy keeps running")
    check(desk.windows("^About$") == [], "the second copy showed no window")



def case_second_copy_brings_first_forward(desk, binary, german):
    host_binary = os.environ.get("MONDEL_E2E_HOST")
    if not host_binary:
        raise Skipped("no reference host (MONDEL_E2E_HOST)")
    log = os.path.join(desk.dir, "host.log")
    host = subprocess.Popen([host_binary, "--handle", "e2e", "--dir", desk.dir, "--log", log],
                            env=desk.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                            stderr=subprocess.STDOUT)
    desk.procs.append(host)

    def host_log():
        with open(log) as f:
            return f.read()
    desk.poll(lambda: os.path.exists(log) and "ready " in host_log(), "the host")
    s = Session(desk, binary, args=("/serverhandle=e2e",))
    # The main form never announces itself, so the host learns of the first copy as a viewer
    # that started it would: its message window, file and title.
    first = desk.poll(lambda: msgwin.find(desk.env, "ThisIsThePraxoClientComponentWindowClass",
                                          s.proc.pid), "the first copy's message window")
    server = msgwin.find(desk.env, "ThisIsThePraxoServerComponentWindowClasse2e")
    title = os.path.basename(binary).split(".")[0]  # the application's title
    msgwin.send(desk.env, server, first, 4098, msgwin.entity(first, binary, title))
    desk.poll(lambda: f"window={first}" in host_log(), "the host to know the first copy")

    cover = desk.start("xmessage", "-title", "Cover", "-geometry", "700x650+0+0", "in front")
    cover_window = desk.wait_window("Cover")
    desk.wait_active(cover_window)
    second = desk.start(binary, "/serverhandle=e2e", "chapter 3")
    try:
        code = second.wait(10)
    except subprocess.TimeoutExpired:
        raise Failure("the second copy kept running")
    check(code == 0, f"second copy exit code {code}")
    check(f'title="{title}" -> window={first}' in host_log(), "the host named the first copy")
    desk.wait_active(s.main, timeout=5)
    stacking = desk._run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"])
    order = [int(w, 16) for w in stacking.split("#")[1].replace(",", " ").split()]
    check(order.index(s.main) > order.index(cover_window), "the first copy is raised")
    check(s.proc.poll() is None, "the first copy keeps running")


def case_about_keys(desk, binary, german):
    s = Session(desk, binary, close_about=False)
    s.close_about(key="Escape")
    s.click("About")
    s.about = desk.wait_window("About")
    s.close_about(key="Return")  # OK has the focus when the box opens
    check(s.proc.poll() is None, "the program goes on")


def case_keyboard_walkthrough(desk, binary, german):
    s = Session(desk, binary, close_about=False)
    s.close_about(key="Return")
    stage = s.shot()
    check(focused_button(stage) == "Next", f"Next has the focus ({focused_button(stage)})")
    memo = {stage.crop_bytes(MEMO_BOX)}
    for key in ("Return", "space", "Return", "space", "Return"):
        stage = s.press_and_wait(key)
        memo.add(stage.crop_bytes(MEMO_BOX))
    check(len(memo) == 6, f"six different explanations, saw {len(memo)}")
    chart = s.chart_box()
    check(stage.count(RED, chart) > 100 and stage.count(GREEN, chart) > 50,
          "the principal axes in the last stage")
    check(focused_button(stage) == "Compare", f"Compare has the focus ({focused_button(stage)})")
    toggled = s.press_and_wait("space")
    check(toggled.count(RED, chart) == 0, "Space on Compare hides the principal axes")
    back = s.press_and_wait("Return")
    check(back.count(RED, chart) > 100, "Return on Compare shows them again")


def case_focus_both_ways(desk, binary, german):
    s = Session(desk, binary, close_about=False)
    s.close_about(key="Return")
    seen = []
    for key in ["Tab"] * 5 + ["shift+Tab"] * 4:
        desk.press(key)
        time.sleep(0.2)
        seen.append(focused_button(s.shot()))
    # Compare is disabled at the start; None is the zoom box, which has no frame.
    want = ["Reset", "About", None, "Exit", "Next", "Exit", None, "About", "Reset"]
    check(seen == want, f"focus went {seen}")


def case_zoom_without_caret(desk, binary, german):
    s = Session(desk, binary, close_about=False)
    s.close_about(key="Return")
    zx, zy = s.zoom_origin()
    inner = (zx + 69, zy + 4, zx + 128, zy + 19)  # the text box inside its focus frame
    frame_top = (zx + 68, zy + 3, zx + 129, zy + 4)
    before = s.shot()
    check(before.count((0, 0, 0), frame_top) == 0, "no focus frame before the focus comes")
    desk.press("Tab", "Tab", "Tab")  # Next, Reset, About, the zoom box
    time.sleep(0.2)
    focused = s.shot()
    check(focused_button(focused) is None, "the focus left the buttons for the zoom box")
    check(focused.count((0, 0, 0), frame_top) > 15, "the zoom box shows a dotted focus frame")
    for _ in range(8):  # more than a blink period
        time.sleep(0.2)
        now = desk.shot(s.main)
        check(now.crop_bytes(inner) == before.crop_bytes(inner),
              "no caret in the read-only zoom box")
        check(now.crop_bytes(frame_top) == focused.crop_bytes(frame_top), "the frame stays")


def case_zoom_after_about(desk, binary, german):
    s = Session(desk, binary)
    start = s.shot()
    zx, zy = s.zoom_origin()
    changed = start
    for _ in range(2):
        desk.click(s.main, zx + 65 + 65 + 3 + 9, zy + 5)
        changed = s.changed_from(changed)
    check(not same_zoom_text(changed, start, zx, zy), "the zoom text changed")
    s.click("About")
    s.about = desk.wait_window("About")
    s.close_about(key="Escape")
    after = s.changed_from(changed)
    check(same_zoom_text(after, start, zx, zy), "the zoom box reads 0.80 again")
    check(s.cube_box(after) == s.cube_box(start), "the picture is at 0.80 too")


def case_scale_factor_2(desk, binary, german):
    with Desktop(1920, 1080) as big:
        big.env["QT_SCALE_FACTOR"] = "2"
        s = Session(big, binary, close_about=False)
        big.wait_active(s.about)
        check(inside_screen(big, s.about, 1920, 1080),
              f"About box on screen ({big.geometry(s.about)}, frame {big.frame_extents(s.about)})")
        s.close_about(key="Return")
        check(inside_screen(big, s.main, 1920, 1080),
              f"main window on screen ({big.geometry(s.main)}, frame {big.frame_extents(s.main)})")
        big.shot_root(os.path.join(os.environ.get("TMPDIR", "/tmp"), "mondel-e2e-scale2.png"))
        # Made as small as it goes, it still fits.
        big._run(["xdotool", "windowsize", str(s.main), "200", "200"])
        time.sleep(0.5)
        check(inside_screen(big, s.main, 1920, 1080), "the smallest main window fits")


def case_second_copy_raises_minimised(desk, binary, german):
    s = Session(desk, binary)
    desk.minimise(s.main)
    desk.poll(lambda: s.main not in desk.windows("^Principal Components$"), "the window to hide")
    second = desk.start(binary, "again")
    try:
        code = second.wait(10)
    except subprocess.TimeoutExpired:
        raise Failure("the second copy kept running")
    check(code == 0, f"second copy exit code {code}")
    desk.poll(lambda: s.main in desk.windows("^Principal Components$"), "the first window back")
    desk.wait_active(s.main)
    check(s.proc.poll() is None, "the first copy keeps running")


def case_dark_palette(desk, binary, german):
    if not glob.glob("/usr/lib/*/qt6/plugins/platformthemes/libqt6ct.so"):
        raise Skipped("no qt6ct platform theme")
    config = os.path.join(desk.dir, "home", ".config")
    os.makedirs(os.path.join(config, "qt6ct"))
    with open(os.path.join(config, "qt6ct", "qt6ct.conf"), "w") as f:
        f.write("[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\n"
                "custom_palette=true\nstyle=Fusion\n")
    desk.env.update(QT_QPA_PLATFORMTHEME="qt6ct", XDG_CONFIG_HOME=config)
    keep = os.environ.get("TMPDIR", "/tmp")
    s = Session(desk, binary, close_about=False)
    about = desk.settle(s.about)
    desk.shot(s.about, os.path.join(keep, "mondel-e2e-dark-about.png"))
    dark = (0x42, 0x42, 0x45)  # the scheme's button face
    check(about.pixel(4, 150) == dark, f"About box face {about.pixel(4, 150)}")
    links = (160, 224, 529, 289)
    check(about.count(BLUE, links) == 0, "no dark blue links on the dark face")
    check(about.count((255, 255, 255), links) > 50, "the links in the light text colour")
    s.close_about()
    main = s.shot()
    desk.shot(s.main, os.path.join(keep, "mondel-e2e-dark-main.png"))
    check(main.pixel(350, 10) == dark, f"button panel face {main.pixel(350, 10)}")
    memo = main.pixel(MEMO_BOX[2] - 2, MEMO_BOX[3] - 2)
    check(sum(memo) < 3 * 0x60, f"memo background {memo}")
    check(main.count(BLUE, s.chart_box()) > 200, "the points keep their colour")
    check(main.count(CHART_BG, s.chart_box()) > 10000, "the chart keeps its own background")


def case_view_keys(desk, binary, german):
    s = Session(desk, binary)
    start = s.shot()
    chart = s.chart_box()
    zx, zy = s.zoom_origin()
    gauge = (zx, zy + 30, zx + 155, zy + 31)

    def press(keys, before):
        desk.key(s.main, keys)
        return s.changed_from(before, box=chart)

    turned = press("Right", start)
    back = press("Left", turned)
    check(back.crop_bytes(chart) == start.crop_bytes(chart), "Right then Left restores the picture")
    tilted = press("Up", back)
    check(tilted.crop_bytes(chart) != start.crop_bytes(chart), "Up tilts the view")

    bigger = press("plus", tilted)
    check(not same_zoom_text(bigger, start, zx, zy), "+ steps the zoom box")
    check(bigger.count(NAVY, gauge) > start.count(NAVY, gauge), "+ moves the gauge")
    check(s.cube_box(bigger)[2] - s.cube_box(bigger)[0] > s.cube_box(tilted)[2] - s.cube_box(tilted)[0],
          "+ enlarges the picture")
    smaller = press("minus", bigger)
    check(same_zoom_text(smaller, start, zx, zy), "- steps the zoom box back to 0.80")

    home = press("Home", smaller)
    check(home.crop_bytes(chart) == start.crop_bytes(chart), "Home restores the view of Reset")
    desk.key(s.main, "ctrl+g")
    s.changed_from(home)
    stage5 = press("Right", s.shot())
    restored = press("Home", stage5)
    check(restored.count(RED, chart) > 100, "Home keeps the stage")

    # While the About box is open the keys belong to it.
    s.click("About")
    about = desk.wait_window("About")
    desk.wait_active(about)
    still = desk.shot(s.main)
    desk.key(about, "Right")
    time.sleep(0.5)
    check(desk.shot(s.main).crop_bytes(chart) == still.crop_bytes(chart),
          "the view keys do nothing while the About box is open")


def case_copy_chart(desk, binary, german):
    s = Session(desk, binary)
    desk.key(s.main, "ctrl+c")
    _, _, w, h = desk.geometry(s.main)

    def png():
        out = subprocess.run(["xclip", "-selection", "clipboard", "-t", "image/png", "-o"],
                             env=desk.env, capture_output=True, timeout=10)
        return out.stdout if out.returncode == 0 and out.stdout.startswith(b"\x89PNG") else None
    data = desk.poll(png, "a PNG on the clipboard")
    size = subprocess.run(["identify", "-format", "%w %h", "png:-"], input=data,
                          capture_output=True, timeout=10, check=True).stdout.split()
    check((int(size[0]), int(size[1])) == (w, h - CHART_TOP), f"the chart's size (saw {size})")


def case_render_stages(desk, binary, german):
    """Worksheet pictures without any display: seven pictures and texts, the same for the same
    seed, another cloud for another seed, and the shares of the spread in the texts."""
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    names = ["stage0", "stage1", "stage2", "stage3", "stage4", "stage5", "stage5-axes"]

    def render(name, seed):
        out = os.path.join(desk.dir, name)
        run = subprocess.run([binary, f"--seed={seed}", f"--render-stages={out}"], env=env,
                             capture_output=True, timeout=60)
        check(run.returncode == 0, f"--render-stages exit code {run.returncode}: {run.stderr}")
        return {n: open(os.path.join(out, n + ".png"), "rb").read() for n in names}, out

    first, out = render("a", 42)
    again, _ = render("b", 42)
    other, _ = render("c", 43)
    for n in names:
        check(first[n].startswith(b"\x89PNG"), f"{n}.png is a PNG")
        check(first[n] == again[n], f"{n}: the same seed renders the same picture")
        check(first[n] != other[n], f"{n}: another seed renders another cloud")
    for n in names[2:]:
        with open(os.path.join(out, n + ".txt"), encoding="utf-8") as f:
            shares = {float(m) for m in re.findall(r"(\d+\.\d) %", f.read())}
        check(len(shares) == 3 and abs(sum(shares) - 100) <= 0.1 + 1e-9,
              f"{n}.txt tells the shares {shares}")


CASES = {name[5:]: fn for name, fn in globals().items() if name.startswith("case_")}


def main(argv):
    if len(argv) != 4 or argv[3] not in CASES:
        print(__doc__)
        print("cases:", " ".join(CASES))
        return 2
    missing = missing_tools()
    if missing:
        print("skipped: missing", " ".join(missing))
        return 77
    binary, german, case = os.path.abspath(argv[1]), argv[2], argv[3]
    with Desktop() as desk:
        try:
            CASES[case](desk, binary, german)
        except (Failure, TimeoutError) as e:
            keep = os.path.join(os.environ.get("TMPDIR", "/tmp"), f"mondel-e2e-{case}.png")
            try:
                desk.shot_root(keep)
                print(f"screen kept in {keep}")
            except Exception:
                pass
            print(desk.programs_report())
            print(f"FAILED {case}: {e}")
            return 1
        except Skipped as e:
            print(f"skipped {case}: {e}")
            return 77
    print(f"passed {case}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
