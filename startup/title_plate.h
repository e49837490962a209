// The title plate at the top of the window: its font and width, for the window and the tools.
#pragma once

#include <QFont>
#include <cstddef>
#include <string_view>

namespace titleplate {

/// The title's font, as the window draws it.
QFont font();

/// The width in pixels the plate shows a title in, at 96 dpi.
int width();

/// How many characters of `title` (cp1252, as start.inf holds it) the plate shows whole, with
/// the window's own font metrics: the title's length when all of it fits. Needs a
/// QGuiApplication.
std::size_t charactersThatFit(std::string_view title);

} // namespace titleplate
