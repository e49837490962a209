#!/usr/bin/python3
"""start-make stopped by SIGTERM while LibreOffice converts: the converter's whole process
group ends with it, and the next run on the same medium is not refused.

    stopped_run.py START_MAKE
"""
import os
import signal
import subprocess
import sys
import tempfile
import time

# A LibreOffice that starts a helper of its own and never finishes, as a stuck one would.
STUCK = """#!/bin/sh
sleep 600 &
echo $! > "{work}/helper.pid"
wait
"""
# One that gives up at once, so the second run ends quickly.
GIVES_UP = "#!/bin/sh\nexit 1\n"


def stand_in(folder, script):
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, "soffice")
    with open(path, "w") as f:
        f.write(script)
    os.chmod(path, 0o755)


def alive(pid):
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return False
    # A zombie has ended; only its parent has not looked yet.
    with open("/proc/%d/stat" % pid) as f:
        return f.read().split(") ")[-1][0] != "Z"


def main(start_make):
    with tempfile.TemporaryDirectory(prefix="stopped-run-") as work:
        source, medium = os.path.join(work, "Quelle"), os.path.join(work, "Medium")
        os.makedirs(os.path.join(source, "Briefe"))
        with open(os.path.join(source, "Briefe", "Brief.odt"), "wb") as f:
            f.write(b"not really a document")
        stand_in(os.path.join(work, "stuck"), STUCK.format(work=work))
        env = dict(os.environ, PATH=os.path.join(work, "stuck") + ":" + os.environ["PATH"],
                   QT_QPA_PLATFORM="offscreen")
        run = subprocess.Popen([start_make, source, medium], env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        helper_pid = os.path.join(work, "helper.pid")
        deadline = time.monotonic() + 60
        while not os.path.exists(helper_pid) or not open(helper_pid).read().strip():
            if time.monotonic() > deadline or run.poll() is not None:
                sys.exit("the stand-in LibreOffice never started: %s" % run.stderr.read())
            time.sleep(0.05)
        helper = int(open(helper_pid).read())
        run.send_signal(signal.SIGTERM)
        run.wait(timeout=30)
        if run.returncode != -signal.SIGTERM:
            sys.exit("start-make ended with %d, not by its signal" % run.returncode)
        deadline = time.monotonic() + 10
        while alive(helper):
            if time.monotonic() > deadline:
                os.kill(helper, signal.SIGKILL)
                sys.exit("LibreOffice's helper outlived the stopped start-make")
            time.sleep(0.05)

        stand_in(os.path.join(work, "stuck"), GIVES_UP)
        again = subprocess.run([start_make, source, medium], env=env, capture_output=True,
                               text=True, timeout=120)
        if again.returncode == 3 or "in the way" in again.stderr:
            sys.exit("the run after the stopped one was refused:\n" + again.stderr)
        print("ok")


if __name__ == "__main__":
    main(sys.argv[1])
