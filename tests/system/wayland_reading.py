#!/usr/bin/python3
"""The program on Wayland: started natively (Qt's wayland platform, no X server at all) under a
headless weston with a saved reading named on the command line, as a file manager starts it; through
AT-SPI the result window shows that reading. The window's app id, which a Wayland desktop matches
to the desktop entry for its name and icon, is the desktop entry's own name.

Headless weston has no input seat, and Qt 6.4's Wayland plugin crashes when a modal dialog opens
without one: so this test opens nothing modal (no message, no about box, no report window) and
presses nothing; what the windows do is tested on X (a11y_reading.py).

    dbus-run-session -- /usr/bin/python3 wayland_reading.py path/to/velmora path/to/ID.desktop

Exits 77 (skipped) only when weston is not installed or does not start, or pyatspi is missing.
"""

import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import time

# Exits 77 itself when pyatspi is missing.
from a11y_reading import FILE_DETAILS, Failure, application, opened_file_steps, reading_file

WESTON_SECONDS = 10.0  # the longest wait for weston's socket
SOCKET = "wl-velmora-test"


def skip(reason):
    print(f"SKIP: {reason}")
    sys.exit(77)


def start_weston(runtime, log_path):
    """Starts a headless weston on its own socket in the runtime folder; skips when it cannot."""
    if not shutil.which("weston"):
        skip("weston is not installed (Debian package weston)")
    log = open(log_path, "w")
    weston = subprocess.Popen(
        ["weston", "--backend=headless-backend.so", f"--socket={SOCKET}", "--width=1280", "--height=1024",
         "--idle-time=0", "--no-config"],
        env=dict(os.environ, XDG_RUNTIME_DIR=runtime), stdout=log, stderr=subprocess.STDOUT)
    path = os.path.join(runtime, SOCKET)
    deadline = time.monotonic() + WESTON_SECONDS
    while time.monotonic() < deadline:
        if weston.poll() is not None:
            break
        if os.path.exists(path):
            try:
                with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as probe:
                    probe.connect(path)
                return weston
            except OSError:
                pass
        time.sleep(0.05)
    stop(weston)
    log.close()
    with open(log_path) as text:
        tail = "".join(text.readlines()[-5:]).strip()
    skip(f"headless weston did not start within {WESTON_SECONDS:.0f} s: {tail}")


def stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def run(velmora, app_id, home):
    runtime = os.path.join(home, "runtime")
    os.mkdir(runtime, 0o700)
    weston = start_weston(runtime, os.path.join(home, "weston.log"))
    try:
        subprocess.run(["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
                        "/org/a11y/bus", "org.a11y.Bus.GetAddress"], check=True, stdout=subprocess.DEVNULL)
        saved = os.path.join(home, "Bea Lind.vlm")
        with open(saved, "wb") as file:
            file.write(reading_file(*FILE_DETAILS))
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "QT_QPA_PLATFORMTHEME")}
        env.update(QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=SOCKET, XDG_RUNTIME_DIR=runtime,
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", WAYLAND_DEBUG="client",
                   XDG_CONFIG_HOME=os.path.join(home, "config"), XDG_DATA_HOME=os.path.join(home, "data"),
                   LANG="C.UTF-8", LC_ALL="C.UTF-8")
        # The client's side of the protocol, to read the app id the windows are given.
        protocol_path = os.path.join(home, "protocol.log")
        with open(protocol_path, "w") as protocol:
            program = subprocess.Popen([velmora, saved], env=env, stderr=protocol)
            try:
                read = opened_file_steps(program, application(program))
            finally:
                ended = program.poll()
                program.kill()
                program.wait()
        if ended is not None:
            raise Failure(f"the program ended with status {ended} while it was read")
        with open(protocol_path, errors="replace") as protocol:
            ids = set(re.findall(r'xdg_toplevel@\d+\.set_app_id\("([^"]*)"\)', protocol.read()))
        if ids != {app_id}:
            raise Failure(f"the windows' app ids are {sorted(ids)}, not the desktop entry's {app_id}")
        read.append(f"app id: {app_id}")
        return read
    finally:
        stop(weston)


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    velmora = os.path.abspath(sys.argv[1])
    app_id = os.path.basename(sys.argv[2])
    if not app_id.endswith(".desktop"):
        print(f"{sys.argv[2]} is not a desktop entry", file=sys.stderr)
        return 2
    app_id = app_id[: -len(".desktop")]
    with tempfile.TemporaryDirectory() as home:
        try:
            read = run(velmora, app_id, home)
        except Failure as failure:
            print(f"FAIL: {failure}", file=sys.stderr)
            return 1
    for line in read:
        print(line)
    print("PASS: a reading file opened on Wayland")
    return 0


if __name__ == "__main__":
    sys.exit(main())
