"""A desktop of the walk's own and a user's hands on it.

An X server (Xvfb on a free display) with a window manager (openbox), a private session bus with a
settings portal, and the program in a private home; clicks and keys go through the X server
(xdotool), pictures come from it (import), the store is read by sqlite3 from another process. The
program tells where its widgets stand through its test probe (TAVOLIN_TEST_PROBE); nothing else of it
is read from inside.
"""

import ctypes
import json
import os
import re
import select
import shutil
import signal
import socket
import subprocess
import tempfile
import time


def _end_with_the_walk():
    """In a child before it runs: the kernel ends it when the walk ends, however the walk ends."""
    ctypes.CDLL(None).prctl(1, signal.SIGKILL)  # PR_SET_PDEATHSIG


class WalkFailure(Exception):
    """What the walk expected and what it saw instead."""

    def __init__(self, expected, saw):
        super().__init__(f"expected: {expected}\n  saw: {saw}")
        self.expected = expected
        self.saw = saw


def wait_until(what, check, timeout=20.0, saw=None, interval=0.1):
    """Polls `check` until it returns something true; fails naming `what` and what `saw` describes (by
    default the last value `check` returned)."""
    deadline = time.monotonic() + timeout
    while True:
        seen = check()
        if seen:
            return seen
        if time.monotonic() > deadline:
            raise WalkFailure(what, f"{saw() if saw else repr(seen)} (after {timeout:.0f} s)")
        time.sleep(interval)



# The lock's PAM service of the walk: the password is checked by a script against a fixed one, the
# account is always fine. The program takes it instead of "tavolin" in a build with test hooks.
PAM_SERVICE = """auth required pam_exec.so quiet expose_authtok {checker}
account required pam_permit.so
"""
PAM_CHECKER = """#!/bin/sh
# pam_exec hands the password on standard input, ended by a NUL byte.
password=$(tr -d '\\000')
[ "$password" = "{password}" ]
"""


