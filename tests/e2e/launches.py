"""Counting what the program opens: every launch of the recorder application, not only the
last one. Install before the Session starts:

    import session
    session._build_desktop = launches.counting(session._build_desktop)

and read the opened documents with `launches.opened(session)`."""
import os
import subprocess

from session import SOURCE


def counting(build_desktop):
    """Wraps the private desktop's builder so that every launch of the recorder also adds the
    opened document's path as a line to `record.log` beside the record."""
    def build(base, recorded):
        build_desktop(base, recorded)
        counter = os.path.join(base, "count-launch.sh")
        recorder = os.path.join(SOURCE, "tests", "shell", "recorder.sh")
        with open(counter, "w") as f:
            f.write(f'printf "%s\\n" "$2" >> "$1.log"\nexec /bin/sh "{recorder}" "$@"\n')
        desktop = os.path.join(base, "data", "applications", "start-recorder.desktop")
        with open(desktop) as f:
            lines = f.read().split("\n")
        record = os.path.join(base, "record")
        lines = [f'Exec=/bin/sh "{counter}" "{record}" %f' if line.startswith("Exec=") else line
                 for line in lines]
        with open(desktop, "w") as f:
            f.write("\n".join(lines))
    return build


def opened(session):
    """The documents opened so far, in the order their launches wrote them, once every launch
    the program has made has finished: recorders still running are waited for."""
    session.wait(lambda: subprocess.run(["pgrep", "-f", os.path.join(session.base, "record")],
                                        capture_output=True).returncode == 1,
                 "the recorders to finish")
    try:
        with open(os.path.join(session.base, "record.log")) as f:
            return f.read().split("\n")[:-1]
    except FileNotFoundError:
        return []
