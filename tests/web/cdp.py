"""A small DevTools-protocol client for the browser tests: Debian's Chromium, headless, driven
over --remote-debugging-pipe (it reads commands on fd 3 and writes answers on fd 4, each one JSON
text ended by a NUL byte), and a static file server on 127.0.0.1. Python's standard library only.

Every wait has a deadline and fails with what it waited for; nothing sleeps a fixed time.
"""

import base64
import functools
import http.server
import json
import os
import queue
import shutil
import struct
import tempfile
import threading
import time
import zlib

DEFAULT_DEADLINE = 20.0


class Failure(Exception):
    """A case failed; the message says what was expected and what came."""


def check(condition, message):
    if not condition:
        raise Failure(message)


def chromium_path():
    """$MONDEL_CHROMIUM, else chromium on PATH."""
    path = os.environ.get("MONDEL_CHROMIUM") or shutil.which("chromium")
    if not path:
        raise Failure("chromium not found: install the package or set MONDEL_CHROMIUM")
    return path


# --- Static files ---------------------------------------------------------------------------


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".itl": "application/octet-stream"}
    headers_sent = {}

    def log_message(self, *args):
        pass

    def end_headers(self):
        # Every test sees the files as they are now.
        self.send_header("Cache-Control", "no-store")
        for name, value in self.headers_sent.items():
            self.send_header(name, value)
        super().end_headers()


class Server:
    """Serves root on 127.0.0.1 at a free port from a thread; url(path) names a file. types
    changes the content types of file name endings (".wasm": "application/octet-stream");
    headers go with every answer."""

    def __init__(self, root, types=None, headers=None):
        kind = type("_Handler", (_QuietHandler,),
                    {"extensions_map": {**_QuietHandler.extensions_map, **(types or {})},
                     "headers_sent": headers or {}})
        handler = functools.partial(kind, directory=root)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.origin = "http://127.0.0.1:%d" % self.httpd.server_address[1]
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def url(self, path=""):
        return "%s/%s" % (self.origin, path.lstrip("/"))

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


# --- The browser ----------------------------------------------------------------------------


def browser_flags(user_data_dir):
    flags = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
             "--disable-background-networking", "--disable-component-update", "--disable-sync",
             "--no-default-browser-check", "--remote-debugging-pipe", "--window-size=1024,768",
             "--user-data-dir=" + user_data_dir]
    # The sandbox refuses to start as root; any other user keeps it.
    if os.geteuid() == 0:
        flags.append("--no-sandbox")
    return flags


class Browser:
    """One headless Chromium with a fresh profile. Use as a context manager."""

    def __init__(self):
        self.profile = tempfile.TemporaryDirectory(prefix="mondel-chromium-")
        self.log = open(os.path.join(self.profile.name, "chromium.log"), "wb")
        to_child_r, self.to_child = os.pipe()
        self.from_child, from_child_w = os.pipe()
        # Above the numbers the child needs, so each dup2 below really moves a descriptor.
        child_in = _high_fd(to_child_r)
        child_out = _high_fd(from_child_w)
        devnull = os.open(os.devnull, os.O_RDONLY)
        actions = [(os.POSIX_SPAWN_DUP2, devnull, 0),
                   (os.POSIX_SPAWN_DUP2, self.log.fileno(), 1),
                   (os.POSIX_SPAWN_DUP2, self.log.fileno(), 2),
                   (os.POSIX_SPAWN_DUP2, child_in, 3),
                   (os.POSIX_SPAWN_DUP2, child_out, 4)]
        path = chromium_path()
        self.pid = os.posix_spawn(path, [path] + browser_flags(self.profile.name), os.environ,
                                  file_actions=actions)
        for fd in (devnull, child_in, child_out):
            os.close(fd)
        self.next_id = 0
        self.answers = {}
        self.answered = threading.Condition()
        self.events = {}  # session id -> queue of events
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        pending = b""
        while True:
            chunk = os.read(self.from_child, 1 << 16)
            if not chunk:
                break
            pending += chunk
            *messages, pending = pending.split(b"\0")
            for text in messages:
                message = json.loads(text)
                if "id" in message:
                    with self.answered:
                        self.answers[message["id"]] = message
                        self.answered.notify_all()
                else:
                    self.events_of(message.get("sessionId")).put(message)
        with self.answered:
            self.answers[None] = {"error": {"message": "the browser ended"}}
            self.answered.notify_all()

    def events_of(self, session):
        return self.events.setdefault(session, queue.Queue())

    def send(self, method, params=None, session=None, deadline=DEFAULT_DEADLINE):
        """Sends one command and returns its result; raises Failure on an error answer."""
        self.next_id += 1
        command = {"id": self.next_id, "method": method, "params": params or {}}
        if session:
            command["sessionId"] = session
        os.write(self.to_child, json.dumps(command).encode() + b"\0")
        end = time.monotonic() + deadline
        with self.answered:
            while command["id"] not in self.answers and None not in self.answers:
                left = end - time.monotonic()
                check(left > 0, "no answer to %s within %.0f s" % (method, deadline))
                self.answered.wait(left)
            answer = self.answers.pop(command["id"], None) or self.answers[None]
        if "error" in answer:
            raise Failure("%s failed: %s" % (method, answer["error"].get("message")))
        return answer["result"]

    def new_page(self):
        target = self.send("Target.createTarget", {"url": "about:blank"})["targetId"]
        session = self.send("Target.attachToTarget", {"targetId": target, "flatten": True})
        return Page(self, session["sessionId"])

    def close(self):
        try:
            self.send("Browser.close", deadline=5)
        except Failure:
            pass
        _reap(self.pid)
        os.close(self.to_child)
        self.reader.join(5)
        os.close(self.from_child)
        self.log.close()
        self.profile.cleanup()

    def __enter__(self):
        return self

    def __exit__(self, kind, *exc):
        if kind is not None:
            # What the browser said goes with a failure; the profile holding it is removed.
            self.log.flush()
            with open(self.log.name, "rb") as log:
                tail = log.read()[-2000:].decode(errors="replace").strip()
            if tail:
                print("chromium's last words:\n" + tail)
        self.close()