class Desktop:
    """Xvfb, openbox, a session bus and a settings portal, each started here and ended on `close`."""

    WIDTH, HEIGHT = 1600, 1000

    def __init__(self, output, portal_program, password):
        self.output = output
        self.began = time.monotonic()
        self.trace = open(os.path.join(output, "walk.log"), "a")
        self.folder = tempfile.mkdtemp(prefix="tavolin-walk-")
        self.processes = []
        try:
            self._start(portal_program, password)
        except BaseException:
            self.close()
            raise

    def _start(self, portal_program, password):
        self.home = os.path.join(self.folder, "home")
        self.runtime = os.path.join(self.folder, "runtime")
        for path in (self.home, self.runtime):
            os.makedirs(path, mode=0o700)
        self.display = self._start_x()
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "DISPLAY": self.display,
            "HOME": self.home,
            "XDG_RUNTIME_DIR": self.runtime,
            "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
            "XDG_DATA_HOME": os.path.join(self.home, ".local/share"),
            "XDG_CACHE_HOME": os.path.join(self.home, ".cache"),
            "XDG_STATE_HOME": os.path.join(self.home, ".local/state"),
            "XDG_CONFIG_DIRS": "/etc/xdg",
            "XDG_DATA_DIRS": "/usr/local/share:/usr/share",
            "TMPDIR": os.path.join(self.folder, "tmp"),
            "LANG": "fr_FR.UTF-8",
            "TZ": "Europe/Paris",
            # The machine's system bus and sound server are none of the walk's business (a server named
            # is never started by the sound library, as the default one may be).
            "DBUS_SYSTEM_BUS_ADDRESS": "unix:path=" + os.path.join(self.folder, "no-system-bus"),
            "PULSE_SERVER": "unix:" + os.path.join(self.folder, "no-sound-server"),
        }
        os.makedirs(self.env["TMPDIR"])
        self._start_window_manager()
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self._start_bus()
        self.portal = self._start_portal(portal_program)
        self.pam = self._write_pam(password)

    # -- the pieces -------------------------------------------------------------------------------

    def _spawn(self, arguments, **options):
        log = open(os.path.join(self.output, os.path.basename(arguments[0]) + ".log"), "ab")
        options.setdefault("stdout", log)
        options.setdefault("stderr", log)
        process = subprocess.Popen(arguments, start_new_session=True, preexec_fn=_end_with_the_walk,
                                   **options)
        self.processes.append(process)
        return process

    def _start_x(self):
        # Xvfb picks a free display and writes its number on the pipe.
        reading, writing = os.pipe()
        self._spawn(["Xvfb", "-displayfd", str(writing), "-screen", "0", f"{self.WIDTH}x{self.HEIGHT}x24",
                     "-nolisten", "tcp", "-noreset", "-dpi", "96"], pass_fds=[writing])
        os.close(writing)
        number = b""
        deadline = time.monotonic() + 20
        while not number.endswith(b"\n"):
            if not select.select([reading], [], [], max(deadline - time.monotonic(), 0))[0]:
                break
            chunk = os.read(reading, 16)
            if not chunk:
                break
            number += chunk
        os.close(reading)
        if not number.strip():
            raise WalkFailure("Xvfb to start on a free display", "no display number")
        return ":" + number.decode().strip()

    def _start_window_manager(self):
        self._spawn(["openbox", "--sm-disable"], env=self.env)
        wait_until("openbox to manage the screen", lambda: b"window id" in subprocess.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env, capture_output=True).stdout)

    def _start_bus(self):
        # The tests' bus of their own: no service of the machine can be started on it.
        config = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fixtures",
                              "private-session-bus.conf")
        daemon = self._spawn(["dbus-daemon", "--nofork", "--print-address=1", "--config-file=" + config,
                              "--address=unix:dir=" + self.runtime], stdout=subprocess.PIPE, env=self.env)
        address = daemon.stdout.readline().decode().strip()
        if not address:
            raise WalkFailure("a private session bus", "dbus-daemon printed no address")
        return address

    def _start_portal(self, program):
        portal = self._spawn([program], stdin=subprocess.PIPE, stdout=subprocess.PIPE, env=self.env)
        line = portal.stdout.readline().decode().strip()
        if line != "ready":
            raise WalkFailure("the settings portal on the private bus", line or "nothing")
        return portal

    def _write_pam(self, password):
        folder = os.path.join(self.folder, "pam")
        os.makedirs(folder)
        checker = os.path.join(folder, "check-password")
        with open(checker, "w") as file:
            file.write(PAM_CHECKER.format(password=password))
        os.chmod(checker, 0o755)
        with open(os.path.join(folder, "tavolin-walk"), "w") as file:
            file.write(PAM_SERVICE.format(checker=checker))
        return folder

    def note(self, text):
        """What was done to the desktop, with the time, in walk.log of the output folder."""
        self.trace.write(f"{time.monotonic() - self.began:7.2f}  {text}\n")
        self.trace.flush()

    # -- what a user does to the desktop -----------------------------------------------------------

    def set_color_scheme(self, scheme):
        """The desktop switches its appearance: 1 dark, 2 light, 0 no preference."""
        self.note(f"the desktop's colour scheme set to {scheme}")
        self.portal.stdin.write(f"{scheme}\n".encode())
        self.portal.stdin.flush()
        line = self.portal.stdout.readline().decode().strip()
        if line != f"scheme {scheme}":
            raise WalkFailure(f"the portal to announce scheme {scheme}", line or "nothing")

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *[str(argument) for argument in arguments]], env=self.env, check=True,
                       capture_output=True)

    def other_window(self, title):
        """Another program's window, which takes the focus as a user's click on it would."""
        self.note(f"another program's window « {title} »")
        window = self._spawn(["xmessage", "-name", title, "-title", title, "-geometry", "+40+40", title],
                             env=self.env)
        found = wait_until(f"the window « {title} » to be mapped", lambda: subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"], env=self.env,
            capture_output=True, text=True).stdout.split())
        return window, found[0]

    def close_window(self, window):
        """The window manager's close of the window numbered `window`, asked as a taskbar's "Close window"
        asks it: the window manager sends the window its close message, as for its title bar's button."""
        self.note(f"the window manager asked to close window {window}")
        subprocess.run(["wmctrl", "-i", "-c", hex(int(window))], env=self.env, check=True, capture_output=True)

    def grab(self):
        """The whole screen as a user sees it."""
        return Picture(subprocess.run(["import", "-display", self.display, "-window", "root", "-depth", "8",
                                       "ppm:-"], env=self.env, capture_output=True, check=True).stdout)

    def screenshot(self, name):
        """The whole screen, kept as a PNG in the output folder."""
        picture = self.grab()
        picture.path = os.path.join(self.output, name + ".png")
        subprocess.run(["convert", "ppm:-", picture.path], input=picture.raw, env=self.env, check=True)
        return picture

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for process in reversed(self.processes):
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
        shutil.rmtree(self.folder, ignore_errors=True)


