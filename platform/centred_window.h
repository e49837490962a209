// Placing a top-level window in the middle of the primary screen.
#pragma once

class QWidget;

namespace desktop {

/// Moves `window` so that it stands centred on the primary screen, its top left corner never
/// off the screen's top left; nothing happens without a screen.
void centreOnPrimaryScreen(QWidget& window);

} // namespace desktop