def _high_fd(fd):
    import fcntl
    moved = fcntl.fcntl(fd, fcntl.F_DUPFD_CLOEXEC, 10)
    os.close(fd)
    return moved


def _reap(pid, deadline=10.0):
    end = time.monotonic() + deadline
    while time.monotonic() < end:
        done, _ = os.waitpid(pid, os.WNOHANG)
        if done:
            return
        time.sleep(0.05)
    os.kill(pid, 9)
    os.waitpid(pid, 0)


# --- A page ---------------------------------------------------------------------------------

# Windows virtual-key codes of the keys the tests press; printable keys send their text too.
KEYS = {"Enter": ("Enter", 13, "\r"), "Tab": ("Tab", 9, ""), "Escape": ("Escape", 27, ""),
        "Backspace": ("Backspace", 8, ""), " ": ("Space", 32, " "),
        "ArrowLeft": ("ArrowLeft", 37, ""), "ArrowUp": ("ArrowUp", 38, ""),
        "ArrowRight": ("ArrowRight", 39, ""), "ArrowDown": ("ArrowDown", 40, ""),
        "PageUp": ("PageUp", 33, ""), "PageDown": ("PageDown", 34, ""),
        "Home": ("Home", 36, ""), "End": ("End", 35, "")}
MODIFIERS = {"Alt": 1, "Control": 2, "Meta": 4, "Shift": 8}


