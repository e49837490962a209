// The metadata member picked by the file name's extension, read from the ZIP with a bound.
#include "check/make/template_title.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

#include "check/make/document_title.h"
#include "platform/authoring/zip_files.h"

namespace make {
namespace {

// Far beyond any document's metadata; a hostile archive cannot make it inflate further.
constexpr std::size_t kLargestMetadata = 4u << 20;

// What follows the last dot, in lower case: "Brief.ODT" gives "odt", "a.tar.gz" gives "gz". No
// dot, or only a leading one as in ".odt", gives an empty string, which matches no format in
// metadataTitle.
QString extensionOf(const std::string& fileName) {
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string::npos || dot == 0) return {};
    return QString::fromStdString(fileName.substr(dot + 1)).toLower();
}

// nullopt sends templateTitle to the file name: for an extension in none of the lists, a metadata
// member that was not read, or a PDF that failed. `extension` must already be in lower case,
// because the lists are compared case-sensitively. Only the PDF branch uses `hostPath`; the others
// work on `bytes`.
std::optional<std::string> metadataTitle(const std::string& hostPath, const QString& extension,
                                         std::string_view bytes, const Tools& tools) {
    static const QStringList odf = {
        QStringLiteral("odt"), QStringLiteral("ods"), QStringLiteral("odp"), QStringLiteral("odg"),
        QStringLiteral("ott"), QStringLiteral("ots"), QStringLiteral("otp"), QStringLiteral("otg")};
    static const QStringList flatOdf = {QStringLiteral("fodt"), QStringLiteral("fods"),
                                        QStringLiteral("fodp"), QStringLiteral("fodg")};
    static const QStringList ooxml = {
        QStringLiteral("docx"), QStringLiteral("docm"), QStringLiteral("dotx"),
        QStringLiteral("dotm"), QStringLiteral("xlsx"), QStringLiteral("xlsm"),
        QStringLiteral("xltx"), QStringLiteral("xltm"), QStringLiteral("pptx"),
        QStringLiteral("pptm"), QStringLiteral("potx"), QStringLiteral("potm")};
    if (odf.contains(extension)) {
        const auto meta = zipfiles::readMember(bytes, "meta.xml", kLargestMetadata);
        return meta ? odfTitle(*meta) : std::nullopt;
    }
    // A flat document is one XML file with no ZIP around it, so its bytes are parsed directly and
    // kLargestMetadata plays no part.
    if (flatOdf.contains(extension)) return odfTitle(bytes);
    if (ooxml.contains(extension)) {
        const auto core = zipfiles::readMember(bytes, "docProps/core.xml", kLargestMetadata);
        return core ? ooxmlTitle(*core) : std::nullopt;
    }
    // pdfTitle may be unset; a PDF then takes its file name.
    if (extension == u"pdf" && tools.pdfTitle) {
        try {
            return tools.pdfTitle(hostPath);
        } catch (const std::exception&) {
            return std::nullopt; // no PDF after all: its preview names the fault
        }
    }
    return std::nullopt;
}

} // namespace

// Only the last extension goes: "Brief.v2.odt" has its last dot at index 8 and gives "Brief.v2".
std::string fileStem(const std::string& fileName) {
    const std::size_t dot = fileName.rfind('.');
    return dot == std::string::npos || dot == 0 ? fileName : fileName.substr(0, dot);
}

EntryTitle templateTitle(const std::string& hostPath, const std::string& fileName,
                         std::string_view bytes, const Tools& tools) {
    if (const auto title = metadataTitle(hostPath, extensionOf(fileName), bytes, tools)) {
        std::string clean = cleanTitle(*title);
        // Tested after cleaning, since a title that is present can still come out empty. The file
        // name then takes over and fromDocument is false.
        if (!clean.empty()) return {std::move(clean), true};
    }
    return {cleanTitle(fileStem(fileName)), false};
}

} // namespace make
