// What screen readers see of a hot spot: a push button named with its painted caption.
#pragma once

/// Makes every hot spot a button with a press action for Qt's accessibility interface.
/// Safe to call more than once.
void installAccessibleHotSpots();
