// Pictures through Qt's readers, drawings through Qt SVG, PDF pages through poppler.
#include "check/make/picture_preview.h"

#include "check/make/framed_page.h"
#include "check/make/template_reading.h"
#include "platform/authoring/pdf_document.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <stdexcept>

namespace make {

namespace {

/// Pictures are decoded whole before scaling; this holds a 64-megapixel photo at 4 bytes.
constexpr int kPictureMemoryMiB = 256;
/// Drawings are text; a real one is far below this.
constexpr std::uint64_t kLargestDrawing = 64ull << 20;

QByteArray bytesOf(const std::string& text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// Qt SVG reads an <image> that names a file from the disk itself, without the checks every
// other file gets; only pictures embedded as data: URLs are let through.
bool namesOutsidePictures(const QByteArray& svg) {
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"image") continue;
        for (const auto& attribute : xml.attributes()) {
            if (attribute.name() != u"href") continue;
            if (!attribute.value().trimmed().startsWith(u"data:", Qt::CaseInsensitive)) return true;
        }
    }
    return false;
}

} // namespace

QImage framedPicture(const std::string& hostPath) {
    const QByteArray bytes = bytesOf(readTemplate(hostPath));
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(kPictureMemoryMiB);
    reader.setAutoTransform(true);
    const QImage picture = reader.read();
    if (picture.isNull())
        throw std::runtime_error("Qt could not read the picture: " +
                                 reader.errorString().toStdString());
    return framed(picture);
}

QImage framedDrawing(const std::string& hostPath) {
    const QByteArray bytes = bytesOf(readTemplate(hostPath, kLargestDrawing));
    if (namesOutsidePictures(bytes))
        throw std::runtime_error("the drawing names picture files outside itself");
    QSvgRenderer drawing(bytes);
    if (!drawing.isValid()) throw std::runtime_error("Qt could not read the drawing");
    QSizeF size = drawing.defaultSize();
    if (size.isEmpty()) size = drawing.viewBoxF().size();
    if (size.isEmpty()) throw std::runtime_error("the drawing has no size");
    const QSize frame = frameFor(size);
    QImage preview = whiteFrame(frame);
    QPainter painter(&preview);
    painter.setRenderHint(QPainter::Antialiasing);
    drawing.render(&painter, QRectF(placeIn(size, frame)));
    return preview;
}

QImage framedPdfPage(const std::string& hostPath) {
    const pdf::Document document(hostPath);
    const QSize frame = frameFor(document.firstPageSize());
    const QRect place = placeIn(document.firstPageSize(), frame);
    const QImage page = document.renderFirstPage(place.size());
    QImage preview = whiteFrame(frame);
    QPainter painter(&preview);
    // The rendered page may round to a pixel less than its place.
    painter.drawImage(place.topLeft() + QPoint((place.width() - page.width()) / 2,
                                               (place.height() - page.height()) / 2),
                      page);
    return preview;
}

} // namespace make
