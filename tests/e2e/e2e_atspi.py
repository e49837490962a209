#!/usr/bin/python3
"""End to end under Xvfb with a screen reader's eyes, on a private D-Bus session with the
accessibility bus: the painted button "Vorlage öffnen" is found by its name and pressed through
its action; an entry in a nested topic is chosen by its row and its action, and that template
is the one opened; the window is a frame and the views carry their names; and at a device
pixel ratio of 2 places are given in the screen's device pixels."""
import os
import sys
import tempfile

from session import DEADLINE, Session, one_template_medium, private_accessibility_bus, write_medium


# A catalogue of two topics, the second with a topic inside; `fullexpand` shows every entry.
NESTED_TREE = (b"Vorlagen A\r\n Erste [Erste.startrec]\r\n Zweite [Zweite.startrec]\r\n"
               b" Dritte [Dritte.startrec]\r\nThema B\r\n Unterthema\r\n"
               b"  Vierte [Vierte.startrec]\r\n  F\xfcnfte [Fuenfte.startrec]\r\n")
NESTED_ROWS = ["Vorlagen A", "Erste [Erste.startrec]", "Zweite [Zweite.startrec]",
               "Dritte [Dritte.startrec]", "Thema B", "Unterthema", "Vierte [Vierte.startrec]",
               "Fünfte [Fuenfte.startrec]"]


def find(desktop, role, name, pid):
    """The node of `role` (None: any but the application) called `name` in the application of
    process `pid` on the accessibility bus. Other applications, such as one that ended a moment
    ago and is still listed, are never asked."""
    import pyatspi

    def named(node):
        return node is not None and role in (None, node.getRoleName()) and node.name == name

    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        try:
            if app is None or app.get_process_id() != pid:
                continue
        except Exception:  # gone from the bus since it was listed
            continue
        return pyatspi.utils.findDescendant(app, named)
    return None


def act(node, wanted):
    action = node.queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    assert wanted in names, f"{node.name} has no {wanted} action, only {names}"
    assert action.doAction(names.index(wanted)), f"the {wanted} action failed"


def start(program, medium, **kwargs):
    """The program on `medium`, and a function that finds a node of it by role and name."""
    import pyatspi
    session = Session(program, medium, **kwargs)
    desktop = pyatspi.Registry.getDesktop(0)

    def node(role, name):
        return session.wait(lambda: find(desktop, role, name, session.app.pid),
                            f"the {role or 'node'} {name} on the accessibility bus", DEADLINE)
    return session, node


def test_press_opens_the_selected_template(program):
    medium, expected = one_template_medium("start-e2e-atspi-")
    session, node = start(program, medium)
    try:
        import pyatspi
        session.key("Down", "Down")  # the tree has the keyboard: the topic, then the template
        button = node("push button", "Vorlage öffnen")
        assert button.getState().contains(pyatspi.STATE_ENABLED), "the button is not enabled"
        act(button, "press")
        opened = session.recorded()
        assert opened == expected, f"pressed through its action, opened {opened}"
    finally:
        session.close()


def nested_medium():
    medium = tempfile.mkdtemp(prefix="start-e2e-atspi-rows-")
    write_medium(medium, NESTED_TREE, options=b"Title=E2E Medium\r\nfullexpand\r\n")
    for row in NESTED_ROWS:
        if "[" in row:
            name = row[row.index("[") + 1:-1]
            with open(os.path.join(medium, name), "wb") as f:
                f.write(name.encode() + b"\n")
    return medium


def test_rows_and_their_actions_name_the_entries_shown(program):
    """Row n is the entry shown n-th from the top, whatever topic holds it; selecting a row or
    toggling its entry selects that entry, and "Vorlage öffnen" opens it."""
    medium = nested_medium()
    session, node = start(program, medium)
    try:
        import pyatspi
        tree = node("tree", "Vorlagen")
        table = tree.queryTable()
        assert table.nRows == len(NESTED_ROWS), f"{table.nRows} rows"
        for row, text in enumerate(NESTED_ROWS):
            cell = table.getAccessibleAt(row, 0)
            assert cell.name == text, f"row {row} is {cell.name!r}"
            assert table.getRowAtIndex(cell.getIndexInParent()) == row, f"row of {text}"
            assert tree.getChildAtIndex(cell.getIndexInParent()).name == text, text

        # A row chosen through the table: "Vierte" is the first entry of its topic.
        assert table.addRowSelection(6), "selecting row 6 failed"
        session.wait(lambda: list(table.getSelectedRows()) == [6],
                     f"row 6 selected, not {list(table.getSelectedRows())}")
        # An entry chosen by its own action: "Fünfte" is the second of its topic.
        fifth = table.getAccessibleAt(7, 0)
        act(fifth, "toggle")
        session.wait(lambda: list(table.getSelectedRows()) == [7],
                     f"row 7 selected, not {list(table.getSelectedRows())}")
        assert table.isRowSelected(7) and not table.isRowSelected(1), "isRowSelected"
        assert fifth.getState().contains(pyatspi.STATE_SELECTED), "the cell is not selected"
        act(node("push button", "Vorlage öffnen"), "press")
        opened = session.recorded()
        assert opened == os.path.join(medium, "Fuenfte.startrec"), f"opened {opened}"
    finally:
        session.close()