class Page:
    """One tab: load a page, run script in it or one of its frames, send input, read pixels."""

    def __init__(self, browser, session):
        self.browser = browser
        self.session = session
        self.events = browser.events_of(session)
        self.contexts = {}  # frame id -> its page script's execution context
        self.console = []  # what the page logged and threw, for failure messages
        self.send("Page.enable")
        self.send("Runtime.enable")
        self.send("Emulation.setDeviceMetricsOverride",
                  {"width": 1024, "height": 768, "deviceScaleFactor": 1, "mobile": False})

    def send(self, method, params=None, deadline=DEFAULT_DEADLINE):
        return self.browser.send(method, params, self.session, deadline)

    def _drain(self, block_until=None):
        """Takes the events that came; with block_until waits up to then for one more."""
        while True:
            try:
                if block_until is None:
                    event = self.events.get_nowait()
                else:
                    event = self.events.get(timeout=max(0.0, block_until - time.monotonic()))
                    block_until = None
            except queue.Empty:
                return
            method, params = event["method"], event.get("params", {})
            if method == "Runtime.executionContextCreated":
                context = params["context"]
                aux = context.get("auxData", {})
                if aux.get("isDefault"):
                    self.contexts[aux.get("frameId")] = context["id"]
            elif method == "Runtime.executionContextsCleared":
                self.contexts.clear()
            elif method == "Runtime.consoleAPICalled":
                self.console.append(" ".join(str(a.get("value", a.get("description", "")))
                                             for a in params.get("args", [])))
            elif method == "Runtime.exceptionThrown":
                details = params["exceptionDetails"]
                self.console.append("exception: " + details.get("exception", {}).get(
                    "description", details.get("text", "")))

    def on_new_document(self, script):
        """Runs script in every document the tab loads from now on, before the page's own."""
        self.send("Page.addScriptToEvaluateOnNewDocument", {"source": script})

    def goto(self, url, deadline=DEFAULT_DEADLINE):
        """Loads url and waits until its document and subresources have loaded."""
        answer = self.send("Page.navigate", {"url": url})
        check("errorText" not in answer, "loading %s failed: %s" % (url, answer.get("errorText")))
        self.wait_for("document.readyState === 'complete'", deadline,
                      "%s to finish loading" % url)

    def frame_id(self, url_prefix):
        """The id of the frame whose document address starts with url_prefix."""
        def walk(tree):
            frame = tree["frame"]
            if frame["url"].startswith(url_prefix):
                return frame["id"]
            for child in tree.get("childFrames", []):
                found = walk(child)
                if found:
                    return found
            return None
        return walk(self.send("Page.getFrameTree")["frameTree"])

    def evaluate(self, expression, frame=None):
        """The JSON value of expression (promises are awaited), in the main frame or in the
        frame whose address starts with frame."""
        params = {"expression": expression, "returnByValue": True, "awaitPromise": True}
        if frame is not None:
            self._drain()
            frame_id = self.frame_id(frame)
            check(frame_id in self.contexts, "no script context in the frame %s" % frame)
            params["contextId"] = self.contexts[frame_id]
        answer = self.send("Runtime.evaluate", params)
        if "exceptionDetails" in answer:
            details = answer["exceptionDetails"]
            raise Failure("script failed: %s\n  in: %s" % (
                details.get("exception", {}).get("description", details.get("text")), expression))
        return answer["result"].get("value")

    def wait_for(self, expression, deadline=DEFAULT_DEADLINE, what=None, frame=None):
        """Polls expression until it is truthy and returns its value; fails after deadline."""
        end = time.monotonic() + deadline
        while True:
            self._drain()
            try:
                value = self.evaluate(expression, frame)
            except Failure:
                value = None  # the frame may not exist yet, or be navigating
            if value:
                return value
            if time.monotonic() > end:
                raise Failure("waited %.0f s for %s; the page logged:\n  %s" % (
                    deadline, what or expression, "\n  ".join(self.console[-20:]) or "nothing"))
            self._drain(block_until=time.monotonic() + 0.05)

    # --- input ---

    def mouse(self, kind, x, y, button="left", held=False, modifiers=0):
        """One mouse event; held tells a move that the left button is down."""
        self.send("Input.dispatchMouseEvent",
                  {"type": kind, "x": x, "y": y, "button": button, "modifiers": modifiers,
                   "clickCount": 0 if kind == "mouseMoved" else 1,
                   "buttons": 1 if held or kind == "mousePressed" else 0})

    def click(self, x, y):
        self.mouse("mouseMoved", x, y, button="none")
        self.mouse("mousePressed", x, y)
        self.mouse("mouseReleased", x, y)

    def drag(self, start, end, steps=8):
        """Presses the left button at start, moves in steps to end and releases there."""
        self.mouse("mouseMoved", *start, button="none")
        self.mouse("mousePressed", *start)
        for i in range(1, steps + 1):
            self.mouse("mouseMoved", start[0] + (end[0] - start[0]) * i / steps,
                       start[1] + (end[1] - start[1]) * i / steps, held=True)
        self.mouse("mouseReleased", *end)

    def press(self, key, modifiers=()):
        """Presses and releases one key: a name from KEYS or a single character."""
        if key in KEYS:
            code, vk, text = KEYS[key]
        else:
            check(len(key) == 1, "unknown key %r" % key)
            text = key
            vk = ord(key.upper()) if key.isalnum() else ord(key)
            code = ("Key" + key.upper()) if key.isalpha() else ("Digit" + key) if key.isdigit() \
                else ""
        flags = sum(MODIFIERS[m] for m in modifiers)
        if flags & ~MODIFIERS["Shift"]:
            text = ""  # a shortcut types nothing
        down = {"type": "keyDown" if text else "rawKeyDown", "key": key, "code": code,
                "windowsVirtualKeyCode": vk, "nativeVirtualKeyCode": vk, "modifiers": flags}
        if text:
            down["text"] = down["unmodifiedText"] = text
        self.send("Input.dispatchKeyEvent", down)
        self.send("Input.dispatchKeyEvent",
                  {"type": "keyUp", "key": key, "code": code, "windowsVirtualKeyCode": vk,
                   "nativeVirtualKeyCode": vk, "modifiers": flags})

    def type_text(self, text):
        for char in text:
            self.press(char)

    # --- pixels ---

    def screenshot(self, path=None):
        """The viewport as PNG bytes, also written to path when given."""
        png = base64.b64decode(self.send("Page.captureScreenshot", {"format": "png"})["data"])
        if path:
            with open(path, "wb") as out:
                out.write(png)
        return png

    def canvas_pixels(self, selector="canvas", frame=None):
        """(width, height, RGBA bytes) of a canvas, read with getImageData."""
        script = """(() => {
            const c = document.querySelector(%s);
            const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
            let s = '';
            for (let i = 0; i < d.length; i += 0x8000)
                s += String.fromCharCode.apply(null, d.subarray(i, i + 0x8000));
            return [c.width, c.height, btoa(s)];
        })()""" % json.dumps(selector)
        width, height, data = self.evaluate(script, frame)
        return width, height, base64.b64decode(data)


