#!/usr/bin/python3
"""End to end under Xvfb: the search finds "ß" only as "ß". With "Straße" in the catalogue,
"stras" (the start of "strasse") finds nothing and the field turns red, while "straße" finds
the entry and Return opens its template, not that of "Stra Plan", which "stra" found first."""
import os
import sys
import tempfile

from session import Session, write_medium

ORANGE = (0xE8, 0x74, 0x2C)  # the field's top edge
RED = (0xF6, 0xC3, 0xBD)     # the field while nothing matches
FIELD_TOP, FIELD_BOTTOM = 559, 580


def main():
    medium = tempfile.mkdtemp(prefix="start-e2e-eszett-")
    # cp1252: \xdf is ß. The template names in brackets are searched too: they hold neither.
    write_medium(medium, b"Vorlagen\r\n Stra Plan [Plan.startrec]\r\n Stra\xdfe [Weg.startrec]\r\n",
                 options=b"Title=E2E Suche\r\n")
    for name in ("Plan.startrec", "Weg.startrec"):
        with open(os.path.join(medium, name), "wb") as f:
            f.write(name.encode() + b"\n")
    session = Session(sys.argv[1], medium, title="E2E Suche")

    def field(colour):
        return lambda shot: (session.pixel(shot, 300, FIELD_TOP) == ORANGE and
                             session.pixel(shot, 300, FIELD_BOTTOM - 3) == colour)

    try:
        session.key("ctrl+f")
        session.wait_screen(field((255, 255, 255)), "the search field")
        # "stra" finds both entries; "stras" finds neither, unless ß were taken for s or ss.
        session.xdotool("type", "--delay", "60", "stras")
        session.wait_screen(field(RED), "the field red: stras does not find Straße")
        session.key(*["BackSpace"] * 5)
        session.xdotool("type", "--delay", "60", "straße")
        session.wait_screen(field((255, 255, 255)), "the field white: straße finds Straße")
        session.key("Return")
        opened = session.recorded()
        assert opened == os.path.join(medium, "Weg.startrec"), f"Return opened {opened}"
        session.exit_with_beenden()
        print("1 passed, 0 failed")
    finally:
        session.close()


if __name__ == "__main__":
    main()
