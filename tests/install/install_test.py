"""The program as a packager and a user meet it: installed into a temporary prefix, the tree
and its metadata checked with the desktop's validators, and the installed program run.

    install_test.py BUILD_DIR CASE     run one case (exit 0 pass, 1 fail, 77 skipped)
"""

import os
import shutil
import struct
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from desktop import Desktop, Failure, Skipped, check, missing_tools  # noqa: E402

APP_ID = "org.example.Mondel"
LANGUAGES = ("de", "en", "es", "fr")
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
TITLES = {"de": "Hauptkomponenten", "en": "Principal Components",
          "es": "Componentes principales", "fr": "Composantes principales"}
VERSION = "Mondel 1.2.0"
OK_BUTTON = (424 + 56, 296 + 16)  # in the About box
EXIT_BUTTON = (56, 17)  # in the main window


def need(*tools):
    missing = [t for t in tools if shutil.which(t) is None]
    if missing:
        raise Skipped("missing " + " ".join(missing))


def need_desktop():
    missing = missing_tools()
    if missing:
        raise Skipped("missing " + " ".join(missing))


def png_size(path):
    with open(path, "rb") as f:
        header = f.read(24)
    return struct.unpack(">II", header[16:24])


def install(build, prefix):
    subprocess.run(["cmake", "--install", build, "--prefix", prefix], check=True,
                   capture_output=True, timeout=60)
    return os.path.join(prefix, "bin", "mondel")


def tree(prefix):
    return sorted(os.path.relpath(os.path.join(d, f), prefix)
                  for d, _, files in os.walk(prefix) for f in files)


def run(args, env=None, cwd=None):
    return subprocess.run(args, env=env, cwd=cwd, capture_output=True, text=True, timeout=30)


def quiet_env(root):
    """An environment with no display, no desktop language and a message directory of its own."""
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL",
                        "LC_MESSAGES", "LANG")}
    env.update(XDG_RUNTIME_DIR=os.path.join(root, "run"), HOME=root,
               XDG_DATA_DIRS=os.path.join(root, "no-data"))
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
    return env


