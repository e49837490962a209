// Screen places for screen readers in the display's own pixels, which AT-SPI on X11 expects.
#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

/// A rectangle in global logical coordinates, as Qt reports places, in the device pixels of
/// the screen that shows `widget`. Unchanged at a device pixel ratio of 1.
QRect toScreenPixels(const QRect& logical, const QWidget& widget);
/// A point in the device pixels of the screen that shows `widget`, in global logical
/// coordinates.
QPoint fromScreenPixels(QPoint device, const QWidget& widget);
