#!/usr/bin/python3
"""End to end under Xvfb with a screen reader's eyes: on a private D-Bus session with the
accessibility bus, the painted button "Vorlage öffnen" is found by its name, pressed through
its action, and the desktop's application receives the selected template."""
import os
import subprocess
import sys

from session import DEADLINE, Session, one_template_medium, wait_for

PRIVATE = "START_E2E_PRIVATE_BUS"


def find_button(desktop, name):
    """The push button called `name` in any application on the accessibility bus."""
    import pyatspi

    def named(node):
        return node is not None and node.getRoleName() == "push button" and node.name == name

    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is None:
            continue
        found = pyatspi.utils.findDescendant(app, named)
        if found is not None:
            return found
    return None


def press(button):
    action = button.queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    assert "press" in names, f"the button has no press action, only {names}"
    assert action.doAction(names.index("press")), "the press action failed"


def main():
    # A bus of our own, so no desktop's screen reader or registry sees or disturbs the test.
    if os.environ.get(PRIVATE) != "1":
        env = dict(os.environ, **{PRIVATE: "1"})
        sys.exit(subprocess.run(["dbus-run-session", "--", sys.executable, *sys.argv],
                                env=env).returncode)
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.environ["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    medium, expected = one_template_medium("start-e2e-atspi-")
    session = Session(sys.argv[1], medium)
    try:
        import pyatspi
        session.key("Down", "Down")  # the tree has the keyboard: the topic, then the template
        desktop = pyatspi.Registry.getDesktop(0)
        button = session.wait(lambda: find_button(desktop, "Vorlage öffnen"),
                              "the button Vorlage öffnen on the accessibility bus", DEADLINE)
        assert button.getState().contains(pyatspi.STATE_ENABLED), "the button is not enabled"
        press(button)
        opened = session.recorded()
        assert opened == expected, f"pressed through its action, opened {opened}"
        print("1 passed, 0 failed")
    finally:
        session.close()
        launcher.terminate()
        launcher.wait()


if __name__ == "__main__":
    main()
