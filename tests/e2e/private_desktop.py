"""A private X server and desktop, shared by the end-to-end tests and the benchmarks.

The desktop is a folder of XDG folders and an empty home whose only application is the
recorder (tests/shell/recorder.sh): it writes each path it is asked to open to `record`.
"""
import os
import subprocess

SOURCE = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))


def build_desktop(base, recorded=("*.startrec",)):
    """A type database in which the `recorded` name patterns go to the recorder application,
    *.startnone is a type without application, and nothing else is known."""
    data = os.path.join(base, "data")
    os.makedirs(os.path.join(data, "mime", "packages"))
    globs = "".join(f'<glob pattern="{pattern}"/>' for pattern in recorded)
    with open(os.path.join(data, "mime", "packages", "start-e2e-types.xml"), "w") as f:
        f.write('<?xml version="1.0"?>\n'
                '<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">\n'
                f'<mime-type type="application/x-start-recorded">{globs}</mime-type>\n'
                '<mime-type type="application/x-start-orphan"><glob pattern="*.startnone"/>'
                '</mime-type>\n</mime-info>\n')
    subprocess.run(["update-mime-database", os.path.join(data, "mime")], check=True,
                   stdout=subprocess.DEVNULL)
    os.makedirs(os.path.join(data, "applications"))
    recorder = os.path.join(SOURCE, "tests/shell/recorder.sh")
    with open(os.path.join(data, "applications", "start-recorder.desktop"), "w") as f:
        f.write("[Desktop Entry]\nType=Application\nName=Recorder\nNoDisplay=true\n"
                "MimeType=application/x-start-recorded;\n"
                f"Exec=/bin/sh \"{recorder}\" \"{os.path.join(base, 'record')}\" %f\n")
    os.makedirs(os.path.join(base, "config"))
    with open(os.path.join(base, "config", "mimeapps.list"), "w") as f:
        f.write("[Default Applications]\n"
                "application/x-start-recorded=start-recorder.desktop\n")
    for empty in ("system-data", "system-config", "home"):
        os.makedirs(os.path.join(base, empty))


def desktop_env(base, home=None, **extra):
    """The environment of a program on the desktop built in `base`, with `home` (default: the
    desktop's empty one) as its home folder; no other desktop's settings reach it."""
    env = dict(os.environ, HOME=home or os.path.join(base, "home"),
               XDG_DATA_HOME=os.path.join(base, "data"),
               XDG_DATA_DIRS=os.path.join(base, "system-data"),
               XDG_CONFIG_HOME=os.path.join(base, "config"),
               XDG_CONFIG_DIRS=os.path.join(base, "system-config"),
               GIO_USE_VFS="local", **extra)
    env.pop("XDG_CURRENT_DESKTOP", None)
    return env


def start_xvfb(width, height, log):
    """Xvfb on a display it picks itself and names on a pipe once it listens.

    The server binds the display's socket in the abstract namespace, which only one live server
    can hold, so parallel runs never share a display. It must not reset when its last client
    leaves: a reset closes a connection that arrives meanwhile, and the program's connection
    right after the readiness probe then fails with "could not connect to display"."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                             f"{width}x{height}x24", "-nolisten", "tcp", "-noreset"],
                            stdout=log, stderr=log, pass_fds=(write_end,))
    os.close(write_end)
    with os.fdopen(read_end) as chosen:
        number = chosen.readline().strip()
    if not number.isdigit():
        xvfb.wait()
        log.seek(0)
        raise AssertionError("Xvfb did not start:\n" + log.read().decode(errors="replace"))
    keep_german_letters(":" + number)
    return xvfb, ":" + number


def keep_german_letters(display):
    """Puts the German letters on keys of their own before any program connects. xdotool
    otherwise maps a spare key for each such letter while typing and maps it back at once: a
    program that reads the keyboard map after that sees another letter, now and then."""
    subprocess.run(["xmodmap", "-e", "keycode 93 = adiaeresis Adiaeresis",
                    "-e", "keycode 97 = odiaeresis Odiaeresis",
                    "-e", "keycode 103 = udiaeresis Udiaeresis",
                    "-e", "keycode 120 = ssharp U1E9E"],
                   env=dict(os.environ, DISPLAY=display), check=True)


def end(process):
    """Asks `process` to end, then makes sure it has, and reaps it."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
