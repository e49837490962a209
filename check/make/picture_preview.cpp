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
#include <optional>
#include <stdexcept>

namespace make {

namespace {

/// Pictures are decoded whole before scaling; this holds a 64-megapixel photo at 4 bytes.
constexpr int kPictureMemoryMiB = 256;
/// Drawings are text; a real one is far below this.
constexpr std::uint64_t kLargestDrawing = 64ull << 20;
/// A picture file beyond this is no template; several are read at once, one per job.
constexpr std::uint64_t kLargestPicture = 256ull << 20;

/// The bytes of `text` without a copy: `text` must outlive the array.
QByteArray viewOf(const std::string& text) {
    return QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size()));
}

// Qt SVG reads an <image> that names a file from the disk itself, without the checks every
// other file gets, so only pictures embedded as data: URLs are let through. The check reads as
// Qt SVG does: it unpacks gzip on its own and takes prefixes as part of names.
std::optional<std::string> refusedDrawing(const QByteArray& svg) {
    if (svg.startsWith("\x1f\x8b")) return "the drawing is compressed (SVGZ): save it as plain SVG";
    QXmlStreamReader xml(svg);
    xml.setNamespaceProcessing(false);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QStringView element = xml.qualifiedName();
        if (element != u"image" && !element.endsWith(u":image") && element != u"use" &&
            !element.endsWith(u":use"))
            continue;
        for (const auto& attribute : xml.attributes()) {
            const QStringView name = attribute.qualifiedName();
            if (name != u"href" && !name.endsWith(u":href")) continue;
            const QStringView target = attribute.value().trimmed();
            if (!target.startsWith(u"data:", Qt::CaseInsensitive) && !target.startsWith(u'#'))
                return "the drawing names picture files outside itself";
        }
    }
    if (xml.hasError())
        return "the drawing is no well-formed SVG: " + xml.errorString().toStdString();
    return std::nullopt;
}

} // namespace

QImage framedPicture(const std::string& hostPath) {
    const std::string held = readTemplate(hostPath, kLargestPicture);
    QBuffer buffer;
    buffer.setData(viewOf(held));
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
    const std::string held = readTemplate(hostPath, kLargestDrawing);
    const QByteArray bytes = viewOf(held);
    if (const auto refused = refusedDrawing(bytes)) throw std::runtime_error(*refused);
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
