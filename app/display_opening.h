// Opening the display: the platform the window prefers, and one clear line when there is none.
#pragma once

namespace display {

/// Lives from before the application object is made until it is made.
///
/// When the user chose no platform (QT_QPA_PLATFORM unset), X11 is tried first, also through
/// XWayland, and Wayland only when no X display is reachable: a Wayland client cannot place
/// its own window, and the start window is centred on the screen. A platform the user chose is
/// used as it is. When no platform can be opened, the program prints one line and ends with
/// status 1 instead of aborting. Messages the toolkit writes meanwhile are held back and passed
/// on once the display is open; those about trying X11 before Wayland are dropped.
class Opening {
public:
    Opening();
    ~Opening();
    Opening(const Opening&) = delete;
    Opening& operator=(const Opening&) = delete;

    /// The application object exists: the environment is as it was, held messages go out.
    void opened();

private:
    bool m_open = false;
};

} // namespace display
