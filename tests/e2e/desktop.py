"""A virtual desktop for driving the real program: Xvfb on a free display, openbox as window
manager (without one no window is ever activated), xdotool for input and ImageMagick for
screenshots. Every wait polls with a deadline; nothing sleeps for a fixed long time."""

import os
import shutil
import subprocess
import tempfile
import time

TOOLS = ("Xvfb", "openbox", "xdotool", "import", "xprop", "xmessage")


# A case ends by raising one of these: Failure fails it, Skipped skips it (exit 77).
class Failure(Exception):
    pass


class Skipped(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def missing_tools():
    return [t for t in TOOLS if shutil.which(t) is None]


class Image:
    """An RGB screenshot read from ImageMagick's binary PPM output."""

    def __init__(self, ppm):
        fields = []
        pos = 0
        while len(fields) < 4:
            while ppm[pos:pos + 1].isspace():
                pos += 1
            if ppm[pos:pos + 1] == b"#":
                pos = ppm.index(b"\n", pos)
                continue
            end = pos
            while not ppm[end:end + 1].isspace():
                end += 1
            fields.append(ppm[pos:end])
            pos = end
        if fields[0] != b"P6" or int(fields[3]) != 255:
            raise ValueError("not an 8-bit binary PPM")
        self.width, self.height = int(fields[1]), int(fields[2])
        self.data = ppm[pos + 1:pos + 1 + 3 * self.width * self.height]

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.data[i:i + 3])

    def _clip(self, box):
        x0, y0, x1, y1 = box if box else (0, 0, self.width, self.height)
        return max(0, x0), max(0, y0), min(self.width, x1), min(self.height, y1)

    def points(self, color, box=None):
        """Every (x, y) inside box (x0, y0, x1, y1; x1, y1 exclusive) that has exactly color."""
        x0, y0, x1, y1 = self._clip(box)
        want = bytes(color)
        found = []
        for y in range(y0, y1):
            row = self.data[3 * (y * self.width):3 * ((y + 1) * self.width)]
            start = 3 * x0
            while True:
                i = row.find(want, start, 3 * x1)
                if i < 0:
                    break
                if i % 3 == 0:
                    found.append((i // 3, y))
                    start = i + 3
                else:
                    start = i + 1
        return found

    def count(self, color, box=None):
        return len(self.points(color, box))

    def bbox_not(self, background, box=None):
        """Bounding box (x0, y0, x1, y1) of the pixels inside box that differ from background."""
        x0, y0, x1, y1 = self._clip(box)
        bg = bytes(background)
        xs, ys = [], []
        for y in range(y0, y1):
            for x in range(x0, x1):
                i = 3 * (y * self.width + x)
                if self.data[i:i + 3] != bg:
                    xs.append(x)
                    ys.append(y)
        if not xs:
            return None
        return min(xs), min(ys), max(xs) + 1, max(ys) + 1

    def crop_bytes(self, box):
        x0, y0, x1, y1 = self._clip(box)
        return b"".join(self.data[3 * (y * self.width + x0):3 * (y * self.width + x1)]
                        for y in range(y0, y1))


class Desktop:
    def __init__(self, width=1024, height=768):
        self.dir = tempfile.mkdtemp(prefix="mondel-e2e-")
        self.runtime = os.path.join(self.dir, "run")
        os.mkdir(self.runtime, 0o700)
        os.mkdir(os.path.join(self.dir, "home"))
        self.procs = []
        read_fd, write_fd = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{width}x{height}x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as f:
            number = f.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.env = dict(os.environ)
        for var in ("WAYLAND_DISPLAY", "SESSION_MANAGER", "DBUS_SESSION_BUS_ADDRESS"):
            self.env.pop(var, None)
        self.env.update(DISPLAY=":" + number, XDG_RUNTIME_DIR=self.runtime,
                        HOME=os.path.join(self.dir, "home"), QT_QPA_PLATFORM="xcb",
                        LC_ALL="C.UTF-8", QT_ACCESSIBILITY="0")
        self.wm = subprocess.Popen(["openbox"], env=self.env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        self.poll(lambda: self._run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                    check=False).find("window id") >= 0,
                  "the window manager")

    # --- processes -------------------------------------------------------------------------

    def _run(self, args, check=True, timeout=10):
        r = subprocess.run(args, env=self.env, capture_output=True, timeout=timeout)
        if check and r.returncode != 0:
            raise RuntimeError(f"{args[0]} failed: {r.stderr.decode(errors='replace')}")
        return r.stdout.decode(errors="replace")

    def start(self, binary, *args, cwd=None):
        p = subprocess.Popen([binary, *args], env=self.env, cwd=cwd or self.dir,
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        self.procs.append(p)
        return p

    @staticmethod
    def poll(condition, what, timeout=15.0, interval=0.05):
        deadline = time.monotonic() + timeout
        while True:
            value = condition()
            if value:
                return value
            if time.monotonic() > deadline:
                raise TimeoutError(f"timed out waiting for {what}")
            time.sleep(interval)

    def programs_report(self):
        """How each program started here ended and what it wrote, for a failed case: one still
        running is ended first."""
        lines = []
        for p in self.procs:
            if p.poll() is None:
                p.terminate()
                state = "was still running"
            else:
                state = f"had exited with {p.returncode}"
            try:
                output = p.communicate(timeout=5)[0].decode(errors="replace").strip()
            except subprocess.TimeoutExpired:
                p.kill()
                output = p.communicate()[0].decode(errors="replace").strip()
            lines.append(f"{p.args[0]} {state}" + (":\n" + output if output else ", no output"))
        return "\n".join(lines)

    def close(self):
        for p in self.procs + [self.wm, self.xvfb]:
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()
        shutil.rmtree(self.dir, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    # --- windows ---------------------------------------------------------------------------

    def windows(self, name):
        out = self._run(["xdotool", "search", "--onlyvisible", "--name", name], check=False)
        return [int(w) for w in out.split()]

    def wait_window(self, name, timeout=15.0):
        """The visible window whose whole title is name."""
        def find():
            for w in self.windows(f"^{name}$"):
                return w
            return None
        return self.poll(find, f"a window named {name!r}", timeout)

    def window_of(self, proc):
        """The one visible window of the process, whatever its language calls it, or None."""
        out = self._run(["xdotool", "search", "--onlyvisible", "--pid", str(proc.pid), "--name",
                         "."], check=False).split()
        return int(out[0]) if len(out) == 1 else None

    def wait_gone(self, window, timeout=10.0):
        def gone():
            out = self._run(["xdotool", "search", "--onlyvisible", "--name", "."], check=False)
            return str(window) not in out.split()
        self.poll(gone, f"window {window} to close", timeout)

    def name(self, window):
        return self._run(["xdotool", "getwindowname", str(window)]).strip()

    def geometry(self, window):
        out = self._run(["xdotool", "getwindowgeometry", "--shell", str(window)])
        g = dict(line.split("=", 1) for line in out.split())
        return int(g["X"]), int(g["Y"]), int(g["WIDTH"]), int(g["HEIGHT"])

    def active(self):
        out = self._run(["xdotool", "getactivewindow"], check=False).strip()
        return int(out) if out else None

    def wait_active(self, window, timeout=10.0):
        self.poll(lambda: self.active() == window, f"window {window} to be active", timeout)

    def resize(self, window, width, height):
        self._run(["xdotool", "windowsize", "--sync", str(window), str(width), str(height)])

    # --- input -----------------------------------------------------------------------------

    def click(self, window, x, y, button=1):
        self._run(["xdotool", "mousemove", "--window", str(window), str(x), str(y),
                   "click", str(button)])

    def drag(self, window, start, end, steps=8):
        args = ["xdotool", "mousemove", "--window", str(window), str(start[0]), str(start[1]),
                "mousedown", "1"]
        for i in range(1, steps + 1):
            x = start[0] + (end[0] - start[0]) * i // steps
            y = start[1] + (end[1] - start[1]) * i // steps
            args += ["mousemove", "--window", str(window), str(x), str(y), "sleep", "0.02"]
        args += ["mouseup", "1"]
        self._run(args)

    def key(self, window, keys):
        self._run(["xdotool", "key", "--window", str(window), keys])

    def press(self, *keys):
        """Types keys on the keyboard, into whichever window has the focus."""
        self._run(["xdotool", "key", "--delay", "60", *keys])

    def frame_extents(self, window):
        """The window manager's frame around window: left, right, top, bottom."""
        out = self._run(["xprop", "-id", str(window), "_NET_FRAME_EXTENTS"], check=False)
        if "=" not in out:
            return (0, 0, 0, 0)
        return tuple(int(v) for v in out.split("=", 1)[1].split(","))

    def minimise(self, window):
        self._run(["xdotool", "windowminimize", "--sync", str(window)])

    # --- pictures --------------------------------------------------------------------------

    def shot(self, window, save_as=None):
        ppm = subprocess.run(["import", "-window", str(window), "-depth", "8", "ppm:-"], env=self.env,
                             capture_output=True, timeout=15, check=True).stdout
        if save_as:
            subprocess.run(["convert", "ppm:-", save_as], input=ppm, check=True, timeout=15)
        return Image(ppm)

    def shot_root(self, save_as):
        subprocess.run(["import", "-window", "root", save_as], env=self.env, check=True,
                       timeout=15, capture_output=True)

    def settle(self, window, timeout=5.0, quiet=0.15):
        """Waits until two screenshots quiet seconds apart are equal; returns the last one."""
        last = self.shot(window)
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            time.sleep(quiet)
            now = self.shot(window)
            if now.data == last.data:
                return now
            last = now
        return last