class Picture:
    """A screen grabbed as binary PPM."""

    def __init__(self, raw):
        self.raw = raw
        self.path = None
        fields = []
        position = 0
        # "P6 <width> <height> <max>" then one whitespace, then the pixels.
        while len(fields) < 4:
            while raw[position:position + 1].isspace():
                position += 1
            if raw[position:position + 1] == b"#":
                position = raw.index(b"\n", position) + 1
                continue
            end = position
            while not raw[end:end + 1].isspace():
                end += 1
            fields.append(raw[position:end])
            position = end
        self.width, self.height = int(fields[1]), int(fields[2])
        if fields[0] != b"P6" or fields[3] != b"255":
            raise WalkFailure("a picture of the screen in 8-bit PPM", b" ".join(fields).decode())
        self.pixels = raw[position + 1:]

    def pixel(self, x, y):
        offset = (y * self.width + x) * 3
        return tuple(self.pixels[offset:offset + 3])

    def commonest(self, rect):
        """The colour most of the rectangle shows (its background), sampled."""
        counts = self.colours(rect, step=7)
        return max(counts, key=counts.get)

    def colours(self, rect, step=1):
        """How many pixels of each colour the rectangle {x, y, w, h} holds (one in `step` each way)."""
        counts = {}
        for y in range(max(rect["y"], 0), min(rect["y"] + rect["h"], self.height), step):
            for x in range(max(rect["x"], 0), min(rect["x"] + rect["w"], self.width), step):
                colour = self.pixel(x, y)
                counts[colour] = counts.get(colour, 0) + 1
        return counts


def luminance(colour):
    """The relative luminance of an sRGB colour, as the contrast ratio counts it."""
    def channel(value):
        value /= 255
        return value / 12.92 if value <= 0.03928 else ((value + 0.055) / 1.055) ** 2.4
    red, green, blue = colour
    return 0.2126 * channel(red) + 0.7152 * channel(green) + 0.0722 * channel(blue)