def png_size(png):
    """(width, height) from a PNG's header; fails on anything else."""
    check(png[:8] == b"\x89PNG\r\n\x1a\n" and png[12:16] == b"IHDR", "not a PNG image")
    return struct.unpack(">II", png[16:24])


def png_rgba(png):
    """(width, height, RGBA bytes) of an 8-bit RGB or RGBA, non-interlaced PNG (what Chromium's
    screenshots are)."""
    width, height = png_size(png)
    depth, colour, interlace = png[24], png[25], png[28]
    check(depth == 8 and colour in (2, 6) and interlace == 0, "unexpected PNG format")
    channels = 4 if colour == 6 else 3
    pos, data = 8, b""
    while pos < len(png):
        length, kind = struct.unpack(">I4s", png[pos:pos + 8])
        if kind == b"IDAT":
            data += png[pos + 8:pos + 8 + length]
        pos += 12 + length
    raw = zlib.decompress(data)
    stride = width * channels
    out, previous = bytearray(), bytearray(stride)
    for y in range(height):
        line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        row = _unfilter(line[0], bytearray(line[1:]), previous, channels)
        previous = row
        if channels == 4:
            out += row
        else:
            for x in range(width):
                out += row[3 * x:3 * x + 3] + b"\xff"
    return width, height, bytes(out)


def _unfilter(kind, row, previous, bpp):
    for i in range(len(row)):
        left = row[i - bpp] if i >= bpp else 0
        up = previous[i]
        corner = previous[i - bpp] if i >= bpp else 0
        if kind == 1:
            row[i] = (row[i] + left) & 0xFF
        elif kind == 2:
            row[i] = (row[i] + up) & 0xFF
        elif kind == 3:
            row[i] = (row[i] + (left + up) // 2) & 0xFF
        elif kind == 4:
            p = left + up - corner
            pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
            row[i] = (row[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) \
                & 0xFF
    return row


def pixel(rgba, width, x, y):
    i = 4 * (y * width + x)
    return tuple(rgba[i:i + 4])


def run_cases(cases, argv):
    """The command line of a case script: SCRIPT CASE [ARG...]; exit 0 pass, 1 fail."""
    import sys
    if len(argv) < 2 or argv[1] not in cases:
        print("usage: %s CASE [ARG...]; cases: %s" % (argv[0], " ".join(sorted(cases))))
        return 2
    try:
        cases[argv[1]](*argv[2:])
    except Failure as failure:
        print("FAIL %s: %s" % (argv[1], failure))
        sys.stdout.flush()
        return 1
    print("PASS %s" % argv[1])
    return 0


def web_dir(*parts):
    """A path inside the built web pages ($MONDEL_WEB_DIR); fails when it is not there."""
    root = os.environ.get("MONDEL_WEB_DIR", "")
    path = os.path.join(root, *parts)
    check(root and os.path.exists(path),
          "%s is missing: build the web module first (./test.sh does)" % (path or "MONDEL_WEB_DIR"))
    return path
