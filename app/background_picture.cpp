// The painted background in the resolution that suits the screen's device pixel ratio.
#include "app/background_picture.h"

#include <array>

namespace {

struct PaintedRatio {
    qreal ratio;
    const char* resource;
};

// The ratios assets/paint_assets.py paints, ascending.
constexpr std::array<PaintedRatio, 5> paintedRatios{{
    {1.0, ":/assets/background.png"},
    {1.25, ":/assets/background@1.25x.png"},
    {1.5, ":/assets/background@1.5x.png"},
    {2.0, ":/assets/background@2x.png"},
    {3.0, ":/assets/background@3x.png"},
}};

// Screens report ratios such as 1.2499999; a hair's difference must not pick the next size up.
constexpr qreal ratioSlack = 0.01;

const PaintedRatio& paintedFor(qreal ratio) {
    for (const PaintedRatio& painted : paintedRatios) {
        if (painted.ratio + ratioSlack >= ratio) {
            return painted;
        }
    }
    return paintedRatios.back();
}

} // namespace

QString backgroundPictureFor(qreal ratio) {
    return QString::fromLatin1(paintedFor(ratio).resource);
}

QPixmap loadBackgroundPicture(qreal ratio) {
    const PaintedRatio& painted = paintedFor(ratio);
    // Only this one file is read, so larger pictures cost nothing at ratio 1.
    QPixmap picture(QString::fromLatin1(painted.resource));
    picture.setDevicePixelRatio(painted.ratio);
    return picture;
}