class Program:
    """The installed program on a desktop, started with its own environment and arguments."""

    def __init__(self, desk, binary, *args, cwd=None, **env):
        self.desk = desk
        # Translations installed on this machine are not the ones under test.
        full = dict(desk.env, XDG_DATA_DIRS=os.path.join(desk.dir, "no-data"), **env)
        self.proc = subprocess.Popen([binary, *args], env=full, cwd=cwd or desk.dir,
                                     stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        desk.procs.append(self.proc)

    def main_window(self, title):
        """Closes the About box shown at start and returns the main window named title."""
        about = self.desk.poll(lambda: self.desk.window_of(self.proc), "the About box")
        self.desk.wait_active(about)
        self.desk.click(about, *OK_BUTTON)
        self.desk.wait_gone(about)
        return self.desk.wait_window(title)

    def exit(self, main):
        self.desk.wait_active(main)
        self.desk.click(main, *EXIT_BUTTON)
        return self.proc.wait(10)


# --- cases -----------------------------------------------------------------------------------

def case_tree(build, root):
    prefix = os.path.join(root, "usr")
    install(build, prefix)
    files = tree(prefix)
    expected = {"bin/mondel", f"share/applications/{APP_ID}.desktop",
                f"share/metainfo/{APP_ID}.metainfo.xml", "share/man/man1/mondel.1",
                "share/doc/mondel/LICENSE",
                f"share/icons/hicolor/scalable/apps/{APP_ID}.svg"}
    expected |= {f"share/icons/hicolor/{s}x{s}/apps/{APP_ID}.png" for s in ICON_SIZES}
    expected |= {f"share/mondel/translations/{c}/mondel.itl" for c in LANGUAGES}
    check(set(files) == expected, f"installed files differ: extra {sorted(set(files) - expected)}, "
                                  f"missing {sorted(expected - set(files))}")
    for size in ICON_SIZES:
        icon = os.path.join(prefix, f"share/icons/hicolor/{size}x{size}/apps/{APP_ID}.png")
        check(png_size(icon) == (size, size), f"the {size} icon measures {png_size(icon)}")
    with open(os.path.join(prefix, f"share/metainfo/{APP_ID}.metainfo.xml")) as f:
        metainfo = f.read()
    check('<release version="1.2.0"' in metainfo, "the metainfo names this version")


def case_validators(build, root):
    need("desktop-file-validate", "appstreamcli")
    prefix = os.path.join(root, "usr")
    install(build, prefix)
    desktop = run(["desktop-file-validate",
                   os.path.join(prefix, f"share/applications/{APP_ID}.desktop")])
    check(desktop.returncode == 0 and not desktop.stdout.strip(),
          f"desktop-file-validate: {desktop.stdout}{desktop.stderr}")
    metainfo = run(["appstreamcli", "validate", "--no-net", "--explain",
                    os.path.join(prefix, f"share/metainfo/{APP_ID}.metainfo.xml")])
    check(metainfo.returncode == 0, f"appstreamcli validate: {metainfo.stdout}{metainfo.stderr}")


def case_no_display(build, root):
    binary = install(build, os.path.join(root, "usr"))
    env = quiet_env(root)
    version = run([binary, "--version"], env=env)
    check((version.returncode, version.stdout) == (0, VERSION + "\n"),
          f"--version: {version.returncode} {version.stdout!r} {version.stderr!r}")
    usage = run([binary, "--help"], env=env)
    check(usage.returncode == 0 and usage.stdout.startswith("Usage: mondel "),
          f"--help: {usage.returncode} {usage.stdout!r} {usage.stderr!r}")
    for option in ("--language", "--language=../de", "--version=2"):
        wrong = run([binary, option], env=env)
        check(wrong.returncode == 2 and "mondel --help" in wrong.stderr and not wrong.stdout,
              f"{option}: {wrong.returncode} {wrong.stderr!r}")
    check(os.listdir(env["XDG_RUNTIME_DIR"]) == [], "no message directory was made")


def case_languages(build, root):
    need_desktop()
    binary = install(build, os.path.join(root, "usr"))
    # A copy whose own file beside it wins over the desktop, but not over --language (it finds
    # the installed translations from its folder, as the installed program does).
    portable = os.path.join(root, "usr", "portable", "mondel")
    os.makedirs(os.path.dirname(portable))
    shutil.copy2(binary, portable)
    shutil.copy(os.path.join(root, "usr/share/mondel/translations/es/mondel.itl"),
                portable + ".itl")
    runs = [(binary, (), {"LANGUAGE": "de"}, "de"),
            (binary, ("--language=de",), {}, "de"),
            (binary, ("--language=fr",), {"LANGUAGE": "de"}, "fr"),
            (binary, ("--language=es_MX",), {}, "es"),
            (binary, (), {"LANGUAGE": "xx:fr_CA", "LC_ALL": "de_DE.UTF-8"}, "fr"),
            (binary, (), {"LC_ALL": "", "LC_MESSAGES": "de_AT.UTF-8@euro"}, "de"),
            (binary, (), {}, "en"),
            (binary, ("--language=xx",), {"LANGUAGE": "de"}, "en"),
            (portable, (), {"LANGUAGE": "de"}, "es"),
            (portable, ("--language=fr",), {}, "fr")]
    with Desktop() as desk:
        for program, args, env, language in runs:
            p = Program(desk, program, *args, **env)
            main = p.main_window(TITLES[language])
            check(p.exit(main) == 0, f"{args} {env}: exit code")
            stderr = p.proc.stderr.read()
            if "--language=xx" in args:
                check('no translation for "xx"; showing English' in stderr, f"note: {stderr!r}")


def case_template(build, root):
    need_desktop()
    binary = install(build, os.path.join(root, "usr"))
    portable = os.path.join(root, "portable", "mondel")
    os.makedirs(os.path.dirname(portable))
    shutil.copy2(binary, portable)
    with open(portable + ".itl", "wb") as f:
        f.write(b"[Principal Components]=Komponenten|$$\r\n[Exit]=Ende|$$\r\n")
    work = os.path.join(root, "work")
    os.mkdir(work)
    with Desktop() as desk:
        p = Program(desk, portable, "--write-translation-template", cwd=work)
        check(p.exit(p.main_window("Komponenten")) == 0, "exit code")
    with open(os.path.join(work, "mondel.itl"), "rb") as f:
        lines = f.read().split(b"\r\n")
    check(b"[Next]=Next|$$" in lines and b"[MMPointsonly]=MMPointsonly|$$" in lines,
          f"missing keys recorded: {lines}")
    check(lines[-3:] == [b"[principal components]=Komponenten|$$", b"[exit]=Ende|$$", b""],
          f"loaded entries last: {lines[-3:]}")


def case_host(build, root):
    host = os.environ.get("MONDEL_E2E_HOST")
    if not host:
        raise Skipped("no reference host (MONDEL_E2E_HOST)")
    need_desktop()
    binary = install(build, os.path.join(root, "usr"))
    served = os.path.join(root, "book")
    os.mkdir(served)
    shutil.copy(os.path.join(root, "usr/share/mondel/translations/fr/mondel.itl"), served)
    log, commands = os.path.join(root, "host.log"), os.path.join(root, "host.cmd")
    open(commands, "w").close()

    def host_log():
        with open(log) as f:
            return f.read()
    with Desktop() as desk:
        alone = Program(desk, binary, "--host", "/serverhandle=nobody")
        desk.wait_active(desk.poll(lambda: desk.window_of(alone.proc), "the message"))
        desk._run(["xdotool", "key", "Return"])
        check(alone.proc.wait(10) == 1, "without a viewer the program ends with 1")
        check("Praxo server application is not running" in alone.proc.stderr.read(),
              "without a viewer the program says so")

        viewer = subprocess.Popen([host, "--handle", "book", "--dir", served, "--log", log,
                                   "--commands", commands], env=desk.env,
                                  stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL)
        desk.procs.append(viewer)
        desk.poll(lambda: os.path.exists(log) and "ready " in host_log(), "the host")
        # The desktop's language is German, but the viewer's translation is the one shown.
        p = Program(desk, binary, "--host", "/serverhandle=book", "chapter 3", LANGUAGE="de")
        p.main_window(TITLES["fr"])
        check("4098 register" in host_log(), "the program announced itself")
        check('4103 get-file' in host_log() and 'name="mondel.itl" -> size=' in host_log(),
              "the translation came from the host")
        with open(commands, "a") as f:
            f.write("quit * 0\n")
        check(p.proc.wait(10) == 0, "the quit request ends the program")
        desk.poll(lambda: "4099 unregister" in host_log(), "the program to sign off")


CASES = {name[5:]: fn for name, fn in globals().items() if name.startswith("case_")}


def main(argv):
    if len(argv) != 3 or argv[2] not in CASES:
        print(__doc__)
        print("cases:", " ".join(CASES))
        return 2
    build, case = os.path.abspath(argv[1]), argv[2]
    root = tempfile.mkdtemp(prefix="mondel-install-")
    try:
        CASES[case](build, root)
    except (Failure, TimeoutError) as e:
        print(f"FAILED {case}: {e}")
        return 1
    except Skipped as e:
        print(f"skipped {case}: {e}")
        return 77
    finally:
        shutil.rmtree(root, ignore_errors=True)
    print(f"passed {case}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
