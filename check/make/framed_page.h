// A page or picture in the preview frame the window shows, and its PNG beside the template's
// other previews.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <string>

namespace make {

/// The frame for a page of `pageSize`: 600 x 420 when it is wider than high, otherwise (a
/// square one too, which the window would not show at all) 420 x 600. Twice the window's
/// preview rectangle, so that it is sharp at a device pixel ratio of 2.
QSize frameFor(QSizeF pageSize);

/// Where a page of `pageSize` lies in `frame`: as large as fits, keeping its proportions,
/// centred; at least one pixel a side.
QRect placeIn(QSizeF pageSize, QSize frame);

/// A white frame of `frame`'s size, 8-bit RGB, ready to draw a page into.
QImage whiteFrame(QSize frame);

/// `page` scaled into its place in its frame on white (transparency composed over white).
QImage framed(const QImage& page);

/// Writes `preview` as an 8-bit RGB PNG to the host file `hostTarget`, under a temporary name
/// in its folder first and then renamed. Throws std::runtime_error with the reason in words.
void writePreview(const QImage& preview, const std::string& hostTarget);

} // namespace make