def contrast(first, second):
    lighter, darker = sorted((luminance(first), luminance(second)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


def ink_and_background(picture, rect):
    """A text's background (its commonest colour) and the grey ink that stands out most from it."""
    counts = picture.colours(rect)
    if not counts:
        return None, None
    background = max(counts, key=counts.get)
    ink = None
    for colour in counts:
        # A coloured accent's edges say nothing of the text's contrast: only greys count as ink.
        if max(colour) - min(colour) > 40:
            continue
        if ink is None or contrast(colour, background) > contrast(ink, background):
            ink = colour
    return ink, background


def is_dark(colour):
    return luminance(colour) < 0.2


def hex_colour(colour):
    return "#%02x%02x%02x" % colour if colour else "none"


class Program:
    """The built program in the desktop's private home, asked through its probe."""

    def __init__(self, desktop, path, output):
        self.desktop = desktop
        self.path = path
        self.output = output
        self.process = None
        self.probe = os.path.join(desktop.runtime, "probe")
        self.runs = 0

    @property
    def data_folder(self):
        return os.path.join(self.desktop.env["XDG_DATA_HOME"], "Tavolin")

    @property
    def store(self):
        return os.path.join(self.data_folder, "Zurevi.store")

    @property
    def settings_file(self):
        return os.path.join(self.desktop.env["XDG_CONFIG_HOME"], "Tavolin", "Tavolin.ini")

    def start(self, extra_env=None):
        self.runs += 1
        self.desktop.note(f"the program started (run {self.runs})")
        if os.path.exists(self.probe):
            os.unlink(self.probe)
        env = dict(self.desktop.env)
        env.update({
            "QT_QPA_PLATFORM": "xcb",
            "QT_SCALE_FACTOR": "1",
            "QT_AUTO_SCREEN_SCALE_FACTOR": "0",
            "TAVOLIN_TEST_PROBE": self.probe,
            "TAVOLIN_TEST_PAM_SERVICE": "tavolin-walk",
            "TAVOLIN_TEST_PAM_CONFDIR": self.desktop.pam,
        })
        env.update(extra_env or {})
        log = open(os.path.join(self.output, f"program-{self.runs}.log"), "wb")
        self.process = subprocess.Popen([self.path], env=env, stdout=log, stderr=subprocess.STDOUT,
                                        start_new_session=True, preexec_fn=_end_with_the_walk)
        wait_until("the program to answer on its probe", lambda: self.running() and self.ask_quietly(
            {"ask": "windows"}) is not None, timeout=30)

    def running(self):
        if self.process is None or self.process.poll() is not None:
            code = None if self.process is None else self.process.returncode
            raise WalkFailure("the program to be running", f"it ended (exit status {code})")
        return True

    def kill(self):
        """SIGKILL: nothing of the program runs after it."""
        self.desktop.note("the program killed")
        os.killpg(self.process.pid, signal.SIGKILL)
        self.process.wait()

    def wait_for_end(self, timeout=20):
        try:
            status = self.process.wait(timeout=timeout)
            self.desktop.note(f"the program ended (exit status {status})")
            return status
        except subprocess.TimeoutExpired:
            raise WalkFailure(f"the program to end within {timeout} s", "it still runs")

    def close(self):
        if self.process and self.process.poll() is None:
            self.kill()

    # -- the probe ---------------------------------------------------------------------------------

    def ask_quietly(self, question):
        try:
            with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as connection:
                connection.settimeout(10)
                connection.connect(self.probe)
                connection.sendall(json.dumps(question).encode() + b"\n")
                answer = b""
                while not answer.endswith(b"\n"):
                    chunk = connection.recv(65536)
                    if not chunk:
                        break
                    answer += chunk
            return json.loads(answer) if answer else None
        except (OSError, ValueError):
            return None

    def ask(self, question):
        self.running()
        answer = self.ask_quietly(question)
        if answer is None:
            raise WalkFailure(f"the program's probe to answer {question}", "no answer")
        return answer

    def find(self, name, partly=False, kind=""):
        found = self.ask({"ask": "find", "name": name, "partly": partly, "kind": kind})
        return found if found.get("found") else None

    def windows(self):
        return self.ask({"ask": "windows"})["windows"]

    def shown_widgets(self):
        return self.ask({"ask": "dump"})["widgets"]

    def focus(self):
        found = self.ask({"ask": "focus"})
        return found if found.get("found") else None


class Field:
    """The `index`-th widget of class `kind` (named `name`, when given) in the box under the caption
    `caption`, as a user finds a field under its heading (a date field has no name of its own)."""

    def __init__(self, caption, kind="QWidget", name="", index=0):
        self.caption, self.kind, self.name, self.index = caption, kind, name, index

    def __str__(self):
        named = f" « {self.name} »" if self.name else ""
        return f"the {self.kind}{named} #{self.index + 1} under « {self.caption} »"

    def look(self, program):
        found = program.ask({"ask": "under", "caption": self.caption, "kind": self.kind, "name": self.name,
                             "index": self.index})
        return found if found.get("found") else None


class Named:
    """A widget by its object name, its accessible name, its text or its placeholder; a menu item or a
    list row by its text."""

    def __init__(self, name, partly=False, kind=""):
        self.name, self.partly, self.kind = name, partly, kind

    def __str__(self):
        return (f"« {self.name} »" + (" (part of a text)" if self.partly else "")
                + (f" ({self.kind})" if self.kind else ""))

    def look(self, program):
        return program.find(self.name, self.partly, self.kind)


def describe(widget):
    """A widget as the walk's messages name it."""
    if not widget:
        return "nothing of the kind on screen"
    state = [] if widget["enabled"] else ["disabled"]
    if not widget.get("clip"):
        state.append("out of sight")
    if "checked" in widget:
        state.append("on" if widget["checked"] else "off")
    shown = f" showing « {widget['text']} »" if widget["text"] else ""
    return (f"a {widget['class']}{shown} in the window « {widget['window']} »"
            + (f" ({', '.join(state)})" if state else ""))


def as_target(what):
    return what if isinstance(what, (Field, Named)) else Named(what)


def in_sight(widget):
    clip = widget.get("clip")
    return bool(clip) and clip["w"] >= min(widget["w"], 4) and clip["h"] >= min(widget["h"], 4)


def wholly_in_sight(widget):
    clip = widget.get("clip")
    return bool(clip) and clip["w"] == widget["w"] and clip["h"] == widget["h"]


class Hands:
    """A user's pointer and keyboard, on whatever the program shows."""

    def __init__(self, desktop, program):
        self.desktop, self.program = desktop, program
        self.note = desktop.note

    def look(self, what):
        return as_target(what).look(self.program)

    def see(self, what, timeout=20, enabled=True):
        """Waits until `what` is on screen (and enabled), scrolled into sight in a scrolled area."""
        target = as_target(what)
        widget = wait_until(f"{target} on screen" + (", enabled" if enabled else ""),
                            lambda: self._usable(target.look(self.program), enabled), timeout,
                            saw=lambda: describe(target.look(self.program)))
        return self._scrolled_into_sight(target, widget)

    @staticmethod
    def _usable(widget, enabled):
        if not widget or (enabled and not widget["enabled"]):
            return None
        return widget

    def _scrolled_into_sight(self, target, widget):
        # The wheel over the scrolled area, as a user rolls it, until the widget stops moving into view.
        for _ in range(60):
            scroller = widget.get("scroller")
            if wholly_in_sight(widget) or not scroller or (in_sight(widget) and widget["h"] > scroller["h"]):
                break
            below = widget["y"] + widget["h"] > scroller["y"] + scroller["h"]
            self.note(f"wheel {'down' if below else 'up'} for {target}")
            self.desktop.xdotool("mousemove", scroller["x"] + scroller["w"] // 2,
                                 scroller["y"] + scroller["h"] // 2, "click", 5 if below else 4)
            try:
                widget = wait_until(f"{target} to move with the wheel",
                                    lambda before=widget: self._moved(target, before), 2)
            except WalkFailure:
                break  # at the end of the scrolled area
        if not in_sight(widget):
            raise WalkFailure(f"{target} in sight", f"it stays out of sight at {widget}")
        return widget

    def _moved(self, target, before):
        """The target, once it stands elsewhere than `before`."""
        now = target.look(self.program)
        return now if now and (now["x"], now["y"]) != (before["x"], before["y"]) else None


    def click(self, what, timeout=20):
        """A click at the middle of what shows of the widget."""
        widget = self.see(what, timeout)
        clip = widget["clip"]
        x, y = clip["x"] + clip["w"] // 2, clip["y"] + clip["h"] // 2
        self.note(f"click {as_target(what)} at {x},{y}")
        self.desktop.xdotool("mousemove", x, y, "click", 1)
        return widget

    def click_date(self, what):
        """One click on a date field, which shows its first part selected, ready for the typing."""
        self.click(what)
        target = as_target(what)

        def first_part_selected():
            widget = target.look(self.program)
            first = re.match(r"\d*", widget["text"]).group() if widget else ""
            return widget if first and widget.get("selected") == first else None
        return wait_until(f"{target} showing its first part selected after one click", first_part_selected,
                          saw=lambda: (lambda widget: f"« {widget.get('selected', '')} » selected in "
                                       f"« {widget['text']} »" if widget else describe(widget))(
                                           target.look(self.program)))

    def _keyboard_ready(self):
        # Keys go to the window the window manager focused: a window just raised by a click may not have
        # the focus yet.
        wait_until("a widget with the keyboard focus in the active window", lambda: (
            lambda focus: focus and focus["windowActive"])(self.program.focus()),
            saw=lambda: describe(self.program.focus()))

    def type(self, text):
        self._keyboard_ready()
        self.note(f"type « {text} »")
        self.desktop.xdotool("type", "--delay", 25, text)

    def press(self, *keys):
        self._keyboard_ready()
        self.note(f"press {' '.join(keys)}")
        self.desktop.xdotool("key", "--delay", 40, *keys)

    def window(self, title, timeout=20):
        """Waits until the window titled `title` is the active one."""
        return wait_until(f"the window « {title} » active", lambda: next(
            (window for window in self.program.windows() if window["title"] == title and window["active"]),
            None), timeout)

    def gone(self, what, timeout=20):
        target = as_target(what)
        wait_until(f"{target} gone from the screen", lambda: not target.look(self.program), timeout)

    def shows(self, what, text, timeout=20):
        """Waits until the widget shows `text`."""
        target = as_target(what)

        def showing():
            widget = target.look(self.program)
            return widget if widget and widget["text"] == text else None
        return wait_until(f"{target} showing « {text} »", showing, timeout,
                          saw=lambda: describe(target.look(self.program)))
