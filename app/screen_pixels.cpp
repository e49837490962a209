// Logical and device pixels of one screen: Qt scales around each screen's top left corner.
#include "app/screen_pixels.h"

#include <QScreen>
#include <QWidget>
#include <QtMath>

namespace {

struct Scale {
    QPoint origin;
    qreal ratio = 1.0;
};

Scale scaleOf(const QWidget& widget) {
    const QScreen* screen = widget.screen();
    // The default scale, ratio 1 at origin 0, makes both conversions return their input unchanged.
    if (!screen) return {};
    return {screen->geometry().topLeft(), screen->devicePixelRatio()};
}

} // namespace

QRect toScreenPixels(const QRect& logical, const QWidget& widget) {
    const Scale scale = scaleOf(widget);
    if (scale.ratio == 1.0 || logical.isNull()) return logical;
    // Only the distance from the screen's corner is scaled: with origin (1920, 0) and ratio 2,
    // (2020, 50) becomes (2120, 100).
    const QPointF topLeft = QPointF(logical.topLeft() - scale.origin) * scale.ratio;
    const QSizeF size = QSizeF(logical.size()) * scale.ratio;
    // Fractional edges grow outwards, so the result covers the whole scaled area.
    return QRectF(topLeft + QPointF(scale.origin), size).toAlignedRect();
}

QPoint fromScreenPixels(QPoint device, const QWidget& widget) {
    const Scale scale = scaleOf(widget);
    if (scale.ratio == 1.0) return device;
    const QPointF logical = QPointF(device - scale.origin) / scale.ratio;
    // Floor, not truncation: at ratio 2, one pixel left of the origin gives -0.5 and must become
    // -1, not 0.
    return QPoint(qFloor(logical.x()), qFloor(logical.y())) + scale.origin;
}
