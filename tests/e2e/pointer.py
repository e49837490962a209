"""The pointer's shape as the X server shows it, read with the XFixes extension.

Screenshots leave the pointer out, so a test that needs to know which cursor a person sees
asks the server for the cursor image itself."""
import ctypes


class _CursorImage(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short),
                ("width", ctypes.c_ushort), ("height", ctypes.c_ushort),
                ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                ("cursor_serial", ctypes.c_ulong), ("pixels", ctypes.POINTER(ctypes.c_ulong)),
                ("atom", ctypes.c_ulong), ("name", ctypes.c_char_p)]


_x11 = ctypes.CDLL("libX11.so.6")
_x11.XOpenDisplay.restype = ctypes.c_void_p
_x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
_x11.XFree.argtypes = [ctypes.c_void_p]
_xfixes = ctypes.CDLL("libXfixes.so.3")
_xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(_CursorImage)
_xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]


def cursor_shape(display):
    """The current cursor's size, hot spot and pixels, comparable between calls."""
    connection = _x11.XOpenDisplay(display.encode())
    if not connection:
        raise AssertionError(f"cannot open display {display}")
    try:
        image = _xfixes.XFixesGetCursorImage(connection)
        if not image:
            raise AssertionError("the server gave no cursor image")
        try:
            c = image.contents
            pixels = tuple(c.pixels[i] & 0xFFFFFFFF for i in range(c.width * c.height))
            return (c.width, c.height, c.xhot, c.yhot, pixels)
        finally:
            _x11.XFree(image)
    finally:
        _x11.XCloseDisplay(connection)