def test_the_window_is_a_frame_and_the_views_have_names(program):
    medium, _ = one_template_medium("start-e2e-atspi-roles-")
    session, node = start(program, medium)
    try:
        frame = node("frame", "E2E Medium")
        assert frame.parent.getRoleName() == "application", "the frame is not top-level"
        assert node("tree", "Vorlagen").parent == frame, "the catalogue is not in the frame"
        act(node("push button", "Hinweise"), "press")
        tips = node("panel", "Hinweise")
        assert tips.parent == frame, "the tips view is not in the frame"
        texts = [tips.getChildAtIndex(i) for i in range(tips.childCount)]
        assert [t.name for t in texts if t.getRoleName() == "text"] == ["Hinweise"], \
            "the tips text is not in the tips view"
        import pyatspi
        nameless = pyatspi.utils.findAllDescendants(
            frame, lambda n: n.getRoleName() == "frame")
        assert not nameless, f"frames inside the window: {[n.name for n in nameless]}"
    finally:
        session.close()


def test_places_are_in_device_pixels_at_ratio_2(program):
    import pyatspi
    medium, _ = one_template_medium("start-e2e-atspi-ratio-")
    os.environ["QT_SCALE_FACTOR"] = "2"
    try:
        session, node = start(program, medium, screen=(2048, 1536), centred=False)
    finally:
        del os.environ["QT_SCALE_FACTOR"]
    try:
        x, y, width, height = session.wait(
            lambda: (lambda g: g if g and g[2:] == (1600, 1200) else None)(
                session.geometry(session.window)), "the window at twice its size")

        def extents(accessible):
            box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            return (box.x, box.y, box.width, box.height)

        # The window by its name alone, whatever its role.
        frame = node(None, "E2E Medium")
        # Each place as the screen shows it: twice the window's logical layout.
        expected = {"the window": (frame, (x, y, 1600, 1200)),
                    "Vorlage öffnen": (node("push button", "Vorlage öffnen"),
                                       (x + 1280, y + 136, 218, 66)),
                    "the catalogue": (node("tree", "Vorlagen"), (x + 40, y + 202, 880, 960)),
                    "the preview": (node("label", "Vorschau"), (x + 1080, y + 832, 210, 210))}
        for what, (accessible, place) in expected.items():
            assert extents(accessible) == place, f"{what} at {extents(accessible)}, not {place}"
        first = node("tree", "Vorlagen").queryTable().getAccessibleAt(0, 0)
        row_x, row_y, row_w, row_h = extents(first)
        assert row_y == y + 202 and x + 40 <= row_x < x + 920 and 20 <= row_h <= 60, \
            f"the first row at {extents(first)}"
        # The point under the middle of the painted button finds the button.
        hit = frame.queryComponent().getAccessibleAtPoint(x + 1389, y + 169,
                                                          pyatspi.DESKTOP_COORDS)
        assert hit is not None and hit.name == "Vorlage öffnen", f"hit {hit and hit.name}"
    finally:
        session.close()


TESTS = [test_press_opens_the_selected_template,
         test_rows_and_their_actions_name_the_entries_shown,
         test_the_window_is_a_frame_and_the_views_have_names,
         test_places_are_in_device_pixels_at_ratio_2]


def main():
    launcher = private_accessibility_bus()
    failed = 0
    try:
        for test in TESTS:
            try:
                test(sys.argv[1])
                print(f"PASS {test.__name__}")
            except AssertionError as error:
                failed += 1
                print(f"FAIL {test.__name__}: {error}")
    finally:
        launcher.terminate()
        launcher.wait()
    print(f"{len(TESTS) - failed} passed, {failed} failed")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
