"""The POSIX message windows of the program and its host, as docs/os-layer.md lays them out: a
record and a socket per window in the user's private directory, one WM_COPYDATA frame per
connection. Enough to find a window and send it one message."""

import datetime
import glob
import os
import socket
import struct

WM_COPYDATA = 0x4A


def directory(env):
    return env.get("MONDEL_OS_DIR") or os.path.join(env["XDG_RUNTIME_DIR"], "mondel-windows")


def find(env, window_class, pid=None):
    """The handle of the live window of window_class (of process pid when given), or None."""
    for info in sorted(glob.glob(os.path.join(directory(env), "win-*.info"))):
        with open(info) as f:
            lines = f.read().split("\n")
        if f"class {window_class}" in lines and (pid is None or f"pid {pid}" in lines):
            return int(os.path.basename(info)[4:12], 16)
    return None


def wire_string(text):
    data = text.encode("cp1252")
    return struct.pack("<i", len(data)) + data


def entity(window, file_name, title):
    return struct.pack("<II", window, 0) + wire_string(file_name) + wire_string(title)


def send(env, target, sender, code, body):
    """Sends one message (time stamp, then body) and returns the handler's result."""
    now = datetime.datetime.now()
    midnight = now.replace(hour=0, minute=0, second=0, microsecond=0)
    stamp = struct.pack("<II", int((now - midnight).total_seconds() * 1000),
                        now.date().toordinal())
    data = stamp + body
    frame = b"MDW1" + struct.pack("<IIIQI", WM_COPYDATA, target, sender, code, len(data)) + data
    with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as s:
        s.settimeout(5)
        s.connect(os.path.join(directory(env), f"win-{target:08x}.sock"))
        s.sendall(frame)
        reply = b""
        while len(reply) < 12:
            chunk = s.recv(12 - len(reply))
            if not chunk:
                raise ConnectionError("no reply")
            reply += chunk
    if reply[:4] != b"MDR1":
        raise ConnectionError("not a reply")
    return struct.unpack("<q", reply[4:])[0]
