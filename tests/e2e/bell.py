"""The display's bell as the X server rings it, heard through the XKB extension's bell events.

The bell makes no pixel, so a test that needs to know whether the program beeped listens on a
connection of its own for the server's notice of every ring."""
import ctypes

_XKB_USE_CORE_KEYBOARD = 0x0100
_XKB_BELL_NOTIFY = 8
_XKB_BELL_NOTIFY_MASK = 1 << 8

_x11 = ctypes.CDLL("libX11.so.6")
_x11.XOpenDisplay.restype = ctypes.c_void_p
_x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
_x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
_x11.XPending.argtypes = [ctypes.c_void_p]
_x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
_x11.XkbQueryExtension.argtypes = [ctypes.c_void_p] + [ctypes.POINTER(ctypes.c_int)] * 5
_x11.XkbSelectEvents.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]


class _XkbAnyEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("time", ctypes.c_ulong),
                ("xkb_type", ctypes.c_int)]


class _XEvent(ctypes.Union):
    _fields_ = [("xkb", _XkbAnyEvent), ("pad", ctypes.c_long * 24)]


class BellCounter:
    """Counts the rings of the bell on `display` from the moment it is made."""

    def __init__(self, display):
        self._connection = _x11.XOpenDisplay(display.encode())
        if not self._connection:
            raise AssertionError(f"cannot open display {display}")
        opcode, self._event_base, error = ctypes.c_int(), ctypes.c_int(), ctypes.c_int()
        major, minor = ctypes.c_int(1), ctypes.c_int(0)
        if not _x11.XkbQueryExtension(self._connection, opcode, self._event_base, error, major,
                                      minor):
            raise AssertionError("the X server has no XKB extension")
        _x11.XkbSelectEvents(self._connection, _XKB_USE_CORE_KEYBOARD, _XKB_BELL_NOTIFY_MASK,
                             _XKB_BELL_NOTIFY_MASK)
        _x11.XSync(self._connection, 0)
        self.rings = 0

    def count(self):
        """The rings so far, every one the server had rung when this was called included."""
        _x11.XSync(self._connection, 0)
        event = _XEvent()
        while _x11.XPending(self._connection):
            _x11.XNextEvent(self._connection, ctypes.byref(event))
            if (event.xkb.type == self._event_base.value and
                    event.xkb.xkb_type == _XKB_BELL_NOTIFY):
                self.rings += 1
        return self.rings

    def close(self):
        _x11.XCloseDisplay(self._connection)
