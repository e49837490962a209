// Which frame a decoded preview is drawn into, where that frame stands, and what it takes.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

/// A frame picture of the preview: its place in the window, its file in the current folder,
/// and the rectangle of the preview copied into it.
struct PreviewFrame {
    QPoint place;
    const char* file;
    QRect copied;
};

/// The frame a decoded preview of `size` is drawn into: the landscape frame for a wider
/// picture, the portrait frame for a taller one, none for a square one.
const PreviewFrame* previewFrameFor(QSize size);

/// The two frames, for those who must tell them apart.
const PreviewFrame& landscapeFrame();
const PreviewFrame& portraitFrame();
