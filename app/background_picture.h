// The painted background in the resolution that suits the screen's device pixel ratio.
#pragma once

#include <QPixmap>
#include <QString>

// The resource painted for `ratio`: the nearest painted ratio at or above it, else the largest.
QString backgroundPictureFor(qreal ratio);

// That picture, marked with its own ratio so it still covers 800 x 600 logical pixels.
QPixmap loadBackgroundPicture(qreal ratio);
