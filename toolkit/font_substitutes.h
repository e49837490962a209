// The window fonts the program was designed with, mapped to the metric-compatible fonts here.
#pragma once

/// Maps "MS Sans Serif" and "Arial" to Liberation Sans for desktops that lack them.
void installFontSubstitutes();
