// What screen readers see of the window and its views: the window as a frame, the tips panel
// as the view "Hinweise", the catalogue by its rows as shown, and the hot spots as buttons.
#pragma once

/// Installs the accessible interfaces of the window's own controls. Safe to call more than
/// once.
void installAccessibleViews();
