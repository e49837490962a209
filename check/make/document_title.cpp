// Metadata read with QXmlStreamReader, which expands no external entities and bounds the
// internal ones.
#include "check/make/document_title.h"

#include <QList>
#include <QString>
#include <QXmlStreamReader>

namespace make {
namespace {

constexpr auto kDublinCore = u"http://purl.org/dc/elements/1.1/";
constexpr auto kOdfOffice = u"urn:oasis:names:tc:opendocument:xmlns:office:1.0";
constexpr auto kOoxmlCore =
    u"http://schemas.openxmlformats.org/package/2006/metadata/core-properties";

// The text of the first dc:title whose parent is the element `parent` in `parentNamespace`.
std::optional<std::string> titleBelow(std::string_view xml, QStringView parentNamespace,
                                      QStringView parent) {
    QXmlStreamReader reader(QByteArray(xml.data(), static_cast<qsizetype>(xml.size())));
    int parentDepth = -1;
    int depth = 0;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::EndElement) {
            if (--depth < parentDepth) parentDepth = -1;
            continue;
        }
        if (token != QXmlStreamReader::StartElement) continue;
        ++depth;
        if (reader.namespaceUri() == parentNamespace && reader.name() == parent) {
            parentDepth = depth;
        } else if (parentDepth == depth - 1 && reader.namespaceUri() == kDublinCore &&
                   reader.name() == u"title") {
            const QString title = reader.readElementText(QXmlStreamReader::IncludeChildElements);
            if (reader.hasError()) return std::nullopt;
            return title.toStdString();
        }
    }
    return std::nullopt;
}

bool isBlank(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\f' || c == U'\v' ||
           QChar::isSpace(c);
}

} // namespace

std::optional<std::string> odfTitle(std::string_view metaXml) {
    return titleBelow(metaXml, kOdfOffice, u"meta");
}

std::optional<std::string> ooxmlTitle(std::string_view coreXml) {
    return titleBelow(coreXml, kOoxmlCore, u"coreProperties");
}

std::string cleanTitle(std::string_view title) {
    const QString text = QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()));
    QString clean;
    bool blankPending = false;
    for (const char32_t c : text.toUcs4()) {
        // C1 controls too: cp1252 would write five of them as bytes of their own, invisible in
        // the catalogue, and refuse the rest.
        if (isBlank(c) || QChar::category(c) == QChar::Other_Control) {
            blankPending = !clean.isEmpty();
            continue;
        }
        if (blankPending) clean += u' ';
        blankPending = false;
        const char32_t shown = c == U'[' ? U'(' : c == U']' ? U')' : c;
        clean += QString::fromUcs4(&shown, 1);
    }
    return clean.toStdString();
}

} // namespace make
